/*
 * Keeps a share between 0 and 1 and writes it to the handle as anchors, again after loading and
 * after each SetSize.
 */
#include "engine/widgets/Scrollbar.h"

#include "engine/widgets/Widget.h"

namespace engine {

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Handle", Handle);
    fields("Direction", Direction);
    fields("Size", size_);
}

void Scrollbar::Loaded() {
    size_ = math::Clamp01(size_);
    UpdateHandle();
}

void Scrollbar::SetSize(float size) {
    size_ = math::Clamp01(size);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    if (!Handle) return;
    float from = 0, to = size_;
    // These directions start at the high end of the axis, so size 0.25 spans 0.75 to 1 instead of
    // 0 to 0.25.
    if (Direction == ScrollDirection::RightToLeft || Direction == ScrollDirection::TopToBottom) {
        from = 1 - size_;
        to = 1;
    }
    const bool horizontal =
        Direction == ScrollDirection::LeftToRight || Direction == ScrollDirection::RightToLeft;
    if (horizontal) {
        Handle->AnchorMin = {from, 0};
        Handle->AnchorMax = {to, 1};
    } else {
        Handle->AnchorMin = {0, from};
        Handle->AnchorMax = {1, to};
    }
}

}  // namespace engine
