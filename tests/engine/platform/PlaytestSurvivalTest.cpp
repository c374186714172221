// The survival dojo reached the way a player reaches it, through the main menu, played by the
// built driver: a run with the best upgrades shows every heavy move of the fight, and the
// rounds a run wins are saved so that the next process resumes where it stopped.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace playtest_session;

namespace {

/// Clicks the first button bound to `handler` and lets the screen answer; false without one.
bool Press(Session& s, const std::string& handler) {
    const auto at = ButtonAt(s.last, handler);
    if (!at) return false;
    s.Click(*at);
    s.Step(30);
    return true;
}

/// From the main menu into the dojo, resuming when `resume`, else starting a new run.
void EnterDojo(Session& s, bool resume) {
    s.Step(60);
    ASSERT_EQ(s.last["scene"], "MainMenu");
    ASSERT_TRUE(Press(s, "NewMainMenu.OpenDojo"));
    if (resume) {
        ASSERT_TRUE(Press(s, "NewMainMenu.StartResumeDojo")) << "no resume offered";
    }
    s.Step(240);
    ASSERT_EQ(s.last["scene"], "dojo");
    ASSERT_EQ(s.last["game"]["type"], "Survival");
}

/// The living enemy nearest the hero, or null.
json NearestEnemy(const json& state) {
    json nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    if (!state["hero"].is_object()) return nearest;
    const json& at = state["hero"]["position"];
    for (const json& e : state["enemies"]) {
        const double d = Flat(e["position"], at[0].get<double>(), at[2].get<double>());
        if (d < best) best = d, nearest = e;
    }
    return nearest;
}

/// A saved run with every upgrade bought, at round `round`.
std::string UpgradedSave(int round) {
    std::string combos;
    for (int i = 0; i < 6; ++i) combos += fmt::format(R"("SurvivalCombo{}": 3, )", i);
    return fmt::format(R"({{"SurvivalSaveExist": 1, "SurvivalLevel": "dojo", "SurvivalSword": 5,
        "SurvivalHealth": 3, {}"SurvivalSurvivalRound": {}, "SurvivalMoney": 0}})",
                       combos, round);
}

/// The baked content with the training hall's rounds replaced by one round of a single `kind`.
void OneFoeHall(const ContentCopy& content, const std::string& kind) {
    json hall = content.Scene("dojo");
    for (json& object : hall["objects"]) {
        if (!object.contains("components")) continue;
        for (json& component : object["components"]) {
            if (component["type"] == "Mission")
                component["HumansCache"].push_back({{"EnemyType", kind}, {"MaxCount", 1}});
            if (component["type"] != "GameZoneDojo") continue;
            json round = component["Rounds"][0];
            round["SpawnRounds"] = {{{"Spawns", {{{"EnemyType", kind}, {"SpawnDelay", 0.6}}}},
                                     {"SpawnDelay", 0},
                                     {"MinEnemiesFomLastRound", 0}}};
            component["Rounds"] = {round};
        }
    }
    content.WriteScene("dojo", hall);
}

}  // namespace

TEST(PlaytestSurvival, TheMiniBossAndTheSerpentFallToAnUpgradedSword) {
    for (const std::string kind : {"MiniBoss01", "BossOrochi"}) {
        SCOPED_TRACE(kind);
        ContentCopy content("boss-" + kind);
        OneFoeHall(content, kind);
        DataDir data(UpgradedSave(0));
        Session s("--scene MainMenu " + data.Option(), content.path);
        EnterDojo(s, true);
        s.Step(60);
        ASSERT_EQ(s.last["enemies"].size(), 1u);
        ASSERT_EQ(s.last["enemies"][0]["type"], kind);
        for (int i = 0; i < 240 && !s.last["enemies"].empty() && s.last["hero"].is_object(); ++i)
            s.Send("auto 1");
        EXPECT_TRUE(s.last["enemies"].empty()) << "still standing: " << s.last["enemies"].dump();
        ASSERT_TRUE(s.last["hero"].is_object());
        EXPECT_GT(s.last["hero"]["health"].get<double>(), 0);
        EXPECT_GT(s.last["game"]["score"].get<int>(), 0) << "the kill is scored";
        for (const std::string& p : s.problems) ADD_FAILURE() << p;
    }
}

TEST(PlaytestSurvival, WithEveryUpgradeTheFightShowsEachHeavyMove) {
    // From round 3 on come swordsmen, who block, beside peasants.
    DataDir data(UpgradedSave(3));
    Session s("--scene MainMenu " + data.Option());
    EnterDojo(s, true);
    ASSERT_EQ(s.last["game"]["round"], 3);
    ASSERT_EQ(s.last["game"]["sword"], 5);

    int criticals = 0, knockdowns = 0, brokenBlocks = 0, corpses = 0;
    bool fatality = false, counter = false;
    double slowest = 1;
    const auto look = [&](const json& a) {
        if (!a["game"].is_object()) return;
        criticals = std::max(criticals, a["game"]["criticals"].get<int>());
        knockdowns = std::max(knockdowns, a["game"]["knockdowns"].get<int>());
        brokenBlocks = std::max(brokenBlocks, a["game"]["breakBlocks"].get<int>());
        corpses = std::max(corpses, a["game"]["corpses"].get<int>());
        slowest = std::min(slowest, a["timeScale"].get<double>());
        if (a["hero"].is_object() && a["hero"]["clip"] == "attackKnockdown") fatality = true;
        for (const json& e : a["enemies"]) counter = counter || e["clip"] == "attackCounter";
    };
    const auto inTheHall = [&] { return s.last["scene"] == "dojo" && s.last["hero"].is_object(); };
    // A player's combo on the nearest enemy: she runs up to it and presses the keys in rhythm,
    // each press falling during the blow before.
    const auto playOnNearest = [&](const std::vector<std::string>& keys) {
        const json enemy = NearestEnemy(s.last);
        if (enemy.is_null()) return look(s.Step(30));
        WalkTo(s, enemy["position"][0].get<double>(), enemy["position"][2].get<double>(), 1.5);
        for (const std::string& key : keys) {
            look(s.Key(key));
            for (int f = 0; f < 16; f += 4) look(s.Step(4));
        }
    };

    // The heavy O attack breaks a swordsman's block; a few light X blows blocked and he answers
    // with a counter-blow.
    for (int i = 0; i < 120 && !(brokenBlocks && counter) && inTheHall(); ++i)
        playOnNearest({brokenBlocks ? "J" : "K"});
    // X, X, O knocks down whoever it reaches; the next blow finishes one lying down.
    for (int i = 0; i < 60 && !(knockdowns && fatality) && inTheHall(); ++i)
        playOnNearest(knockdowns ? std::vector<std::string>{"J"}
                                 : std::vector<std::string>{"J", "J", "K"});
    // The autoplayer's combos bring the critical cuts of the upgraded sword.
    for (int i = 0; i < 600 && !(criticals && corpses && slowest < 0.9) && inTheHall(); ++i)
        look(s.Send("auto 0.5"));

    ASSERT_TRUE(inTheHall()) << "the run ended first: " << s.last.dump();
    EXPECT_GT(brokenBlocks, 0) << "a broken block";
    EXPECT_TRUE(counter) << "a swordsman's counter-blow";
    EXPECT_GT(knockdowns, 0) << "a knockdown";
    EXPECT_TRUE(fatality) << "a finishing blow on a fighter lying down";
    EXPECT_GT(criticals, 0) << "a critical cut";
    EXPECT_LT(slowest, 0.9) << "slow motion";
    EXPECT_GT(corpses, 0) << "a cut-down corpse";
    for (const std::string& p : s.problems) ADD_FAILURE() << p;
}

TEST(PlaytestSurvival, WonRoundsAreSavedAndTheNextProcessResumesThere) {
    DataDir data;
    int saved = 0;
    {
        Session s("--scene MainMenu " + data.Option());
        EnterDojo(s, false);
        EXPECT_EQ(s.last["game"]["round"], 0);
        for (int i = 0; i < 40 && s.last["game"]["round"].get<int>() < 2; ++i) s.Send("auto 5");
        saved = s.last["game"]["round"].get<int>();
        ASSERT_GE(saved, 2) << "the autoplayer wins the first rounds";
        for (const std::string& p : s.problems) ADD_FAILURE() << p;
        ASSERT_EQ(s.Quit(), 0);
    }
    std::ifstream in(data.path / "preferences.json");
    const json stored = json::parse(in, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored.value("SurvivalSaveExist", 0), 1);
    EXPECT_EQ(stored.value("SurvivalSurvivalRound", -1), saved);

    Session next("--scene MainMenu " + data.Option());
    EnterDojo(next, true);
    EXPECT_EQ(next.last["game"]["round"], saved) << "resumed at the round it stopped at";
    for (const std::string& p : next.problems) ADD_FAILURE() << p;
}
