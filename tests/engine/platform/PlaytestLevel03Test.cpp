// The cliff path in the late sun, played whole by the built driver on the baked level: along the
// shelf, over the long rope bridge to the pillar, across the chasm by the waystone, past the carved
// face and over the last bridge to the temple ledge where the mini-boss waits, once under the
// player's keys and once by the autoplayer alone.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// One stretch of the path: the way from where she stands into its fight, and the way past the
/// fight's far gate to the checkpoint of the next stretch.
struct Stretch {
    std::vector<Point> toFight;
    std::vector<Point> beyond;
};

// The waystone on the broken spur, and where it sets her down on the terrace across the chasm.
constexpr Point Waystone{-3, 43.2};
constexpr Point Landing{3, 49.4};

const std::vector<Stretch> Stretches = {
    {{{0, -4}, {0, 1.5}, {0, 5.5}}, {{-3, 12}, {-3, 21}, {-3, 27.6}}},
    {{{-3, 31.5}}, {{-3, 38.5}, {-3, 41.2}}},
    {{{3, 53.5}}, {{3, 60.5}, {3, 66}, {3, 73.6}}},
    {{{3, 77.5}}, {{3, 86}}},
};

}  // namespace

TEST(PlaytestLevel03, TheHeroWalksTheCliffPathThroughEveryFightAndTheWaystoneToTheLanternGate) {
    // A story saved at the fourth chapter, with what a player has bought by then.
    DataDir data(R"({"firstTime": 1, "SinglePlayerSaveExist": 1, "SinglePlayerLevel": "level03",
        "SinglePlayerDifficulty": 1, "SinglePlayerSword": 3, "SinglePlayerHealth": 2})");
    Session s(data.Option());
    s.Step(90);
    ASSERT_EQ(s.last["scene"], "MainMenu");
    const auto resume = ButtonAt(s.last, "NewMainMenu.Resume");
    ASSERT_TRUE(resume.has_value());
    s.Send(fmt::format("mouse move {} {}", (*resume)[0], (*resume)[1]));
    s.Step(1);
    s.Click(*resume);
    for (int t = 0; t < 30 && s.last["scene"] != "level03"; ++t) s.Step(10);
    ASSERT_TRUE(s.Step(60).is_object());
    ASSERT_EQ(s.last["scene"], "level03");
    ASSERT_TRUE(s.last["hero"].is_object());
    EXPECT_EQ(Zone(s.last), 0);
    EXPECT_TRUE(s.problems.empty()) << "the level loaded with no complaint";
    EXPECT_TRUE(s.last["enemies"].empty()) << "the shelf is quiet until she walks on";

    for (size_t i = 0; i < Stretches.size(); ++i) {
        const Stretch& stretch = Stretches[i];
        // Should she fall, she stands again at the stretch's checkpoint and goes back in; the
        // fight is won once she comes through it on her feet.
        bool won = false;
        for (int attempt = 0; attempt < 4 && !won; ++attempt) {
            const int deaths = s.last["game"]["deaths"].get<int>();
            for (const Point& p : stretch.toFight)
                ASSERT_TRUE(WalkFighting(s, p.x, p.z, 180)) << "stretch " << i;
            const bool wave = AWaveCameOut(s);
            if (attempt == 0) {
                ASSERT_TRUE(wave) << "fight " << i << " began";
            }
            WinTheFight(s, 180);
            won = s.last["enemies"].empty() && s.last["game"]["deaths"].get<int>() == deaths;
        }
        ASSERT_TRUE(won) << "fight " << i << " was won";
        if (i + 1 == Stretches.size()) break;

        for (const Point& p : stretch.beyond)
            ASSERT_TRUE(WalkFighting(s, p.x, p.z, 180)) << "through the gate after fight " << i;
        if (i == 1) {
            // The old bridge is down: stepping on the waystone carries her over the chasm.
            const auto across = [](const json& state) {
                return state["hero"].is_object() &&
                       Flat(state["hero"]["position"], Landing.x, Landing.z) < 1.5;
            };
            WalkTo(s, Waystone.x, Waystone.z, 0.1, across);
            for (int t = 0; t < 10 && !across(s.last); ++t) s.Step(10);
            ASSERT_TRUE(across(s.last)) << "the waystone set her down on the terrace";
        }
        EXPECT_EQ(Zone(s.last), static_cast<int>(i) + 1) << "the checkpoint after fight " << i;
    }

    // The mini-boss down, the lantern gate is lit; walking in ends the chapter.
    const Point gate = Stretches.back().beyond.back();
    WalkTo(s, gate.x, gate.z + 2.2, 0.4,
           [](const json& state) { return !state["hero"].is_object(); });
    const bool left = LeftTheLevel(s, "level03");
    EXPECT_TRUE(left) << "the lantern gate asked for the next scene";
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
    EXPECT_EQ(s.Quit(), 0);
}

TEST(PlaytestLevel03, TheAutoplayerAloneTakesEveryCheckpointInTurnAndReachesTheLanternGate) {
    Session s("--scene level03");
    ASSERT_TRUE(s.Step(30).is_object());
    ASSERT_EQ(s.last["scene"], "level03");

    std::vector<int> checkpoints;
    for (int turn = 0; turn < 200 && s.last["scene"] == "level03"; ++turn) {
        s.Send("auto 5");
        const int zone = Zone(s.last);
        if (zone >= 0 && (checkpoints.empty() || checkpoints.back() != zone))
            checkpoints.push_back(zone);
    }
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_NE(s.last["scene"], "level03") << "the lantern gate asked for the next scene";
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}
