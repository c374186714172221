#pragma once
// The touch-layout editor: copies of the on-screen buttons that the player drags about. Their
// places are stored when the editor closes, as offsets from each button's default place, under
// "btn_" + index + "_posx" and "_posy".

#include "engine/scene/Component.h"

#include <string>
#include <vector>

/// "btn_" + index + "_posx" or "_posy": where on-screen button `index` sits, in canvas units
/// from its default place.
std::string ButtonPositionKey(size_t index, char axis);
/// The stored offset of on-screen button `index`, (0, 0, 0) when none is stored.
engine::Vec3 StoredButtonPosition(size_t index);

class NewPhoneControl : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewPhoneControl";

    /// The editor's buttons, in the order of the HUD's on-screen buttons.
    std::vector<engine::Transform*> allBtn;

    void Describe(engine::Fields& fields) override;

    /// Puts every button where the stored layout has it.
    void Init();
    void Save();
    /// Puts every button back at its default place; stored only when the editor closes.
    void SetDefault();
};
