#pragma once
// The common part of buttons, toggles and scrollbars: interactable or not, and a tint (and
// optionally a sprite) on a target graphic for each state: normal, hover, pressed, disabled.

#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

class Graphic;
class Sprite;

struct StateColors {
    engine::Color Normal{1, 1, 1, 1};
    engine::Color Hover{0.9f, 0.9f, 0.9f, 1};
    engine::Color Pressed{0.7f, 0.7f, 0.7f, 1};
    engine::Color Disabled{0.6f, 0.6f, 0.6f, 0.5f};

    void Describe(Fields& fields) {
        fields("Normal", Normal);
        fields("Hover", Hover);
        fields("Pressed", Pressed);
        fields("Disabled", Disabled);
    }
};

class Selectable : public Component, public PointerHandler {
public:
    static constexpr std::string_view TypeName = "Selectable";

    enum class State { Normal, Hover, Pressed, Disabled };

    bool Interactable = true;
    /// Tinted for the state; when null, the graphic on this object.
    Graphic* TargetGraphic = nullptr;
    StateColors Colors;
    /// Shown instead of the target image's sprite in that state, when set.
    Sprite* HoverSprite = nullptr;
    Sprite* PressedSprite = nullptr;
    Sprite* DisabledSprite = nullptr;

    void Describe(Fields& fields) override;

    State CurrentState() const;
    /// Writes the state's tint and sprite to the target graphic (the widgets do it every frame).
    void ApplyState();

    void OnPointerEnter(const PointerData& pointer) override;
    void OnPointerExit(const PointerData& pointer) override;
    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;

protected:
    void OnDisable() override;
    Graphic* Target() const;

private:
    int hovers_ = 0;   ///< pointers over it
    int presses_ = 0;  ///< pointers holding it
};

}  // namespace engine
