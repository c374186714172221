// The snow pass by moonlight, played by the built driver on the baked level: up the pine trail
// into the hollow, over the gorge bridge to the stone guardian's terrace, along the ledge past
// the turning log to the hut, through the wind at the frozen falls and up to the saddle, where a
// giant and a double-swordsman stand before the lantern gate (and a second giant with a band
// where any blow kills). Once under the player's keys, once by the autoplayer alone, and once from
// a save at every checkpoint, with a death there.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// One stretch of the pass: its checkpoint zone, where she stands again after a fall there, the
/// way from there into each of its fights, and the way on to the next checkpoint.
struct Stretch {
    int zone;
    Point spawn;
    std::vector<std::vector<Point>> toFights;
    std::vector<Point> beyond;
};

const std::vector<Stretch> Pass = {
    {0, {0, -10}, {{{0, -4}, {0, 1.5}, {0, 5.5}}}, {{-3, 12}, {-3, 16.5}, {-3, 20}}},
    {1,
     {-3, 18.2},
     {{{-3, 24}, {-3, 27.5}, {-3, 31.5}}, {{-3, 37}, {-3, 43.2}}},
     {{0, 44.6}, {0, 47.6}, {0, 49.0}}},
    // Along the ledge on its south edge, out of the turning log's reach.
    {2,
     {0, 47.6},
     {{{0, 50.3}, {3, 50.2}, {6, 50.1}, {8.8, 50.3}, {11, 51}, {11, 55.5}, {11, 59.5}}},
     {{8, 69.2}, {8, 71.6}}},
    // Past the wind gate on its west side, where the gusts off the falls do not reach.
    {3,
     {8, 71.4},
     {{{7.2, 72.6}, {7.1, 74.0}, {7.2, 75.6}, {8, 78}, {8, 82}}},
     {{8, 90.5}, {8, 94.2}}},
    {4, {8, 94.2}, {{{8, 97.5}, {8, 102}}}, {}},
};

/// A story on record at a checkpoint of the pass, with a sword and combos a player has bought by
/// the sixth chapter. Difficulty 1 is Normal, 3 the one where any blow kills; health level 1 is
/// the bar of 50, 3 the full bar of 100.
std::string StoryAt(int zone, int difficulty, int health) {
    std::string combos;
    for (int i = 0; i < 6; ++i) combos += fmt::format(R"(, "SinglePlayerCombo{}": 2)", i);
    return fmt::format(
        R"({{"firstTime": 1, "SinglePlayerSaveExist": 1, "SinglePlayerLevel": "level06",
             "SinglePlayerGameZone": {}, "SinglePlayerDifficulty": {}, "SinglePlayerSword": 3,
             "SinglePlayerHealth": {}{}}})",
        zone, difficulty, health, combos);
}

int Deaths(const json& state) {
    return state["game"]["deaths"].get<int>();
}

/// How many of the zone's living enemies are giants.
int Giants(const json& state) {
    int giants = 0;
    for (const json& e : state["enemies"]) giants += e["type"] == "MiniBoss01";
    return giants;
}

/// Walks her by the keys to `to`, fighting whoever stops her on the way.
bool WalkFighting(Session& s, Point to) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (WalkTo(s, to.x, to.z)) return true;
        WinTheFight(s, 180);
    }
    return false;
}

/// Walks along `way` into the fight at its end, and stops where its first wave comes out; true
/// once it has.
bool IntoTheFight(Session& s, const std::vector<Point>& way) {
    const auto out = [](const json& state) { return !state["enemies"].empty(); };
    for (const Point& p : way) {
        WalkTo(s, p.x, p.z, 0.5, out);
        if (out(s.last)) return true;
    }
    for (int t = 0; t < 10; ++t)
        if (out(s.Step(30))) return true;
    return false;
}

/// Where the zone's living enemy nearest to her stands, if any.
std::optional<Point> NearestEnemy(const json& state) {
    std::optional<Point> nearest;
    double best = 0;
    for (const json& e : state["enemies"]) {
        const double d = Flat(e["position"], state["hero"]["position"][0].get<double>(),
                              state["hero"]["position"][2].get<double>());
        if (!nearest || d < best) {
            best = d;
            nearest = Point{e["position"][0].get<double>(), e["position"][2].get<double>()};
        }
    }
    return nearest;
}

/// What the run logged that speaks of the level. A swordsman told to block while he already
/// blocks logs it as an error and goes on blocking; that is the fighter's own affair.
std::vector<std::string> Problems(const Session& s) {
    std::vector<std::string> out;
    for (const std::string& p : s.problems)
        if (p.find("obsolete AgentActionBlock arrived") == std::string::npos) out.push_back(p);
    return out;
}

/// Notes each checkpoint zone the first time the driver reports it.
void NoteZone(const json& state, std::vector<int>& zones) {
    const int zone = Zone(state);
    if (zone >= 0 && (zones.empty() || zones.back() != zone)) zones.push_back(zone);
}

}  // namespace

TEST(PlaytestLevel06, UnderTheKeysTheHeroCrossesThePassFightByFightToTheGiant) {
    DataDir data(StoryAt(0, 1, 3));
    Session s(data.Option());
    ASSERT_NO_FATAL_FAILURE(ResumeTheStory(s, "level06"));
    EXPECT_EQ(Zone(s.last), 0);
    EXPECT_TRUE(s.last["enemies"].empty()) << "the hollow is quiet until she walks in";
    for (const std::string& p : Problems(s)) ADD_FAILURE() << "on loading: " << p;

    std::vector<int> zones{Zone(s.last)};
    int fights = 0;
    for (const Stretch& stretch : Pass) {
        SCOPED_TRACE(fmt::format("the stretch of checkpoint {}", stretch.zone));
        if (stretch.zone == 4) break;  // the giants, below
        for (const auto& way : stretch.toFights) {
            // Should she fall, she stands again at the checkpoint and goes back in; the fight is
            // won once she comes through it on her feet.
            bool won = false;
            for (int attempt = 0; attempt < 4 && !won; ++attempt) {
                const int deaths = Deaths(s.last);
                const bool began = IntoTheFight(s, way);
                if (attempt == 0) {
                    ASSERT_TRUE(began) << "walking in brought out the fight";
                }
                WinTheFight(s, 180);
                won = s.last["enemies"].empty() && Deaths(s.last) == deaths;
            }
            ASSERT_TRUE(won) << "fight " << fights << " was won";
            ++fights;
        }
        for (const Point& p : stretch.beyond)
            ASSERT_TRUE(WalkFighting(s, p)) << "through the gate after fight " << fights - 1;
        NoteZone(s.last, zones);
    }
    EXPECT_EQ(fights, 5);
    EXPECT_EQ(zones, (std::vector<int>{0, 1, 2, 3, 4}))
        << "every zone became the checkpoint in turn";

    // On the saddle the giant stands with a double-swordsman at Normal.
    ASSERT_TRUE(IntoTheFight(s, Pass.back().toFights.front()));
    size_t band = 0;
    int most = 0;
    for (int t = 0; t < 20 && band < 2; ++t) {
        most = std::max(most, Giants(s.Step(15)));
        band = std::max(band, s.last["enemies"].size());
    }
    EXPECT_EQ(most, 1) << "one giant at Normal";
    EXPECT_EQ(band, 2u) << "both came out at once";
    for (const std::string& p : Problems(s)) ADD_FAILURE() << p;
}

TEST(PlaytestLevel06, TheAutoplayerAloneTakesEveryCheckpointInTurnUpToTheGiant) {
    Session s("--scene level06");
    ASSERT_TRUE(s.Step(30).is_object());
    ASSERT_EQ(s.last["scene"], "level06");

    std::vector<int> zones;
    int most = 0;
    for (int turn = 0; turn < 200 && most < 1 && s.last["scene"] == "level06"; ++turn) {
        s.Send("auto 5");
        ASSERT_FALSE(s.last.contains("error")) << s.last;
        NoteZone(s.last, zones);
        most = std::max(most, Giants(s.last));
    }
    EXPECT_EQ(zones, (std::vector<int>{0, 1, 2, 3, 4}))
        << "every zone became the checkpoint in turn";
    EXPECT_EQ(most, 1) << "the giant came out on the saddle";
    for (const std::string& p : Problems(s)) ADD_FAILURE() << p;
}

TEST(PlaytestLevel06, ASaveAtEachCheckpointResumesThereAndAfterADeathThereThePassGoesOn) {
    SKIP_A_LONG_RUN_UNDER_SANITIZERS();
    for (const Stretch& stretch : Pass) {
        SCOPED_TRACE(fmt::format("the save at checkpoint {}", stretch.zone));
        // The saddle is taken where any blow kills either side: two giants come out at once
        // there, the first blow ends each of them, and the way to the lantern gate is shown.
        const bool last = stretch.zone == 4;
        DataDir data(StoryAt(stretch.zone, last ? 3 : 1, 1));
        Session s(data.Option());
        ASSERT_NO_FATAL_FAILURE(ResumeTheStory(s, "level06"));
        EXPECT_EQ(Zone(s.last), stretch.zone);
        EXPECT_LT(Flat(s.last["hero"]["position"], stretch.spawn.x, stretch.spawn.z), 0.6)
            << "she starts at the checkpoint";

        // She walks into its fight and keeps close to them until she falls, now and then
        // stirring them with a single blow when they only circle her; the checkpoint takes her
        // back, whole.
        ASSERT_TRUE(IntoTheFight(s, stretch.toFights.front()))
            << "walking in brought out the fight";
        if (last) {
            int most = 0;
            for (int t = 0; t < 20 && most < 2; ++t) most = std::max(most, Giants(s.Step(6)));
            EXPECT_EQ(most, 2) << "the two giants are on her at once";
        }
        const auto fallen = [](const json& state) { return Deaths(state) > 0; };
        for (int t = 0; t < 240 && !fallen(s.last); ++t) {
            // Up to the nearest of them, so that none of them waits her out.
            if (const auto foe = NearestEnemy(s.last)) WalkTo(s, foe->x, foe->z, 1.4, fallen);
            if (t % 20 == 19) s.Key("J");
            s.Step(30);
        }
        ASSERT_EQ(Deaths(s.last), 1) << "she fell in the fight";
        bool back = false;
        for (int t = 0; t < 40 && !back; ++t) {
            const json hero = s.Step(30)["hero"];
            back = hero.is_object() && hero["health"] == hero["maxHealth"];
        }
        ASSERT_TRUE(back) << "she stood again";
        EXPECT_EQ(Zone(s.last), stretch.zone);
        EXPECT_LT(Flat(s.last["hero"]["position"], stretch.spawn.x, stretch.spawn.z), 0.6);
        EXPECT_TRUE(s.last["enemies"].empty()) << "the fight waits for her to walk in again";

        // From there the autoplayer takes her on: to the next checkpoint, or through the lantern
        // gate, which asks for the next story position.
        for (int turn = 0;
             turn < 120 && s.last["scene"] == "level06" && Zone(s.last) == stretch.zone; ++turn)
            s.Send("auto 5");
        if (!last) {
            EXPECT_EQ(Zone(s.last), stretch.zone + 1) << "the next checkpoint was reached";
        } else {
            for (int i = 0; i < 30 && s.last["scene"] != "Comics"; ++i) s.Send("auto 2");
            EXPECT_EQ(s.last["scene"], "Comics") << "through the lantern gate and the score screen";
            EXPECT_EQ(s.last["game"]["level"], "Comics07") << "the next story position";
        }
        for (const std::string& p : Problems(s)) ADD_FAILURE() << p;
    }
}
