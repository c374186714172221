// A careless player in every level: random walking and rolling in every direction, for minutes,
// never takes the hero out of the world, and never past a fight. She stays above the ground she
// started on (less a fall into a ravine that the level catches), and the level's zone only ever
// moves on to the next one, never while the fight of the zone she is in has enemies standing.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

using nlohmann::json;
using playtest_session::DataDir;
using playtest_session::Session;
using playtest_session::Zone;

namespace {

/// Where a level keeps the hero while a retry rebuilds its checkpoint.
constexpr double ParkedHeight = -1000;

class Wander : public ::testing::TestWithParam<const char*> {};

/// Holds a random set of movement keys for a random while, and now and then taps roll.
void WanderFor(Session& s, std::mt19937& random, int frames, const std::function<void()>& check) {
    constexpr std::array<const char*, 4> Moves{"W", "A", "S", "D"};
    std::uniform_int_distribution<int> hold(10, 90), pick(0, 15), chance(0, 3);
    for (int done = 0; done < frames;) {
        const int keys = pick(random);  // one bit a key: none, one, or two at once
        for (int k = 0; k < 4; ++k)
            s.Send(fmt::format("key {} {}", keys & (1 << k) ? "down" : "up", Moves[k]));
        if (chance(random) == 0) s.Send("key down Space");
        const int length = hold(random);
        for (int f = 0; f < length; f += 5) {
            s.Step(5);
            s.Send("key up Space");
            check();
        }
        done += length;
    }
    for (const char* k : Moves) s.Send(fmt::format("key up {}", k));
}

}  // namespace

TEST_P(Wander, RandomWalkingAndRollingNeverLeavesTheWorldOrPassesAFight) {
    const std::string scene = GetParam();
    DataDir data(R"({"now_language": 3})");
    Session game(data.Option() + " --seed 11 --scene " + scene);
    json s = game.Step(30);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    ASSERT_EQ(s["scene"], scene);
    ASSERT_TRUE(s["hero"].is_object());
    const double startHeight = s["hero"]["position"][1].get<double>();

    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(scene)));
    int zone = Zone(s);
    bool enemiesStanding = false;
    double lowest = startHeight;
    WanderFor(game, random, 60 * 150, [&] {
        const json& now = game.last;
        if (now["scene"] != scene) return;  // an exit was found: fine, checked by the zone
        // After a death the level parks her far below while it rebuilds the checkpoint.
        const bool parked =
            now["hero"].is_object() && now["hero"]["position"][1].get<double>() == ParkedHeight;
        if (now["hero"].is_object() && !parked) {
            lowest = std::min(lowest, now["hero"]["position"][1].get<double>());
            EXPECT_GT(now["hero"]["position"][1].get<double>(), startHeight - 12)
                << "fell out of the world at " << now["hero"]["position"];
        }
        const int z = Zone(now);
        if (z != zone && z >= 0) {
            EXPECT_FALSE(enemiesStanding && z > zone)
                << "left zone " << zone << " for " << z << " with its fight going on";
            EXPECT_LE(z, zone + 1) << "skipped from zone " << zone << " to " << z;
            zone = z;
        }
        enemiesStanding = !now["enemies"].empty();
    });
    EXPECT_TRUE(game.problems.empty()) << ::testing::PrintToString(game.problems);
    RecordProperty("lowest", fmt::format("{:.2f}", lowest));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Wander,
                         ::testing::Values("level01", "level01b", "level02", "level03", "level05",
                                           "level06", "level07", "tutorial", "dojo"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });
