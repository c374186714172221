/*
 * Writes a tiny binary glTF rig to a temporary folder, loads it as a clip set and plays it on
 * objects whose names match its nodes. One test builds the player in code, another describes it in
 * scene JSON along with an animator, and the last feeds in a broken file. Files are written before
 * the world loads from that folder. Expected values take in the change from glTF's right-handed
 * space to the engine's left-handed one.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipSet.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Appends floats to the model's one buffer and returns an accessor over them.
int AddFloats(tinygltf::Model& m, const std::vector<float>& values, int type, int count) {
    tinygltf::Buffer& buffer = m.buffers[0];
    // The old size is where the new floats begin, so it has to be read before the buffer grows.
    size_t offset = buffer.data.size();
    buffer.data.resize(offset + values.size() * sizeof(float));
    std::memcpy(buffer.data.data() + offset, values.data(), values.size() * sizeof(float));
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = values.size() * sizeof(float);
    m.bufferViews.push_back(view);
    tinygltf::Accessor acc;
    acc.bufferView = static_cast<int>(m.bufferViews.size() - 1);
    acc.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    acc.type = type;
    acc.count = static_cast<size_t>(count);
    // glTF requires min and max on the key times of an animation. Front and back serve as such
    // only because the times are passed in ascending order.
    if (type == TINYGLTF_TYPE_SCALAR) {
        acc.minValues = {values.front()};
        acc.maxValues = {values.back()};
    }
    m.accessors.push_back(acc);
    return static_cast<int>(m.accessors.size() - 1);
}

/// A rig "Rig" > "arm" with one looping clip "wave": the arm moves 2 units along glTF's +z and
/// turns a quarter about y over one second.
void WriteRig(const fs::path& file) {
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.buffers.resize(1);
    tinygltf::Node rig, arm;
    rig.name = "Rig";
    // Children are given by index into the node list, so 1 is the arm and the order of m.nodes
    // matters.
    rig.children = {1};
    arm.name = "arm";
    m.nodes = {rig, arm};
    m.scenes.resize(1);
    m.scenes[0].nodes = {0};
    m.defaultScene = 0;

    // The sine and cosine of 45 degrees are equal. A 90 degree turn about y is therefore (0, s, 0,
    // s), as glTF stores quaternions in x, y, z, w order.
    const float s = std::sqrt(0.5f);
    int times = AddFloats(m, {0, 1}, TINYGLTF_TYPE_SCALAR, 2);
    int moves = AddFloats(m, {0, 0, 0, 0, 0, 2}, TINYGLTF_TYPE_VEC3, 2);
    int turns = AddFloats(m, {0, 0, 0, 1, 0, s, 0, s}, TINYGLTF_TYPE_VEC4, 2);
    tinygltf::Animation wave;
    wave.name = "wave";
    // glTF has no field of its own for looping, so the wrap mode travels in the clip's extras.
    wave.extras =
        tinygltf::Value(tinygltf::Value::Object{{"wrap", tinygltf::Value(std::string("Loop"))}});
    tinygltf::AnimationSampler move, turn;
    move.input = turn.input = times;
    move.output = moves;
    turn.output = turns;
    // The channels below refer to these by position: 0 moves the arm and 1 turns it.
    wave.samplers = {move, turn};
    tinygltf::AnimationChannel c0, c1;
    c0.sampler = 0;
    c0.target_node = 1;
    c0.target_path = "translation";
    c1.sampler = 1;
    c1.target_node = 1;
    c1.target_path = "rotation";
    wave.channels = {c0, c1};
    m.animations = {wave};

    tinygltf::TinyGLTF writer;
    // The final true selects the binary form, matching the .glb name. A failed assertion here
    // returns from this helper only; the calling test goes on.
    ASSERT_TRUE(writer.WriteGltfSceneToFile(&m, file.string(), false, false, false, true));
}

struct ClipFiles : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("sg-clips-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir / "Fighters"); }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ClipFiles, ClipsFromABakedFilePlayOnBonesOfTheSameName) {
    WriteRig(dir / "Fighters" / "rig.glb");
    World world(WorldOptions{dir});
    AnimationSystem system(world);
    // The resource path is relative to the world's folder and leaves out the file extension.
    auto* set = world.GetResources().Load<ClipSet>("Fighters/rig");
    ASSERT_NE(set, nullptr);
    // Stops the test if the set is empty, since front() on an empty container is undefined.
    ASSERT_EQ(set->Clips().size(), 1u);
    const AnimationClip* wave = &set->Clips().front();
    ASSERT_EQ(wave->Name(), "wave");
    EXPECT_FLOAT_EQ(wave->Length(), 1);
    EXPECT_EQ(wave->Wrap(), WrapMode::Loop);

    Object& fighter = world.CreateObject("Rig");
    Object& arm = world.CreateObject("arm", &fighter.GetTransform());
    auto& anim = fighter.AddComponent<Animation>();
    anim.Clips = {set};
    anim.Play("wave");
    anim.State("wave")->Time = 0.5f;
    anim.Sample();
    // Into our left-handed space: glTF's +z is our -z, and its turns mirror with it.
    Vec3 p = arm.GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.z, -1, 1e-5);
    Vec3 forward = arm.GetTransform().LocalRotation() * math::Forward;
    // glTF's eighth turn about y takes its +z (our -z) towards +x, so ours goes towards -x.
    EXPECT_NEAR(forward.x, -std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-4);
    // The object shares its name with the rig's root node but has no keys of its own, so it stays
    // at the origin.
    EXPECT_EQ(fighter.GetTransform().LocalPosition(), Vec3(0));
}

TEST_F(ClipFiles, ScenesDescribePlayersAndAnimatorsInData) {
    WriteRig(dir / "Fighters" / "rig.glb");
    fs::create_directories(dir / "scenes");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the world reads the file.
    std::ofstream(dir / "scenes" / "yard.json") << R"({"objects": [
        {"name": "Warden", "components": [{"type": "Animation", "Clips": ["Fighters/rig"],
             "DefaultClip": "wave", "WrapMode": "PingPong"}],
         "children": [{"name": "arm"}]},
        {"name": "Save", "components": [{"type": "Animator", "DefaultState": "saveanim",
             "States": [{"Name": "saveanim", "Length": 2, "Loop": true,
                 "Tracks": [{"Position": [{"Time": 0, "Value": [0, 0, 0]},
                                          {"Time": 2, "Value": [0, 4, 0]}]}]}]}]}
    ]})";
    World world(WorldOptions{dir});
    AnimationSystem system(world);
    // The scene names its components by type, so the types are registered before it is loaded.
    AnimationSystem::RegisterTypes(world.Types());
    // The returned optional is empty when the load succeeds.
    ASSERT_FALSE(world.LoadSceneNow("yard").has_value());
    // 25 frames of 0.02 s make 0.5 s. The arm is then half way through its 2 units, mirrored to
    // -1, and Save is a quarter through its 2 s state, at 1 of 4.
    for (int i = 0; i < 25; ++i) world.Frame(0.02f);

    auto* anim = world.Find("Warden")->Get<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->IsPlaying("wave")) << "played automatically";
    EXPECT_EQ(anim->WrapMode, WrapMode::PingPong);
    EXPECT_NEAR(world.Find("Warden")->GetTransform().Find("arm")->LocalPosition().z, -1, 1e-3);
    EXPECT_NEAR(world.Find("Save")->GetTransform().LocalPosition().y, 1, 1e-3);
}

TEST_F(ClipFiles, BrokenFileGivesNoClipsAndOneErrorNamingIt) {
    std::ofstream(dir / "Fighters" / "bad.glb") << "not a glb";
    World world(WorldOptions{dir});
    AnimationSystem system(world);
    std::vector<std::string> errors;
    int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    EXPECT_EQ(world.GetResources().Load<ClipSet>("Fighters/bad"), nullptr);
    Log::RemoveSink(sink);
    // Guards the errors[0] below, which must not be read from an empty vector.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("bad.glb"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace engine
