// Models bake into glTF that a right-handed reader sees the right way round, with skins that
// hold and clips of the authored lengths.

#include "Source.h"
#include "model/Model.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cstring>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;
using bake::Vec3;

// A box in front of the origin (our +z), an arm that bends across a joint, and two clips.
constexpr const char* Fixture = R"({
  "name": "fixture",
  "bones": [
    { "name": "root" },
    { "name": "upper", "parent": "root", "at": [0, 1, 0] },
    { "name": "lower", "parent": "upper", "at": [0, 0.6, 0] },
    { "name": "end", "parent": "lower", "at": [0, 0.2, 0] }
  ],
  "parts": [
    { "shape": "box", "size": 0.2, "at": [0.5, 0.1, 1], "color": "#808080" },
    { "shape": "sweep", "sides": 4, "radius": 0.05, "path": [[0, 1, 0], [0, 0.6, 0], [0, 0.2, 0]],
      "color": [0.2, 0.4, 0.6], "bone": "upper",
      "blend": { "bone": "lower", "from": [0, 0.7, 0], "to": [0, 0.5, 0] } }
  ],
  "clips": [
    { "name": "strike", "length": 0.8, "ease": "inout",
      "keys": [ { "t": 0 }, { "t": 0.3, "bones": { "upper": { "rot": [-90, 0, 0] } } } ] },
    { "name": "breathe", "length": 2, "loop": true,
      "keys": [ { "t": 0 }, { "t": 1, "bones": { "root": { "move": [0, 0.02, 0] } } } ] }
  ]
})";

// Bakes the fixture to a .glb and loads it back with tinygltf, so its tests check what another
// glTF reader finds and not the baker's own structures.
class BakedFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bake-model-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        auto file = (dir / "fixture.glb").string();
        bake::WriteGlb(bake::BuildModel(bake::ParseJson(Fixture)), file);
        tinygltf::TinyGLTF loader;
        std::string err, warn;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a model
        // that did not load.
        ASSERT_TRUE(loader.LoadBinaryFromFile(&gltf, &err, &warn, file)) << err;
    }
    void TearDown() override { fs::remove_all(dir); }

    // Copies an accessor's values out as one flat list, three entries per vertex for a vec3. T
    // must be the accessor's component type, and the view must be tightly packed, since no stride
    // is taken into account.
    template <class T>
    std::vector<T> Read(int accessorIndex) const {
        const auto& a = gltf.accessors[accessorIndex];
        const auto& view = gltf.bufferViews[a.bufferView];
        size_t n = a.count * tinygltf::GetNumComponentsInType(a.type);
        std::vector<T> out(n);
        std::memcpy(out.data(),
                    gltf.buffers[view.buffer].data.data() + view.byteOffset + a.byteOffset,
                    n * sizeof(T));
        return out;
    }
    const tinygltf::Primitive& Primitive() const { return gltf.meshes.at(0).primitives.at(0); }

    fs::path dir;
    tinygltf::Model gltf;
};

TEST_F(BakedFixture, PositionsAreMirroredInZAndTrianglesStillFaceOut) {
    auto positions = Read<float>(Primitive().attributes.at("POSITION"));
    auto normals = Read<float>(Primitive().attributes.at("NORMAL"));
    auto indices = Read<uint16_t>(Primitive().indices);

    // The box sat at z = +1 in our space: a right-handed reader finds it at z = -1.
    float boxMinZ = 1e9f, boxMaxZ = -1e9f;
    for (size_t v = 0; v < positions.size() / 3; ++v) {
        // The box spans x from 0.4 to 0.6 and the arm keeps within its 0.05 radius of x = 0, so
        // this picks the box's vertices.
        if (positions[v * 3] > 0.3f) {
            boxMinZ = std::min(boxMinZ, positions[v * 3 + 2]);
            boxMaxZ = std::max(boxMaxZ, positions[v * 3 + 2]);
        }
    }
    // The box is 0.2 deep around z = 1, so 0.9 to 1.1 turns into -1.1 to -0.9.
    EXPECT_NEAR(boxMinZ, -1.1f, 1e-5f);
    EXPECT_NEAR(boxMaxZ, -0.9f, 1e-5f);

    // Counter-clockwise corners must agree with the stored normal for every triangle. Mirroring
    // alone would turn each one inside out; only the changed winding brings them back.
    ASSERT_EQ(indices.size() % 3, 0u);
    auto at = [&](const std::vector<float>& a, size_t i) {
        return Vec3(a[i * 3], a[i * 3 + 1], a[i * 3 + 2]);
    };
    for (size_t t = 0; t < indices.size(); t += 3) {
        Vec3 a = at(positions, indices[t]), b = at(positions, indices[t + 1]),
             c = at(positions, indices[t + 2]);
        // The cross product points out of the side from which the corners run counter-clockwise. A
        // triangle without area gives a zero vector and fails too, as the comparison is strict.
        Vec3 facing = glm::cross(b - a, c - a);
        ASSERT_GT(glm::dot(facing, at(normals, indices[t])), 0.0f) << "triangle " << t / 3;
    }
}

TEST_F(BakedFixture, EveryVertexIsFullyWeightedAndTheJointBlends) {
    auto weights = Read<float>(Primitive().attributes.at("WEIGHTS_0"));
    auto joints = Read<uint16_t>(Primitive().attributes.at("JOINTS_0"));
    ASSERT_EQ(weights.size(), joints.size());
    int blended = 0;
    for (size_t v = 0; v < weights.size() / 4; ++v) {
        float sum = weights[v * 4] + weights[v * 4 + 1] + weights[v * 4 + 2] + weights[v * 4 + 3];
        ASSERT_NEAR(sum, 1.0f, 1e-6f) << "vertex " << v;
        // Looks at the first two of a vertex's four slots, so it relies on the baker filling them
        // from the front.
        if (weights[v * 4] > 0 && weights[v * 4 + 1] > 0) ++blended;
    }
    EXPECT_GT(blended, 0) << "the arm's corners between 0.5 and 0.7 share two bones";

    const auto& skin = gltf.skins.at(0);
    // The joints follow the order of the recipe's bones, which makes "lower" number 2 here and in
    // the bind matrices.
    ASSERT_EQ(skin.joints.size(), 4u);
    EXPECT_EQ(gltf.nodes[skin.joints[2]].name, "lower");
    // Inverse bind of "lower" undoes its rest height.
    auto binds = Read<float>(skin.inverseBindMatrices);
    // glTF stores matrices by column, so entry 13 of 16 is the y translation, and 2 * 16 skips the
    // matrices of "root" and "upper". The value also shows that "at" is measured from the model's
    // origin: counted from the parent at 1, it would be -1.6.
    EXPECT_FLOAT_EQ(binds[2 * 16 + 13], -0.6f);
}

TEST_F(BakedFixture, ClipsKeepTheirNamesLengthsAndLoopFlags) {
    ASSERT_EQ(gltf.animations.size(), 2u);
    struct Expected {
        const char* name;
        double length;
        bool loop;
    };
    // The last keys, at 0.3 and 1, come well before the lengths 0.8 and 2, so a bake that ended a
    // clip at its last key would fail.
    for (auto [name, length, loop] :
         {Expected{"strike", 0.8, false}, Expected{"breathe", 2.0, true}}) {
        auto it = std::find_if(gltf.animations.begin(), gltf.animations.end(),
                               [&](const auto& a) { return a.name == name; });
        ASSERT_NE(it, gltf.animations.end()) << name;
        // glTF stores no length for an animation; it ends with the latest time among its samplers.
        double end = 0;
        for (const auto& s : it->samplers)
            end = std::max(end, gltf.accessors[s.input].maxValues.at(0));
        EXPECT_NEAR(end, length, 1e-6) << name;
        EXPECT_EQ(it->extras.Get("loop").Get<bool>(), loop) << name;
        EXPECT_EQ(it->extras.Get("wrap").Get<std::string>(), loop ? "Loop" : "Once") << name;
    }
    // Easing needs more samples than the two keys; a moved bone gets a translation channel.
    const auto& strike =
        gltf.animations[0].name == "strike" ? gltf.animations[0] : gltf.animations[1];
    EXPECT_GT(gltf.accessors[strike.samplers[0].input].count, 10u);
    const auto& breathe =
        gltf.animations[0].name == "breathe" ? gltf.animations[0] : gltf.animations[1];
    EXPECT_TRUE(std::any_of(breathe.channels.begin(), breathe.channels.end(),
                            [](const auto& c) { return c.target_path == "translation"; }));
    // ... and so does every other clip, holding it where it rests: a player that goes from
    // one clip to the next must not keep the offset of the one before.
    EXPECT_TRUE(std::any_of(strike.channels.begin(), strike.channels.end(),
                            [](const auto& c) { return c.target_path == "translation"; }));
}

// Thigh and shin are 0.4 long each, so the leg spans 0.8 at most. With the hips at rest the
// targets would lie about 0.85 from the thigh joint; lowering the hips by 0.15 and 0.1 brings that
// to about 0.72 and 0.76, so the foot can meet them exactly.
TEST(Reach, APlantedFootMovesExactlyWithItsTargetSoItDoesNotSkate) {
    // A leg whose foot slides back at a steady speed while the hips bob.
    auto model = bake::BuildModel(bake::ParseJson(R"({
      "bones": [
        { "name": "hips", "at": [0, 0.9, 0] },
        { "name": "thigh", "parent": "hips", "at": [0.1, 0.9, 0] },
        { "name": "shin", "parent": "thigh", "at": [0.1, 0.5, 0] },
        { "name": "foot", "parent": "shin", "at": [0.1, 0.1, 0] }
      ],
      "parts": [ { "shape": "box", "size": 0.1, "color": "#ffffff" } ],
      "clips": [ { "name": "step", "length": 1, "loop": true, "keys": [
        { "t": 0, "bones": { "hips": { "move": [0, -0.15, 0] } }, "reach": { "foot": [0.1, 0.1, 0.3] } },
        { "t": 0.5, "bones": { "hips": { "move": [0, -0.1, 0] } }, "reach": { "foot": [0.1, 0.1, -0.3] } }
      ] } ]
    })"));
    const auto& clip = model.clips.at(0);
    const int foot = model.rig.Find("foot");
    for (size_t s = 0; s < clip.times.size(); ++s) {
        float t = clip.times[s];
        // After the second key the foot is on its way back to the first for the loop, and the
        // straight line below no longer holds.
        if (t > 0.5f) break;
        std::vector<engine::Quat> rotations;
        std::vector<Vec3> translations;
        // The clip keeps its samples by bone and then by time, while WorldPositions takes one
        // pose, so sample `s` is gathered across the bones.
        for (size_t b = 0; b < model.rig.bones.size(); ++b) {
            rotations.push_back(clip.rotations[b][s]);
            translations.push_back(clip.translations[b][s]);
        }
        Vec3 at = model.rig.WorldPositions(rotations, translations)[foot];
        // From 0.3 to -0.3 in half a second is -1.2 a second, so t = 0.25 gives 0. Checking the
        // samples between the keys catches a foot that is right at both keys but drifts on the
        // way.
        EXPECT_NEAR(at.z, 0.3f - 1.2f * t, 1e-3f) << "t = " << t;
        EXPECT_NEAR(at.y, 0.1f, 1e-3f) << "t = " << t;
    }
}

TEST(Leave, AClipLeavesTheBonesItNamesToTheClipsBeneathIt) {
    // A flinch over an idle: it must not touch the arm, so whatever the idle holds stays held.
    auto model = [](const char* leave) {
        // `leave` is spliced in as raw JSON, so the caller passes a whole array with its brackets.
        return bake::BuildModel(bake::ParseJson(std::string(R"({
          "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "at": [0.2, 1.4, 0] },
                     { "name": "hand", "parent": "arm", "at": [0.2, 0.9, 0] } ],
          "parts": [ { "shape": "box", "size": 0.1, "color": "#ffffff" } ],
          "clips": [ { "name": "flinch", "length": 0.5, "leave": )") +
                                                leave + R"(,
            "keys": [ { "t": 0, "bones": { "root": { "move": [0, -0.1, 0] }, "arm": { "rot": [40, 0, 0] } } } ] } ]
        })"));
    };
    const bake::Model m = model(R"(["arm", "hand"])");
    const auto dir = fs::temp_directory_path() / ("bake-leave-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const auto file = (dir / "leave.glb").string();
    bake::WriteGlb(m, file);
    tinygltf::Model gltf;
    tinygltf::TinyGLTF loader;
    std::string err, warn;
    ASSERT_TRUE(loader.LoadBinaryFromFile(&gltf, &err, &warn, file)) << err;
    // The model is in memory by now, so the folder can go before the checks that follow.
    fs::remove_all(dir);
    std::set<std::string> animated;
    for (const auto& c : gltf.animations.at(0).channels)
        animated.insert(gltf.nodes[c.target_node].name + "." + c.target_path);
    // The arm has a key in this clip and still gets no channel: "leave" wins over the keys. The
    // root is merely moved, yet its rotation is written as well.
    EXPECT_EQ(animated, (std::set<std::string>{"root.rotation", "root.translation"}));
    // A name that is no bone is refused, so a misspelt entry cannot quietly leave nothing out.
    EXPECT_THROW(model(R"(["elbow"])"), bake::BakeError);
}

}  // namespace

TEST(Ribbon, AStripBetweenTwoEdgesShowsBothFacesAndNeedsEdgesOfOneLength) {
    auto model = [](const char* edges) {
        return bake::BuildModel(bake::ParseJson(std::string(R"({"name": "trail", "parts": [
            {"shape": "ribbon", "color": "#ffffff", "edges": )") +
                                                edges + "}]}"));
    };
    // Two quads of the strip, each drawn from both sides: a trail seen from above or below.
    const bake::Model m =
        model("[[[0, 1, 0], [0.5, 1, 0.5], [1, 1, 0]], [[0, 2, 0], [0.6, 2, 0.6], [1.2, 2, 0]]]");
    // Three points on an edge make two quads; with two sides, two triangles a quad and three
    // corners a triangle, that is 24 positions, with no corner shared.
    ASSERT_EQ(m.mesh.positions.size(), 2u * 2u * 2u * 3u);
    int up = 0, down = 0;
    // One normal per triangle is enough, hence the step of 3. The first quad's normal runs along
    // (-0.5, 0, 0.5) or its opposite, and the second leans in z as well, so the sign of z tells
    // the two sides apart: 4 triangles each.
    for (size_t i = 0; i < m.mesh.normals.size(); i += 3) (m.mesh.normals[i].z > 0 ? up : down)++;
    EXPECT_EQ(up, down);
    // Two points against one cannot be paired into quads.
    EXPECT_THROW(model("[[[0, 1, 0], [1, 1, 0]], [[0, 2, 0]]]"), bake::BakeError);
    // A single edge leaves the strip nothing to span to.
    EXPECT_THROW(model("[[[0, 1, 0], [1, 1, 0]]]"), bake::BakeError);
}
