#pragma once
// A volume that sends the hero elsewhere in the level, with an optional fade; the hero's
// teleport state reads the record and does the moving.

#include "engine/scene/Component.h"

namespace engine {
class SoundClip;
}

class Teleport : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Teleport";

    engine::Transform* Destination = nullptr;
    float TeleportDelay = 0;  ///< seconds
    float FadeOUtTime = 1;    ///< seconds
    float FadeInTime = 1;     ///< seconds
    engine::SoundClip* Sound = nullptr;

    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
