#include "RenderScene.h"
#include "TestGlb.h"

#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using engine::Vec3;

namespace {

constexpr float Tolerance = 1e-5f;

/// A triangle facing glTF's +z under a two-bone chain "Fighter" > "hips" > "hand"; the mesh sits
/// on "Fighter" and is skinned to both bones.
test::GlbSpec Fighter() {
    test::GlbSpec s;
    s.positions = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    s.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    s.colors = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 255}};
    s.indices = {0, 1, 2};
    s.joints = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    s.weights = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    const double half = std::sqrt(0.5);
    s.nodes = {
        {"Fighter", -1, {0, 0, 0}, {0, 0, 0, 1}, true},
        {"hips", 0, {1, 2, 3}, {0, half, 0, half}, false},  // a quarter turn about +y, glTF's sense
        {"hand", 1, {0, 0, 1}, {0, 0, 0, 1}, false},
    };
    s.skinJoints = {1, 2};
    // The inverses of the bones' rest poses: hips at (1, 2, 3) turned, hand 1 m along hips' +z.
    s.inverseBinds = {{0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 3, -2, -1, 1},
                      {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 3, -2, -2, 1}};
    s.baseColor = {0.5, 0.25, 1, 1};
    return s;
}

std::unique_ptr<engine::Model> Load(const test::GlbSpec& spec) {
    std::string error;
    const auto bytes = test::BuildGlb(spec);
    auto model = engine::Model::FromGlb(bytes, error);
    EXPECT_TRUE(model) << error;
    return model;
}

TEST(Model, TurnsGltfIntoOurLeftHandedSpace) {
    auto model = Load(Fighter());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->Meshes().size(), 1u);
    const engine::MeshData& d = model->Meshes()[0].parts[0].mesh.Data();
    ASSERT_EQ(d.positions.size(), 3u);
    for (const Vec3& p : d.positions) EXPECT_FLOAT_EQ(p.z, -1) << "z mirrored";
    EXPECT_FLOAT_EQ(d.normals[0].z, -1);
    // The winding is turned back: the face still points where its normal does.
    ASSERT_EQ(d.indices.size(), 3u);
    const Vec3 a = d.positions[d.indices[0]], b = d.positions[d.indices[1]],
               c = d.positions[d.indices[2]];
    EXPECT_GT(engine::math::Dot(engine::math::Cross(b - a, c - a), d.normals[0]), 0.5f);
    EXPECT_EQ((std::vector<uint32_t>{0, 2, 1}), d.indices);
    // Normalised byte colours.
    EXPECT_FLOAT_EQ(d.colors[0].r, 1);
    EXPECT_NEAR(d.colors[1].a, 128 / 255.0f, Tolerance);
    EXPECT_EQ(d.joints[1][0], 1);

    const auto hipsAt = std::find_if(model->Nodes().begin(), model->Nodes().end(),
                                     [](const auto& n) { return n.name == "hips"; });
    ASSERT_NE(hipsAt, model->Nodes().end());
    const auto& hips = *hipsAt;
    EXPECT_EQ(hips.position, Vec3(1, 2, -3));
    // glTF's quarter turn takes its +z to +x; mirrored, our -z goes to +x.
    const Vec3 turned = hips.rotation * Vec3{0, 0, -1};
    EXPECT_NEAR(turned.x, 1, Tolerance);
    EXPECT_NEAR(turned.z, 0, Tolerance);
    // The inverse bind is mirrored too: it takes hips' place, in our space, back to the origin.
    const auto& bind = model->Skins()[0].inverseBinds[0];
    const Vec3 back = engine::math::TransformPoint(bind, {1, 2, -3});
    EXPECT_NEAR(engine::math::Length(back), 0, Tolerance);
    EXPECT_EQ(model->Materials()[0]->GetColor("_Color"), engine::Color(0.5f, 0.25f, 1, 1));
}

TEST(Model, InstanceBuildsBonesAndRenderers) {
    auto model = Load(Fighter());
    ASSERT_TRUE(model);
    test::RenderScene scene;
    engine::Object& holder = scene.world.CreateObject("Enemy");
    holder.SetLayer(20);
    holder.GetTransform().SetPosition({0, 0, 10});
    auto roots = model->Instantiate(scene.world, holder.GetTransform());
    ASSERT_EQ(roots.size(), 1u);
    engine::Transform* hand = holder.GetTransform().Find("Fighter/hips/hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->GetObject().Layer(), 20) << "the holder's layer";
    auto* skin = roots[0]->Get<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->Bones().size(), 2u);
    EXPECT_EQ(skin->Bones()[1], hand);
    EXPECT_EQ(skin->GetMaterial(), model->Materials()[0].get());

    // At rest, the pose matrix of a bone is identity: the mesh stays where it was modelled
    // (here relative to the holder, which moved the bones 10 m ahead).
    std::vector<engine::Mat4> pose;
    skin->PoseMatrices(pose);
    for (const engine::Mat4& m : pose) {
        const Vec3 p = engine::math::TransformPoint(m, {1, 1, 1});
        EXPECT_NEAR(engine::math::Distance(p, {1, 1, 11}), 0, 1e-4f);
    }
    scene.Frame();
    EXPECT_TRUE(skin->IsVisible());
}

TEST(Model, BrokenFilesAreRefusedWithAReason) {
    std::string error;
    const std::vector<uint8_t> junk{'g', 'l', 'T', 'F', 2, 0, 0, 0, 1, 2, 3};
    EXPECT_FALSE(engine::Model::FromGlb(junk, error));
    EXPECT_FALSE(error.empty());

    auto spec = Fighter();
    spec.indices = {0, 1, 7};
    error.clear();
    const auto bytes = test::BuildGlb(spec);
    EXPECT_FALSE(engine::Model::FromGlb(bytes, error));
    EXPECT_NE(error.find("index 7"), std::string::npos) << error;
}

/// Looks for the model's hand bone when it is created, as game components do.
struct BoneProbe : engine::Component {
    static constexpr std::string_view TypeName = "BoneProbe";
    bool sawHand = false;
    void OnCreate() override { sawHand = GetTransform().FindDeep("hand") != nullptr; }
};

TEST(Model, SceneModelHasItsBonesBeforeCreationHandlers) {
    const auto dir = std::filesystem::temp_directory_path() / "render_model_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "models");
    std::filesystem::create_directories(dir / "scenes");
    const auto bytes = test::BuildGlb(Fighter());
    std::ofstream(dir / "models" / "fighter.glb", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::ofstream(dir / "scenes" / "arena.json")
        << R"({"objects": [{"name": "Enemy", "components": [
        {"type": "Model", "Path": "models/Fighter"}, {"type": "BoneProbe"}]}]})";

    test::RenderScene scene(engine::WorldOptions{dir});
    engine::RenderSystem::RegisterTypes(scene.world.Types());
    scene.world.Types().Add<BoneProbe>();
    auto error = scene.world.LoadSceneNow("arena");
    ASSERT_FALSE(error) << error->Message();
    engine::Object* enemy = scene.world.Find("Enemy");
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->Get<BoneProbe>()->sawHand);
    EXPECT_TRUE(enemy->Get<engine::ModelInstance>()->Built());
    std::filesystem::remove_all(dir);
}

}  // namespace
