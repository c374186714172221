// A short, seeded piece of the monkey (tools/playtest/monkey.py) in every scene the game ships:
// random keys, clicks, drags, fingers and waits, and wherever they lead. It fails on a crash, an
// exit nobody asked for, an error logged, a hang, the hero out of the world or a pause with no
// way out. The long runs are the tool's, by hand, on the sanitizer build.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// Game seconds of play in each scene.
constexpr int SecondsPerScene = 120;
constexpr int Seed = 20261229;

/// Every scene of the game but the boot scene, which only leads on to the one asked for.
std::vector<std::string> Scenes() {
    std::vector<std::string> scenes;
    for (const auto& entry : fs::directory_iterator(fs::path(SG_SOURCE_DIR) / "content/scenes"))
        if (entry.path().extension() == ".json" && entry.path().stem() != "Boot")
            scenes.push_back(entry.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

class Monkey : public ::testing::TestWithParam<std::string> {};

TEST_P(Monkey, PlaysAtRandomWithoutACrashAnErrorOrADeadEnd) {
    const fs::path driver = fs::path(SG_BUILD_DIR) / "playtest";
    ASSERT_TRUE(fs::exists(driver)) << "build the playtest target first";
    const std::string command = fmt::format(
        "python3 '{}/tools/playtest/monkey.py' --driver '{}' --scene {} --seed {} "
        "--seconds {} --timeout 60 2>&1",
        SG_SOURCE_DIR, driver.string(), GetParam(), Seed, SecondsPerScene);
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string report;
    for (int c; (c = std::fgetc(out)) != EOF;) report.push_back(static_cast<char>(c));
    const int status = ::pclose(out);
    ASSERT_TRUE(WIFEXITED(status)) << report;
    EXPECT_EQ(WEXITSTATUS(status), 0) << report;
    // The run must really have played, not stopped at once.
    EXPECT_NE(report.find("ok "), std::string::npos) << report;
}

// Found by the monkey: a button is heard in the first frame of the scene it belongs to, before
// the hero in that scene has started. The press is lost, and nothing is the worse for it.
TEST(MonkeyFinds, AnAttackPressedAsTheHallOpensIsNoOrderAndNoError) {
    ::signal(SIGPIPE, SIG_IGN);
    playtest_session::Session s("--scene MainMenu");
    s.Step(60);
    const auto dojo = playtest_session::ButtonAt(s.last, "NewMainMenu.OpenDojo");
    ASSERT_TRUE(dojo);
    s.Send(fmt::format("mouse down {} {}", (*dojo)[0], (*dojo)[1]));
    s.Step(0);
    s.Send(fmt::format("mouse up {} {}", (*dojo)[0], (*dojo)[1]));
    s.Step(1);
    // Where the heavy attack's button stands in the hall, pressed in its first frame.
    s.Send("mouse down 980 96");
    s.Step(1);
    s.Send("mouse up 980 96");
    s.Step(300);
    EXPECT_EQ(s.last["scene"], "dojo");
    EXPECT_TRUE(playtest_session::ButtonAt(s.last, "NewUIManager.AtkO")) << "the button is there";
    EXPECT_EQ(s.problems, std::vector<std::string>{});
    // Once she stands in the hall the same button moves her: she draws her sword to strike.
    const std::string before = s.last["hero"]["clip"].get<std::string>();
    s.Click(*playtest_session::ButtonAt(s.last, "NewUIManager.AtkO"));
    s.Step(5);
    EXPECT_NE(s.last["hero"]["clip"], before);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Monkey, ::testing::ValuesIn(Scenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
