// One fight of a chapter played by the autoplayer in a real window, every frame drawn: how long
// the frames take, what the process holds in memory, and whether anything is loaded or a shader
// built once the level is up. The default is the largest fight of the story, the upper mill's
// (seven fighters alive at once), reached from the chapter's start:
//
//     Xvfb :60 -screen 0 1280x1024x24 &
//     DISPLAY=:60 LIBGL_ALWAYS_SOFTWARE=1 build/bench/sg-drawn-fight --level level02 --zone 3
//     --from 0
//
// Only the frames of the fight's zone are measured, not the way there. With --headless the same
// fight runs with no display and no GL at all: the difference in peak memory is what drawing
// takes. Game time is fixed at 1/60 s a frame, so the fight is the same run however fast the
// frames are drawn; the hero's health is topped up so that a death does not cut it short.
// --whole-level plays the chapter to its end and says how many enemies each fight had alive at
// once.

#include "app/GameTypes.h"
#include "characters/Agent.h"
#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "playtest/Autoplayer.h"
#include "playtest/Controls.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/Hero.h"
#include "world/Mission.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60;
/// Frames allowed for the boot and the level's load.
constexpr int kMaxLoadFrames = 60 * 20;
/// Frames with nobody left standing that end the fight; longer than any pause between rounds.
constexpr int kQuietFrames = 60 * 8;

struct Options {
    std::string level = "level02";
    int zone = 3;  ///< the fight measured
    int from = 0;  ///< the checkpoint the level starts from; -1: that fight's own
    int width = 1024, height = 768;
    float seconds = 120;  ///< game time at most; the run ends earlier when the fight is won
    bool headless = false;
    std::string shot;  ///< a picture of the frame `shotFrame` frames in, to compare looks
    int shotFrame = 180;
    bool wholeLevel = false;  ///< on through every zone to the level's end, counting each crowd
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--whole-level") {
            o.wholeLevel = true;
        } else if (a == "--level" && (v = next())) {
            o.level = v;
        } else if (a == "--zone" && (v = next())) {
            o.zone = std::atoi(v);
        } else if (a == "--from" && (v = next())) {
            o.from = std::atoi(v);
        } else if (a == "--seconds" && (v = next())) {
            o.seconds = static_cast<float>(std::atof(v));
        } else if (a == "--shot" && (v = next())) {
            o.shot = v;
        } else if (a == "--shot-frame" && (v = next())) {
            o.shotFrame = std::atoi(v);
        } else if (a == "--size" && (v = next())) {
            if (std::sscanf(v, "%dx%d", &o.width, &o.height) != 2) return false;
        } else {
            std::fprintf(
                stderr,
                "usage: sg-drawn-fight [--level NAME] [--zone N] [--from N] [--size WxH] "
                "[--seconds S] [--headless] [--whole-level] [--shot FILE.png] [--shot-frame N]\n");
            return false;
        }
    }
    return true;
}

long ResidentKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    return 0;
}

/// User and system time of every thread of the process (the rasteriser has threads of its own).
double ProcessorSeconds() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int AliveInZone() {
    if (!Mission::Instance || !Mission::Instance->CurrentGameZone) return 0;
    int alive = 0;
    for (Agent* enemy : Mission::Instance->CurrentGameZone->Enemies())
        if (enemy && enemy->IsAlive()) ++alive;
    return alive;
}

struct Summary {
    size_t frames = 0;
    double mean = 0, p99 = 0, worst = 0;
};

Summary Summarise(std::vector<double> ms) {
    Summary s;
    s.frames = ms.size();
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    s.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    s.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    s.worst = ms.back();
    return s;
}

void Print(const char* what, const Summary& s) {
    std::printf("%-28s %6zu frames  mean %6.2f ms  99th %6.2f ms  worst %6.2f ms\n", what, s.frames,
                s.mean, s.p99, s.worst);
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return 2;

    engine::AppOptions options;
    options.contentDir = std::filesystem::path(SG_BUILD_DIR) / "content";
    options.scene = "empty";
    options.seed = 1;
    options.width = o.width;
    options.height = o.height;
    // The checkpoints it passes are saved apart from the player's own.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("sg-drawn-fight-{}", ::getpid());
    options.dataDir = data;
    engine::App app(options, o.headless ? engine::AppMode::Headless : engine::AppMode::Window);
    if (!app.Init(RegisterGameTypes)) return app.ExitCode();
    engine::World& world = app.GetWorld();
    world.LoadScene(std::string(FirstScene));
    for (int i = 0; i < kMaxLoadFrames && world.SceneName() != "empty"; ++i) {
        app.PumpEvents();
        app.Frame(kFrame);
    }
    if (!Game::Instance) {
        std::fprintf(stderr, "the game did not boot\n");
        return 1;
    }

    // The level from a checkpoint, as a saved story resumes it.
    Game::Instance->SetCurrentGameZone(o.from >= 0 ? o.from : o.zone);
    world.LoadScene(o.level);
    int frames = 0;
    for (; frames < kMaxLoadFrames &&
           (world.SceneName() != o.level || world.LoadPending() || !HeroAgent());
         ++frames) {
        app.PumpEvents();
        app.Frame(kFrame);
    }
    if (frames == kMaxLoadFrames) {
        std::fprintf(stderr, "%s did not load\n", o.level.c_str());
        return 1;
    }

    auto autoplayer = playtest::MakeAutoplayer({}, &app.Widgets());
    playtest::Controls controls(app.Input());
    autoplayer->Begin();

    // Everything after the level's first frames counts: the assets loaded and the shaders built
    // from here on are ones a frame of the fight waited for.
    const size_t assetsAtStart = world.GetResources().LoadedCount();
    const int shadersAtStart = engine::RenderSystem::ShadersCompiled();
    const std::vector<const engine::Asset*> before = world.GetResources().Loaded();

    std::vector<double> all, fighting, crowd;
    std::vector<int> alive;
    std::vector<int> crowds;  ///< most alive at once, by zone (--whole-level)
    long long triangles = 0, calls = 0;
    int most = 0;
    const int maxFrames = static_cast<int>(o.seconds * 60);
    bool reached = false, started = false;
    int quiet = 0;
    using Clock = std::chrono::steady_clock;
    double processorAtStart = 0;
    for (int f = 0; f < maxFrames && world.SceneName() == o.level && !world.QuitRequested(); ++f) {
        const auto t0 = Clock::now();
        app.PumpEvents();
        autoplayer->BeforeFrame(controls);
        app.Frame(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (Agent* hero = HeroAgent()) hero->BlackBoard.Health = hero->BlackBoard.MaxHealth;
        const int zoneIndex = Mission::Instance ? Mission::Instance->GameZoneIndex() : 0;
        if (o.wholeLevel) {
            const int here = AliveInZone();
            if (static_cast<int>(crowds.size()) <= zoneIndex) crowds.resize(zoneIndex + 1, 0);
            crowds[zoneIndex] = std::max(crowds[zoneIndex], here);
            continue;
        }
        // The way to the fight, through those before it, is not measured.
        if (zoneIndex != o.zone) {
            if (reached) break;  // won, and the next zone began
            continue;
        }
        if (!reached) {
            processorAtStart = ProcessorSeconds();
            // A mark for tracing the files opened in the fight (strace -e trace=openat,write).
            std::fputs("the fight begins\n", stderr);
        }
        reached = true;
        const int now = AliveInZone();
        started = started || now > 0;
        all.push_back(ms);
        alive.push_back(now);
        if (static_cast<int>(all.size()) == o.shotFrame && !o.shot.empty())
            app.Render().SaveScreenshot(o.shot);
        triangles += app.Render().LastFrame().triangles;
        calls += app.Render().LastFrame().drawCalls;
        if (now > 0) fighting.push_back(ms);
        most = std::max(most, now);
        quiet = now > 0 ? 0 : quiet + 1;
        if (started && quiet > kQuietFrames) break;  // the last of them fell
    }
    autoplayer->End();
    const double processor = reached ? ProcessorSeconds() - processorAtStart : 0;
    const int zoneNow = Mission::Instance ? Mission::Instance->GameZoneIndex() : -1;
    const char* ended = world.SceneName() != o.level ? "the scene changed"
                        : !reached                   ? "the time ran out before the fight"
                        : zoneNow != o.zone          ? "the fight was won and the next zone began"
                        : started && quiet > kQuietFrames ? "the last enemy fell"
                                                          : "the time ran out";
    for (size_t i = 0; i < all.size(); ++i)
        if (alive[i] == most && most > 0) crowd.push_back(all[i]);

    const size_t assetsLate = world.GetResources().LoadedCount() - assetsAtStart;
    const int shadersLate = engine::RenderSystem::ShadersCompiled() - shadersAtStart;

    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    if (o.wholeLevel) {
        std::printf("%s from fight %d to %s:", o.level.c_str(), o.from >= 0 ? o.from : o.zone,
                    world.SceneName() != o.level ? "its end" : "the time limit");
        for (size_t i = 0; i < crowds.size(); ++i)
            std::printf(" fight %zu: %d alive at most;", i, crowds[i]);
        std::printf("\n");
        return 0;
    }
    std::printf("%s fight %d at %dx%d, %s; it ended as %s\n", o.level.c_str(), o.zone, o.width,
                o.height, o.headless ? "not drawn" : "drawn in a window", ended);
    Print("every frame of the zone", Summarise(all));
    Print("frames with enemies alive", Summarise(fighting));
    const std::string largest = fmt::format("frames with {} alive", most);
    Print(largest.c_str(), Summarise(crowd));
    if (!all.empty() && !o.headless)
        std::printf("drawn per frame: %lld triangles in %lld draw calls\n",
                    triangles / static_cast<long long>(all.size()),
                    calls / static_cast<long long>(all.size()));
    if (!all.empty())
        std::printf("processor time per frame, every thread: %.2f ms\n",
                    processor * 1000 / static_cast<double>(all.size()));
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("resident: peak %.1f MiB, now %.1f MiB\n",
                static_cast<double>(usage.ru_maxrss) / 1024,
                static_cast<double>(ResidentKib("VmRSS")) / 1024);
    std::printf("loaded after the level was up: %zu assets, %d shaders\n", assetsLate, shadersLate);
    if (assetsLate > 0) {
        const auto after = world.GetResources().Loaded();
        for (const engine::Asset* a : after)
            if (std::find(before.begin(), before.end(), a) == before.end())
                std::printf("  %s\n", a->Path().c_str());
    }
    if (!started) {
        std::fprintf(stderr, "no enemy came out in that fight\n");
        return 1;
    }
    return 0;
}
