// The built driver on the 3D menu of the sprite interface, pressed by clicks and touches at the
// screen places of its plaques: every kind of run it starts, each reached without a warning.

#include "PlaytestLegacyPlaces.h"
#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using nlohmann::json;
using playtest_session::DataDir;
using playtest_session::Session;

namespace {

struct MenuRun {
    const char* name;
    const char* preferences;
    std::vector<const char*> plaques;  ///< pressed in turn
    bool touch;                        ///< pressed with a finger rather than the mouse
    const char* scene;                 ///< where the run goes
    const char* type;
    const char* difficulty;
    const char* level;
};

/// A finger on the place and lifted a frame later.
json Tap(Session& s, const std::array<double, 2>& at) {
    s.Send(fmt::format("touch down 0 {} {}", at[0], at[1]));
    s.Step(1);
    s.Send(fmt::format("touch up 0 {} {}", at[0], at[1]));
    return s.Step(1);
}

}  // namespace

TEST(PlaytestLegacyMenu, EveryKindOfRunStartsFromItsPlaques) {
    const legacy_places::ScenePlaces places("LegacyMenu");
    const MenuRun runs[] = {
        {"story on Easy",
         "{}",
         {"SinglePlayer", "GameEasy"},
         false,
         "Comics",
         "SinglePlayer",
         "Easy",
         "Comics01"},
        {"story on Normal, by touch",
         "{}",
         {"SinglePlayer", "GameNormal"},
         true,
         "Comics",
         "SinglePlayer",
         "Normal",
         "Comics01"},
        {"story on Hard",
         "{}",
         {"SinglePlayer", "GameHard"},
         false,
         "Comics",
         "SinglePlayer",
         "Hard",
         "Comics01"},
        {"story resumed",
         R"({"SinglePlayerSaveExist": 1, "SinglePlayerLevel": "Comics03",
             "SinglePlayerDifficulty": 0})",
         {"SinglePlayer", "GameResume"},
         false,
         "Comics",
         "SinglePlayer",
         "Easy",
         "Comics03"},
        {"fourth chapter",
         R"({"MissionsUnlocked": 4})",
         {"Chapters", "Chapter 4"},
         true,
         "level03",
         "ChapterOnly",
         "Hard",
         "level03"},
        {"new dojo run", "{}", {"Dojo", "DojoNew"}, false, "dojo", "Survival", "Hard", "dojo"},
        {"dojo resumed",
         R"({"SurvivalSaveExist": 1, "SurvivalSurvivalRound": 3})",
         {"Dojo", "DojoResume"},
         true,
         "dojo",
         "Survival",
         "Hard",
         "dojo"},
        {"tutorial", "{}", {"Help"}, false, "tutorial", "Tutorial", "Normal", "tutorial"},
    };
    for (const MenuRun& run : runs) {
        SCOPED_TRACE(run.name);
        DataDir data(run.preferences);
        Session game("--scene LegacyMenu " + data.Option());
        json s = game.Step(40);
        ASSERT_TRUE(s.is_object()) << "build the playtest target first";
        ASSERT_EQ(s["scene"], "LegacyMenu");
        for (const char* plaque : run.plaques) {
            const auto at = places.At(plaque);
            s = run.touch ? Tap(game, at) : game.Click(at);
            for (int i = 0; i < 60 && s["scene"] == "LegacyMenu"; ++i) s = game.Step(1);
        }
        EXPECT_EQ(game.problems, std::vector<std::string>()) << "on the menu";
        ASSERT_EQ(s["scene"], run.scene);
        EXPECT_EQ(s["game"]["type"], run.type);
        EXPECT_EQ(s["game"]["difficulty"], run.difficulty);
        EXPECT_EQ(s["game"]["level"], run.level);
    }
}

TEST(PlaytestLegacyMenu, QuitEndsTheDriverAndBackReturnsToTheMainPlaques) {
    const legacy_places::ScenePlaces places("LegacyMenu");
    Session game("--scene LegacyMenu");
    ASSERT_TRUE(game.Step(40).is_object());
    // Into the dojo's plaques and back: the quit plaque is in its place again and works.
    game.Click(places.At("Dojo"));
    game.Step(40);
    game.Click(places.At("Back"));
    game.Step(40);
    json s = game.Click(places.At("MoreGames"));
    for (int i = 0; i < 60 && s.is_object(); ++i) s = game.Step(1);
    EXPECT_TRUE(s.is_null()) << "the game should have quit";
    EXPECT_EQ(game.problems, std::vector<std::string>());
    EXPECT_EQ(game.Quit(), 0);
}
