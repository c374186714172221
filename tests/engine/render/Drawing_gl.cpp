/*
 * Draws small scenes with a real GL context and checks the resulting pixels, draw counts and
 * upload counts. The fixture makes the context, the scene and the renderer anew for each test; a
 * test then fills the scene, calls Draw, and reads colours through Pixel from the copy that Draw
 * took. Pixel therefore shows nothing of a change made after the last Draw. Colour limits are
 * loose, so that small rounding differences between drivers do not fail a test.
 */
#include "RenderScene.h"
#include "support/GlContext.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/detail/Image.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::Color;
using engine::Material;
using engine::ShaderKind;
using engine::Vec3;

namespace {

constexpr int Width = 96, Height = 64;

// Channels are ints so that failure messages print them as numbers; a uint8_t would be streamed as
// a character.
struct Rgb {
    int r, g, b;
};

/// A scene drawn into a small offscreen surface.
class Drawing : public ::testing::Test {
protected:
    // The context comes first because Init needs one to be current. Without a context the skip
    // leaves scene null, and the test body does not run.
    void SetUp() override {
        context = test::GlContext::Make(Width, Height);
        if (!context) GTEST_SKIP() << "no GL ES 3.0 context here";
        scene = std::make_unique<test::RenderScene>();
        scene->render.SetScreenSize(Width, Height);
        ASSERT_TRUE(scene->render.Init());
        scene->camera->Background = Color::Black();
    }
    void TearDown() override {
        // GL resources are released while the context still exists. The null check covers a
        // skipped SetUp, after which TearDown still runs.
        if (scene) scene->render.Shutdown();
        scene.reset();
    }

    /// The pixel at (x, y) counted from the lower left, as of the last Draw.
    Rgb Pixel(int x, int y) {
        const auto& px = pixels;
        // ReadPixels gives the top row first, four bytes per pixel, so y is flipped. Pixel(48, 32)
        // is row 31 of the buffer: (31 * 96 + 48) * 4 = byte 12096.
        const size_t i = (static_cast<size_t>(Height - 1 - y) * Width + static_cast<size_t>(x)) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    void Draw() {
        scene->Frame();
        pixels = scene->render.ReadPixels();
        ASSERT_EQ(pixels.size(), static_cast<size_t>(Width * Height * 4));
    }

    /// Two quads side by side at depth 5 in one dynamic mesh, quad i coloured colors[i].
    engine::Mesh& Quads(Material& material, const Color (&colors)[2], float zSecond = 5) {
        // Both quads span -1 to 1 in x and y, so they cover the same part of the screen when seen
        // from the front. Only zSecond sets them apart, and which one shows depends on drawing
        // order and alpha.
        engine::Object& o = scene->world.CreateObject("Quads");
        engine::Mesh& mesh = o.AddComponent<engine::MeshFilter>().GetMesh();
        mesh.SetDynamic(true);
        std::vector<Vec3> p;
        std::vector<Color> c;
        for (int q = 0; q < 2; ++q) {
            const float z = q == 0 ? 5 : zSecond;
            // Corners go lower left, upper left, upper right, lower right. Quad q owns vertices 4q
            // to 4q + 3, which the index list below and the tests that edit colours or indices
            // rely on.
            for (Vec3 corner : {Vec3{-1, -1, z}, Vec3{-1, 1, z}, Vec3{1, 1, z}, Vec3{1, -1, z}}) {
                p.push_back(corner);
                c.push_back(colors[q]);
            }
        }
        mesh.SetPositions(p);
        mesh.SetColors(c);
        mesh.SetIndices({0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
        // Bounds are worked out from the positions, so this has to follow SetPositions.
        mesh.RecalculateBounds();
        o.AddComponent<engine::MeshRenderer>().SetMaterial(&material);
        return mesh;
    }

    // Members are destroyed in reverse order, so the context outlives the scene even if TearDown
    // has not reset it.
    std::unique_ptr<test::GlContext> context;
    std::unique_ptr<test::RenderScene> scene;
    std::vector<uint8_t> pixels;
};

TEST_F(Drawing, LitSideIsBrighterThanShadeAndVertexColourTints) {
    // A box turned 45 degrees shows two faces; the sun comes from the left.
    Material lit(ShaderKind::Lit);
    lit.SetColor("_Color", {1, 1, 0.5f, 1});
    auto& box = scene->Box({0, 0, 4}, 0, Vec3{1.5f}, Color(1, 0.5f, 1, 1));
    box.SetMaterial(&lit);
    box.GetTransform().SetRotation(engine::math::Euler(0, 45, 0));
    auto& behind = scene->Box({0, 0, -4});
    auto& sun = scene->world.CreateObject("Sun").AddComponent<engine::Light>();
    // A light's forward is the way its rays travel: +x lights the face turned to the left and
    // leaves the right one in shade.
    sun.GetTransform().SetForward({1, 0, 0});
    sun.Color = Color::White();
    Draw();

    EXPECT_TRUE(box.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    // The box's front edge is in the middle of the picture, so six pixels to either side lie on
    // different faces.
    const Rgb left = Pixel(Width / 2 - 6, Height / 2), right = Pixel(Width / 2 + 6, Height / 2);
    EXPECT_GT(left.r, right.r + 60) << "lit " << left.r << " against shade " << right.r;
    // Vertex colour (1, 0.5, 1) times material colour (1, 1, 0.5): red strongest, then the rest.
    EXPECT_GT(left.r, left.g + 40);
    EXPECT_GT(left.r, left.b + 40);
    // One call with 6 faces * 2 triangles: the box behind the camera was culled and cost nothing.
    EXPECT_EQ(scene->render.LastFrame().drawCalls, 1);
    EXPECT_EQ(scene->render.LastFrame().triangles, 12);
}

TEST_F(Drawing, FogTintsFarObjects) {
    auto& settings = scene->world.CreateObject("Look").AddComponent<engine::RenderSettings>();
    settings.Fog = true;
    settings.FogColor = {0, 0, 1, 1};
    settings.FogStart = 5;
    settings.FogEnd = 40;
    Material unlit(ShaderKind::Unlit);
    // A small box near on the left, a large one far on the right.
    scene->Box({-1.2f, 0, 6}, 0, Vec3{1}).SetMaterial(&unlit);
    scene->Box({6, 0, 30}, 0, Vec3{5}).SetMaterial(&unlit);
    Draw();
    // The boxes' front faces are sampled: 6 - 1 / 2 = 5.5 and 30 - 5 / 2 = 27.5. The near one lies
    // just past FogStart, the far one well over halfway to FogEnd.
    const Vec3 nearScreen = scene->camera->WorldToScreenPoint({-1.2f, 0, 5.5f});
    const Vec3 farScreen = scene->camera->WorldToScreenPoint({6, 0, 27.5f});
    const Rgb n = Pixel(static_cast<int>(nearScreen.x), static_cast<int>(nearScreen.y));
    const Rgb f = Pixel(static_cast<int>(farScreen.x), static_cast<int>(farScreen.y));
    EXPECT_GT(n.r, 240) << "near box is clear of fog";
    EXPECT_LT(f.r, n.r - 100) << "far box fades";
    // The fog colour has full blue and no red, so fading lowers red while blue stays high.
    EXPECT_GT(f.b, 240) << "towards the fog colour";
}

TEST_F(Drawing, HalfTransparentQuadBlendsWithWhatIsBehind) {
    scene->camera->Background = {1, 0, 0, 1};
    Material sprite(ShaderKind::Sprite);
    // The second quad has alpha 0 and must leave the picture as it was. The first mixes half white
    // with half red background: (1, 0.5, 0.5), or about (255, 128, 128).
    Quads(sprite, {Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0)});
    Draw();
    const Rgb p = Pixel(Width / 2, Height / 2);
    EXPECT_GT(p.r, 250);
    EXPECT_NEAR(p.g, 128, 3);
    EXPECT_NEAR(p.b, 128, 3);
}

TEST_F(Drawing, DynamicQuadsOverdrawInIndexOrderAndUploadOnlyWhatChanged) {
    Material sprite(ShaderKind::Sprite);
    // The second quad lies behind the first, yet it is drawn later and so covers it.
    engine::Mesh& mesh = Quads(sprite, {Color(1, 0, 0, 1), Color(0, 1, 0, 1)}, 6);
    Draw();
    Rgb p = Pixel(Width / 2, Height / 2);
    // Sprite materials do not write depth by default, so the red quad at z = 5 cannot hold back
    // the green one at z = 6.
    EXPECT_GT(p.g, 200);
    EXPECT_LT(p.r, 30);
    EXPECT_EQ(mesh.UploadCount(engine::Mesh::Positions), 1);

    // New colours only: that stream goes up again, the rest stay.
    auto& colors = mesh.EditColors();
    // Vertices 4 to 7 are the second quad, which turns from green to blue.
    for (size_t i = 4; i < 8; ++i) colors[i] = {0, 0, 1, 1};
    Draw();
    p = Pixel(Width / 2, Height / 2);
    EXPECT_GT(p.b, 200);
    EXPECT_EQ(mesh.UploadCount(engine::Mesh::Colors), 2);
    EXPECT_EQ(mesh.UploadCount(engine::Mesh::Positions), 1);
    EXPECT_EQ(mesh.UploadCount(engine::Mesh::Indices), 1);

    // Swapping the quads' order in the index list swaps which one ends on top.
    mesh.SetIndices({4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3});
    Draw();
    p = Pixel(Width / 2, Height / 2);
    // The first quad kept its red and is now last in the list, so it covers the blue one.
    EXPECT_GT(p.r, 200);
    EXPECT_LT(p.b, 30);
}

TEST_F(Drawing, CamerasStackByDepthWithLayerMasks) {
    Material unlit(ShaderKind::Unlit);
    // The world camera sees layer 0 only, which leaves the layer 5 box to the interface camera.
    scene->camera->CullingMask = 1 << 0;
    scene->Box({0, 0, 4}, 0, Vec3{2}, Color(1, 0, 0, 1)).SetMaterial(&unlit);
    // The interface camera: later, clears only depth, sees only layer 5, lower-left quarter.
    auto& ui = scene->world.CreateObject("UI Camera").AddComponent<engine::Camera>();
    ui.Depth = 100;
    ui.ClearFlags = engine::ClearFlags::DepthOnly;
    ui.CullingMask = 1 << 5;
    ui.Orthographic = true;
    // Size 1 is half the view's height, so 2 units fill 64 pixels, 32 per unit. The green box of
    // 0.5 is then 16 pixels wide, and the sample 12 pixels off centre falls outside it.
    ui.OrthographicSize = 1;
    ui.GetTransform().SetPosition({0, 0, -10});
    // Farther than the red box, yet drawn over it: the depth was cleared.
    scene->Box({0, 0, 8}, 5, Vec3{0.5f}, Color(0, 1, 0, 1)).SetMaterial(&unlit);
    Draw();
    const Rgb centre = Pixel(Width / 2, Height / 2);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.r, 30);
    const Rgb edge = Pixel(Width / 2 + 12, Height / 2);
    EXPECT_GT(edge.r, 200) << "the world camera's picture stays around it";

    // The view shrinks to 48 x 32 pixels with its middle at (24, 16), which is where the green box
    // has to appear now.
    ui.Viewport = {0, 0, 0.5f, 0.5f};
    Draw();
    EXPECT_GT(Pixel(Width / 2, Height / 2).r, 200) << "the UI viewport moved away";
    EXPECT_GT(Pixel(Width / 4, Height / 4).g, 200);
}

TEST_F(Drawing, SkinnedMeshFollowsItsBone) {
    Material unlit(ShaderKind::Unlit);
    engine::MeshData skinned = test::BoxData(Vec3{0.6f});
    // Each vertex hangs on joint 0 with full weight, so the mesh moves rigidly with that one bone.
    skinned.joints.assign(skinned.positions.size(), {0, 0, 0, 0});
    skinned.weights.assign(skinned.positions.size(), {1, 0, 0, 0});
    engine::Mesh mesh(std::move(skinned));
    engine::Object& body = scene->world.CreateObject("Body");
    engine::Object& bone = scene->world.CreateObject("hand", &body.GetTransform());
    auto& skin = body.AddComponent<engine::SkinnedMeshRenderer>();
    skin.SetMesh(&mesh);
    skin.SetMaterial(&unlit);
    // The identity inverse bind means that the mesh was modelled around the bone's origin, so the
    // box is centred wherever the bone stands, while the body itself stays put.
    skin.SetBones({&bone.GetTransform()}, {engine::Mat4{1}});
    bone.GetTransform().SetPosition({0, 0, 4});
    Draw();
    EXPECT_GT(Pixel(Width / 2, Height / 2).r, 200);

    bone.GetTransform().SetPosition({1.5f, 0, 4});
    Draw();
    // The box now spans x from 1.2 to 1.8 and has left the middle. Only the bone was moved, so the
    // pose has to be read afresh for each frame.
    EXPECT_LT(Pixel(Width / 2, Height / 2).r, 30);
    const Vec3 s = scene->camera->WorldToScreenPoint({1.5f, 0, 4});
    EXPECT_GT(Pixel(static_cast<int>(s.x), static_cast<int>(s.y)).r, 200);
}

TEST_F(Drawing, ParticlesDrawAsCameraFacingQuads) {
    engine::ParticleSystemManager particles(scene->world);
    engine::Object& o = scene->world.CreateObject("Sparks");
    o.GetTransform().SetPosition({0, 0, 5});
    auto& system = o.AddComponent<engine::ParticleSystem>();
    // With no automatic start, the single particle from Emit is the only one. The point shape and
    // zero speed keep it at (0, 0, 5).
    system.PlayOnAwake = false;
    system.Shape = engine::ParticleShape::Point;
    system.StartSpeed = {0, 0};
    system.StartSize = {2, 2};
    system.StartColor = {0, 1, 0, 1};
    // Adding to a black background gives the particle's own colour, so green can be checked
    // directly.
    system.BlendMode = engine::ParticleBlend::Additive;
    system.Emit(1);
    Draw();
    const Rgb p = Pixel(Width / 2, Height / 2);
    EXPECT_GT(p.g, 200);
    EXPECT_LT(p.r, 30);
    EXPECT_LT(Pixel(2, 2).g, 30);
    EXPECT_EQ(scene->render.LastFrame().drawCalls, 1);
}

TEST_F(Drawing, OverlayGoesOnTopAndScreenshotIsThePicture) {
    Material unlit(ShaderKind::Unlit);
    scene->Box({0, 0, 5}, 0, Vec3{4}, Color(0, 0, 1, 1)).SetMaterial(&unlit);
    // A white square in the lower-left corner of the screen, 10 pixels wide.
    const engine::Vertex2D corners[4] = {{{0, 0}, {0, 1}, Color::White()},
                                         {{0, 10}, {0, 0}, Color::White()},
                                         {{10, 10}, {1, 0}, Color::White()},
                                         {{10, 0}, {1, 1}, Color::White()}};
    // Quads are queued until the next Draw, which uses them up; one that should stay must be added
    // again for each frame.
    scene->render.Overlay().AddQuad(nullptr, corners);
    Draw();
    EXPECT_GT(Pixel(5, 5).r, 250);
    EXPECT_LT(Pixel(20, 5).r, 30);
    EXPECT_GT(Pixel(20, 5).b, 200);
    EXPECT_TRUE(scene->render.Overlay().Vertices().empty()) << "emptied after drawing";

    const auto file = std::filesystem::temp_directory_path() / "render_screenshot_test.png";
    ASSERT_TRUE(scene->render.SaveScreenshot(file));
    int w = 0, h = 0;
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(engine::detail::ReadImage(file, w, h, png, error)) << error;
    EXPECT_EQ(w, Width);
    EXPECT_EQ(h, Height);
    EXPECT_EQ(png, [&] {
        auto opaque = pixels;
        // The file is expected to be opaque whatever alpha the surface holds, so the alpha bytes
        // of the copy are set to 255 before comparing.
        for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
        return opaque;
    }()) << "the file holds the screen, top row first";
    std::filesystem::remove(file);
}

TEST_F(Drawing, OverlayLeavesOutWhatHasNoAlphaAndKeepsWhatFadesIn) {
    const Color clear(1, 1, 1, 0);
    const auto w = static_cast<float>(Width), h = static_cast<float>(Height);
    // A faded-out cover over the whole screen, and a 20-pixel square fading in to the right.
    const engine::Vertex2D cover[4] = {{{0, 0}, {0, 1}, clear},
                                       {{0, h}, {0, 0}, clear},
                                       {{w, h}, {1, 0}, clear},
                                       {{w, 0}, {1, 1}, clear}};
    const engine::Vertex2D ramp[4] = {{{0, 0}, {0, 1}, clear},
                                      {{0, 20}, {0, 0}, clear},
                                      {{20, 20}, {1, 0}, Color::White()},
                                      {{20, 0}, {1, 1}, Color::White()}};
    scene->render.Overlay().AddQuad(nullptr, cover);
    scene->render.Overlay().AddQuad(nullptr, ramp);
    Draw();
    // A quad may be dropped only if its four corners are clear. The ramp also starts with a clear
    // corner, so testing the first one alone would lose it.
    EXPECT_EQ(scene->render.LastFrame().triangles, 2) << "the cover is not drawn";
    EXPECT_GT(Pixel(19, 10).r, 200);
    // Alpha rises by 1/20 per pixel: at the centre of pixel 1 it is 1.5 / 20 = 0.075, about 19 of
    // 255 over black, and at pixel 19 it is 0.975.
    EXPECT_LT(Pixel(1, 10).r, 30);
    EXPECT_LT(Pixel(Width / 2, Height / 2).r, 30);
}

}  // namespace
