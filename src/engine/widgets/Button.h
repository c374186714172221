#pragma once
// A button: calls its bindings when clicked (released over it), or at the press with ActOnPress.

#include "engine/widgets/HandlerBinding.h"
#include "engine/widgets/Selectable.h"

#include <vector>

namespace engine {

class Button : public Selectable {
public:
    static constexpr std::string_view TypeName = "Button";

    /// Acts as the pointer goes down rather than on release (attack buttons).
    bool ActOnPress = false;
    std::vector<HandlerBinding> OnClick;

    void Describe(Fields& fields) override;

    /// Calls the bindings when interactable, as a click would.
    void Click();

    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerClick(const PointerData& pointer) override;
};

}  // namespace engine
