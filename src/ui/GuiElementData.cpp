/*
 * Turns the layout table's fractions into whole pixels and answers centre and hit questions from
 * them. The size getters in the header come through AlongWidth, AlongHeight and Height, which read
 * the screen size on each call, so results follow a change of resolution.
 */
#include "ui/GuiElementData.h"

#include "engine/render/Screen.h"

#include <cmath>

namespace GuiPixels {

namespace {
// The product stays a float: rounding up its double-precision value would add a pixel wherever
// the fraction's float sits just above its decimal value (0.05 x 1280 = 64.000001).
int RoundUp(float fraction, int screenSize) {
    const float pixels = fraction * static_cast<float>(screenSize);
    return static_cast<int>(std::ceil(pixels));
}
}  // namespace

int AlongWidth(float fraction) {
    return RoundUp(fraction, engine::Screen::Width());
}
int AlongHeight(float fraction) {
    return RoundUp(fraction, engine::Screen::Height());
}
int Height(float heightFraction, float widthFraction) {
    // The exact float comparison holds because -1 has an exact float value and the table uses the
    // same constant.
    return heightFraction == Square ? AlongWidth(widthFraction) : AlongHeight(heightFraction);
}

}  // namespace GuiPixels

engine::Vec2 GuiElementData::Center() const {
    // A width of 65 adds 32, so the centre is a whole pixel.
    return {static_cast<float>(ScreenLeft() + ScreenWidth() / 2),
            static_cast<float>(ScreenBottom() + ScreenHeight() / 2)};
}

bool GuiElementData::IsInside(const engine::Touch& touch) const {
    const auto left = static_cast<float>(ScreenLeft());
    const auto bottom = static_cast<float>(ScreenBottom());
    return touch.position.x >= left && touch.position.x <= left + ScreenWidth() &&
           touch.position.y >= bottom && touch.position.y <= bottom + ScreenHeight();
}

bool GuiElementData::IsInside(const engine::Touch& touch, float radius) const {
    // The comparison is strict: a touch exactly `radius` away is outside.
    const engine::Vec2 d = touch.position - Center();
    return std::sqrt(d.x * d.x + d.y * d.y) < radius;
}

int GuiJoystickHat::ScreenLeft() {
    auto& stick = GuiJoystick::Instance();
    // Each half is cut separately: on a 1280-wide screen the base is 103 + 154 / 2 = 180, less 90
    // / 2, giving 135.
    return stick.ScreenLeft() + stick.ScreenWidth() / 2 - ScreenWidth() / 2;
}

int GuiJoystickHat::ScreenBottom() {
    auto& stick = GuiJoystick::Instance();
    return stick.ScreenBottom() + stick.ScreenHeight() / 2 - ScreenHeight() / 2;
}

engine::Vec2 GuiShopComboButtons::GetCenter(int index) {
    // The column comes from the index's lowest bit, but the row lookup throws for an index outside
    // 0 to 7.
    return {static_cast<float>(BScreenLeft(index) + BScreenWidth(index) / 2),
            static_cast<float>(BScreenBottom(index) + BScreenHeight(index) / 2)};
}
