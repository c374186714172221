// The built driver in the training hall: with enemies about, the hero answers a press at once,
// even when her blow must first turn her from her run toward one of them.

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

/// The answers of build/playtest on the baked content, one per command.
std::vector<json> Play(const std::vector<std::string>& commands) {
    const fs::path driver = fs::path(SG_BUILD_DIR) / "playtest";
    EXPECT_TRUE(fs::exists(driver)) << "build the playtest target first";
    const fs::path dir = fs::temp_directory_path() / fmt::format("sg-playtest-hero-{}", ::getpid());
    fs::create_directories(dir);
    {
        std::ofstream in(dir / "in.txt");
        for (auto& c : commands) in << c << '\n';
    }
    const std::string command =
        fmt::format("'{}' --content '{}' --scene dojo < '{}' > '{}' 2> '{}'", driver.string(),
                    (fs::path(SG_BUILD_DIR) / "content").string(), (dir / "in.txt").string(),
                    (dir / "out.txt").string(), (dir / "err.txt").string());
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<json> answers;
    std::ifstream out(dir / "out.txt");
    for (std::string line; std::getline(out, line);) answers.push_back(json::parse(line));
    fs::remove_all(dir);
    return answers;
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
