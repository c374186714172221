#pragma once
// The live upgrade shop panel. Its rows, purchase handlers and confirm panel come with the
// shop screen; the HUD already opens and closes its object.

#include "engine/scene/Component.h"

class NewShop : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewShop";
};
