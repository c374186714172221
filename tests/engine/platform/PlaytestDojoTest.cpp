// The built driver plays the training hall with the game's own content: the autoplayer has to
// win rounds there against the real fighters, through keys alone.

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

/// The answers of build/playtest on the baked content, one per command.
std::vector<json> PlayBuiltContent(const std::string& options,
                                   const std::vector<std::string>& commands, int& exitCode) {
    const fs::path driver = fs::path(SG_BUILD_DIR) / "playtest";
    EXPECT_TRUE(fs::exists(driver)) << "build the playtest target first";
    const fs::path dir = fs::temp_directory_path() / fmt::format("sg-playtest-dojo-{}", ::getpid());
    fs::create_directories(dir);
    {
        std::ofstream in(dir / "in.txt");
        for (auto& c : commands) in << c << '\n';
    }
    const std::string command = fmt::format(
        "'{}' --content '{}' {} < '{}' > '{}' 2> '{}'", driver.string(),
        (fs::path(SG_BUILD_DIR) / "content").string(), options, (dir / "in.txt").string(),
        (dir / "out.txt").string(), (dir / "err.txt").string());
    int status = std::system(command.c_str());
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::vector<json> answers;
    std::ifstream out(dir / "out.txt");
    for (std::string line; std::getline(out, line);) {
        json answer = json::parse(line, nullptr, false);
        EXPECT_FALSE(answer.is_discarded()) << "not one JSON line: " << line;
        answers.push_back(answer);
    }
    fs::remove_all(dir);
    return answers;
}

}  // namespace

TEST(PlaytestDojo, TheAutoplayerWinsRoundsInTheTrainingHall) {
    // The first round's intro lasts 4.3 s; 400 frames see its enemies out before play starts.
    int exitCode = -1;
    std::vector<json> answers = PlayBuiltContent("--scene dojo", {"step 400", "auto 60"}, exitCode);
    ASSERT_EQ(exitCode, 0);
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
