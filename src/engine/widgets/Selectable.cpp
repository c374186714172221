/*
 * Turns pointer events into a look for the target graphic. The events only move two counters;
 * CurrentState derives the state from them and Interactable, and ApplyState writes that state's
 * tint and sprite.
 */
#include "engine/widgets/Selectable.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Sprite.h"

namespace engine {

void Selectable::Describe(Fields& fields) {
    fields("Interactable", Interactable);
    fields("TargetGraphic", TargetGraphic);
    fields("Colors", Colors);
    fields("HoverSprite", HoverSprite);
    fields("PressedSprite", PressedSprite);
    fields("DisabledSprite", DisabledSprite);
}

// The order is the priority: disabled hides a press, and a press hides a hover. A pointer that is
// held but has moved off still counts as pressed.
Selectable::State Selectable::CurrentState() const {
    if (!Interactable) return State::Disabled;
    if (presses_ > 0) return State::Pressed;
    if (hovers_ > 0) return State::Hover;
    return State::Normal;
}

Graphic* Selectable::Target() const {
    return TargetGraphic ? TargetGraphic : GetObject().Get<Graphic>();
}

void Selectable::ApplyState() {
    Graphic* target = Target();
    if (!target) return;
    engine::Color tint = Colors.Normal;
    // Stays null for the normal state and for states without a sprite, which clears an earlier
    // override.
    const Sprite* sprite = nullptr;
    switch (CurrentState()) {
        case State::Normal:
            break;
        case State::Hover:
            tint = Colors.Hover, sprite = HoverSprite;
            break;
        case State::Pressed:
            tint = Colors.Pressed, sprite = PressedSprite;
            break;
        case State::Disabled:
            tint = Colors.Disabled, sprite = DisabledSprite;
            break;
    }
    target->SetTint(tint);
    // Other graphics have no sprite to replace and get the tint alone.
    if (auto* image = dynamic_cast<Image*>(target)) image->SetOverrideSprite(sprite);
}

void Selectable::OnPointerEnter(const PointerData&) {
    ++hovers_;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerData&) {
    // An exit can follow a reset by OnDisable. Without the floor the count would fall to -1, and
    // the next enter would only bring it back to 0, showing no hover.
    hovers_ = std::max(0, hovers_ - 1);
    ApplyState();
}

void Selectable::OnPointerDown(const PointerData&) {
    ++presses_;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerData&) {
    presses_ = std::max(0, presses_ - 1);
    ApplyState();
}

void Selectable::OnDisable() {
    // The widgets forget the pointers over a switched-off object; so does its state.
    hovers_ = presses_ = 0;
    ApplyState();
}

}  // namespace engine
