// Saves that cannot reach the disk: the data folder is a plain file, the disk is full, the
// folder is read-only. The player is told once, not at every checkpoint, and the game plays on
// through them; once the disk takes writes again the story is saved after all.

#include "support/PlaytestSession.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace playtest_session;

namespace {

/// Plays the first chapter with the autoplayer until she has walked into the second zone, whose
/// checkpoint is saved; the last answer.
json PlayToTheSecondCheckpoint(Session& s) {
    s.Step(60);
    for (int turn = 0; turn < 40 && s.last.is_object() && Zone(s.last) < 1; ++turn)
        s.Send("auto 5");
    return s.last;
}

std::vector<std::string> Errors(const Session& s) {
    std::vector<std::string> errors;
    for (const std::string& p : s.problems)
        if (p.starts_with("error:")) errors.push_back(p);
    return errors;
}

struct BadDisk {
    const char* name;
    /// Spoils the data folder `dir` (which holds an empty preferences file); returns the
    /// --data-dir to give the game.
    std::function<fs::path(const fs::path& dir)> spoil;
    /// Mends it again, when it can be mended while the game runs.
    std::function<void(const fs::path& dir)> mend;
};

const BadDisk BadDisks[] = {
    // Every write of the checkpoint goes to the device that is always full.
    {"Full",
     [](const fs::path& dir) {
         fs::create_symlink("/dev/full", dir / "preferences.json.tmp");
         return dir;
     },
     [](const fs::path& dir) {
         std::error_code ec;
         fs::remove(dir / "preferences.json.tmp", ec);
     }},
    // The temporary file's place is taken by a folder.
    {"NoRoomForTheNewFile",
     [](const fs::path& dir) {
         fs::create_directory(dir / "preferences.json.tmp");
         return dir;
     },
     [](const fs::path& dir) {
         std::error_code ec;
         fs::remove(dir / "preferences.json.tmp", ec);
     }},
    // Read-only for all but root, who writes anyway (that case is then skipped).
    {"ReadOnlyFolder",
     [](const fs::path& dir) {
         ::chmod(dir.c_str(), 0555);
         return dir;
     },
     [](const fs::path& dir) { ::chmod(dir.c_str(), 0755); }},
};

class SavesThatFail : public ::testing::TestWithParam<BadDisk> {};

TEST_P(SavesThatFail, AreReportedOnceAndPlayGoesOnUntilTheDiskMends) {
    ::signal(SIGPIPE, SIG_IGN);
    const BadDisk& disk = GetParam();
    if (std::string(disk.name) == "ReadOnlyFolder" && ::geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    DataDir data("{}");
    // Mended however the test ends, so that the folder can be removed.
    struct Mend {
        const BadDisk& disk;
        const fs::path& dir;
        ~Mend() { disk.mend(dir); }
    } mendAtEnd{disk, data.path};
    Session s(fmt::format("--scene level01 --data-dir '{}'", disk.spoil(data.path).string()));

    const json reached = PlayToTheSecondCheckpoint(s);
    ASSERT_TRUE(reached.is_object()) << "the game went down";
    ASSERT_GE(Zone(reached), 1) << "play stopped at the first checkpoint";
    ASSERT_TRUE(reached["hero"].is_object());
    const std::vector<std::string> errors = Errors(s);
    ASSERT_EQ(errors.size(), 1u) << "told once: " << fmt::format("{}", fmt::join(errors, " | "));
    EXPECT_NE(errors[0].find("could not save"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("preferences.json"), std::string::npos) << errors[0];

    // The disk mends; a retry a moment later saves the checkpoint she reached.
    disk.mend(data.path);
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    s.Step(2);
    EXPECT_EQ(Errors(s).size(), 1u);
    std::ifstream in(data.path / "preferences.json");
    const json saved = json::parse(in, nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.value("ChapterOnlyGameZone", -1), Zone(s.last));
    EXPECT_EQ(s.Quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Disks, SavesThatFail, ::testing::ValuesIn(BadDisks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaytestDisk, ADataFolderThatIsAFileLeavesTheGameUnsavedButPlaying) {
    // Said as the game starts, before the driver listens: it is read from standard error.
    DataDir data("{}");
    const fs::path notAFolder = data.path / "preferences.json";
    const fs::path commands = data.path.string() + ".in", errors = data.path.string() + ".err";
    {
        std::ofstream in(commands);
        in << "step 60\n";
        for (int i = 0; i < 30; ++i) in << "auto 5\n";
    }
    const std::string command = fmt::format(
        "'{}' --content '{}' --scene level01 --data-dir '{}' < '{}' 2> '{}' | tail -n 1",
        (fs::path(SG_BUILD_DIR) / "playtest").string(), BakedContent().string(),
        notAFolder.string(), commands.string(), errors.string());
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string last;
    for (int c; (c = std::fgetc(out)) != EOF;) last.push_back(static_cast<char>(c));
    EXPECT_EQ(::pclose(out), 0);
    const json reached = json::parse(last, nullptr, false);
    ASSERT_TRUE(reached.is_object()) << "the game went down";
    EXPECT_GE(Zone(reached), 1) << "play stopped at the first checkpoint";

    std::ifstream err(errors);
    std::string told((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
    EXPECT_NE(told.find("progress will not be saved"), std::string::npos) << told;
    EXPECT_EQ(told.find("could not save"), std::string::npos) << "the checkpoints keep quiet";
    fs::remove(commands);
    fs::remove(errors);
}

}  // namespace
