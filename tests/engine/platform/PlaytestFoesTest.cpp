// Each enemy kind alone against the hero in the training hall, played by the built driver on the
// game's own content: with real physics, clips and the planner, a hero who stands still is
// noticed, closed in on and killed, each kind shows its own move, and the autoplayer's blows
// through the keys hurt or kill it.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// One enemy kind and what it must show against a hero who stands still.
struct Foe {
    const char* type;
    const char* move;  ///< a clip of its own move, seen while the hero stands still
    bool closesIn;     ///< the archer shoots from where it stands
    bool killsStill;   ///< kills a hero who stands still within the run
    bool diesToBlows;  ///< the autoplayer finishes it within the run
};

void PrintTo(const Foe& foe, std::ostream* os) {
    *os << foe.type;
}

/// A copy of the baked content with one more scene, "solo": the training hall with a
/// single round of one enemy at the far spawn point, 6 m ahead of the hero.
class SoloHall {
public:
    explicit SoloHall(const std::string& type) {
        const fs::path baked = fs::path(SG_BUILD_DIR) / "content";
        dir_ = fs::temp_directory_path() / fmt::format("sg-foes-{}-{}", ::getpid(), type);
        fs::remove_all(dir_);
        fs::copy(baked, dir_, fs::copy_options::recursive);

        std::ifstream in(baked / "scenes" / "dojo.json");
        json scene = json::parse(in);
        for (json& object : scene["objects"]) {
            if (!object.contains("components")) continue;
            for (json& component : object["components"]) {
                if (component["type"] == "GameZoneDojo") {
                    component["Rounds"] = json::array({{
                        {"SpawnRounds",
                         json::array({{{"Spawns",
                                        json::array({{{"EnemyType", type}, {"SpawnDelay", 0.6}}})},
                                       {"SpawnDelay", 0},
                                       {"MinEnemiesFomLastRound", 0}}})},
                        {"SpawnPoints", json::array({"@arena/p2"})},
                    }});
                } else if (component["type"] == "Mission") {
                    json& pools = component["HumansCache"];
                    const bool pooled = std::any_of(pools.begin(), pools.end(), [&](const json& p) {
                        return p["EnemyType"] == type;
                    });
                    if (!pooled) pools.push_back({{"EnemyType", type}, {"MaxCount", 1}});
                }
            }
        }
        std::ofstream(dir_ / "scenes" / "solo.json") << scene.dump();
    }
    ~SoloHall() { fs::remove_all(dir_); }
    SoloHall(const SoloHall&) = delete;
    SoloHall& operator=(const SoloHall&) = delete;

    /// The driver's answers, one per command.
    std::vector<json> Play(const std::vector<std::string>& commands) const {
        const playtest_session::ScriptRun run =
            playtest_session::RunScript("--scene solo", commands, dir_);
        if (run.exitCode != 0)
            ADD_FAILURE() << "the driver ended with " << run.exitCode << "\n" << run.errors;
        EXPECT_EQ(run.answers.size(), commands.size());
        return run.answers;
    }

private:
    fs::path dir_;
};

/// From the far spawn point to where the hero stands.
constexpr double SpawnDistance = 6;

/// What a run showed, gathered from the answers of one run.
struct Seen {
    std::set<std::string> enemyClips, enemyMotions, heroClips;
    double nearest = 1e9, heroLowest = 1e9, enemyFull = 0, enemyLowest = 1e9;
    bool appeared = false, diedOut = false, heroDied = false;
    int score = 0;
    std::vector<std::string> problems;
};

double Flat(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(),
                      a[2].get<double>() - b[2].get<double>());
}

/// Stops at the hero's first death: the hall then starts over.
Seen Gather(const std::vector<json>& answers) {
    Seen seen;
    for (const json& a : answers) {
        for (const json& p : a["problems"]) seen.problems.push_back(p.dump());
        const json& hero = a["hero"];
        if (!hero.is_object()) continue;
        seen.score = std::max(seen.score, a["game"]["score"].get<int>());
        seen.heroClips.insert(hero["clip"].get<std::string>());
        seen.heroLowest = std::min(seen.heroLowest, hero["health"].get<double>());
        if (hero["health"].get<double>() <= 0) {
            seen.heroDied = true;
            break;
        }
        if (a["enemies"].empty()) {
            if (seen.appeared) seen.diedOut = true;
            continue;
        }
        const json& e = a["enemies"][0];
        const double d = Flat(e["position"], hero["position"]);
        if (!seen.appeared) seen.enemyFull = e["health"].get<double>();
        seen.appeared = true;
        seen.nearest = std::min(seen.nearest, d);
        seen.enemyLowest = std::min(seen.enemyLowest, e["health"].get<double>());
        seen.enemyClips.insert(e["clip"].get<std::string>());
        seen.enemyMotions.insert(e["motion"].get<std::string>());
    }
    return seen;
}

std::string Join(const std::set<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += n + " ";
    return s;
}

/// Frames in steps of ten: about fifty seconds.
std::vector<std::string> StandStill() {
    return std::vector<std::string>(300, "step 10");
}

/// The round's intro, then a minute of the autoplayer in short turns, so that every few frames
/// are seen.
std::vector<std::string> FightBack() {
    std::vector<std::string> commands(45, "step 10");
    commands.insert(commands.end(), 600, "auto 0.1");
    return commands;
}

class FoeInTheHall : public ::testing::TestWithParam<Foe> {};

TEST_P(FoeInTheHall, NoticesClosesInAndKillsAHeroWhoStandsStill) {
    const Foe& foe = GetParam();
    const Seen seen = Gather(SoloHall(foe.type).Play(StandStill()));
    EXPECT_TRUE(seen.problems.empty()) << seen.problems.front();
    ASSERT_TRUE(seen.appeared) << "the round brings it out";
    EXPECT_GT(seen.enemyMotions.count("Attack"), 0u)
        << "it noticed the hero and struck; motions: " << Join(seen.enemyMotions);
    if (foe.closesIn) {
        EXPECT_LT(seen.nearest, SpawnDistance - 1.5) << "it walks up to the hero";
    }
    EXPECT_GT(seen.enemyClips.count(foe.move), 0u)
        << foe.move << " is never played; clips: " << Join(seen.enemyClips);
    if (foe.killsStill) {
        EXPECT_TRUE(seen.heroDied) << "the hero is left with " << seen.heroLowest;
        EXPECT_GT(seen.heroClips.count("deathFront"), 0u) << Join(seen.heroClips);
    }
}

TEST_P(FoeInTheHall, FallsToTheHerosBlows) {
    const Foe& foe = GetParam();
    const Seen seen = Gather(SoloHall(foe.type).Play(FightBack()));
    EXPECT_TRUE(seen.problems.empty()) << seen.problems.front();
    ASSERT_TRUE(seen.appeared);
    EXPECT_GT(seen.heroClips.count("attackX"), 0u) << "she fights: " << Join(seen.heroClips);
    EXPECT_TRUE(seen.diedOut || seen.enemyLowest < seen.enemyFull)
        << "her blows hurt it; clips: " << Join(seen.enemyClips);
    if (foe.diesToBlows) {
        EXPECT_TRUE(seen.diedOut) << "it is left with " << seen.enemyLowest;
        EXPECT_GT(seen.score, 0) << "the kill is scored";
    }
}

// The swordsmen block her blows, the double swordsman whirls, the mini-boss rolls at her. The
// mini-boss and the serpent outlast the autoplayer's minute.
INSTANTIATE_TEST_SUITE_P(EveryKind, FoeInTheHall,
                         ::testing::Values(Foe{"PeasantLow", "attackPeasant", true, true, true},
                                           Foe{"Peasant", "attackPeasant", true, true, true},
                                           Foe{"SwordsManLow", "blockStart", true, true, true},
                                           Foe{"SwordsMan", "blockStart", true, true, true},
                                           Foe{"Bowman", "bowFire", false, true, true},
                                           Foe{"TwoSwordsMan", "attackWhirl", true, true, true},
                                           Foe{"MiniBoss01", "attackRollStart", true, true, false},
                                           Foe{"BossOrochi", "attackX", true, true, false}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(FoeSpecials, TheArcherHurtsFromAfarAndTheSerpentCountersInPhases) {
    const Seen archer = Gather(SoloHall("Bowman").Play(StandStill()));
    EXPECT_TRUE(archer.heroDied);
    EXPECT_GT(archer.nearest, 4) << "its arrows do the hurting, not a blade";

    const Seen serpent = Gather(SoloHall("BossOrochi").Play(FightBack()));
    for (const char* clip : {"injury1", "injury2", "injury3", "attackInjury"})
        EXPECT_GT(serpent.enemyClips.count(clip), 0u)
            << clip << " is never played; clips: " << Join(serpent.enemyClips);
    EXPECT_LT(serpent.heroLowest, 50) << "its counter-blow hurts her";
}

}  // namespace
