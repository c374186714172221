/*
 * Runs the OnClick bindings from a pointer press, a completed click or the "Click" handler, all
 * through Click, which does nothing while the button is disabled or not interactable.
 */
#include "engine/widgets/Button.h"

namespace engine {

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("ActOnPress", ActOnPress);
    fields("OnClick", OnClick);
    fields.Handler("Click", [this](const HandlerArg&) { Click(); });
}

void Button::Click() {
    if (!Interactable || !IsActiveAndEnabled()) return;
    InvokeAll(OnClick, GetObject());
}

void Button::OnPointerDown(const PointerData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (ActOnPress) Click();
}

void Button::OnPointerClick(const PointerData&) {
    if (!ActOnPress) Click();
}

}  // namespace engine
