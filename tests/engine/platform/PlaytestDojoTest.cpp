// The built driver plays the training hall with the game's own content: the autoplayer has to
// win rounds there against the real fighters, through keys alone.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using playtest_session::RunScript;
using playtest_session::ScriptRun;

}  // namespace

TEST(PlaytestDojo, TheAutoplayerWinsRoundsInTheTrainingHall) {
    // The first round's intro lasts 4.3 s; 400 frames see its enemies out before play starts.
    const ScriptRun run = RunScript("--scene dojo", {"step 400", "auto 60"});
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<json>& answers = run.answers;
    ASSERT_EQ(answers.size(), 2u);
    for (const json& a : answers) EXPECT_EQ(a["problems"], json::array()) << a["frame"];

    const json& intro = answers[0];
    EXPECT_EQ(intro["scene"], "dojo");
    ASSERT_TRUE(intro["hero"].is_object());
    EXPECT_EQ(intro["zone"], 0);
    EXPECT_GT(intro["hero"]["health"].get<double>(), 0);
    ASSERT_FALSE(intro["enemies"].empty()) << "the first round brings its enemies out";
    for (const json& e : intro["enemies"]) {
        EXPECT_TRUE(e["type"].is_string());
        EXPECT_GT(e["health"].get<double>(), 0);
        EXPECT_EQ(e["position"].size(), 3u);
    }
    EXPECT_EQ(intro["game"]["round"], 0);

    const json& after = answers[1];
    EXPECT_EQ(after["scene"], "dojo") << "the hero is still fighting, not dead and gone";
    EXPECT_GE(after["game"]["round"].get<int>(), 1) << "at least one round is won";
    EXPECT_GT(after["game"]["score"].get<int>(), 0) << "kills were scored";
    ASSERT_TRUE(after["hero"].is_object());
    EXPECT_GT(after["hero"]["health"].get<double>(), 0);
}
