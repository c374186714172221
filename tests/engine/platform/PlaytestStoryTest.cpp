// The whole game by the autoplayer, from a fresh save: a Normal story started in the main menu
// through every chapter and comic back to the menu, which then opens Hoh and every chapter; and
// the dojo's rounds, one after another.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using nlohmann::json;
using playtest_session::ButtonAt;
using playtest_session::DataDir;
using playtest_session::Session;

namespace {

/// Whether the first button bound to `handler` with `argument` is on screen and can be pressed.
bool Enabled(const json& state, const std::string& handler, const json& argument) {
    for (const json& b : state["buttons"])
        if (b["handler"] == handler && b["argument"] == argument) return b["enabled"] == true;
    return false;
}

/// The story positions in the order a Normal story visits them.
const std::vector<std::string> StoryOrder{
    "Comics01", "level01", "Comics02", "level01b", "Comics03", "level02", "Comics04", "level03",
    "Comics05", "level05", "Comics06", "level06",  "Comics07", "level07", "Comics08"};

}  // namespace

TEST(PlaytestStory, FromAFreshSaveTheAutoplayerPlaysANormalStoryBackToTheMainMenu) {
    SKIP_A_LONG_RUN_UNDER_SANITIZERS();
    DataDir data(R"({"now_language": 3})");
    Session game(data.Option() + " --seed 7");
    json s = game.Step(10);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    ASSERT_EQ(s["scene"], "MainMenu");
    ASSERT_TRUE(ButtonAt(s, "NewMainMenu.ShowBegin"));
    s = game.Click(*ButtonAt(s, "NewMainMenu.ShowBegin"));
    EXPECT_FALSE(Enabled(s, "NewMainMenu.Begin", 4)) << "Hoh waits for a finished story";
    ASSERT_TRUE(ButtonAt(s, "NewMainMenu.Begin", 2));
    s = game.Click(*ButtonAt(s, "NewMainMenu.Begin", 2));
    s = game.Step(2);
    ASSERT_EQ(s["game"]["type"], "SinglePlayer");
    EXPECT_EQ(s["game"]["difficulty"], "Normal");

    // The autoplayer alone from here; a turn ends at each change of scene. Nine game hours are
    // far more than the story takes and only guard against a run that goes nowhere.
    std::vector<std::string> visited;
    for (int turn = 0; turn < 540; ++turn) {
        const std::string position = s["game"]["level"].is_string() ? s["game"]["level"] : "";
        if (position.rfind("level", 0) == 0 || position.rfind("Comics", 0) == 0)
            if (visited.empty() || visited.back() != position) visited.push_back(position);
        if (s["scene"] == "MainMenu" && !visited.empty()) break;
        s = game.Send("auto 60");
        ASSERT_TRUE(s.is_object())
            << "the driver stopped after " << ::testing::PrintToString(visited);
    }
    ASSERT_EQ(s["scene"], "MainMenu")
        << "stopped in " << s["scene"] << " after " << ::testing::PrintToString(visited);
    EXPECT_EQ(visited, StoryOrder);
    EXPECT_TRUE(game.problems.empty()) << ::testing::PrintToString(game.problems);

    // A finished story opens Hoh, and the chapter select offers every chapter.
    s = game.Step(30);
    s = game.Click(*ButtonAt(s, "NewMainMenu.ShowBegin"));
    EXPECT_TRUE(Enabled(s, "NewMainMenu.Begin", 4)) << s["buttons"];
    s = game.Click(*ButtonAt(s, "NewMainMenu.BackToMain"));
    ASSERT_TRUE(ButtonAt(s, "NewMainMenu.ShowSelect"));
    s = game.Click(*ButtonAt(s, "NewMainMenu.ShowSelect"));
    for (int chapter = 0; chapter < 7; ++chapter)
        EXPECT_TRUE(Enabled(s, "NewMainMenu.Select", chapter)) << "chapter " << chapter;
}

TEST(PlaytestStory, TheAutoplayerWinsThreeDojoRoundsInARowFromTheMainMenu) {
    DataDir data(R"({"now_language": 3})");
    Session game(data.Option() + " --seed 3");
    json s = game.Step(10);
    ASSERT_TRUE(ButtonAt(s, "NewMainMenu.OpenDojo"));
    s = game.Click(*ButtonAt(s, "NewMainMenu.OpenDojo"));
    s = game.Step(2);
    ASSERT_EQ(s["game"]["type"], "Survival");
    for (int turn = 0; turn < 40 && s["game"]["round"].get<int>() < 3; ++turn) {
        s = game.Send("auto 30");
        ASSERT_TRUE(s.is_object());
        ASSERT_EQ(s["scene"], "dojo") << "the run ended in round " << s["game"]["round"];
    }
    EXPECT_GE(s["game"]["round"].get<int>(), 3);
    EXPECT_TRUE(game.problems.empty()) << ::testing::PrintToString(game.problems);
}

// The player the game is tuned against: only the X key, never a roll. On Normal the first
// chapter lets such a player through unhurt enough to live; the last one does not.
TEST(PlaytestStory, AnXHammererGetsThroughTheFirstChapterButNotTheLastWithoutDying) {
    {
        DataDir data(R"({"now_language": 3})");
        Session game(data.Option() + " --seed 4 --autoplayer hammer");
        json s = game.Step(10);
        s = game.Click(*ButtonAt(s, "NewMainMenu.ShowBegin"));
        s = game.Click(*ButtonAt(s, "NewMainMenu.Begin", 2));
        int deaths = 0;
        for (int turn = 0; turn < 40 && s["game"]["level"] != "Comics02"; ++turn) {
            s = game.Send("auto 30");
            ASSERT_TRUE(s.is_object());
            if (s["scene"] == "level01") deaths = std::max(deaths, s["game"]["deaths"].get<int>());
        }
        EXPECT_EQ(s["game"]["level"], "Comics02") << "the first chapter was not finished";
        EXPECT_EQ(deaths, 0);
    }
    {
        // The last chapter, with what a player has bought by then.
        std::string save = R"({"now_language": 3, "firstTime": 1, "SinglePlayerSaveExist": 1,
            "SinglePlayerLevel": "level07", "SinglePlayerDifficulty": 1, "SinglePlayerSword": 4,
            "SinglePlayerHealth": 2, "MissionsUnlocked": 6})";
        DataDir data(save);
        Session game(data.Option() + " --seed 4 --autoplayer hammer");
        json s = game.Step(90);
        ASSERT_TRUE(ButtonAt(s, "NewMainMenu.Resume"));
        s = game.Click(*ButtonAt(s, "NewMainMenu.Resume"));
        for (int t = 0; t < 30 && s["scene"] != "level07"; ++t) s = game.Step(10);
        ASSERT_EQ(s["scene"], "level07");
        int deaths = 0;
        for (int turn = 0; turn < 60 && s["scene"] == "level07" && deaths == 0; ++turn) {
            s = game.Send("auto 10");
            ASSERT_TRUE(s.is_object());
            if (s["game"]["deaths"].is_number()) deaths = s["game"]["deaths"].get<int>();
        }
        EXPECT_GE(deaths, 1) << "hammering X alone got through the last chapter unhurt";
    }
}
