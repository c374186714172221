#include "WidgetFixture.h"

#include "engine/widgets/Scrollbar.h"

namespace engine {
namespace {

using testing::WidgetFixture;

void ExpectRect(const Rect& got, const Rect& want) {
    constexpr float Tolerance = 0.01f;
    EXPECT_NEAR(got.x, want.x, Tolerance);
    EXPECT_NEAR(got.y, want.y, Tolerance);
    EXPECT_NEAR(got.width, want.width, Tolerance);
    EXPECT_NEAR(got.height, want.height, Tolerance);
}

class Layout : public WidgetFixture {};

// Scaled by height: the layout keeps its height, corners stay in their corners and stretched
// widgets gain or lose width, from 4:3 to 21:9.
TEST_F(Layout, AnchoredRectanglesFollowTheScreen) {
    Canvas& canvas = MakeCanvas();
    // Pinned 20 and 10 units in from the top-right corner.
    Widget& corner = MakeWidget(canvas.GetTransform(), "corner", {200, 100}, {-20, -10}, {1, 1});
    // Inset 10 units inside the corner widget on every side.
    Widget& inset = MakeWidget(corner.GetTransform(), "inset", {-20, -20});
    inset.AnchorMin = {0, 0};
    inset.AnchorMax = {1, 1};
    // A bar along the bottom edge, 20 units short of each side, 10 units up.
    Widget& bar = MakeWidget(canvas.GetTransform(), "bar", {-40, 60}, {0, 10});
    bar.AnchorMin = {0, 0};
    bar.AnchorMax = {1, 0};
    bar.Pivot = {0.5f, 0};

    struct Case {
        int width, height;
        float scale;
        Rect corner, inset, bar;
    };
    const float s4x3 = 768.0f / 720;
    const Case cases[] = {
        {1280, 720, 1, {1060, 610, 200, 100}, {1070, 620, 180, 80}, {20, 10, 1240, 60}},
        {1024,
         768,
         s4x3,
         {1024 - 220 * s4x3, 768 - 110 * s4x3, 200 * s4x3, 100 * s4x3},
         {1024 - 210 * s4x3, 768 - 100 * s4x3, 180 * s4x3, 80 * s4x3},
         {20 * s4x3, 10 * s4x3, 1024 - 40 * s4x3, 60 * s4x3}},
        {2560, 1080, 1.5f, {2230, 915, 300, 150}, {2245, 930, 270, 120}, {30, 15, 2500, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        SetScreen(c.width, c.height);
        EXPECT_NEAR(canvas.Scale(), c.scale, 1e-4f);
        ExpectRect(corner.ScreenRect(), c.corner);
        ExpectRect(inset.ScreenRect(), c.inset);
        ExpectRect(bar.ScreenRect(), c.bar);
    }
}

TEST_F(Layout, MatchingTheWidthScalesByWidth) {
    Canvas& canvas = MakeCanvas();
    canvas.MatchHeight = 0;
    SetScreen(2560, 1080);
    EXPECT_NEAR(canvas.Scale(), 2.0f, 1e-4f);
    canvas.MatchHeight = 0.5f;  // the geometric mean of 2 and 1.5
    EXPECT_NEAR(canvas.Scale(), std::sqrt(3.0f), 1e-4f);
}

// The touch-layout editor drags buttons by world points; a turned, scaled widget must map screen
// points into its rectangle and back, and be hit only where it is drawn.
TEST_F(Layout, ScreenPointsMapIntoTurnedAndScaledRectangles) {
    SetScreen(2560, 1080);
    Canvas& canvas = MakeCanvas();
    Image& stick = MakeImage(canvas.GetTransform(), "stick", {20, 200}, {100, 0});
    Widget& w = *stick.GetWidget();
    w.GetTransform().SetLocalEulerAngles({0, 0, 90});
    w.GetTransform().SetLocalScale({2, 1, 1});

    // Turned a quarter, the tall strip lies across: 200 units wide, 40 (20 x 2) high.
    const Vec3 centre = w.WorldPosition();
    EXPECT_NEAR(centre.x, 1280 + 150, 1e-3f);
    EXPECT_NEAR(centre.y, 540, 1e-3f);
    EXPECT_EQ(widgets.Raycast({centre.x + 90 * 1.5f, centre.y}), &stick);
    EXPECT_EQ(widgets.Raycast({centre.x, centre.y + 90 * 1.5f}), nullptr);
    ExpectRect(w.ScreenRect(), {centre.x - 150, centre.y - 30, 300, 60});
}

TEST_F(Layout, AWidgetMovedToAWorldPointKeepsItsAnchors) {
    SetScreen(2560, 1080);
    Canvas& canvas = MakeCanvas();
    Widget& panel = MakeWidget(canvas.GetTransform(), "panel", {400, 400}, {50, 50}, {0, 0});
    Widget& button = MakeWidget(panel.GetTransform(), "button", {80, 80}, {0, 0}, {1, 0});
    button.Pivot = {0.5f, 0.5f};

    button.SetWorldPosition({300, 200, 0});
    EXPECT_NEAR(button.ScreenRect().Center().x, 300, 1e-3f);
    EXPECT_NEAR(button.ScreenRect().Center().y, 200, 1e-3f);
    // Anchored to the panel's lower-right corner: (50 + 400, 50) units = (675, 75) pixels.
    EXPECT_NEAR(button.GetTransform().LocalPosition().x, (300 - 675) / 1.5f, 1e-3f);
    EXPECT_NEAR(button.GetTransform().LocalPosition().y, (200 - 75) / 1.5f, 1e-3f);

    Vec3 onPlane;
    ASSERT_TRUE(ScreenPointToWorldPointInRectangle(button, {10, 20}, nullptr, onPlane));
    EXPECT_EQ(onPlane, Vec3(10, 20, 0));
}

TEST_F(Layout, ScrollbarSizeIsClampedAndSizesItsHandle) {
    Canvas& canvas = MakeCanvas();
    Widget& track = MakeWidget(canvas.GetTransform(), "hp", {300, 20});
    auto& bar = track.GetObject().AddComponent<Scrollbar>();
    Widget& handle = MakeWidget(track.GetTransform(), "fill", {0, 0});
    bar.Handle = &handle;

    struct Case {
        float size;
        float wantSize;
        float left, width;  ///< of the handle, in pixels
    };
    const Case cases[] = {
        {0.5f, 0.5f, 490, 150},  // the track spans 490..790
        {1.4f, 1, 490, 300},
        {-2, 0, 490, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        bar.SetSize(c.size);
        EXPECT_EQ(bar.Size(), c.wantSize);
        EXPECT_NEAR(handle.ScreenRect().x, c.left, 1e-3f);
        EXPECT_NEAR(handle.ScreenRect().width, c.width, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
