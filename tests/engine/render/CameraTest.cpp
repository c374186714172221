/*
 * Checks how a camera converts between world points, screen pixels and rays, and which camera
 * counts as the main one. Each test builds its own scene, so no state passes from one to the next.
 * The expected numbers rest on a 1280 x 720 screen and on an unturned camera that looks along +z.
 */
#include "RenderScene.h"

#include <gtest/gtest.h>

using engine::Vec2;
using engine::Vec3;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(Camera, RayThroughTheCentreRunsAlongForward) {
    test::RenderScene scene;
    scene.camera->GetTransform().SetPosition({1, 2, 3});
    scene.camera->GetTransform().SetRotation(engine::math::Euler(0, 90, 0));  // +z turned to +x
    const auto ray = scene.camera->ScreenPointToRay({640, 360});
    ExpectNear(ray.direction, {1, 0, 0}, 1e-4f, "direction");
    // Forward is +x here, so the near plane shifts only the origin's x, to 1 + Near; y and z stay
    // at the camera's 2 and 3.
    ExpectNear(ray.origin, {1 + scene.camera->Near, 2, 3}, 1e-3f, "starts on the near plane");

    // Pixels count from the lower left: the bottom-left corner looks left and down.
    const auto corner = scene.camera->ScreenPointToRay({0, 0});
    EXPECT_LT(corner.direction.y, -0.1f);
    EXPECT_GT(corner.direction.z, 0.1f) << "left of +x is +z after the turn";
}

TEST(Camera, ScreenAndWorldPointsConvertBothWays) {
    struct Case {
        const char* what;
        bool orthographic;
        engine::Rect viewport;
        Vec3 world;
    };
    const Case cases[] = {
        {"perspective, full screen", false, {0, 0, 1, 1}, {2, 1.5f, 12}},
        {"perspective, right half", false, {0.5f, 0, 0.5f, 1}, {-1, -2, 7}},
        {"orthographic", true, {0, 0, 1, 1}, {3, -4, 20}},
    };
    for (const Case& c : cases) {
        test::RenderScene scene;
        scene.camera->Orthographic = c.orthographic;
        scene.camera->Viewport = c.viewport;
        scene.camera->GetTransform().SetPosition({0, 0, -2});
        const Vec3 screen = scene.camera->WorldToScreenPoint(c.world);
        // The camera stands at z = -2, so a point at z = 12 has depth 14.
        EXPECT_NEAR(screen.z, c.world.z + 2, 1e-4f) << c.what << ": depth along forward";
        const engine::Rect pixels = scene.camera->PixelRect();
        // With the right-half viewport the pixels start at x = 640, so even a point left of the
        // camera's axis must land beyond that.
        EXPECT_TRUE(pixels.Contains({screen.x, screen.y})) << c.what;
        // The ray through that pixel passes through the point.
        const auto ray = scene.camera->ScreenPointToRay({screen.x, screen.y});
        // This projection equals the distance to the point only while the ray's direction has
        // length 1.
        const float along = engine::math::Dot(c.world - ray.origin, ray.direction);
        ExpectNear(ray.At(along), c.world, 1e-2f, c.what);
    }
}

TEST(Camera, OrthographicScreenCameraMapsOneUnitToOnePixel) {
    // The sprite interface: size = half the screen height, placed at z = -10.
    test::RenderScene scene;
    scene.camera->Orthographic = true;
    scene.camera->OrthographicSize = 360;
    scene.camera->GetTransform().SetPosition({0, 0, -10});
    // An element at (0, 0) of 100 x 50 pixels has its centre at (-590, -335).
    const Vec3 screen = scene.camera->WorldToScreenPoint({-590, -335, 0});
    // From the lower-left corner: -590 + 640 = 50, -335 + 360 = 25, and the depth is 0 - (-10) =
    // 10.
    ExpectNear(screen, {50, 25, 10}, 1e-2f, "element centre");
    const auto a = scene.camera->ScreenPointToRay({0, 0}),
               b = scene.camera->ScreenPointToRay({1280, 720});
    ExpectNear(a.direction, b.direction, 1e-5f, "parallel rays");
    ExpectNear(a.origin, {-640, -360, -10 + scene.camera->Near}, 1e-2f, "lower-left corner");
}

TEST(Camera, MainIsTheEnabledOneMarkedMain) {
    test::RenderScene scene;
    auto& other = scene.world.CreateObject("Other").AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), scene.camera);
    scene.camera->SetEnabled(false);
    // The other camera is enabled but not yet marked, so it does not step in.
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    other.IsMain = true;
    EXPECT_EQ(engine::Camera::Main(), &other);
}

}  // namespace
