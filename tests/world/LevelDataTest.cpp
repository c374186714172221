// Every shipped level scene checked for what would strand a player: it loads without a missing
// file or a logged problem, every enemy kind its fights bring has a pool to come from (and a
// corpse pool where the kind leaves one), every spawn point stands on walkable ground, and every
// fight belongs to exactly one zone of the level.

#include "app/GameTypes.h"
#include "engine/physics/Physics.h"
#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "world/GameZone.h"
#include "world/Mission.h"
#include "world/SpawnPoint.h"
#include "world/SpawnZone.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kContent = fs::path(SG_BUILD_DIR) / "content";
constexpr int kGroundLayer = 10;
/// Kinds that leave no corpse: they fade away whole.
const std::set<std::string> kNoCorpse = {"MiniBoss01", "BossOrochi"};

/// The baked scenes that hold a level controller.
std::vector<std::string> LevelScenes() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kContent / "scenes")) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        if (text.find("\"Mission\"") != std::string::npos) names.push_back(entry.path().stem());
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// Every "EnemyType" named by a fight of the scene's data (spawners, rounds, spawn points),
/// leaving out the level controller's own pools.
void FightKinds(const json& node, std::set<std::string>& kinds) {
    if (node.is_object()) {
        if (node.value("type", "") == "Mission") return;
        for (const auto& [key, value] : node.items()) {
            if (key == "EnemyType" && value.is_string() && value != "None") kinds.insert(value);
            FightKinds(value, kinds);
        }
    } else if (node.is_array()) {
        for (const json& item : node) FightKinds(item, kinds);
    }
}

class LevelData : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(LevelData, NothingStrandsAPlayer) {
    const std::string scene = GetParam();
    std::vector<std::string> problems;
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) problems.emplace_back(line);
    });
    engine::AppOptions options;
    options.contentDir = kContent;
    options.scene = scene;
    options.seed = 1;
    auto app = std::make_unique<engine::App>(options, engine::AppMode::Headless);
    app->onContentError = [&](const engine::ContentError& e) { problems.push_back(e.Message()); };
    ASSERT_TRUE(app->Init(RegisterGameTypes));
    engine::World& world = app->GetWorld();
    world.LoadScene(std::string(FirstScene));
    for (int i = 0; i < 240 && world.SceneName() != scene; ++i) app->Frame(1.0f / 60);
    ASSERT_EQ(world.SceneName(), scene);
    for (int i = 0; i < 30; ++i) app->Frame(1.0f / 60);
    ASSERT_NE(Mission::Instance, nullptr);
    const Mission& mission = *Mission::Instance;

    // Pools for every kind a fight brings.
    std::ifstream in(kContent / "scenes" / (scene + ".json"));
    std::set<std::string> kinds;
    FightKinds(json::parse(in), kinds);
    std::map<std::string, int> live, dead;
    for (const LiveHumanCache& pool : mission.HumansCache)
        live[NameOf(pool.EnemyType)] += pool.MaxCount;
    for (const DeadHumanCache& pool : mission.DeadBodies)
        dead[NameOf(pool.EnemyType)] += pool.MaxCount;
    for (const std::string& kind : kinds) {
        EXPECT_GT(live[kind], 0) << kind << " is brought by a fight but has no pool";
        if (!kNoCorpse.count(kind)) {
            EXPECT_GT(dead[kind], 0) << kind << " has no corpse pool";
        }
    }

    // Spawn points on walkable ground, and fights that belong to one zone each.
    std::vector<SpawnPoint*> points;
    std::vector<SpawnZone*> fights;
    std::map<const SpawnZone*, int> owners;
    for (engine::Object* object : world.Objects()) {
        if (auto* point = object->Get<SpawnPoint>()) points.push_back(point);
        if (auto* fight = object->Get<SpawnZone>()) fights.push_back(fight);
        if (auto* zone = object->Get<GameZone>())
            for (const SpawnZone* fight : zone->SpawnZones) ++owners[fight];
    }
    for (const SpawnPoint* point : points) {
        const engine::Vec3 at = point->GetTransform().Position();
        EXPECT_TRUE(engine::Physics::Raycast(at + engine::Vec3(0, 1, 0), {0, -1, 0}, 1.6f,
                                             1u << kGroundLayer))
            << point->GetObject().Name() << " at (" << at.x << ", " << at.y << ", " << at.z
            << ") stands on no walkable ground";
    }
    for (const SpawnZone* fight : fights)
        EXPECT_EQ(owners[fight], 1)
            << fight->GetObject().Name() << " belongs to " << owners[fight] << " zones";
    EXPECT_FALSE(mission.GameZones.empty());

    for (const std::string& p : problems) ADD_FAILURE() << p;
    app.reset();
    engine::Log::RemoveSink(sink);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelData, ::testing::ValuesIn(LevelScenes()),
                         [](const auto& info) { return info.param; });
