#pragma once
// One run of the built driver (build/playtest), spoken to a command at a time, for tests that
// steer by what the game answers: walking the hero somewhere, waiting for a button to show.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The longest chapter runs play in the normal build only: the sanitizers make the driver some
/// thirty times slower, and their whole-story run is played by hand.
#ifdef __SANITIZE_ADDRESS__
#define SKIP_A_LONG_RUN_UNDER_SANITIZERS() \
    GTEST_SKIP() << "a long chapter run: the normal build plays it"
#else
#define SKIP_A_LONG_RUN_UNDER_SANITIZERS() static_cast<void>(0)
#endif

namespace playtest_session {

namespace fs = std::filesystem;
using nlohmann::json;

/// The baked content of this build.
inline fs::path BakedContent() {
    return fs::path(SG_BUILD_DIR) / "content";
}

/// A whole run of the built driver fed a script: the commands are its input, and the run ends
/// when they run out.
struct ScriptRun {
    int exitCode = -1;          ///< -1 when the driver died of a signal
    std::vector<json> answers;  ///< one per line it wrote, in order
    std::string output;         ///< what it wrote, as it stands
    std::string errors;         ///< what it wrote to standard error
};

/// Plays `commands` on the driver with `options`, over the baked folder `content`. A line of
/// its output that is not one JSON answer fails the test.
inline ScriptRun RunScript(const std::string& options, const std::vector<std::string>& commands,
                           const fs::path& content = BakedContent()) {
    static int runs = 0;  // keeps the files of one test's runs apart
    const fs::path driver = fs::path(SG_BUILD_DIR) / "playtest";
    EXPECT_TRUE(fs::exists(driver)) << "build the playtest target first";
    const fs::path dir =
        fs::temp_directory_path() / fmt::format("sg-playtest-{}-{}", ::getpid(), runs++);
    fs::create_directories(dir);
    {
        std::ofstream in(dir / "in.txt");
        for (const std::string& c : commands) in << c << '\n';
    }
    const std::string command = fmt::format(
        "'{}' --content '{}' {} < '{}' > '{}' 2> '{}'", driver.string(), content.string(), options,
        (dir / "in.txt").string(), (dir / "out.txt").string(), (dir / "err.txt").string());
    const int status = std::system(command.c_str());
    ScriptRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(dir / "out.txt");
    for (std::string line; std::getline(out, line);) {
        run.output += line + "\n";
        json answer = json::parse(line, nullptr, false);
        EXPECT_FALSE(answer.is_discarded()) << "not one JSON line: " << line;
        run.answers.push_back(answer);
    }
    std::ifstream err(dir / "err.txt");
    run.errors.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    fs::remove_all(dir);
    return run;
}

class Session {
public:
    /// `options` go to the driver as they stand; `content` is the baked folder it plays.
    explicit Session(const std::string& options, const fs::path& content = BakedContent()) {
        const fs::path driver = fs::path(SG_BUILD_DIR) / "playtest";
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0) return;
        if (::pipe(fromChild) != 0) {
            ::close(toChild[0]);
            ::close(toChild[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            const std::string command = fmt::format("exec '{}' --content '{}' {} 2>/dev/null",
                                                    driver.string(), content.string(), options);
            ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in_ = ::fdopen(toChild[1], "w");
        out_ = ::fdopen(fromChild[0], "r");
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { Quit(); }

    /// Sends one command and returns its answer (null when the driver has gone).
    json Send(const std::string& command) {
        if (!in_ || !out_) return nullptr;
        std::fprintf(in_, "%s\n", command.c_str());
        std::fflush(in_);
        std::string line;
        for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';)
            line.push_back(static_cast<char>(c));
        json answer = json::parse(line, nullptr, false);
        if (answer.is_discarded()) return nullptr;
        for (const json& p : answer.value("problems", json::array())) problems.push_back(p);
        last = answer;
        return answer;
    }
    json Step(int frames) { return Send(fmt::format("step {}", frames)); }
    /// A key pressed for one frame and let go.
    json Key(const std::string& name) {
        Send("key down " + name);
        Step(1);
        Send("key up " + name);
        return Step(1);
    }
    /// A left click at `at` (pixels from the lower left).
    json Click(const std::array<double, 2>& at) {
        Send(fmt::format("mouse down {} {}", at[0], at[1]));
        Step(1);
        Send(fmt::format("mouse up {} {}", at[0], at[1]));
        return Step(1);
    }

    /// Ends the run the way a script does, by closing its input; the exit status.
    int Quit() {
        if (pid_ <= 0) return -1;
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        in_ = out_ = nullptr;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    json last;
    std::vector<std::string> problems;

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

/// The centre of the first button on screen bound to `handler` (and `argument`, when given).
inline std::optional<std::array<double, 2>> ButtonAt(const json& state, const std::string& handler,
                                                     const json& argument = nullptr) {
    if (!state.is_object()) return std::nullopt;
    for (const json& b : state["buttons"])
        if (b["handler"] == handler && (argument.is_null() || b["argument"] == argument))
            return std::array<double, 2>{b["center"][0].get<double>(),
                                         b["center"][1].get<double>()};
    return std::nullopt;
}

/// True when `text` is on screen.
inline bool Shows(const json& state, const std::string& text) {
    if (!state.is_object()) return false;
    for (const json& t : state["texts"])
        if (t == text) return true;
    return false;
}

/// A folder of its own for preferences, removed afterwards; `preferences` is written into it.
struct DataDir {
    explicit DataDir(const std::string& preferences = "{}")
        : path(fs::temp_directory_path() / fmt::format("sg-data-{}-{}", ::getpid(), next++)) {
        fs::remove_all(path);
        fs::create_directories(path);
        std::ofstream(path / "preferences.json") << preferences;
    }
    ~DataDir() { fs::remove_all(path); }
    std::string Option() const { return fmt::format("--data-dir '{}'", path.string()); }
    fs::path path;
    static inline int next = 0;
};

/// A copy of the baked content that a test may add scenes to; removed afterwards.
struct ContentCopy {
    explicit ContentCopy(const std::string& name)
        : path(fs::temp_directory_path() / fmt::format("sg-content-{}-{}", ::getpid(), name)) {
        fs::remove_all(path);
        fs::copy(BakedContent(), path, fs::copy_options::recursive);
    }
    ~ContentCopy() { fs::remove_all(path); }
    json Scene(const std::string& name) const {
        std::ifstream in(path / "scenes" / (name + ".json"));
        return json::parse(in);
    }
    void WriteScene(const std::string& name, const json& scene) const {
        std::ofstream(path / "scenes" / (name + ".json")) << scene.dump();
    }
    fs::path path;
};

/// A place on the ground: x and z, in metres.
struct Point {
    double x, z;
};

/// The distance on the ground from a position the driver reported to (x, z).
inline double Flat(const json& a, double x, double z) {
    return std::hypot(a[0].get<double>() - x, a[2].get<double>() - z);
}

/// Walks the hero by the movement keys, as a player steers, until she stands within `near`
/// metres of (x, z), or until `stop` says so; false when neither happens. The keys move her
/// relative to the camera, which turns a little with her, so each frame's wish is turned into its
/// frame. Close to the goal she is nudged in short presses rather than run past it.
inline bool WalkTo(Session& s, double x, double z, double near = 0.5,
                   const std::function<bool(const json&)>& stop = nullptr) {
    std::set<std::string> held;
    auto hold = [&](const std::set<std::string>& want) {
        for (const std::string& k : held)
            if (!want.count(k)) s.Send("key up " + k);
        for (const std::string& k : want)
            if (!held.count(k)) s.Send("key down " + k);
        held = want;
    };
    for (int i = 0; i < 600; ++i) {
        const json hero = s.last["hero"];
        if (!hero.is_object()) break;
        const json& p = hero["position"];
        const double wx = x - p[0].get<double>(), wz = z - p[2].get<double>();
        const double distance = std::hypot(wx, wz);
        if (distance < near || (stop && stop(s.last))) {
            hold({});
            s.Step(20);
            return true;
        }
        const double yaw = s.last["cameraYaw"].get<double>() * std::numbers::pi / 180;
        const double right = wx * std::cos(yaw) - wz * std::sin(yaw);
        const double ahead = wx * std::sin(yaw) + wz * std::cos(yaw);
        std::set<std::string> want;
        const double slack = 0.15 * distance;
        if (right > slack) want.insert("D");
        if (right < -slack) want.insert("A");
        if (ahead > slack) want.insert("W");
        if (ahead < -slack) want.insert("S");
        if (distance < 1.5 && i % 8 >= 3) want.clear();
        hold(want);
        s.Step(1);
    }
    hold({});
    return false;
}

/// The index of the zone the driver reports, or -1 outside a level.
inline int Zone(const json& state) {
    return state["zone"].is_number() ? state["zone"].get<int>() : -1;
}

/// The autoplayer fights until no enemy of the zone has been alive for three seconds, for at
/// most `turns` seconds. While none is out she stands still, so that the autoplayer never walks
/// on along its own route.
inline void WinTheFight(Session& s, int turns) {
    for (int quiet = 0, turn = 0; quiet < 3 && turn < turns; ++turn) {
        if (s.last["enemies"].empty())
            s.Step(60);
        else
            s.Send("auto 1");
        quiet = s.last["enemies"].empty() ? quiet + 1 : 0;
    }
}

/// Waits up to five seconds for the first wave of the fight she has walked into; false when
/// none came out.
inline bool AWaveCameOut(Session& s) {
    for (int t = 0; t < 10; ++t)
        if (!s.Step(30)["enemies"].empty()) return true;
    return false;
}

/// Waits up to ten seconds for the driver to report a scene other than `level`: her way out of
/// it (a lantern gate) asked for the next one.
inline bool LeftTheLevel(Session& s, const std::string& level) {
    for (int t = 0; t < 20; ++t) {
        const json state = s.Step(30);
        if (state.is_object() && state["scene"] != level) return true;
    }
    return false;
}

/// Walks her by the keys to (x, z), letting the autoplayer fight out, for at most `fightSeconds`
/// each time, whatever stops her on the way; false when six tries do not get her there.
inline bool WalkFighting(Session& s, double x, double z, int fightSeconds, double near = 0.5) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (WalkTo(s, x, z, near)) return true;
        WinTheFight(s, fightSeconds);
    }
    return false;
}

/// Into `level` from the main menu by its resume button, with the hero placed.
inline void ResumeTheStory(Session& s, const std::string& level) {
    s.Step(30);
    ASSERT_EQ(s.last["scene"], "MainMenu");
    const auto resume = ButtonAt(s.last, "NewMainMenu.Resume");
    ASSERT_TRUE(resume.has_value()) << "the main menu offers to resume the story";
    s.Click(*resume);
    for (int i = 0; i < 30 && s.last["scene"] != level; ++i) s.Step(10);
    ASSERT_EQ(s.last["scene"], level);
    s.Step(60);  // the hero is placed 0.1 s after the start
    ASSERT_TRUE(s.last["hero"].is_object());
}

}  // namespace playtest_session
