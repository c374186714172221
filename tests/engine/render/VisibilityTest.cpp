#include "RenderScene.h"

#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

using engine::Vec3;

namespace {

struct ViewCase {
    const char* what;
    Vec3 position;
    int layer;
    int cullingMask;
    bool visible;
};

TEST(Visibility, FollowsTheViewAndTheLayerMask) {
    // Camera at the origin looking along +z, 60 degrees high, 16:9; the box is 1 m across.
    const ViewCase cases[] = {
        {"straight ahead", {0, 0, 10}, 0, engine::Camera::AllLayers, true},
        {"behind", {0, 0, -10}, 0, engine::Camera::AllLayers, false},
        {"far off to the right", {40, 0, 10}, 0, engine::Camera::AllLayers, false},
        {"centre outside, edge inside", {10.6f, 0, 10}, 0, engine::Camera::AllLayers, true},
        {"past the far plane", {0, 0, 1500}, 0, engine::Camera::AllLayers, false},
        {"layer left out of the mask", {0, 0, 10}, 5, ~(1 << 5), false},
        {"layer alone in the mask", {0, 0, 10}, 5, 1 << 5, true},
    };
    for (const ViewCase& c : cases) {
        test::RenderScene scene;
        scene.camera->CullingMask = c.cullingMask;
        auto& box = scene.Box(c.position, c.layer);
        EXPECT_FALSE(box.IsVisible()) << "before the first frame";
        scene.Frame();
        EXPECT_EQ(box.IsVisible(), c.visible) << c.what;
        EXPECT_FALSE(scene.render.HasContext());
    }
}

TEST(Visibility, NeedsAnEnabledCameraAndRenderer) {
    test::RenderScene scene;
    auto& box = scene.Box({0, 0, 10});
    scene.Frame();
    ASSERT_TRUE(box.IsVisible());

    box.SetEnabled(false);
    scene.Frame();
    EXPECT_FALSE(box.IsVisible());
    box.SetEnabled(true);

    scene.camera->SetEnabled(false);
    scene.Frame();
    EXPECT_FALSE(box.IsVisible());

    // Another camera that looks back sees what the first one could not.
    auto& behind = scene.Box({0, 0, -10});
    auto& back = scene.world.CreateObject("Back").AddComponent<engine::Camera>();
    back.GetTransform().SetRotation(engine::math::Euler(0, 180, 0));
    scene.Frame();
    EXPECT_TRUE(behind.IsVisible());
    EXPECT_FALSE(box.IsVisible());

    scene.camera->SetEnabled(true);
    scene.camera->GetObject().SetActive(false);
    scene.Frame();
    EXPECT_FALSE(box.IsVisible()) << "a camera on an inactive object sees nothing";
}

TEST(Visibility, SkinnedBoundsFollowTheBones) {
    test::RenderScene scene;
    // A small mesh around its one bone's rest place at the origin.
    engine::MeshData skinned = test::BoxData(Vec3{0.4f});
    skinned.joints.assign(skinned.positions.size(), {0, 0, 0, 0});
    skinned.weights.assign(skinned.positions.size(), {1, 0, 0, 0});
    engine::Mesh mesh(std::move(skinned));

    // The renderer's own object stays behind the camera; only the bone moves.
    engine::Object& body = scene.world.CreateObject("Body");
    body.GetTransform().SetPosition({0, 0, -20});
    engine::Object& bone = scene.world.CreateObject("hand", &body.GetTransform());
    auto& skin = body.AddComponent<engine::SkinnedMeshRenderer>();
    skin.SetMesh(&mesh);
    skin.SetBones({&bone.GetTransform()}, {engine::Mat4{1}});

    bone.GetTransform().SetPosition({0, 0, 8});
    scene.Frame();
    EXPECT_TRUE(skin.IsVisible());

    bone.GetTransform().SetPosition({0, 0, -8});
    scene.Frame();
    EXPECT_FALSE(skin.IsVisible());

    // A limb reaching in from off screen: the bone is out of view, its vertices are not.
    bone.GetTransform().SetPosition({-10.4f, 0, 10});
    scene.Frame();
    EXPECT_TRUE(skin.IsVisible());
}

}  // namespace
