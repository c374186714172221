// The cost of one plan search: an enemy in the middle of a fight plans for each of its goals.

#include "BenchArena.h"
#include "ai/GOAPGoal.h"
#include "ai/GOAPManager.h"
#include "ai/GOAPPlan.h"
#include "characters/Agent.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_PlanSearch(benchmark::State& state) {
    BenchArena& arena = BenchArena::Get(12);
    Agent* enemy = arena.AnEnemy();
    if (!arena.Ready() || !enemy || !enemy->m_GoalManager) {
        state.SkipWithError("no enemy to plan for");
        return;
    }
    GOAPManager& planner = *enemy->m_GoalManager;
    // Only goals a plan exists for, from the enemy's state as the fight left it.
    std::vector<GOAPGoal*> goals;
    for (auto& goal : planner.m_GoalSet)
        if (goal && planner.BuildPlan(goal.get())) goals.push_back(goal.get());
    if (goals.empty()) {
        state.SkipWithError("no goal has a plan");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        auto plan = planner.BuildPlan(goals[next]);
        benchmark::DoNotOptimize(plan);
        next = (next + 1) % goals.size();
    }
    state.counters["goals"] = static_cast<double>(goals.size());
}

}  // namespace

BENCHMARK(BM_PlanSearch)->Unit(benchmark::kNanosecond);
