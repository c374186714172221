// Runs the built test driver as scripts do: commands in, one JSON line out per command.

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

using playtest_session::ScriptRun;

/// Runs build/playtest on the fixture content with these options and commands.
ScriptRun Playtest(const std::string& options, const std::vector<std::string>& commands) {
    return playtest_session::RunScript(options, commands,
                                       fs::path(SG_SOURCE_DIR) / "tests/engine/platform/content");
}

TEST(PlaytestDriver, StepsFramesAndReportsTheState) {
    ScriptRun run = Playtest("--scene Tiny --fps 30", {"step 1", "step 3", "step 0"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.answers.size(), 3u) << run.output;
    // Every run opens in the boot scene, whose game record goes on to the one asked for.
    const json& first = run.answers[0];
    EXPECT_EQ(first["scene"], "Boot");
    EXPECT_EQ(first["frame"], 1);
    const json& later = run.answers[1];
    EXPECT_EQ(later["scene"], "Tiny");
    EXPECT_EQ(later["frame"], 4) << "step 3 runs three frames";
    EXPECT_NEAR(later["time"].get<double>(), 4 / 30.0, 1e-4) << "each frame lasts 1/fps";
    EXPECT_EQ(run.answers[2]["frame"], 4);

    // Everything scripts read is there, with the values of a scene that is not a level: the run
    // kept from the boot scene is reported, but no zone, hero or enemy.
    for (const char* key : {"timeScale", "cameraYaw", "game", "zone", "hero", "enemies", "buttons",
                            "texts", "inUse", "drawn", "problems"})
        EXPECT_TRUE(later.contains(key)) << key;
    EXPECT_EQ(later["timeScale"], 1.0);
    EXPECT_EQ(later["game"]["level"], "");
    EXPECT_TRUE(later["zone"].is_null());
    EXPECT_TRUE(later["hero"].is_null());
    EXPECT_EQ(later["enemies"], json::array());
    EXPECT_EQ(later["buttons"], json::array());
    EXPECT_EQ(later["inUse"]["objects"], 4) << "the scene's three and the kept game record";
    EXPECT_EQ(later["inUse"]["routines"], 0);
    EXPECT_TRUE(later["drawn"].is_null()) << "nothing is drawn without --render";
    EXPECT_EQ(later["problems"], json::array());
}

TEST(PlaytestDriver, ABadCommandAnswersAnErrorAndChangesNothing) {
    const std::vector<std::string> bad = {
        "jump",
        "step",
        "step -1",
        "step 2x",
        "step 1 2",
        "key down Nope",
        "key press W",
        "key down None",
        "mouse click 1 2",
        "mouse down 1",
        "mouse move a b",
        "touch down x 1 2",
        "touch down -1 1 2",
        "touch lift 1 1 2",
        "auto",
        "auto -3",
        "auto nan",
        "shot frame.png",
    };
    std::vector<std::string> commands = bad;
    commands.push_back("key down W");
    commands.push_back("mouse down 10 20");
    commands.push_back("touch down 0 5 5");
    commands.push_back("step 2");
    ScriptRun run = Playtest("--scene Tiny", commands);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), commands.size()) << run.output;
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i]);
        const json& a = run.answers[i];
        ASSERT_TRUE(a.is_object() && a.size() == 1 && a.contains("error")) << a.dump();
        EXPECT_FALSE(a["error"].get<std::string>().empty());
    }
    // The good commands that follow still work, and no frame ran before them.
    EXPECT_EQ(run.answers[bad.size()]["frame"], 0);
    EXPECT_EQ(run.answers.back()["frame"], 2);
}

TEST(PlaytestDriver, AutoRunsItsSecondsOfFrames) {
    ScriptRun run = Playtest("--scene Tiny --fps 20", {"step 2", "auto 1.5"});
    ASSERT_EQ(run.answers.size(), 2u) << run.output;
    EXPECT_EQ(run.answers[0]["scene"], "Tiny");
    EXPECT_EQ(run.answers[1]["frame"], 32);
}

TEST(PlaytestDriver, ABrokenSceneEndsTheRunWithItsMessage) {
    ScriptRun run = Playtest("--scene Broken", {"step 1", "step 1", "step 1"});
    EXPECT_NE(run.exitCode, 0);
    // The boot scene answers; the broken one ends the run as it loads.
    ASSERT_EQ(run.answers.size(), 2u) << run.output;
    EXPECT_EQ(run.answers[0]["scene"], "Boot");
    std::string error = run.answers[1].value("error", "");
    EXPECT_NE(error.find("Broken"), std::string::npos) << error;
    EXPECT_NE(error.find("NoSuchComponent"), std::string::npos) << error;
}

TEST(PlaytestDriver, OptionsAreCheckedBeforeAnythingRuns) {
    ScriptRun bad = Playtest("--size 12", {"step 1"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.answers.empty());
    ScriptRun missing = Playtest("--content /nonexistent/sg", {"step 1"});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.answers.empty());
}

}  // namespace
