// A cut-down body is baked from the live one: a model builds on another, and cuts part its mesh
// into closed halves that move with their own bones.

#include "Bakers.h"
#include "Source.h"
#include "model/Model.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using bake::Vec3;

/// Volume enclosed by the triangles; only a closed mesh whose faces all look out gives the
/// true volume, so a missing or inward cap shows.
float Volume(const bake::BakedMesh& mesh, int bone) {
    float v = 0;
    for (size_t i = 0; i < mesh.positions.size(); i += 3) {
        if (mesh.joints[i][0] != bone) continue;
        v += glm::dot(mesh.positions[i], glm::cross(mesh.positions[i + 1], mesh.positions[i + 2])) /
             6.0f;
    }
    return v;
}

constexpr const char* Body = R"({
  "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "at": [0.8, 0.5, 0] },
             { "name": "piece", "parent": "root", "at": [0, 0.3, 0] } ],
  "parts": [ { "shape": "box", "size": 1, "at": [0, 0.5, 0], "color": "#808080" },
             { "shape": "box", "size": 0.2, "at": [0.8, 0.5, 0], "color": "#808080", "bone": "arm" } ],
  "cuts": [ { "at": [0, 0.3, 0], "normal": [0, 1, 0], "bone": "piece", "cap": "#ff0000",
              "only": ["root"] } ]
})";

TEST(ModelCut, APlanePartsTheBodyIntoTwoClosedHalvesAndLeavesOtherBonesWhole) {
    auto model = bake::BuildModel(bake::ParseJson(Body));
    const int root = model.rig.Find("root"), arm = model.rig.Find("arm"),
              piece = model.rig.Find("piece");
    // The unit box sits on the ground: 0.3 of it stays below the cut, 0.7 goes with the piece.
    EXPECT_NEAR(Volume(model.mesh, root), 0.3f, 1e-4f);
    EXPECT_NEAR(Volume(model.mesh, piece), 0.7f, 1e-4f);
    // The arm is left out of the cut although the plane crosses it.
    EXPECT_NEAR(Volume(model.mesh, arm), 0.008f, 1e-5f);

    bool sawCap = false;
    for (size_t i = 0; i < model.mesh.positions.size(); ++i) {
        const Vec3& p = model.mesh.positions[i];
        const int bone = model.mesh.joints[i][0];
        EXPECT_FLOAT_EQ(model.mesh.weights[i].x, 1.0f);
        if (bone == root) {
            EXPECT_LE(p.y, 0.3f + 1e-5f);
        } else if (bone == piece) {
            EXPECT_GE(p.y, 0.3f - 1e-5f);
        }
        // The cut faces take the cap colour (red, lit as a face is).
        if (bone != arm && std::abs(p.y - 0.3f) < 1e-5f && model.mesh.colors[i].y < 0.05f &&
            model.mesh.colors[i].x > 0.2f)
            sawCap = true;
    }
    EXPECT_TRUE(sawCap);
}

TEST(ModelCut, ACutNeedsABoneOfTheRig) {
    auto source = bake::ParseJson(Body);
    source["cuts"][0]["bone"] = "nowhere";
    try {
        bake::BuildModel(source);
        FAIL() << "built";
    } catch (const bake::BakeError& e) {
        EXPECT_EQ(e.Place(), "/cuts/0/bone");
    }
}

class ModelBase : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bake-base-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "body.model.json") << Body;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(ModelBase, AModelAddsToTheListsOfItsBaseAndLaysItsTablesOverThem) {
    auto own = bake::ParseJson(R"({
      "name": "headless", "base": "body", "palette": { "skin": "#102030" },
      "bones": [ { "name": "head", "parent": "root", "at": [0, 1, 0] } ],
      "cuts": [ { "at": [0, 0.9, 0], "normal": [0, 1, 0], "bone": "head" } ]
    })");
    std::vector<fs::path> read;
    auto merged = bake::WithBase(own, dir, read);
    EXPECT_EQ(merged["name"], "headless");
    EXPECT_EQ(merged["bones"].size(), 4u);
    EXPECT_EQ(merged["bones"].back()["name"], "head");
    EXPECT_EQ(merged["parts"].size(), 2u);
    EXPECT_EQ(merged["cuts"].size(), 2u);
    EXPECT_EQ(merged["palette"]["skin"], "#102030");
    EXPECT_FALSE(merged.contains("base"));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], dir / "body.model.json");
    EXPECT_NO_THROW(bake::BuildModel(merged));

    own["base"] = "missing";
    EXPECT_THROW(bake::WithBase(own, dir, read), bake::BakeError);
}

TEST_F(ModelBase, TheBakeListsTheModelsItBuiltOnSoTheBuildRebakesItWhenTheyChange) {
    std::ofstream(dir / "loop.model.json") << R"({"base": "loop"})";
    std::vector<fs::path> read;
    EXPECT_THROW(bake::WithBase(bake::LoadJson(dir / "loop.model.json"), dir, read),
                 bake::BakeError);

    std::ofstream(dir / "half.model.json") << R"({"base": "body"})";
    bake::BakeModel(dir / "half.model.json", dir / "half.glb");
    ASSERT_TRUE(fs::exists(dir / "half.glb"));
    const auto depsOf = [&](const std::string& glb) {
        std::ifstream deps(dir / (glb + ".d"));
        std::stringstream text;
        text << deps.rdbuf();
        return text.str();
    };
    EXPECT_EQ(depsOf("half.glb"), (dir / "half.glb").string() + ": " +
                                      fs::absolute(dir / "half.model.json").string() + " " +
                                      fs::absolute(dir / "body.model.json").string() + "\n");
    // A model on its own still lists its source: a rule with nothing after the colon gives the
    // build no dependency file, and the model would be baked again every time.
    bake::BakeModel(dir / "body.model.json", dir / "body.glb");
    EXPECT_EQ(depsOf("body.glb"), (dir / "body.glb").string() + ": " +
                                      fs::absolute(dir / "body.model.json").string() + "\n");
}

}  // namespace
