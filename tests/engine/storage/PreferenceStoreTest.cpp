/*
 * Runs the preference store against real files in a temporary folder. Setters change the store in
 * memory, and a frame end, a flush or closing the store brings the changes to disk; the tests then
 * read them back through a second store or straight from the file. A log sink collects errors and
 * warnings, so that tests can count the reports as well as check the values. Further tests kill a
 * writing process, damage the file, take the folder away and run the store as a system of a world.
 */
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

/// A fresh folder per test, removed afterwards.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs side by side apart. The folder is still
        // emptied first, in case an earlier run with the same id left something behind.
        folder = fs::temp_directory_path() /
                 fmt::format("sg-prefs-{}-{}", ::getpid(),
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The sink captures the fixture itself, so TearDown has to remove it before the fixture is
        // destroyed.
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink);
        fs::remove_all(folder);
    }

    fs::path File() const { return folder / PreferenceStore::FileName; }
    // Returns the bytes as they are on disk, without newline translation. A file that can't be
    // opened reads as an empty string.
    std::string Read(const fs::path& p) const {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteFile(const fs::path& p, std::string_view text) const {
        // The stream is a temporary, so the file is flushed and closed when the statement ends,
        // before a test opens a store on it.
        std::ofstream(p, std::ios::binary) << text;
    }

    fs::path folder;
    int sink = 0;
    std::vector<std::string> errors, warnings;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestart) {
    {
        PreferenceStore store(folder);
        store.SetInt("SinglePlayerMoney", 1250);
        // 0.1f has no exact binary form. Widened to a double it would be written as
        // 0.10000000149..., which the search for "0.1," in the file text would not find.
        store.SetFloat("ControlsButtonOffsetX", 0.1f);
        // The escaped bytes are one UTF-8 character, so the text must come through the file
        // without being changed or cut.
        store.SetString("SinglePlayerLevel", "level03 \xe5\x9f\x8e");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        store.EndFrame();
    }
    PreferenceStore again(folder);
    EXPECT_EQ(again.GetInt("SinglePlayerMoney"), 1250);
    EXPECT_EQ(again.GetFloat("ControlsButtonOffsetX"), 0.1f);
    EXPECT_EQ(again.GetString("SinglePlayerLevel"), "level03 \xe5\x9f\x8e");
    EXPECT_FALSE(again.HasKey("gone"));
    // Floats are written in their shortest form, so the file stays readable by a person.
    EXPECT_NE(Read(File()).find("0.1,"), std::string::npos) << Read(File());
    EXPECT_TRUE(warnings.empty() && errors.empty());
}

TEST_F(PreferenceStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
    WriteFile(File(), R"({"int": 7, "float": 2.5, "whole": 3.0, "text": "12", "flag": true,
                         "list": [1], "huge": 9999999999})");
    PreferenceStore store(folder);
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"int", 7, 7.0f, "-"},      // an integer reads as a float too
        {"float", -1, 2.5f, "-"},   // a float never reads as an integer
        {"whole", -1, 3.0f, "-"},   // not even a whole one
        {"text", -1, -1.0f, "12"},  // a text is no number, whatever it says
        {"flag", -1, -1.0f, "-"},   // neither number nor text: dropped on reading
        {"list", -1, -1.0f, "-"},  {"missing", -1, -1.0f, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "-"), c.asString);
    }
    EXPECT_FALSE(store.HasKey("flag"));
    // Too big for an integer: kept as a float rather than wrapped around.
    EXPECT_EQ(store.GetInt("huge", -1), -1);
    // The value is above 2147483647, the largest 32-bit int. As a float it is rounded to
    // 10000000000, and so is the expected literal.
    EXPECT_FLOAT_EQ(store.GetFloat("huge"), 9999999999.0f);
    EXPECT_FALSE(store.DamagedFileFound());
}

TEST_F(PreferenceStoreTest, ANonFiniteFloatIsRefused) {
    PreferenceStore store(folder);
    store.SetFloat("speed", 1.5f);
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("speed", std::numeric_limits<float>::infinity());
    // Both refused calls leave the earlier value in place, and each one logs its own error.
    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
    // A child saves ever larger checkpoints in a loop and is killed at random moments. Each
    // checkpoint holds a counter and a text whose length follows from it, so a torn or mixed
    // file shows at once.
    auto textFor = [](int n) {
        // For n = 27 this gives 27 * 97 = 2619 letters 'b'. The length wraps at 200000, so n =
        // 2062 is back to 14 letters; a short text after a long one would show leftovers of the
        // longer file.
        return std::string(static_cast<size_t>(n) * 97 % 200000, 'a' + n % 26);
    };
    // The fixed seed repeats the same delays on each run, though the point a child has reached
    // when it is killed still depends on scheduling.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 12000);
    int lastSeen = -1;
    constexpr int Kills = 60;
    for (int round = 0; round < Kills; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: its loop has no end, so it can't run on into the
        // checks or TearDown and delete the folder its parent is using.
        if (child == 0) {
            PreferenceStore store(folder);
            // Each child carries on from the counter it finds on disk. That makes the counter grow
            // across rounds, which the comparison with lastSeen relies on.
            for (int n = store.GetInt("n", 0) + 1;; ++n) {
                store.SetInt("n", n);
                store.SetString("text", textFor(n));
                store.Flush();
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Makes sure that the child ended by a signal; one that left its loop by itself would not
        // test an interrupted write.
        ASSERT_TRUE(WIFSIGNALED(status));

        // A child may be killed before its first save, so a missing file is fine until a
        // checkpoint has been seen, and an error from then on.
        if (!fs::exists(File())) {
            ASSERT_EQ(lastSeen, -1) << "a saved file disappeared";
            continue;
        }
        // With exceptions switched off, a parse failure gives a discarded value, so a torn file is
        // reported with its round.
        auto doc = nlohmann::json::parse(Read(File()), nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << "round " << round << ": torn file";
        int n = doc.at("n").get<int>();
        ASSERT_EQ(doc.at("text").get<std::string>(), textFor(n)) << "round " << round;
        // An equal counter is allowed: a child killed before it finished a save leaves the
        // previous checkpoint as it was.
        ASSERT_GE(n, lastSeen) << "an older checkpoint came back";
        lastSeen = n;
    }
    EXPECT_GT(lastSeen, 0) << "the writer never got a checkpoint out";
    // No damaged file was ever found and moved aside on the way.
    for (auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndNeverOverwritten) {
    // The closing brace is missing, as in a file cut off while being written.
    const std::string garbage = R"({"SinglePlayerMoney": 12)";
    WriteFile(File(), garbage);
    // Declared outside the block because the kept file is read again after the store has closed
    // and saved its new value.
    fs::path kept;
    {
        PreferenceStore store(folder);
        EXPECT_TRUE(store.DamagedFileFound());
        EXPECT_FALSE(store.HasKey("SinglePlayerMoney"));
        kept = store.DamagedFileKept();
        ASSERT_FALSE(kept.empty());
        EXPECT_EQ(Read(kept), garbage);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning has to name the kept file, so that a person can find it.
        EXPECT_NE(warnings[0].find(kept.filename().string()), std::string::npos);

        store.SetInt("SinglePlayerMoney", 5);
        store.EndFrame();
    }
    EXPECT_EQ(Read(kept), garbage);
    EXPECT_EQ(PreferenceStore(folder).GetInt("SinglePlayerMoney"), 5);

    // A second damaged file goes beside the first, not over it; a JSON value that is not an
    // object counts as damaged too.
    WriteFile(File(), "[1, 2]");
    PreferenceStore third(folder);
    EXPECT_TRUE(third.DamagedFileFound());
    EXPECT_NE(third.DamagedFileKept(), kept);
    EXPECT_EQ(Read(kept), garbage);
    EXPECT_EQ(Read(third.DamagedFileKept()), "[1, 2]");
}

TEST_F(PreferenceStoreTest, AFailedWriteIsReportedOnceAndRetried) {
    // Without a delay each frame end may try again, so the three below are real attempts and the
    // single error is not due to waiting.
    PreferenceStore store(folder, {.retryDelaySeconds = 0});
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());

    // The folder goes away and a plain file stands in its place: even root cannot write there.
    const fs::path away = folder.string() + "-away";
    fs::rename(folder, away);
    WriteFile(folder, "not a folder");

    store.SetInt("a", 2);
    store.EndFrame();
    store.EndFrame();
    store.EndFrame();
    EXPECT_TRUE(store.WritePending());
    ASSERT_EQ(errors.size(), 1u) << "reported once, not every frame";
    EXPECT_NE(errors[0].find("could not save"), std::string::npos);

    fs::remove(folder);
    fs::rename(away, folder);
    // No setter is called here: the change that failed earlier is still pending, and the end of a
    // frame is enough to write it.
    store.EndFrame();
    EXPECT_FALSE(store.WritePending());
    EXPECT_EQ(PreferenceStore(folder).GetInt("a"), 2);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PreferenceStoreTest, RetriesWaitForTheirDelay) {
    PreferenceStore store(folder, {.retryDelaySeconds = 60});
    const fs::path away = folder.string() + "-away";
    fs::rename(folder, away);
    store.SetInt("a", 1);
    // This failed attempt starts the 60-second delay.
    EXPECT_FALSE(store.Flush());
    fs::rename(away, folder);
    // Writable again, but the delay has not passed: no attempt yet.
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(fs::exists(File()));
}

/// Sets several keys in one frame, the way a checkpoint save does.
class Checkpoint : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Checkpoint";
    int savesWanted = 0;
    bool fileHadMoneyDuringFrame = false;
    fs::path file;
    // Makes one save for each one wanted, then does nothing, so the second frame of the test has
    // no changes to write.
    void Step() override {
        if (savesWanted == 0) return;
        --savesWanted;
        engine::Preferences::SetInt("SinglePlayerSaveExist", 1);
        engine::Preferences::SetString("SinglePlayerLevel", "level02");
        engine::Preferences::SetInt("SinglePlayerMoney", 300);
    }
    // Reads the file from disk after the setters have run but before the frame is over. The flag
    // is only ever raised, so an early write in one frame isn't hidden by a later one.
    void AfterStep() override {
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fileHadMoneyDuringFrame |= text.find("SinglePlayerMoney") != std::string::npos;
    }
};

TEST_F(PreferenceStoreTest, AllChangesOfAFrameLandInOneWriteAtItsEnd) {
    engine::World world;
    PreferenceStore store(folder);
    // As a system of the world, the store is told about the end of the frame by the world; the
    // test makes no EndFrame or Flush call itself.
    world.AddSystem(store);
    auto& checkpoint = world.CreateObject("Game").AddComponent<Checkpoint>();
    checkpoint.file = File();
    checkpoint.savesWanted = 1;

    world.Frame(1 / 60.0f);
    EXPECT_FALSE(checkpoint.fileHadMoneyDuringFrame) << "written before the frame ended";
    // Three setters ran in the frame, yet they share one write.
    EXPECT_EQ(store.WriteCount(), 1);
    auto doc = nlohmann::json::parse(Read(File()));
    EXPECT_EQ(doc["SinglePlayerSaveExist"], 1);
    EXPECT_EQ(doc["SinglePlayerLevel"], "level02");
    EXPECT_EQ(doc["SinglePlayerMoney"], 300);

    world.Frame(1 / 60.0f);
    EXPECT_EQ(store.WriteCount(), 1) << "a frame without changes writes nothing";
    // The store is declared after the world and so destroyed before it. Taking it out first keeps
    // the world from holding a store that is gone.
    world.RemoveSystem(store);
}

TEST_F(PreferenceStoreTest, TheFacadeFollowsTheNewestStore) {
    PreferenceStore outer;
    engine::Preferences::SetInt("k", 1);
    {
        PreferenceStore inner(folder);
        // The store created last receives the facade's calls. When it closes, the one before it
        // takes over again with its own values.
        EXPECT_EQ(&engine::Preferences::Store(), &inner);
        EXPECT_FALSE(engine::Preferences::HasKey("k"));
        engine::Preferences::SetInt("k", 2);
    }
    EXPECT_EQ(engine::Preferences::GetInt("k"), 1);
    EXPECT_EQ(PreferenceStore(folder).GetInt("k"), 2) << "the inner store saved as it closed";
}

}  // namespace
