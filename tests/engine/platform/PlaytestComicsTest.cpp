// The built driver through the screens between levels, by clicks and keys alone: a new story's
// comics page by page into its first chapter, and the score screen at the end of a dojo run with
// the run's own figures, on to the menu.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;
using playtest_session::ButtonAt;
using playtest_session::Shows;

namespace {

using playtest_session::Session;

/// A preferences folder of its own, English, removed afterwards.
struct DataDir {
    DataDir()
        : path(fs::temp_directory_path() / fmt::format("sg-comics-{}-{}", ::getpid(), next++)) {
        fs::create_directories(path);
        std::ofstream(path / "preferences.json") << R"({"now_language": 3})";
    }
    ~DataDir() { fs::remove_all(path); }
    std::string Option() const { return fmt::format("--data-dir '{}'", path.string()); }
    fs::path path;
    static inline int next = 0;
};

/// The English rows of the language table, by key.
json English() {
    std::ifstream in(fs::path(SG_BUILD_DIR) / "content" / "data" / "language.json");
    json table = json::parse(in, nullptr, false);
    json en = json::object();
    if (table.is_array())
        for (const json& row : table) en[row["key"].get<std::string>()] = row["en"];
    return en;
}

}  // namespace

TEST(PlaytestComics, ANewStoryTurnsItsPagesOneByOneIntoTheFirstChapter) {
    const json en = English();
    DataDir data;
    Session game(data.Option());
    json s = game.Step(10);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    ASSERT_EQ(s["scene"], "MainMenu");
    ASSERT_TRUE(ButtonAt(s, "NewMainMenu.ShowBegin"));
    s = game.Click(*ButtonAt(s, "NewMainMenu.ShowBegin"));
    ASSERT_TRUE(ButtonAt(s, "NewMainMenu.Begin"));
    s = game.Click(*ButtonAt(s, "NewMainMenu.Begin"));
    s = game.Step(2);
    ASSERT_EQ(s["scene"], "Comics");
    EXPECT_EQ(s["game"]["type"], "SinglePlayer");
    EXPECT_EQ(s["game"]["level"], "Comics01");
    EXPECT_TRUE(Shows(s, en["Comics01_1"])) << s["texts"];
    EXPECT_TRUE(ButtonAt(s, "NewComics.Next"));

    // A key in the first second is not taken; after it, each key is one page.
    s = game.Key("Space");
    EXPECT_TRUE(Shows(s, en["Comics01_1"]));
    s = game.Step(60);
    s = game.Key("Space");
    EXPECT_TRUE(Shows(s, en["Comics01_2"])) << s["texts"];
    EXPECT_FALSE(Shows(s, en["Comics01_1"]));

    // The page's button turns it too, onto the chapter card.
    s = game.Click(*ButtonAt(s, "NewComics.Next"));
    EXPECT_TRUE(Shows(s, en["Comics01_title"])) << s["texts"];
    EXPECT_TRUE(Shows(s, en["Comics01_info"]));
    EXPECT_FALSE(Shows(s, en["Comics01_2"]));
    EXPECT_EQ(game.problems, std::vector<std::string>{});

    // The card's last press starts the river landing (a level the content may not hold yet:
    // then the driver names it and stops).
    s = game.Key("Return");
    if (s.is_object() && s.contains("scene")) {
        EXPECT_EQ(s["scene"], "level01");
        EXPECT_EQ(s["game"]["level"], "level01");
    } else {
        ASSERT_TRUE(game.last.contains("error"));
        EXPECT_NE(game.last["error"].get<std::string>().find("level01"), std::string::npos)
            << game.last;
    }
}

TEST(PlaytestComics, ADojoRunEndsOnTheScoreScreenWithItsFiguresAndGoesBackToTheMenu) {
    const json en = English();
    DataDir data;
    Session game(data.Option());
    json s = game.Step(10);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    ASSERT_TRUE(ButtonAt(s, "NewMainMenu.OpenDojo"));
    s = game.Click(*ButtonAt(s, "NewMainMenu.OpenDojo"));
    s = game.Step(2);
    ASSERT_EQ(s["scene"], "dojo");
    EXPECT_EQ(s["game"]["type"], "Survival");

    // She fights for a while, then stands still until the hall has the better of her.
    s = game.Send("step 400");
    s = game.Send("auto 40");
    for (int i = 0; i < 40 && s.is_object() && s["scene"] == "dojo"; ++i) s = game.Step(300);
    ASSERT_TRUE(s.is_object());
    ASSERT_EQ(s["scene"], "ScoreScreen");
    const json figures = s["game"];
    EXPECT_GE(figures["deaths"].get<int>(), 1);

    // Once the rows have counted up, the screen shows the run's own figures.
    s = game.Step(300);
    const int deaths = figures["deaths"].get<int>();
    EXPECT_TRUE(Shows(s, fmt::format("{} x -250", deaths))) << s["texts"];
    EXPECT_TRUE(Shows(s, fmt::format("{}", deaths * -250))) << s["texts"];
    EXPECT_TRUE(Shows(s, en["score_final"]));
    EXPECT_TRUE(Shows(s, std::to_string(s["game"]["score"].get<int>()))) << "the level score";

    ASSERT_TRUE(ButtonAt(s, "NewScoreManager.LoadNextLevel"));
    s = game.Click(*ButtonAt(s, "NewScoreManager.LoadNextLevel"));
    EXPECT_EQ(s["scene"], "MainMenu");
    EXPECT_EQ(game.problems, std::vector<std::string>{});
    EXPECT_EQ(game.Quit(), 0);
}
