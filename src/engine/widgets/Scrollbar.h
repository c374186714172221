#pragma once
// A bar whose handle covers a share (Size) of its track from the track's start (by Direction);
// the health bars are scrollbars whose size the game sets.

#include "engine/widgets/Selectable.h"

#include <array>
#include <span>

namespace engine {

class Widget;

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
inline constexpr std::array<EnumEntry<ScrollDirection>, 4> ScrollDirectionNames{{
    {"LeftToRight", ScrollDirection::LeftToRight},
    {"RightToLeft", ScrollDirection::RightToLeft},
    {"BottomToTop", ScrollDirection::BottomToTop},
    {"TopToBottom", ScrollDirection::TopToBottom},
}};
constexpr std::span<const EnumEntry<ScrollDirection>> EnumTable(ScrollDirection) {
    return ScrollDirectionNames;
}

class Scrollbar : public Selectable {
public:
    static constexpr std::string_view TypeName = "Scrollbar";

    /// A child of the track; its anchors are set to cover its share.
    engine::Widget* Handle = nullptr;
    ScrollDirection Direction = ScrollDirection::LeftToRight;

    void Describe(Fields& fields) override;

    float Size() const { return size_; }
    /// Clamped to 0..1.
    void SetSize(float size);

    /// Places the handle (the widgets do it every frame too).
    void UpdateHandle();

protected:
    void Loaded() override;

private:
    float size_ = 0.2f;
};

}  // namespace engine
