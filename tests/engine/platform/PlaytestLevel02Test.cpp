// The mill terraces at noon, played whole by the built driver on the baked level: from the dyke
// through the threshing floor, the mill yard, the sluice terrace and the upper mill to the lantern
// gate, once under the player's keys (past the turning flails on the stair landings) and once by
// the autoplayer alone.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// One terrace: the way from where she stands into its fight, then the way past its far gate,
/// round the flail and up the stair into the next terrace, which becomes the checkpoint there.
struct Terrace {
    std::vector<Point> toFight;
    std::vector<Point> onward;
};

// The flails turn on the landings at (-3, 18), (0, 42) and (3, 66) with arms 1.5 m long; the
// way on keeps to the side of each landing, out of their reach.
const std::vector<Terrace> Terraces = {
    {{{0, -3}, {0, 2}, {0, 6}}, {{-1, 14.5}, {-1, 21}, {-3, 23}, {-3, 25.5}}},
    {{{-3, 28.5}}, {{2, 38.5}, {2, 45}, {0, 47}, {0, 49.5}}},
    {{{0, 52.5}}, {{5, 62.5}, {5, 69}, {3, 71}, {3, 73.5}}},
    {{{3, 76.5}}, {}},
};
const Point LanternGate{3, 87};

/// Standing in a fight's trigger: waits for its first wave and wins it; false when no wave came.
bool FightHere(Session& s) {
    const bool wave = AWaveCameOut(s);
    if (!wave) return false;
    WinTheFight(s, 150);
    return s.last["enemies"].empty();
}

}  // namespace

TEST(PlaytestLevel02, TheHeroClimbsTheTerracesThroughEveryFightToTheLanternGate) {
    Session s("--scene level02");
    ASSERT_TRUE(s.Step(60).is_object());
    ASSERT_EQ(s.last["scene"], "level02");
    ASSERT_TRUE(s.last["hero"].is_object());
    EXPECT_EQ(Zone(s.last), 0);
    EXPECT_TRUE(s.problems.empty()) << "the level loaded with no complaint";
    EXPECT_TRUE(s.last["enemies"].empty()) << "the dyke is quiet until she walks in";

    std::vector<int> checkpoints{Zone(s.last)};
    bool archers = false;
    for (size_t i = 0; i < Terraces.size(); ++i) {
        const Terrace& terrace = Terraces[i];
        for (const Point& p : terrace.toFight)
            ASSERT_TRUE(WalkFighting(s, p.x, p.z, 150)) << "terrace " << i;
        const bool wave = AWaveCameOut(s);
        ASSERT_TRUE(wave) << "fight " << i << " began";
        for (int quiet = 0, turn = 0; quiet < 3 && turn < 150; ++turn) {
            for (const json& e : s.last["enemies"]) archers = archers || e["type"] == "Bowman";
            s.Send("auto 1");
            quiet = s.last["enemies"].empty() ? quiet + 1 : 0;
        }
        ASSERT_TRUE(s.last["enemies"].empty()) << "fight " << i << " was won";

        // The far gate is open; past it and up the stair the next terrace is the checkpoint.
        // The flail's landing lies between, and her health is whole again after each fight.
        for (const Point& p : terrace.onward)
            ASSERT_TRUE(WalkFighting(s, p.x, p.z, 150)) << "terrace " << i;
        if (!terrace.onward.empty()) {
            EXPECT_EQ(s.last["hero"]["health"], s.last["hero"]["maxHealth"])
                << "she kept clear of the flail after fight " << i;
            if (Zone(s.last) != checkpoints.back()) checkpoints.push_back(Zone(s.last));
        }
    }
    EXPECT_TRUE(archers) << "archers shoot from the terraces";
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 1, 2, 3}));

    // Won, the last fight lights the lantern gate; walking in ends the chapter.
    WalkTo(s, LanternGate.x, LanternGate.z, 0.4,
           [](const json& state) { return !state["hero"].is_object(); });
    const bool left = LeftTheLevel(s, "level02");
    EXPECT_TRUE(left) << "the lantern gate asked for the score screen";
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
    EXPECT_EQ(s.Quit(), 0);
}

TEST(PlaytestLevel02, AFlailOnTheStairLandingHurtsTheHeroWhoWalksIntoIt) {
    Session s("--scene level02");
    s.Step(60);
    // Straight up the first terrace's middle, past the fight, onto the landing's centre.
    for (const Point& p : Terraces[0].toFight) ASSERT_TRUE(WalkFighting(s, p.x, p.z, 150));
    ASSERT_TRUE(FightHere(s));
    ASSERT_TRUE(WalkFighting(s, -3, 14.5, 150));
    ASSERT_EQ(s.last["hero"]["health"], s.last["hero"]["maxHealth"]) << "healed after the fight";
    // Through the open gate onto the landing, where the arms sweep round the millstone.
    bool struck = false;
    double where = 100;  // how far from the flail's post she was when struck
    for (int t = 0; t < 6 && !struck; ++t) {
        WalkTo(s, -3, 17.6, 0.3, [&](const json& state) {
            where = Flat(state["hero"]["position"], -3, 18);
            return state["hero"]["health"] < state["hero"]["maxHealth"];
        });
        s.Step(30);
        struck = s.last["hero"]["health"] < s.last["hero"]["maxHealth"];
    }
    EXPECT_TRUE(struck) << "the turning arms struck her";
    EXPECT_LT(where, 2.0) << "within the arms' reach";
}

TEST(PlaytestLevel02, TheAutoplayerAloneClimbsFromTheDykeToTheLanternGateAndOnToTheNextComic) {
    const DataDir data(R"({"firstTime": 1, "SinglePlayerSaveExist": 1,
                          "SinglePlayerLevel": "level02", "SinglePlayerDifficulty": 1})");
    Session s(data.Option());
    s.Step(90);
    ASSERT_EQ(s.last["scene"], "MainMenu");
    const auto resume = ButtonAt(s.last, "NewMainMenu.Resume");
    ASSERT_TRUE(resume.has_value());
    s.Send(fmt::format("mouse move {} {}", (*resume)[0], (*resume)[1]));
    s.Step(1);
    s.Click(*resume);
    for (int t = 0; t < 20 && s.last["scene"] != "level02"; ++t) s.Step(10);
    ASSERT_EQ(s.last["scene"], "level02");

    // Every zone becomes the checkpoint in its turn, from the paddies up to the upper mill.
    std::vector<int> checkpoints;
    for (int turn = 0; turn < 120 && s.last["scene"] == "level02"; ++turn) {
        s.Send("auto 5");
        const int zone = Zone(s.last);
        if (zone >= 0 && (checkpoints.empty() || checkpoints.back() != zone))
            checkpoints.push_back(zone);
    }
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 1, 2, 3}));

    // The gate leads on past the score screen to the comic before the cliff path.
    bool scored = false;
    for (int turn = 0; turn < 30 && s.last["scene"] != "Comics"; ++turn) {
        s.Send("auto 2");
        scored = scored || s.last["scene"] == "ScoreScreen";
    }
    EXPECT_TRUE(scored);
    ASSERT_EQ(s.last["scene"], "Comics");
    EXPECT_EQ(s.last["game"]["level"], "Comics04");
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}

TEST(PlaytestLevel02, TheUpperMillsFloorReachesItsNorthWallAtAHighFrameRate) {
    // Run into the far corner by the lantern gate at 144 frames a second, she still stands on
    // the floor there and walks back out; no strip along the wall leaves her hanging on its rim.
    const DataDir data(
        R"({"firstTime": 1, "SinglePlayerSaveExist": 1, "SinglePlayerLevel": "level02",
                          "SinglePlayerGameZone": 3, "SinglePlayerDifficulty": 1, "MissionsUnlocked": 3})");
    Session s(data.Option() + " --fps 144");
    ResumeTheStory(s, "level02");
    auto hold = [&](std::vector<std::string> keys, double seconds) {
        for (const std::string& k : keys) s.Send("key down " + k);
        s.Step(static_cast<int>(seconds * 144));
        for (const std::string& k : keys) s.Send("key up " + k);
        return s.Step(10)["hero"]["position"];
    };
    // Up the terrace, back a little, and then slantwise into the north-east corner.
    hold({"W"}, 6);
    hold({"S", "A"}, 2);
    const json corner = hold({"W", "D"}, 6);
    EXPECT_GT(corner[2].get<double>(), 87.5) << "she got to the corner";
    EXPECT_NEAR(corner[1].get<double>(), 3.62, 0.005) << "on the floor";
    const json out = hold({"S", "A"}, 2);
    EXPECT_GT(Flat(out, corner[0].get<double>(), corner[2].get<double>()), 2)
        << "she walked back out of the corner";
}
