// The built driver on the sprite-drawn results screen: started on its own it scores a run with no
// warning or error, by the same rules as the live screen; continue fades it out and leads back to
// the menu after a chapter run, and a second press on the way out changes nothing.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using playtest_session::DataDir;
using playtest_session::Session;

/// The middle of the continue button on a 1280 x 720 screen (pixels from the lower left).
constexpr std::array<double, 2> ContinueAt{1023 + 291 / 2, 28 + 56 / 2};

json StoredPreferences(const DataDir& data) {
    std::ifstream in(data.path / "preferences.json");
    return json::parse(in, nullptr, false);
}

}  // namespace

TEST(PlaytestLegacyScore, OnItsOwnItShowsTheScenesSampleRunWithoutAProblem) {
    Session game("--scene LegacyScore");
    json s = game.Step(5);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    EXPECT_EQ(s["scene"], "LegacyScore");
    EXPECT_EQ(s["game"]["difficulty"], "Hard");
    EXPECT_EQ(s["game"]["score"], 2220) << "the sample's 1480 on Hard";
    EXPECT_EQ(s["game"]["deaths"], 1);
    s = game.Step(120);
    EXPECT_EQ(s["scene"], "LegacyScore") << "it waits for the player";
    EXPECT_EQ(game.problems, std::vector<std::string>{});
    EXPECT_EQ(game.Quit(), 0);
}

TEST(PlaytestLegacyScore, AStoredChapterRunIsScoredAndContinueLeadsToTheMenuOnce) {
    // A chapter run on Easy kept in the store, and a lifetime total from earlier levels.
    DataDir data(R"({"now_language": 3, "ChapterOnlySaveExist": 1, "ChapterOnlyDifficulty": 0,
        "ChapterOnlyScore": 901, "ChapterOnlyNumberOfCriticals": 5,
        "ChapterOnlyNumberOfKnockdowns": 2, "ChapterOnlyNumberOfDeath": 3, "koCount": 10})");
    Session game(data.Option() + " --scene LegacyScore");
    json s = game.Step(70);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    ASSERT_EQ(s["scene"], "LegacyScore");
    EXPECT_EQ(s["game"]["difficulty"], "Easy");
    EXPECT_EQ(s["game"]["score"], 675) << "901 x 0.75, truncated";

    // A press beside the button is nothing; on it, the screen fades and leaves after a second.
    s = game.Click({ContinueAt[0], 100});
    s = game.Step(10);
    const int idle = s["inUse"]["routines"].get<int>();
    s = game.Click(ContinueAt);
    EXPECT_EQ(s["scene"], "LegacyScore");
    const int leaving = s["inUse"]["routines"].get<int>();
    EXPECT_EQ(leaving, idle + 1) << "the way out runs";
    s = game.Step(20);
    s = game.Click(ContinueAt);
    EXPECT_EQ(s["inUse"]["routines"], leaving) << "a second press on the way out starts nothing";
    s = game.Step(30);
    EXPECT_EQ(s["scene"], "LegacyScore") << "the black stands for a second";
    s = game.Step(15);
    EXPECT_EQ(s["scene"], "MainMenu");
    s = game.Step(30);
    EXPECT_EQ(s["scene"], "MainMenu") << "and nothing loads after it";
    EXPECT_EQ(game.problems, std::vector<std::string>{});
    EXPECT_EQ(game.Quit(), 0);

    const json stored = StoredPreferences(data);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["koCount"], 12);
    EXPECT_EQ(stored["uniqueSkillCount"], 5);
    EXPECT_EQ(stored["death"], 3);
}
