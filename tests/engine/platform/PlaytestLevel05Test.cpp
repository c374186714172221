// The burning kiln town at dusk, played whole by the built driver on the baked level: up the
// potters' lane into the clay yard, by the kiln steps to the glaze terrace, through the ash lane
// to the drying court, into the bell square where the foreman leads the waves, and up the ridge
// to the lantern gate. Once under the player's keys, once by the autoplayer alone, and once
// checkpoint by checkpoint from the saves the level itself writes, with a death at each.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// A story on record at the kiln town's checkpoint `zone`, so that the main menu's resume leads
/// into it as a story run, with what a player has bought by the fifth chapter: a keener sword,
/// more health and the combos at their second level.
std::string StoryAtTheKilnTown(int zone) {
    return fmt::format(
        R"({{"firstTime": 1, "SinglePlayerSaveExist": 1, "SinglePlayerLevel": "level05",
            "SinglePlayerGameZone": {}, "SinglePlayerDifficulty": 1, "SinglePlayerSword": 3,
            "SinglePlayerHealth": 2, "SinglePlayerCombo0": 2, "SinglePlayerCombo1": 2,
            "SinglePlayerCombo2": 2, "SinglePlayerCombo3": 2, "SinglePlayerCombo4": 2,
            "SinglePlayerCombo5": 2}})",
        zone);
}

/// Where she stands again after a death at each checkpoint.
const Point CheckpointSpawns[] = {{0, -10}, {3, 17.6}, {-4, 61.6}, {0, 88.8}};

/// One stretch of the town: the way from where she stands into its fight, and the way on past
/// the fight's far gate.
struct Stretch {
    std::vector<Point> toFight;
    std::vector<Point> beyond;
    int zoneAfter;  ///< the checkpoint once she is through
};

const std::vector<Stretch> Stretches = {
    {{{0, -4}, {0, 1.5}, {0, 5.5}}, {{3, 15}, {3, 17.6}}, 1},                    // the clay yard
    {{{3, 21}, {3, 24}, {3, 29.5}}, {{-1, 38.5}, {-0.4, 41}, {-0.4, 44.5}}, 1},  // glaze terrace
    {{{-1, 47.5}, {-1, 50.5}}, {{-4, 58.5}, {-4, 61.6}}, 2},                     // drying court
    {{{-4, 65}, {-4, 68}, {-4, 71}, {-4, 74}}, {{0, 86}, {0, 88.8}}, 3},         // bell square
    {{{0, 92}, {0, 95.5}, {0, 100.5}}, {}, 3},                                   // kiln ridge
};

/// The first stretch of each checkpoint's zone.
constexpr size_t FirstStretchOf[] = {0, 1, 3, 4};

/// The fight she stands in, fought out by the autoplayer until no enemy of it has shown for
/// eight seconds running (longer than a fallen enemy keeps its place in the pool from the next
/// wave); while none is out she stands still, so that the autoplayer never walks on along its own
/// route. False when she died, or it did not end in four minutes, or she is not back on her feet in
/// play.
bool WinTheFightStanding(Session& s) {
    const int deaths = s.last["game"]["deaths"].get<int>();
    int quiet = 0;
    for (int i = 0; i < 240 && quiet < 8; ++i) {
        if (s.last["enemies"].empty()) {
            s.Step(60);
            quiet = s.last["enemies"].empty() ? quiet + 1 : 0;
        } else {
            s.Send("auto 1");
        }
        if (s.last["game"]["deaths"].get<int>() != deaths) return false;
    }
    // Between fights the autoplayer may have gone shopping: let it finish and close the shop.
    for (int i = 0; i < 20 && s.last["game"]["state"] == "Shop"; ++i) s.Send("auto 1");
    return quiet >= 8 && s.last["game"]["state"] == "Game";
}

bool NearSpawn(const json& state, Point at) {
    return state["hero"].is_object() && state["hero"]["health"].get<double>() > 0 &&
           Flat(state["hero"]["position"], at.x, at.z) < 0.6;
}

}  // namespace

TEST(PlaytestLevel05, UnderTheKeysTheHeroClimbsTheKilnTownFightByFightToTheLanternGate) {
    DataDir data(StoryAtTheKilnTown(0));
    Session s(data.Option());
    ASSERT_NO_FATAL_FAILURE(ResumeTheStory(s, "level05"));
    EXPECT_EQ(Zone(s.last), 0);
    EXPECT_TRUE(s.last["enemies"].empty()) << "the lane is quiet until she walks on";
    for (const std::string& p : s.problems) ADD_FAILURE() << "on loading: " << p;

    std::vector<int> checkpoints{Zone(s.last)};
    bool burnt = false;
    for (size_t i = 0, falls = 0; i < Stretches.size();) {
        SCOPED_TRACE(fmt::format("stretch {}", i));
        const Stretch& stretch = Stretches[i];
        for (const Point& p : stretch.toFight) ASSERT_TRUE(WalkTo(s, p.x, p.z));
        const bool wave = AWaveCameOut(s);
        ASSERT_TRUE(wave) << "walking in brought out the fight";
        if (!WinTheFightStanding(s)) {
            // She fell: she stands again at the checkpoint, and its zone starts over.
            ASSERT_LT(++falls, 4u) << "she kept falling";
            const int zone = Zone(s.last);
            for (int t = 0; t < 40 && !NearSpawn(s.last, CheckpointSpawns[zone]); ++t) s.Step(30);
            ASSERT_TRUE(NearSpawn(s.last, CheckpointSpawns[zone])) << "she came back";
            i = FirstStretchOf[zone];
            continue;
        }
        for (const Point& p : stretch.beyond) {
            ASSERT_TRUE(WalkTo(s, p.x, p.z)) << "the way on is open";
            if (Zone(s.last) != checkpoints.back()) checkpoints.push_back(Zone(s.last));
        }
        EXPECT_EQ(Zone(s.last), stretch.zoneAfter);
        if (i == 1 && !burnt) {
            // A fallen beam burns in the ash lane: stepping into it hurts and throws her back.
            burnt = true;
            const double health = s.last["hero"]["health"].get<double>();
            WalkTo(s, -2.6, 42.8, 0.3,
                   [&](const json& state) { return state["hero"]["health"] < health; });
            EXPECT_LT(s.last["hero"]["health"].get<double>(), health) << "the fire burnt her";
            EXPECT_GT(Flat(s.last["hero"]["position"], -2.6, 42.8), 0.3)
                << "and pushed her off the coals";
            ASSERT_TRUE(WalkTo(s, -0.4, 44.5));
        }
        ++i;
    }
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 1, 2, 3})) << "every zone became the checkpoint";

    // The ridge won, the lantern gate is lit; walking in ends the chapter, and the score screen
    // hands the story on to the next comic.
    // A late wave may still come out on the way: she wins it and walks on.
    for (int attempt = 0; attempt < 4 && s.last["scene"] == "level05"; ++attempt) {
        WalkTo(s, 0, 110.2, 0.4, [](const json& state) {
            return state["scene"] != "level05" || !state["enemies"].empty();
        });
        if (s.last["scene"] == "level05" && !s.last["enemies"].empty()) {
            ASSERT_TRUE(WinTheFightStanding(s)) << "the late wave was won";
        }
    }
    for (int i = 0; i < 20 && s.last["scene"] != "ScoreScreen"; ++i) s.Step(30);
    ASSERT_EQ(s.last["scene"], "ScoreScreen") << "the lantern gate ended the level";
    for (int i = 0; i < 20 && s.last["scene"] == "ScoreScreen"; ++i) s.Send("auto 2");
    EXPECT_EQ(s.last["scene"], "Comics");
    EXPECT_EQ(s.last["game"]["level"], "Comics06") << "the next story position";
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}

TEST(PlaytestLevel05, TheAutoplayerAloneTakesEveryCheckpointInTurnAndReachesTheLanternGate) {
    DataDir data(StoryAtTheKilnTown(0));
    Session s(data.Option());
    ASSERT_NO_FATAL_FAILURE(ResumeTheStory(s, "level05"));
    for (const std::string& p : s.problems) ADD_FAILURE() << "on loading: " << p;

    std::vector<int> checkpoints;
    size_t mostEnemies = 0;
    for (int turn = 0; turn < 200 && s.last["scene"] == "level05"; ++turn) {
        s.Send("auto 5");
        ASSERT_FALSE(s.last.contains("error")) << s.last;
        const int zone = Zone(s.last);
        if (zone >= 0 && (checkpoints.empty() || checkpoints.back() != zone))
            checkpoints.push_back(zone);
        mostEnemies = std::max(mostEnemies, s.last["enemies"].size());
    }
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_LE(mostEnemies, 7u) << "the waves keep the fights within bounds";
    // The lantern gate asked for the score screen, and the autoplayer presses on from it.
    for (int i = 0; i < 20 && s.last["scene"] != "Comics"; ++i) s.Send("auto 2");
    EXPECT_EQ(s.last["scene"], "Comics") << "through the lantern gate and the score screen";
    EXPECT_EQ(s.last["game"]["level"], "Comics06");
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}

TEST(PlaytestLevel05, EachCheckpointResumesFromItsSaveAndAfterADeathThereTheTownIsStillWon) {
    SKIP_A_LONG_RUN_UNDER_SANITIZERS();
    // One folder of preferences for the whole climb: each leg resumes the save that the leg
    // before it left when the next zone took the checkpoint.
    DataDir data(StoryAtTheKilnTown(0));
    for (int zone = 0; zone < 4; ++zone) {
        SCOPED_TRACE(fmt::format("checkpoint {}", zone));
        Session s(data.Option());
        ASSERT_NO_FATAL_FAILURE(ResumeTheStory(s, "level05"));
        ASSERT_EQ(Zone(s.last), zone) << "the save brought her back to this checkpoint";
        EXPECT_TRUE(NearSpawn(s.last, CheckpointSpawns[zone])) << "at its spawn point";

        // Into the fight and no blow struck back: she walks up to whoever is nearest until she
        // falls, and stands again where she began.
        for (const Point& p : Stretches[FirstStretchOf[zone]].toFight)
            ASSERT_TRUE(WalkTo(s, p.x, p.z));
        const int deaths = s.last["game"]["deaths"].get<int>();
        bool died = false;
        for (int t = 0; t < 240 && !died; ++t) {
            if (!s.last["enemies"].empty() && s.last["hero"].is_object()) {
                const json& at = s.last["enemies"][0]["position"];
                WalkTo(s, at[0].get<double>(), at[2].get<double>(), 1.2,
                       [&](const json& state) { return state["game"]["deaths"] != deaths; });
            }
            died = s.Step(30)["game"]["deaths"] != deaths;
        }
        ASSERT_TRUE(died) << "the fight killed a hero who never struck back";
        bool back = false;
        for (int t = 0; t < 40 && !back; ++t) back = NearSpawn(s.Step(30), CheckpointSpawns[zone]);
        ASSERT_TRUE(back) << "she came back at the checkpoint";
        EXPECT_EQ(Zone(s.last), zone);
        EXPECT_EQ(s.last["hero"]["health"], s.last["hero"]["maxHealth"]);
        EXPECT_TRUE(s.last["enemies"].empty()) << "the fight waits to begin again";

        // The autoplayer takes it from there, until the next zone is the checkpoint (and so
        // written to the save) or, from the last, until the lantern gate ends the level.
        const auto through = [&](const json& state) {
            return state["scene"] != "level05" || Zone(state) > zone;
        };
        for (int turn = 0; turn < 80 && !through(s.last); ++turn) s.Send("auto 5");
        ASSERT_TRUE(through(s.last)) << "the checkpoint's fights were won after the retry";
        if (zone == 3) {
            for (int i = 0; i < 20 && s.last["scene"] != "ScoreScreen"; ++i) s.Send("auto 1");
            EXPECT_EQ(s.last["scene"], "ScoreScreen") << "the lantern gate ended the level";
        } else {
            s.Step(10);  // the checkpoint's save is written with the frame
        }
        for (const std::string& p : s.problems) ADD_FAILURE() << p;
        EXPECT_EQ(s.Quit(), 0);
    }
}
