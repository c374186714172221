// The first chapter, the river landing at dawn, played whole by the built driver on the baked
// level: from the jetty through the four fights to the lantern gate of the village, once under
// the player's keys and once by the autoplayer alone, as a resumed story that then goes on to the
// next chapter's comic.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// One stretch of the bank: the way from where she stands into its fight, and the point past
/// the fight's far gate where the next stretch begins.
struct Stretch {
    std::vector<Point> toFight;
    Point beyond;
};

// Along the trodden way: off the jetty, through the yard, the fish market, past the old camphor
// and up to the village.
const std::vector<Stretch> Stretches = {
    {{{-8.75, -4}, {-2, -1}, {-2, 3}, {-1.5, 6.5}}, {1, 22.5}},
    {{{1, 25}}, {2, 42.5}},
    {{{2, 45}}, {-1, 62.5}},
    {{{-1, 65}}, {-0.5, 78.8}},
};

}  // namespace

TEST(PlaytestLevel01, TheHeroWalksFromTheJettyThroughEveryFightToTheLanternGate) {
    Session s("--scene level01");
    ASSERT_TRUE(s.Step(60).is_object());
    ASSERT_EQ(s.last["scene"], "level01");
    ASSERT_TRUE(s.last["hero"].is_object());
    EXPECT_EQ(Zone(s.last), 0);
    EXPECT_TRUE(s.problems.empty()) << "the level loaded with no complaint";
    EXPECT_TRUE(s.last["enemies"].empty()) << "the landing is quiet until she walks in";

    int deathsBefore = s.last["game"]["deaths"].get<int>();
    for (size_t i = 0; i < Stretches.size(); ++i) {
        const Stretch& stretch = Stretches[i];
        for (const Point& p : stretch.toFight)
            ASSERT_TRUE(WalkFighting(s, p.x, p.z, 120)) << "stretch " << i;
        // Into the fight: its first wave comes out within a few seconds.
        const bool wave = AWaveCameOut(s);
        ASSERT_TRUE(wave) << "fight " << i << " began";
        WinTheFight(s, 120);
        ASSERT_TRUE(s.last["enemies"].empty()) << "fight " << i << " was won";
        EXPECT_EQ(s.last["game"]["deaths"].get<int>(), deathsBefore) << "fight " << i;
        deathsBefore = s.last["game"]["deaths"].get<int>();

        if (i + 1 < Stretches.size()) {
            // The far gate is open and past it the next stretch is the checkpoint.
            ASSERT_TRUE(WalkFighting(s, stretch.beyond.x, stretch.beyond.z, 120))
                << "through the gate after fight " << i;
            EXPECT_EQ(Zone(s.last), static_cast<int>(i) + 1);
        }
    }

    // Won, the last fight lights the lantern gate; walking in ends the chapter.
    const Point gate = Stretches.back().beyond;
    WalkTo(s, gate.x, gate.z, 0.4, [](const json& state) { return !state["hero"].is_object(); });
    const bool left = LeftTheLevel(s, "level01");
    EXPECT_TRUE(left) << "the lantern gate asked for the score screen";
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
    EXPECT_EQ(s.Quit(), 0);
}

TEST(PlaytestLevel01, TheAutoplayerFinishesAResumedStoryAtTheGateAndGoesOnToTheNextComic) {
    const DataDir data(R"({"firstTime": 1, "SinglePlayerSaveExist": 1,
                          "SinglePlayerLevel": "level01", "SinglePlayerDifficulty": 1})");
    Session s(data.Option());
    s.Step(90);
    ASSERT_EQ(s.last["scene"], "MainMenu");
    const auto resume = ButtonAt(s.last, "NewMainMenu.Resume");
    ASSERT_TRUE(resume.has_value());
    s.Send(fmt::format("mouse move {} {}", (*resume)[0], (*resume)[1]));
    s.Step(1);
    s.Click(*resume);
    for (int t = 0; t < 20 && s.last["scene"] != "level01"; ++t) s.Step(10);
    ASSERT_EQ(s.last["scene"], "level01");
    EXPECT_EQ(s.last["game"]["type"], "SinglePlayer");

    // Every zone becomes the checkpoint in its turn, in the order of the bank.
    std::vector<int> checkpoints;
    for (int turn = 0; turn < 120 && s.last["scene"] == "level01"; ++turn) {
        s.Send("auto 5");
        const int zone = Zone(s.last);
        if (zone >= 0 && (checkpoints.empty() || checkpoints.back() != zone))
            checkpoints.push_back(zone);
    }
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 1, 2, 3}));

    // The gate leads on past the score screen to the comic of the next chapter.
    std::vector<std::string> scenes;
    for (int turn = 0; turn < 30 && s.last["scene"] != "Comics"; ++turn) {
        s.Send("auto 2");
        const std::string scene = s.last.value("scene", "");
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    }
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "ScoreScreen"), scenes.end());
    ASSERT_EQ(s.last["scene"], "Comics");
    EXPECT_EQ(s.last["game"]["level"], "Comics02");
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}

TEST(PlaytestLevel01, TheAutoplayerInHalfSecondTurnsFinishesTheChapterAndLetsGoBetweenThem) {
    Session s("--scene level01");
    s.Step(60);
    // Off the jetty: between two turns she holds no key, so a script's step finds her standing.
    for (int turn = 0; turn < 14; ++turn) s.Send("auto 0.5");
    const std::string motion = s.last["hero"]["motion"];
    EXPECT_TRUE(motion == "Walk" || motion == "Run") << "on her way to the first fight";
    const json stopping = s.Step(30);
    const double x = stopping["hero"]["position"][0].get<double>();
    const double z = stopping["hero"]["position"][2].get<double>();
    EXPECT_LT(Flat(s.Step(30)["hero"]["position"], x, z), 0.01) << "still walking";
    // Turn after short turn, she goes on along the bank rather than back to a point behind her,
    // and the lantern gate ends the chapter well within the time of a careful player.
    for (int turn = 0; turn < 800 && s.last["scene"] == "level01"; ++turn) s.Send("auto 0.5");
    EXPECT_NE(s.last["scene"], "level01") << "still on the bank at " << s.last["hero"].dump();
    EXPECT_LT(s.last["time"].get<double>(), 400);
}
