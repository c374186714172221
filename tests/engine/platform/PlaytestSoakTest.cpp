// Long fights in the training hall with the built driver and the game's own content: a run is
// repeatable from its seed and its commands, and a fight leaves nothing behind that piles up.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// The answers of build/playtest on the baked content, one per command.
std::vector<json> Play(const std::string& options, const std::vector<std::string>& commands) {
    const playtest_session::ScriptRun run = playtest_session::RunScript(options, commands);
    EXPECT_EQ(run.exitCode, 0) << options << "\n" << run.errors;
    return run.answers;
}

/// Keys by hand through the first rounds, then the autoplayer, answering every few frames.
std::vector<std::string> AFight() {
    std::vector<std::string> commands = {"step 280"};
    for (int i = 0; i < 40; ++i) commands.push_back("step 1");
    for (int i = 0; i < 4; ++i) {
        for (const char* c : {"key down W", "step 6", "key down J", "step 1", "key up J", "step 12",
                              "key up W", "key down K", "step 2", "key up K", "step 20",
                              "key down Space", "step 1", "key up Space", "step 15"})
            commands.push_back(c);
    }
    for (int i = 0; i < 120; ++i) commands.push_back("auto 0.2");
    return commands;
}

}  // namespace

TEST(PlaytestSoak, TheSameSeedAndCommandsPlayTheSameFight) {
    const std::vector<std::string> commands = AFight();
    const std::vector<json> first = Play("--scene dojo --seed 7", commands);
    const std::vector<json> second = Play("--scene dojo --seed 7", commands);
    ASSERT_EQ(first.size(), commands.size());
    ASSERT_EQ(second.size(), commands.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i].dump(), second[i].dump()) << "the runs differ at answer " << i;

    // The comparison means something only if enemies fought and were hit on the way.
    const json& last = first.back();
    EXPECT_EQ(last["scene"], "dojo");
    EXPECT_GE(last["game"]["round"].get<int>(), 1);
    EXPECT_GT(last["game"]["score"].get<int>(), 0);

    // Another seed plays another fight from the same keys.
    const std::vector<json> other = Play("--scene dojo --seed 8", commands);
    ASSERT_EQ(other.size(), commands.size());
    bool differs = false;
    for (size_t i = 0; i < other.size() && !differs; ++i) differs = other[i] != first[i];
    EXPECT_TRUE(differs) << "the seed reaches nothing in the fight";
}

TEST(PlaytestSoak, RoundAfterRoundLogsNothingAndLeavesNothingBehind) {
    // Three minutes sampled every two seconds (six rounds, whatever the seed); between rounds
    // (nobody out) the counts must settle back.
    std::vector<std::string> commands = {"step 300"};
    for (int i = 0; i < 90; ++i) commands.push_back("auto 2");
    const std::vector<json> answers = Play("--scene dojo --seed 3", commands);
    ASSERT_EQ(answers.size(), commands.size());

    // The last sample of each pause between rounds, once the fallen have gone.
    std::vector<json> settled;
    for (size_t i = 0; i < answers.size(); ++i) {
        const json& a = answers[i];
        EXPECT_EQ(a["problems"], json::array()) << "frame " << a["frame"];
        ASSERT_TRUE(a["hero"].is_object()) << "frame " << a["frame"];
        const bool pause = a["enemies"].empty() && a["game"]["round"].get<int>() >= 1;
        if (!pause || i + 1 == answers.size()) continue;
        // The round counts on as soon as its last enemy falls, so only the next enemies
        // coming out end a pause.
        if (!answers[i + 1]["enemies"].empty()) settled.push_back(a);
    }
    ASSERT_GE(answers.back()["game"]["round"].get<int>(), 6) << "several rounds are played";
    ASSERT_GE(settled.size(), 5u);
    for (const json& a : settled) {
        const json& use = a["inUse"];
        EXPECT_EQ(use["orders"], 0) << "frame " << a["frame"];
        EXPECT_EQ(use["actions"], 0) << "frame " << a["frame"];
        EXPECT_EQ(use["facts"], 0) << "frame " << a["frame"];
        EXPECT_LE(use["routines"].get<int>(), 2) << "frame " << a["frame"];
    }
    // The pools fill as each new kind and its corpse first come out (through round 3 here);
    // from then on every pause holds the same scene.
    std::vector<int> objects;
    for (const json& a : settled)
        if (a["game"]["round"].get<int>() >= 4) objects.push_back(a["inUse"]["objects"].get<int>());
    ASSERT_GE(objects.size(), 2u);
    for (int count : objects) EXPECT_LE(count, objects.front() + 4) << "objects pile up";
}
