#pragma once
// What the driver reports of the game itself. The engine knows nothing of heroes, zones or
// planners, so the game's side of the state comes from these callbacks; each one left empty
// reports null (or an empty list, or zero).

#include <nlohmann/json.hpp>

#include <functional>

namespace playtest {

struct Probes {
    /// The run: state, type, difficulty, level, money, upgrades... (the "game" entry).
    std::function<nlohmann::ordered_json()> game;
    /// The index of the current combat zone, null outside a level.
    std::function<nlohmann::ordered_json()> zone;
    /// Position, facing, health, motion and clip of the hero; null outside a level.
    std::function<nlohmann::ordered_json()> hero;
    /// The living enemies of the current zone, as a list.
    std::function<nlohmann::ordered_json()> enemies;

    /// Counts the planner keeps in use, for the "inUse" entry beside objects and routines.
    struct PlannerCounts {
        int actions = 0;
        int orders = 0;
        int facts = 0;
    };
    std::function<PlannerCounts()> planner;

    /// Called after every frame the driver runs, for what must be watched frame by frame.
    std::function<void()> afterFrame;
};

/// Fills in the game's probes (GameProbes.cpp).
void InstallGameProbes(Probes& probes);

}  // namespace playtest
