// How long a chapter takes to load: from asking for its scene to the first frame with the hero
// standing in it, each time in a game just started, so nothing of the chapter is loaded before.

#include "app/GameTypes.h"
#include "engine/platform/App.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/World.h"
#include "world/Hero.h"
#include "world/Mission.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60;
// At 1/60 s a frame this is 10 s of game time, a limit applied separately to the boot and to the
// chapter's load.
constexpr int kMaxFrames = 60 * 10;
// The benchmark's argument is an index into this list, so the range registered at the bottom has
// to match its size: 7 names, arguments 0 to 6.
constexpr std::array<const char*, 7> kChapters{"level01", "level01b", "level02", "level03",
                                               "level05", "level06",  "level07"};

std::unique_ptr<engine::App> StartGame() {
    engine::AppOptions options;
    options.contentDir = std::filesystem::path(SG_BUILD_DIR) / "content";
    options.scene = "empty";
    options.seed = 1;
    auto app = std::make_unique<engine::App>(options, engine::AppMode::Headless);
    if (!app->Init(RegisterGameTypes)) return nullptr;
    // Without these frames the boot would still be running when the clock starts, and its cost
    // would count towards the chapter.
    for (int i = 0; i < kMaxFrames && app->GetWorld().SceneName() != "empty"; ++i)
        app->Frame(kFrame);
    return app;
}

// The right scene name is not enough: a pending load, a missing Mission or a missing hero each
// keep the wait going.
bool HeroStands(engine::App& app, const std::string& level) {
    const engine::World& world = app.GetWorld();
    return world.SceneName() == level && !world.LoadPending() && Mission::Instance && HeroAgent();
}

void BM_LevelLoad(benchmark::State& state) {
    const std::string level = kChapters[static_cast<size_t>(state.range(0))];
    state.SetLabel(level);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<engine::App> app = StartGame();
        if (!app) {
            state.SkipWithError("the game did not start");
            return;
        }
        state.ResumeTiming();
        app->GetWorld().LoadScene(level);
        int frames = 0;
        for (; frames < kMaxFrames && !HeroStands(*app, level); ++frames) app->Frame(kFrame);
        state.PauseTiming();
        if (frames == kMaxFrames) state.SkipWithError("the hero never stood in the level");
        // The game is torn down while the clock is stopped; left to the end of the loop body, its
        // destructor would run after ResumeTiming and be measured.
        app.reset();
        state.ResumeTiming();
    }
}

}  // namespace

// Both ends of DenseRange are included, and the fixed count of three makes each chapter boot three
// games per run.
BENCHMARK(BM_LevelLoad)->DenseRange(0, 6)->Iterations(3)->Unit(benchmark::kMillisecond);
