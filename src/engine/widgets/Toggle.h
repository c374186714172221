#pragma once
// An on/off switch: a click flips it; its graphic shows while it is on.
//
// Each binding of OnValueChanged gets its own argument, or, when it has none, the new state as an
// Int (1 on, 0 off).

#include "engine/widgets/HandlerBinding.h"
#include "engine/widgets/Selectable.h"

#include <vector>

namespace engine {

class Toggle : public Selectable {
public:
    static constexpr std::string_view TypeName = "Toggle";

    /// Shown while on (the check mark).
    engine::Graphic* Graphic = nullptr;
    std::vector<HandlerBinding> OnValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn_; }
    /// Calls OnValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerData& pointer) override;

protected:
    void Loaded() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
