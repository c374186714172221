// The cost of a frame of fighting, everything but drawing: input, the planner, animation,
// physics, hits and effects.

#include "BenchArena.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FightFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    BenchArena& arena = BenchArena::Get(enemies);
    if (!arena.Ready()) {
        state.SkipWithError("the enemies did not all come out");
        return;
    }
    int fighting = 0;
    for (auto _ : state) {
        // A finishing move kills whatever the health; the crowd is made whole again off the clock.
        if (arena.Fighting() < enemies) {
            state.PauseTiming();
            BenchArena::Get(enemies);
            state.ResumeTiming();
        }
        arena.Frame();
        fighting += arena.Fighting();
    }
    state.counters["enemies"] =
        benchmark::Counter(static_cast<double>(fighting), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_FightFrame)->Arg(12)->Arg(48)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
