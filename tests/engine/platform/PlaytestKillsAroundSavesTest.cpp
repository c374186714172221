// The game killed outright (SIGKILL) at random moments while the autoplayer carries a story
// through its checkpoints, and started again each time from what the disk holds: the save read
// back is always whole, names a real checkpoint, and the resumed story puts the hero at it.
//
// A short run of kills is part of the suite; SG_KILLS=200 makes it the long one:
//
//     SG_KILLS=200 ctest --test-dir BUILD -R KillsAroundSaves --timeout 3600

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>

using namespace playtest_session;

namespace {

// The sanitizer build plays some ten times slower: fewer kills there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultKills = 4;
#else
constexpr int DefaultKills = 10;
#endif
/// The most seconds of play before the kill: the first chapter's checkpoints are half a minute
/// or more apart, fights included. The kill itself comes a random moment into the second after.
constexpr int LongestLifeSeconds = 75;
/// Frames after a resume by which the hero has been put at the checkpoint.
constexpr int SettleFrames = 240;

int KillsWanted() {
    const char* wanted = std::getenv("SG_KILLS");
    const int n = wanted ? std::atoi(wanted) : 0;
    return n > 0 ? n : DefaultKills;
}

/// The zones of each level by the scene the game plays, read from the baked scene.
int ZoneCount(const std::string& level) {
    std::ifstream in(BakedContent() / "scenes" / (level + ".json"));
    if (!in) return 0;
    const json scene = json::parse(in, nullptr, false);
    std::function<int(const json&)> find = [&](const json& entry) -> int {
        for (const json& c : entry.value("components", json::array()))
            if (c.value("type", "") == "Mission") return static_cast<int>(c["GameZones"].size());
        for (const json& child : entry.value("children", json::array()))
            if (int n = find(child)) return n;
        return 0;
    };
    for (const json& entry : scene.value("objects", json::array()))
        if (int n = find(entry)) return n;
    return 0;
}

/// The driver playing the story by itself from the menu's Resume, a second of the autoplayer at
/// a time, until it is killed.
class Victim {
public:
    explicit Victim(const DataDir& data) {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const std::string command =
                fmt::format("exec '{}' --content '{}' --scene MainMenu {} 2>/dev/null",
                            (fs::path(SG_BUILD_DIR) / "playtest").string(), BakedContent().string(),
                            data.Option());
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = ::fdopen(toChild[1], "w");
        out_ = ::fdopen(fromChild[0], "r");
        // The menu's Resume button; the autoplayer's seconds follow one by one.
        std::fputs("step 30\nmouse down 258 476\nstep 1\nmouse up 258 476\nstep 1\n", in_);
        std::fflush(in_);
    }
    ~Victim() {
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
    }

    /// Lets it play `seconds` seconds of the game, then a moment into the next one, and kills
    /// it there. False when it had ended or crashed by itself.
    bool PlayThenKill(int seconds, std::chrono::microseconds moment) {
        if (pid_ <= 0) return false;
        // The five answers to the way into the story, then one for each second played.
        for (int answers = 0; answers < 5 + seconds; ++answers) {
            if (answers >= 5) {
                std::fputs("auto 1\n", in_);
                std::fflush(in_);
            }
            for (int c; (c = std::fgetc(out_)) != '\n';)
                if (c == EOF) return false;
        }
        std::fputs("auto 1\n", in_);
        std::fflush(in_);
        std::this_thread::sleep_for(moment);
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

/// The state a little after the menu's Resume with `save` on disk.
json HeroAfterResume(const json& save) {
    DataDir data(save.dump());
    Session s("--scene MainMenu " + data.Option());
    s.Step(30);
    s.Click({258, 476});
    return s.Step(SettleFrames);
}

}  // namespace

TEST(PlaytestKillsAroundSaves, EveryRestartResumesAWholeCheckpointWithTheHeroAtIt) {
    ::signal(SIGPIPE, SIG_IGN);
    // A story saved at the first checkpoint of the first chapter, as its comic page leaves it.
    DataDir data(R"({"firstTime": 1, "SinglePlayerSaveExist": 1, "SinglePlayerLevel": "level01",
                     "SinglePlayerGameZone": 0, "SinglePlayerSurvivalRound": 0,
                     "SinglePlayerDifficulty": 0,
                     "SinglePlayerMoney": 0, "SinglePlayerSword": 1, "SinglePlayerHealth": 1,
                     "SinglePlayerCombo0": 1, "SinglePlayerCombo1": 1, "SinglePlayerCombo2": 1,
                     "SinglePlayerCombo3": 1, "SinglePlayerCombo4": 1, "SinglePlayerCombo5": 1})");
    const fs::path file = data.path / "preferences.json";
    const char* const RunKeys[] = {"Level", "GameZone", "SurvivalRound", "Difficulty", "Money",
                                   "Sword", "Health",   "Combo0",        "Combo5"};

    std::mt19937 random(777);
    std::uniform_int_distribution<int> life(0, LongestLifeSeconds);
    std::uniform_int_distribution<int> moment(0, 20000);
    std::map<std::string, json> reference;  // "level:zone" -> where the hero is put
    std::map<std::string, int> checkpointsSeen;
    const int kills = KillsWanted();
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE(fmt::format("kill {}", k + 1));
        {
            Victim victim(data);
            ASSERT_TRUE(
                victim.PlayThenKill(life(random), std::chrono::microseconds(moment(random))))
                << "the game ended before it was killed";
        }

        // What the disk holds is one whole checkpoint.
        std::ifstream in(file);
        ASSERT_TRUE(in) << "the save is gone";
        const json save = json::parse(in, nullptr, false);
        ASSERT_TRUE(save.is_object()) << "the save is torn";
        ASSERT_EQ(save.value("SinglePlayerSaveExist", 0), 1);
        for (const char* key : RunKeys)
            ASSERT_TRUE(save.contains(std::string("SinglePlayer") + key)) << key << " is missing";
        for (const auto& entry : fs::directory_iterator(data.path))
            ASSERT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);

        const std::string level = save["SinglePlayerLevel"].get<std::string>();
        const int zone = save["SinglePlayerGameZone"].get<int>();
        const bool comics = level.starts_with("Comics");
        if (!comics) {
            const int zones = ZoneCount(level);
            ASSERT_GT(zones, 0) << level << " is no level";
            ASSERT_GE(zone, 0);
            ASSERT_LT(zone, zones) << level << " has no zone " << zone;
        }
        ++checkpointsSeen[fmt::format("{}:{}", level, zone)];

        // The next start resumes it, with the hero where a save of that checkpoint alone, never
        // killed, puts her.
        const std::string at = fmt::format("{}:{}", level, zone);
        if (!reference.count(at))
            reference[at] = HeroAfterResume({{"firstTime", 1},
                                             {"SinglePlayerSaveExist", 1},
                                             {"SinglePlayerLevel", level},
                                             {"SinglePlayerGameZone", zone}});
        const json expected = reference[at];
        const json resumed = HeroAfterResume(save);
        ASSERT_TRUE(resumed.is_object()) << "the resumed game did not answer";
        EXPECT_EQ(resumed["problems"], json::array());
        if (comics) {
            EXPECT_EQ(resumed["scene"], "Comics");
            EXPECT_FALSE(resumed["buttons"].empty());
            continue;
        }
        ASSERT_EQ(resumed["scene"], level);
        ASSERT_EQ(Zone(resumed), zone);
        ASSERT_TRUE(resumed["hero"].is_object());
        const json& hero = resumed["hero"]["position"];
        const json& want = expected["hero"]["position"];
        EXPECT_LT(Flat(hero, want[0].get<double>(), want[2].get<double>()), 0.3)
            << "at " << hero << ", not at the checkpoint's " << want;
        EXPECT_GT(resumed["hero"]["health"].get<double>(), 0);
    }
    std::string seen;
    for (const auto& [at, n] : checkpointsSeen) seen += fmt::format(" {}x{}", at, n);
    std::printf("%d kills; checkpoints resumed:%s\n", kills, seen.c_str());
    // The kills must reach past the first save, or they prove nothing about the others.
    EXPECT_GE(checkpointsSeen.size(), kills >= 10 ? 2u : 1u);
}
