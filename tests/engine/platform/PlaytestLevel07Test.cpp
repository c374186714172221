// The last chapter, the climb to the summit shrine before sunrise, played by the built driver on
// the baked level as a story run reaches it: resumed from the main menu with the upgrades a run
// has bought by then (sword 4, health 2). Up the first stair to the flag terrace, along the cliff
// walk to the bell ledge and its captain, along the ledge walk to the lantern court, then the long
// stair of gates to the serpent coiled round the shrine, and the seventh lantern gate, which ends
// the story. Once under the keys, once by the autoplayer alone, from every checkpoint after a
// death there, and once by a player who only hammers the sword and never rolls.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// One stretch of the climb: the way from its checkpoint into its fight, and the way past the
/// fight's far gate to the next checkpoint.
struct Stretch {
    std::vector<Point> toFight;
    std::vector<Point> beyond;
};

const std::vector<Stretch> Stretches = {
    {{{0, -4}, {0, 2}, {0, 7.5}, {0, 11}}, {{0, 17}, {-6, 17}, {-9.5, 17}}},
    {{{-14, 17}, {-14, 21.5}, {-14, 26}, {-13.5, 29.6}, {-10, 32}}, {{-5, 37}, {-0.5, 37}}},
    {{{4, 37}, {4, 40.5}, {4, 45}, {4, 49}, {4, 52}}, {{4, 59}, {4, 62.2}}},
    {{{4, 67}, {4, 72}, {4, 76.5}, {4, 79.5}, {4, 82.8}}, {{4, 94.6}}},
};

// Where the hero stands again when the climb is taken up at each checkpoint.
const std::vector<Point> Checkpoints = {{0, -10}, {-9.5, 17}, {-0.5, 37}, {4, 62.2}};

/// A story saved at the checkpoint `zone` of the summit, with what a run has bought by then.
std::string StorySave(int zone) {
    std::string combos;
    for (int i = 0; i < 6; ++i) combos += fmt::format(R"("SinglePlayerCombo{}": 1, )", i);
    return fmt::format(
        R"({{"firstTime": 1, "SinglePlayerSaveExist": 1, "SinglePlayerLevel": "level07",
        "SinglePlayerGameZone": {}, "SinglePlayerDifficulty": 1, "SinglePlayerMoney": 0,
        {}"SinglePlayerSword": 4, "SinglePlayerHealth": 2, "MissionsUnlocked": 6}})",
        zone, combos);
}

/// From the main menu into the saved story, as a player resumes it.
void ResumeStory(Session& s) {
    s.Step(90);
    ASSERT_EQ(s.last["scene"], "MainMenu");
    const auto resume = ButtonAt(s.last, "NewMainMenu.Resume");
    ASSERT_TRUE(resume.has_value()) << "no resume offered";
    s.Send(fmt::format("mouse move {} {}", (*resume)[0], (*resume)[1]));
    s.Step(1);
    s.Click(*resume);
    for (int t = 0; t < 30 && s.last["scene"] != "level07"; ++t) s.Step(10);
    ASSERT_EQ(s.last["scene"], "level07");
    s.Step(30);
    ASSERT_TRUE(s.last["hero"].is_object());
    ASSERT_EQ(s.last["game"]["sword"], 4);
    ASSERT_EQ(s.last["game"]["health"], 2);
}

/// The autoplayer plays on until the level asks for another scene; false when it never does.
bool AutoplayToTheGate(Session& s, int turns = 360) {
    for (int turn = 0; turn < turns && s.last["scene"] == "level07"; ++turn) s.Send("auto 5");
    return s.last["scene"] != "level07";
}

/// What the run logged, less the line of a swordsman told to block while he already blocks: the
/// fight refuses that order by design and says so, and it is no fault of the climb.
std::vector<std::string> Complaints(const Session& s) {
    std::vector<std::string> out;
    for (const std::string& p : s.problems)
        if (p.find("obsolete AgentActionBlock arrived") == std::string::npos) out.push_back(p);
    return out;
}

int Deaths(const json& state) {
    return state["game"]["deaths"].get<int>();
}

/// The movement keys held down, changed only where the wish changes.
struct HeldKeys {
    std::set<std::string> held;
    void Hold(Session& s, const std::set<std::string>& want) {
        for (const std::string& k : held)
            if (!want.count(k)) s.Send("key up " + k);
        for (const std::string& k : want)
            if (!held.count(k)) s.Send("key down " + k);
        held = want;
    }
};

/// The movement keys that take her from where she stands towards (x, z), in the camera's frame.
std::set<std::string> Toward(const json& state, double x, double z) {
    const json& p = state["hero"]["position"];
    const double wx = x - p[0].get<double>(), wz = z - p[2].get<double>();
    const double yaw = state["cameraYaw"].get<double>() * std::numbers::pi / 180;
    const double right = wx * std::cos(yaw) - wz * std::sin(yaw);
    const double ahead = wx * std::sin(yaw) + wz * std::cos(yaw);
    const double slack = 0.15 * std::hypot(wx, wz);
    std::set<std::string> want;
    if (right > slack) want.insert("D");
    if (right < -slack) want.insert("A");
    if (ahead > slack) want.insert("W");
    if (ahead < -slack) want.insert("S");
    return want;
}

}  // namespace

TEST(PlaytestLevel07, UnderTheKeysTheHeroClimbsFightByFightToTheShrineAndTheLanternGate) {
    SKIP_A_LONG_RUN_UNDER_SANITIZERS();
    const DataDir data(StorySave(0));
    Session s(data.Option());
    ResumeStory(s);
    EXPECT_EQ(Zone(s.last), 0);
    EXPECT_LT(Flat(s.last["hero"]["position"], Checkpoints[0].x, Checkpoints[0].z), 0.5);
    EXPECT_TRUE(s.problems.empty()) << "the summit loaded with no complaint";
    EXPECT_TRUE(s.last["enemies"].empty()) << "the landing is quiet until she climbs";

    for (size_t i = 0; i < Stretches.size(); ++i) {
        const Stretch& stretch = Stretches[i];
        // Should she fall, she stands again at the stretch's checkpoint and goes back in; the
        // fight is won once she comes through it on her feet.
        bool won = false;
        std::set<std::string> kinds;
        // The serpent, with its thralls coming up the stair behind it, may take her several
        // times before she learns it.
        const int attempts = i + 1 == Stretches.size() ? 8 : 4;
        for (int attempt = 0; attempt < attempts && !won; ++attempt) {
            const int deaths = Deaths(s.last);
            for (const Point& p : stretch.toFight)
                ASSERT_TRUE(WalkFighting(s, p.x, p.z, 240)) << "stretch " << i;
            const bool wave = AWaveCameOut(s);
            if (attempt == 0) {
                ASSERT_TRUE(wave) << "fight " << i << " began";
            }
            // The serpent holds out longest.
            const int turns = i + 1 == Stretches.size() ? 600 : 300;
            for (int turn = 0; turn < turns && Deaths(s.last) == deaths; ++turn) {
                s.Send("auto 1");
                for (const json& e : s.last["enemies"]) kinds.insert(e["type"]);
                if (s.last["enemies"].empty()) {
                    s.Send("auto 2");
                    if (s.last["enemies"].empty()) break;
                }
            }
            won = s.last["enemies"].empty() && Deaths(s.last) == deaths;
        }
        ASSERT_TRUE(won) << "fight " << i << " was won";
        if (i == 1) {
            EXPECT_TRUE(kinds.count("MiniBoss01")) << "the bell ledge's captain led its fight";
        }
        if (i + 1 == Stretches.size()) {
            EXPECT_TRUE(kinds.count("BossOrochi")) << "the serpent came down off the shrine";
            break;
        }
        for (const Point& p : stretch.beyond)
            ASSERT_TRUE(WalkFighting(s, p.x, p.z, 240)) << "through the gate after fight " << i;
        EXPECT_EQ(Zone(s.last), static_cast<int>(i) + 1) << "the checkpoint after fight " << i;
    }

    // The serpent dead, the seventh lantern gate is lit; walking in ends the chapter.
    const Point gate = Stretches.back().beyond.back();
    WalkTo(s, gate.x, gate.z, 0.4, [](const json& state) { return !state["hero"].is_object(); });
    const bool left = LeftTheLevel(s, "level07");
    EXPECT_TRUE(left) << "the lantern gate asked for the next scene";
    for (const std::string& p : Complaints(s)) ADD_FAILURE() << p;
    EXPECT_EQ(s.Quit(), 0);
}

TEST(PlaytestLevel07, TheAutoplayerAloneClimbsEveryCheckpointAndTheStoryEndsAtTheMainMenu) {
    const DataDir data(StorySave(0));
    Session s(data.Option());
    ResumeStory(s);

    std::vector<int> checkpoints;
    for (int turn = 0; turn < 360 && s.last["scene"] == "level07"; ++turn) {
        s.Send("auto 5");
        const int zone = Zone(s.last);
        if (zone >= 0 && (checkpoints.empty() || checkpoints.back() != zone))
            checkpoints.push_back(zone);
    }
    EXPECT_EQ(checkpoints, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_NE(s.last["scene"], "level07") << "the lantern gate asked for the next scene";

    // Past the score screen comes the last comic, and after it the main menu: the story is told.
    std::vector<std::string> scenes;
    std::set<std::string> positions;
    for (int turn = 0; turn < 60 && s.last["scene"] != "MainMenu"; ++turn) {
        s.Send("auto 2");
        const std::string scene = s.last.value("scene", "");
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        if (scene == "Comics") positions.insert(s.last["game"]["level"].get<std::string>());
    }
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "ScoreScreen"), scenes.end());
    EXPECT_TRUE(positions.count("Comics08")) << "the last comic was shown";
    ASSERT_EQ(s.last["scene"], "MainMenu");
    s.Step(60);

    // Told to its end on Normal, the story opens "Hoh" and every chapter.
    const auto openIn = [&](const std::string& panel, const std::string& handler) {
        const auto at = ButtonAt(s.last, panel);
        if (!at) return std::vector<json>{};
        s.Click(*at);
        s.Step(30);
        std::vector<json> open;
        for (const json& b : s.last["buttons"])
            if (b["handler"] == handler && b["enabled"] == true) open.push_back(b["argument"]);
        if (const auto back = ButtonAt(s.last, "NewMainMenu.BackToMain")) s.Click(*back);
        s.Step(30);
        return open;
    };
    const std::vector<json> difficulties = openIn("NewMainMenu.ShowBegin", "NewMainMenu.Begin");
    EXPECT_NE(std::find(difficulties.begin(), difficulties.end(), json(4)), difficulties.end())
        << "Hoh is offered";
    EXPECT_EQ(openIn("NewMainMenu.ShowSelect", "NewMainMenu.Select").size(), 7u);
    for (const std::string& p : Complaints(s)) ADD_FAILURE() << p;
}

TEST(PlaytestLevel07, EachCheckpointResumesAndAfterADeathThereTheClimbStillEnds) {
    SKIP_A_LONG_RUN_UNDER_SANITIZERS();
    for (int zone = 0; zone < static_cast<int>(Checkpoints.size()); ++zone) {
        SCOPED_TRACE(fmt::format("checkpoint {}", zone));
        const DataDir data(StorySave(zone));
        Session s(data.Option());
        ResumeStory(s);
        ASSERT_EQ(Zone(s.last), zone);
        const Point spawn = Checkpoints[static_cast<size_t>(zone)];
        EXPECT_LT(Flat(s.last["hero"]["position"], spawn.x, spawn.z), 0.6) << "at the checkpoint";

        // Into the fight, and there she stands still until she is cut down.
        for (const Point& p : Stretches[static_cast<size_t>(zone)].toFight)
            ASSERT_TRUE(WalkTo(s, p.x, p.z));
        bool died = false;
        for (int t = 0; t < 240 && !died; ++t) died = Deaths(s.Step(30)) == 1;
        ASSERT_TRUE(died) << "the fight killed a hero who stood still";

        // She stands again at the same checkpoint, whole, with the fight waiting afresh.
        bool back = false;
        for (int t = 0; t < 40 && !back; ++t) {
            const json hero = s.Step(30)["hero"];
            back = hero.is_object() && hero["health"] == hero["maxHealth"];
        }
        ASSERT_TRUE(back) << "she came back";
        EXPECT_EQ(Zone(s.last), zone);
        EXPECT_LT(Flat(s.last["hero"]["position"], spawn.x, spawn.z), 0.6) << "at the checkpoint";
        EXPECT_TRUE(s.last["enemies"].empty());

        EXPECT_TRUE(AutoplayToTheGate(s)) << "the climb was finished from there";
        for (const std::string& p : Complaints(s)) ADD_FAILURE() << p;
    }
}

TEST(PlaytestLevel07, AHeroWhoOnlyHammersTheSwordAndNeverRollsDiesOnTheWayUp) {
    const DataDir data(StorySave(0));
    Session s(data.Option());
    ResumeStory(s);

    // She walks the climb by the keys; whenever a foe is out she runs at the nearest one and
    // taps the sword key as fast as a thumb can, with no roll and no other move.
    std::vector<Point> way;
    for (const Stretch& stretch : Stretches) {
        way.insert(way.end(), stretch.toFight.begin(), stretch.toFight.end());
        way.insert(way.end(), stretch.beyond.begin(), stretch.beyond.end());
    }
    size_t next = 0;
    HeldKeys keys;
    for (int i = 0; i < 6000 && Deaths(s.last) == 0 && s.last["scene"] == "level07"; ++i) {
        const json hero = s.last["hero"];
        if (!hero.is_object()) {
            s.Step(10);
            continue;
        }
        const double hx = hero["position"][0].get<double>(), hz = hero["position"][2].get<double>();
        if (s.last["enemies"].empty()) {
            keys.Hold(s, {});
            if (next >= way.size()) break;
            if (WalkTo(s, way[next].x, way[next].z, 0.6,
                       [](const json& state) { return !state["enemies"].empty(); }) &&
                s.last["enemies"].empty())
                ++next;
            continue;
        }
        json nearest;
        double best = std::numeric_limits<double>::max();
        for (const json& e : s.last["enemies"]) {
            const double d = Flat(e["position"], hx, hz);
            if (d < best) best = d, nearest = e;
        }
        keys.Hold(s, best > 1.6 ? Toward(s.last, nearest["position"][0].get<double>(),
                                         nearest["position"][2].get<double>())
                                : std::set<std::string>{});
        s.Key("J");
        s.Step(4);
    }
    keys.Hold(s, {});
    EXPECT_GE(Deaths(s.last), 1) << "she reached " << s.last["hero"].dump();
    for (const std::string& p : Complaints(s)) ADD_FAILURE() << p;
}
