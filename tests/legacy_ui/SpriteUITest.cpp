#include "LegacyUiFixture.h"

#include "engine/render/Camera.h"

namespace {

using engine::Vec2;
using engine::Vec3;

using SpriteUIScreen = LegacyUiFixture;

TEST_F(SpriteUIScreen, CoversTheScreenOnePixelPerUnitAndPlacesQuadsFromTheLowerLeft) {
    SpriteUI& ui = MakeUi();
    ASSERT_NE(ui._uiCamera, nullptr);
    const engine::Camera& camera = *ui._uiCamera;
    EXPECT_EQ(ui._uiCameraHolder->Name(), "UI Camera");
    EXPECT_TRUE(camera.Orthographic);
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 360);
    EXPECT_EQ(camera.ClearFlags, engine::ClearFlags::DepthOnly);
    EXPECT_FLOAT_EQ(camera.Depth, 50);
    EXPECT_EQ(camera.CullingMask, ui.UILayer);
    EXPECT_EQ(ui._uiCameraHolder->GetTransform().Position(), Vec3(0, 0, -10));

    // A 100 x 50 quad at the lower-left corner; the cell's lower edge is 300 rows from the top.
    Sprite* s = ui.AddElement(Vec2(0, 0), 100, 50, 4, 128, 300, 64, 32);
    const Vec3 at = s->client()->GetTransform().Position();
    EXPECT_EQ(at, Vec3(-590, -335, 4));
    EXPECT_EQ(s->client()->Layer(), UiLayer) << "the lowest layer of the mask";
    ExpectAt(s->lowerLeftUV(), {128.0f / 1024, 1 - 300.0f / 1024});
    ExpectAt(s->uvDimensions(), {64.0f / 1024, 32.0f / 1024});
    // The quad's corners cover exactly its pixel rectangle, centre at the screen's middle.
    EXPECT_EQ(ui.vertices[s->mv2], Vec3(-640, -360, 4)) << "bottom left";
    EXPECT_EQ(ui.vertices[s->mv4], Vec3(-540, -310, 4)) << "top right";

    // Resizing keeps the depth; placing directly drops to z = 0.
    ui.UpdateSpriteSize(s, Vec2(640, 360), 20, 10);
    EXPECT_EQ(s->client()->GetTransform().Position(), Vec3(10, 5, 4));
    EXPECT_FLOAT_EQ(s->width(), 20);
    ui.SetSpritePosition(s, Vec2(1260, 710));
    EXPECT_EQ(s->client()->GetTransform().Position(), Vec3(630, 355, 0));
    EXPECT_EQ(ui.vertices[s->mv4], Vec3(640, 360, 0));
}

TEST_F(SpriteUIScreen, UpperLeftZeroCountsRowsDownFromTheTop) {
    SpriteUI& ui = MakeUi(1);
    Sprite* s = ui.AddElement(Vec2(0, 0), 100, 50, 0, Vec2(0), Vec2(1));
    EXPECT_EQ(s->client()->GetTransform().Position(), Vec3(-590, 335, 0));
}

TEST_F(SpriteUIScreen, MoveSpriteWaitsItsDelayAndEasesOntoTheTarget) {
    SpriteUI& ui = MakeUi();
    // The slide runs on whichever component starts it; here the drawer itself.
    SpriteUI& host = ui;
    Sprite* s = ui.AddElement(Vec2(0, 0), 100, 100, 0, Vec2(0), Vec2(1));

    // Time 0: a jump, once the delay is over.
    host.StartRoutine(ui.MoveSprite(s, 0, 0.5f, Vec2(500, 200)));
    Frames(20, 0.02f);
    EXPECT_EQ(Corner(s), Vec2(0, 0)) << "still waiting at 0.4 s";
    Frames(6, 0.02f);
    EXPECT_EQ(Corner(s), Vec2(500, 200));

    // A timed slide: Hermite-eased, exact at the end. Its first step takes the frame time in
    // force when it starts.
    Frames(1, 0.025f);
    host.StartRoutine(ui.MoveSprite(s, 0.1f, 0, Vec2(100, 200)));
    Frames(1, 0.025f);
    // Half way in time is half way in space for v²(3 - 2v) at v = 0.5.
    EXPECT_NEAR(Corner(s).x, 300, 0.5f);
    EXPECT_FLOAT_EQ(Corner(s).y, 200);
    Frames(3, 0.025f);
    EXPECT_EQ(Corner(s), Vec2(100, 200));
    EXPECT_EQ(host.RoutineCount(), 0);
}

}  // namespace
