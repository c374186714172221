// The built driver in the training hall: with enemies about, the hero answers a press at once,
// even when her blow must first turn her from her run toward one of them.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

/// The answers of build/playtest in the training hall, one per command.
std::vector<json> Play(const std::vector<std::string>& commands) {
    const playtest_session::ScriptRun run = playtest_session::RunScript("--scene dojo", commands);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return run.answers;
}

float Degrees(const json& a, const json& b) {
    const float dot = a[0].get<float>() * b[0].get<float>() + a[2].get<float>() * b[2].get<float>();
    return std::acos(std::clamp(dot, -1.0f, 1.0f)) * 180 / 3.14159265f;
}

}  // namespace

TEST(PlaytestHero, FromStandingOrRunningHerBlowStartsWithinThreeFramesThoughItMustTurnHer) {
    constexpr int Most = 3;
    // The intro's enemies are out by frame 400; the first press draws her sword.
    std::vector<std::string> commands{"step 400", "key down J", "step 1",  "key up J",
                                      "step 150", "key down W", "step 60", "key down J"};
    const size_t running = commands.size() - 2;
    for (int i = 0; i < Most; ++i) commands.push_back("step 1");
    commands.insert(commands.end(), {"key up J", "key up W", "step 60", "key down J"});
    const size_t standing = commands.size() - 1;
    for (int i = 0; i < Most; ++i) commands.push_back("step 1");
    commands.push_back("key up J");

    const std::vector<json> answers = Play(commands);
    ASSERT_EQ(answers.size(), commands.size());
    for (const json& a : answers) EXPECT_EQ(a["problems"], json::array()) << a["frame"];

    struct Case {
        const char* name;
        size_t press;  // the answer to the key going down
    };
    for (const Case c : {Case{"running", running + 1}, Case{"standing", standing}}) {
        SCOPED_TRACE(c.name);
        const json& before = answers[c.press]["hero"];
        if (std::string(c.name) == "running") {
            EXPECT_EQ(before["motion"], "Run");
        }
        int frames = 0;
        while (frames < Most &&
               answers[c.press + 1 + frames]["hero"]["clip"].get<std::string>().rfind("attack",
                                                                                      0) != 0)
            ++frames;
        EXPECT_LT(frames, Most) << "no blow within " << Most << " frames";
        fmt::print("{}: her blow's clip started {} frames after the press\n", c.name, frames + 1);
    }
    // Her run went along the camera; the blow turned her toward an enemy off to the side.
    EXPECT_GT(Degrees(answers[running + 1]["hero"]["forward"],
                      answers[running + 1 + Most]["hero"]["forward"]),
              15);
}
