// The driver with an offscreen context: frames are drawn and can be saved.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;

TEST(PlaytestRender, ShotSavesTheDrawnFrame) {
    const fs::path dir = fs::temp_directory_path() / fmt::format("sg-playtest-gl-{}", ::getpid());
    fs::create_directories(dir);
    const fs::path shot = dir / "frame.png";
    // The unnamed stream closes at the end of the statement, so the command file is complete
    // before the shell opens it. Its two commands give two lines of answers, read back in the same
    // order.
    std::ofstream(dir / "in.txt") << "step 2\nshot " << shot.string() << "\n";
    const std::string command = fmt::format(
        "'{}/playtest' --render --size 320x240 --scene Tiny --content "
        "'{}/tests/engine/platform/content'"
        " < '{}' > '{}'",
        SG_BUILD_DIR, SG_SOURCE_DIR, (dir / "in.txt").string(), (dir / "out.txt").string());
    // The call returns once the driver has run out of commands and ended, so its output and the
    // picture can be read at once.
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream out(dir / "out.txt");
    std::string stepLine, shotLine;
    std::getline(out, stepLine);
    std::getline(out, shotLine);
    auto step = nlohmann::json::parse(stepLine);
    ASSERT_TRUE(step["drawn"].is_object()) << stepLine;
    EXPECT_TRUE(step["drawn"].contains("triangles"));
    auto answer = nlohmann::json::parse(shotLine);
    EXPECT_FALSE(answer.contains("error")) << shotLine;
    EXPECT_EQ(answer["frame"], 2) << "a shot draws again without running a frame";

    std::ifstream png(shot, std::ios::binary);
    // A PNG file starts with one byte outside ASCII and then the letters PNG, hence the three
    // characters from index 1. The zeroed buffer makes a missing file fail the comparison.
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    fs::remove_all(dir);
}
