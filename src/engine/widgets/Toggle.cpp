/*
 * Keeps an on/off state, mirrors it in whether its graphic is enabled, and runs the bindings when
 * a click or SetIsOn changes it.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/World.h"
#include "engine/widgets/Graphic.h"

namespace engine {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("IsOn", isOn_);
    fields("Graphic", Graphic);
    fields("OnValueChanged", OnValueChanged);
}

void Toggle::Loaded() {
    ShowGraphic();
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    // A handler that sets the same state again ends here, because isOn_ is stored before the
    // bindings run.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    for (const auto& b : OnValueChanged) {
        // An earlier handler may have frozen the world; the remaining bindings are then skipped.
        if (GetWorld().Frozen()) return;
        HandlerArg arg = b.Argument();
        if (arg.kind == HandlerArg::Kind::None) {
            arg.kind = HandlerArg::Kind::Int;
            arg.i = isOn_ ? 1 : 0;
        }
        b.Invoke(GetObject(), arg);
    }
}

void Toggle::OnPointerClick(const PointerData&) {
    if (Interactable) SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic) Graphic->SetEnabled(isOn_);
}

}  // namespace engine
