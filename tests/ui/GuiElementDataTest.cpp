/*
 * Checks the pixel rectangles that the records of on-screen controls give on a 1280 x 720 screen.
 * The records hold fractions of the screen, which their getters multiply by its size and round up
 * to whole pixels. Instance records pass through `Of` and static ones fill a PixelRect directly,
 * so one comparison covers a whole rectangle. The fixture confirms the screen size first, since
 * the expected pixels depend on it.
 */
#include "engine/render/Screen.h"
#include "ui/GuiElementData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct PixelRect {
    int left, bottom, width, height;
    bool operator==(const PixelRect&) const = default;
};
// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// PixelRect's namespace.
std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
    return os << r.width << "x" << r.height << " at (" << r.left << ", " << r.bottom << ")";
}
PixelRect Of(const GuiElementData& e) {
    return {e.ScreenLeft(), e.ScreenBottom(), e.ScreenWidth(), e.ScreenHeight()};
}
}  // namespace

// The screen is 1280 x 720 until a platform says otherwise.
class GuiLayoutOn1280x720 : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running.
        ASSERT_EQ(engine::Screen::Width(), 1280);
        ASSERT_EQ(engine::Screen::Height(), 720);
    }
};

TEST_F(GuiLayoutOn1280x720, ControlsLandOnTheirPixels) {
    EXPECT_EQ(Of(GuiButtonX::Instance()), (PixelRect{1178, 252, 90, 90}));  // square: h = w
    EXPECT_EQ(Of(GuiButtonInGameMenu::Instance()), (PixelRect{1216, 648, 64, 72}));
    EXPECT_EQ(Of(GuiJoystick::Instance()), (PixelRect{103, 101, 154, 154}));
    // The hat shares the joystick's centre: 103 + 77 and 135 + 45 are both 180.
    EXPECT_EQ((PixelRect{GuiJoystickHat::ScreenLeft(), GuiJoystickHat::ScreenBottom(),
                         GuiJoystickHat::ScreenWidth(), GuiJoystickHat::ScreenHeight()}),
              (PixelRect{135, 133, 90, 90}));
    EXPECT_EQ(GuiButtonX::Instance().UvTop(), 114);
    EXPECT_EQ(&GuiButtonX::Instance(), &GuiButtonX::Instance());
}

TEST_F(GuiLayoutOn1280x720, ProductsAreRoundedUpInSinglePrecision) {
    // The pause button's fractions, taken as doubles, would round up to 65 x 73.
    const auto& pause = GuiButtonInGameMenu::Instance();
    // The stored float lies a hair above 64/1280, so the double product just passes 64 and rounds
    // up to 65. In single precision the product is exactly 64.
    EXPECT_EQ(std::ceil(static_cast<double>(pause._ScreenWidth) * 1280), 65);
    EXPECT_EQ(std::ceil(static_cast<double>(pause._ScreenHeight) * 720), 73);
    EXPECT_EQ(pause.ScreenWidth(), 64);
    EXPECT_EQ(pause.ScreenHeight(), 72);
}

TEST_F(GuiLayoutOn1280x720, StaticRecordsUseTheSameRule) {
    // Button 5 (Combo4): right column, third row; its width ignores the index.
    EXPECT_EQ(
        (PixelRect{GuiShopComboButtons::BScreenLeft(5), GuiShopComboButtons::BScreenBottom(5),
                   GuiShopComboButtons::BScreenWidth(5), GuiShopComboButtons::BScreenHeight(5)}),
        (PixelRect{671, 250, 443, 101}));
    EXPECT_EQ(GuiShopComboButtons::BScreenWidth(0), 443);
    EXPECT_EQ(GuiShopComboButtons::BScreenLeft(4), GuiPixels::AlongWidth(0.158f));
    // The shade is a square as wide as the screen.
    EXPECT_EQ((PixelRect{GuiShopBuyInfo::SScreenLeft(), GuiShopBuyInfo::SScreenBottom(),
                         GuiShopBuyInfo::SScreenWidth(), GuiShopBuyInfo::SScreenHeight()}),
              (PixelRect{0, 0, 1280, 1280}));
    EXPECT_EQ(GuiBlood::BloodSize(), 108);  // 0.084 x 1280 = 107.52
    EXPECT_EQ(GuiBlood::BloodLeft(15), 1031);
}

TEST_F(GuiLayoutOn1280x720, InsideTestsIncludeTheEdges) {
    const auto& x = GuiButtonX::Instance();  // 90 x 90 at (1178, 252)
    auto at = [](float px, float py) {
        engine::Touch t;
        t.position = {px, py};
        return t;
    };
    EXPECT_TRUE(x.IsInside(at(1178, 252)));
    // The far corner, 1178 + 90 and 252 + 90, still counts as inside.
    EXPECT_TRUE(x.IsInside(at(1268, 342)));
    EXPECT_FALSE(x.IsInside(at(1268.5f, 300)));
    EXPECT_EQ(x.Center(), engine::Vec2(1223, 297));
    // With a radius the distance from the centre decides: 306 is 9 away and passes, while 307 is
    // exactly 10 away and does not.
    EXPECT_TRUE(x.IsInside(at(1223, 306), 10));
    EXPECT_FALSE(x.IsInside(at(1223, 307), 10));
}
