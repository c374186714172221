// Preference files no game of ours ever wrote: empty, cut short, random bytes, every key of the
// wrong type, huge and negative numbers, a path or an unknown name as the level, a checkpoint
// zone below the first or past the last. From each the built game starts into the main menu and
// is taken on by Resume, the chapter select and the training hall, and straight into the score
// screen: none of them may crash or leave the player where nothing can be done.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

using namespace playtest_session;

namespace {

// The run types whose saves the menus resume or clear.
const char* const RunTypes[] = {"SinglePlayer", "ChapterOnly", "Survival", "Tutorial"};

/// A save a player could have: a story at the mill, a survival run at its third round, every
/// chapter open, touch controls on with buttons moved, keys rebound.
json PlausibleSave() {
    json p = json::object();
    for (std::string type : RunTypes) {
        p[type + "SaveExist"] = 1;
        p[type + "Level"] = type == "Survival" ? "dojo" : "level02";
        p[type + "GameZone"] = type == "Survival" ? 0 : 1;  // the hall is one zone
        p[type + "SurvivalRound"] = 2;
        p[type + "Difficulty"] = 1;
        p[type + "Money"] = 4200;
        p[type + "Sword"] = 2;
        p[type + "Health"] = 2;
        for (int i = 0; i < 6; ++i) p[type + "Combo" + std::to_string(i)] = 2;
        for (const char* stat :
             {"NumberOfInjuries", "NumberOfDeath", "NumberOfBlockedHits", "Score",
              "NumberOfKnockdowns", "NumberOfCriticals", "NumberOfBreakBlocks", "NumberOfBarrels"})
            p[type + stat] = 3;
    }
    p["MissionsUnlocked"] = 7;
    for (int i = 0; i < 6; ++i) p["Combo " + std::to_string(i)] = 2;
    p["Sword "] = 2;
    p["Health "] = 2;
    p["firstTime"] = 1;
    p["NumberOfDeath"] = 0;
    for (const char* k : {"ControlsButtonOffsetX", "ControlsButtonOffsetY",
                          "ControlsJoystickOffsetX", "ControlsJoystickOffsetY"})
        p[k] = 12.5;
    p["now_language"] = 2;
    const std::pair<const char*, int> keys[] = {
        {"new_up", 'w'}, {"new_down", 's'}, {"new_left", 'a'}, {"new_right", 'd'},
        {"new_ax", 'j'}, {"new_ao", 'k'},   {"new_roll", ' '}, {"new_shop", 'i'}};
    for (auto [k, code] : keys) p[k] = code;
    p["new_istouch"] = 1;
    p["joy_move"] = 1;
    for (int i = 0; i < 8; ++i) {
        p[fmt::format("btn_{}_posx", i)] = 40.0 * i;
        p[fmt::format("btn_{}_posy", i)] = -20.0 * i;
    }
    for (const char* k : {"Easy", "Normal", "Hard", "Hoh"}) p[k] = 1;
    for (const char* k :
         {"uniqueSkillCount", "koCount", "breakBlockCount", "blockedHits", "injuries", "death"})
        p[k] = 10;
    return p;
}

/// The plausible save with every value put through `change`.
template <class F>
std::string EveryKey(F change) {
    json p = PlausibleSave();
    for (auto& [key, value] : p.items()) value = change(key, value);
    return p.dump();
}

/// The plausible save with only the keys ending in `suffix` set to `value`.
std::string Ending(const std::string& suffix, const json& value) {
    return EveryKey(
        [&](const std::string& key, const json& v) { return key.ends_with(suffix) ? value : v; });
}

std::string RandomBytes() {
    std::mt19937 random(1234);
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    return bytes;
}

struct HostileFile {
    const char* name;
    std::string text;
};

std::vector<HostileFile> HostileFiles() {
    const std::string whole = PlausibleSave().dump(2);
    return {
        {"Empty", ""},
        {"CutMidFile", whole.substr(0, whole.size() / 2)},
        {"RandomBytes", RandomBytes()},
        {"NotAnObject", "[1, 2, 3]"},
        // Numbers become texts, lists, objects, flags and nulls by turns; texts become numbers.
        {"WrongTypes", EveryKey([n = 0](const std::string&, const json& v) mutable -> json {
             if (v.is_string()) return 5;
             const json others[] = {"12", json::array({1, 2}), json::object(), true, nullptr};
             return others[n++ % 5];
         })},
        {"HugeNumbers", EveryKey([](const std::string&, const json& v) -> json {
             if (v.is_number_integer()) return INT_MAX;
             if (v.is_number()) return 3.4e38;
             return std::string(100000, 'x');
         })},
        // Beyond even a float: it reads back as infinity.
        {"BeyondFloats", EveryKey([](const std::string&, const json& v) -> json {
             return v.is_number() ? json(1e300) : v;
         })},
        {"NegativeNumbers", EveryKey([](const std::string&, const json& v) -> json {
             if (v.is_number_integer()) return INT_MIN;
             if (v.is_number()) return -3.4e38;
             return v;
         })},
        {"PathAsLevel", Ending("Level", "../../../../etc/passwd")},
        {"SceneFileAsLevel", Ending("Level", "scenes/level01.json")},
        {"UnknownLevel", Ending("Level", "level04")},
        {"NegativeZone", Ending("GameZone", -1)},
        {"ZonePastTheLast", Ending("GameZone", 99)},
        {"RoundPastTheLast", Ending("SurvivalRound", 9999)},
    };
}

class HostilePreferences : public ::testing::TestWithParam<HostileFile> {
protected:
    void SetUp() override {
        // A driver that died must fail the test, not take it down with a broken pipe.
        ::signal(SIGPIPE, SIG_IGN);
    }

    /// Says what keeps the player from going on in `state`, or nothing.
    static std::string Unplayable(const json& state) {
        if (!state.is_object()) return "the driver gave no answer (it crashed or hung)";
        if (state.contains("error")) return "the driver failed: " + state["error"].dump();
        for (const json& p : state["problems"])
            if (p.get<std::string>().starts_with("error:")) return "logged " + p.dump();
        const json& game = state["game"];
        if (game.is_object() && game["money"].get<int>() < 0) return "the purse shows a debt";
        const json& hero = state["hero"];
        if (hero.is_object()) {
            if (state["zone"].is_null()) return "a level with no zone in play";
            const json& at = hero["position"];
            if (std::abs(at[0].get<double>()) > 1000 || std::abs(at[2].get<double>()) > 1000 ||
                at[1].get<double>() < -40)
                return "the hero stands outside the world at " + at.dump();
            if (!(hero["health"].get<double>() > 0)) return "the hero starts dead";
            return "";
        }
        if (state["buttons"].empty()) return "no hero and no button in " + state["scene"].dump();
        return "";
    }

    /// Plays a little (the autoplayer, then the keys of a fight) and checks what it left.
    void PlayOn(Session& s, const std::string& flow) {
        SCOPED_TRACE(flow);
        s.Step(120);
        EXPECT_EQ(Unplayable(s.last), "") << s.last.dump().substr(0, 2000);
        if (HasFailure()) return;
        s.Send("auto 4");
        for (const char* k : {"J", "K", "Space", "W", "I", "P", "P"}) s.Key(k);
        const json after = s.Step(30);
        EXPECT_EQ(Unplayable(after), "") << after.dump().substr(0, 2000);
        EXPECT_EQ(s.Quit(), 0) << "the driver did not end cleanly";
    }

    /// Clicks the first enabled button bound to `handler`; false when there is none.
    static bool Press(Session& s, const std::string& handler) {
        for (const json& b : s.last["buttons"])
            if (b["handler"] == handler && b["enabled"] == true) {
                s.Click({b["center"][0].get<double>(), b["center"][1].get<double>()});
                s.Step(20);
                return true;
            }
        return false;
    }
};

TEST_P(HostilePreferences, EveryWayOnFromTheMenuLeadsToAPlayableScene) {
    const HostileFile& file = GetParam();
    struct Flow {
        const char* name;
        std::vector<const char*> presses;  ///< buttons pressed in turn, those shown
    };
    const Flow flows[] = {
        {"resume the story", {"NewMainMenu.Resume"}},
        {"a chapter", {"NewMainMenu.ShowSelect", "NewMainMenu.Select", "NewMainMenu.DoSelect"}},
        {"the training hall", {"NewMainMenu.OpenDojo", "NewMainMenu.StartResumeDojo"}},
    };
    for (const Flow& flow : flows) {
        DataDir data(file.text);
        Session s("--scene MainMenu " + data.Option());
        s.Step(60);
        ASSERT_EQ(Unplayable(s.last), "") << flow.name << ": the menu itself";
        for (const char* handler : flow.presses) Press(s, handler);
        PlayOn(s, flow.name);
    }
    // The score screen adds this level's counts to the lifetime totals the file holds.
    DataDir data(file.text);
    Session s("--scene ScoreScreen " + data.Option());
    s.Step(60);
    s.Send("auto 15");
    PlayOn(s, "the score screen");
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePreferences, ::testing::ValuesIn(HostileFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
