#pragma once
// How enemies come out of the pools into a fight, shared by the story spawn zones and the
// survival rounds: the wave spawner (waves that wait for the previous ones to thin out) and the
// simple spawner (one enemy per spawn point), and the choice of a free spawn point about 7 m
// from the hero.

#include "core/Enums.h"
#include "engine/scene/Component.h"

#include <functional>
#include <utility>
#include <vector>

class Agent;
class GameZoneBaze;
class SpawnPointEnemy;

/// What a spawner works on. The callbacks and pointers must outlive the routine; they are the
/// owning component's members, and the routine runs on that component.
struct SpawnTarget {
    /// The zone whose enemy list the spawned join and whose enemies block spawn points. Asked
    /// afresh at each spawn (the survival rounds follow the level's current zone).
    std::function<GameZoneBaze*()> Zone;
    /// The spawner's own list of live enemies.
    std::vector<Agent*>* EnemiesAlive = nullptr;
    std::function<void()> OnSpawning;
    std::function<void()> OnInProgress;
    /// The simple spawner's per-point routines run here.
    engine::Component* Host = nullptr;
};

/// A target for a spawner whose owner keeps a state enumeration of the usual four values
/// (waiting, spawning, in progress, finished): the spawner moves `state` to spawning and then to
/// in progress. `alive`, `state` and `host` must outlive the routine.
template <class State>
SpawnTarget MakeSpawnTarget(std::function<GameZoneBaze*()> zone, std::vector<Agent*>& alive,
                            State& state, engine::Component& host) {
    SpawnTarget target;
    target.Zone = std::move(zone);
    target.EnemiesAlive = &alive;
    target.OnSpawning = [&state] { state = State::E_SPAWNING_ENEMIES; };
    target.OnInProgress = [&state] { state = State::E_IN_PROGRESS; };
    target.Host = &host;
    return target;
}

/// Drops the dead (and the missing) from a spawner's list of live enemies, keeping the order.
void DropDeadEnemies(std::vector<Agent*>& alive);

/// One enemy of a wave, as the wave spawner reads it.
struct WaveSpawn {
    E_EnemyType EnemyType = E_EnemyType::None;
    std::vector<SpawnPointEnemy*> SpawnPoint;  ///< empty: the spawner's points
    float SpawnDelay = 0;
    bool RotateToPlayer = true;
    bool WhenKilledStopSpawn = false;
};

/// One wave, as the wave spawner reads it.
struct Wave {
    std::vector<WaveSpawn> Spawns;
    float SpawnDelay = 0;
    int MinEnemiesFomLastRound = 0;
};

/// The best spawn point of `points`: not within 2 m of an alive enemy of `zone`, and scoring
/// highest for a distance to the hero near 7 m; a random one when none scores.
int GetAvailableSpawnPoint(const std::vector<SpawnPointEnemy*>& points, const GameZoneBaze* zone);

/// Brings out the waves in order. Without a stopping enemy (`WhenKilledStopSpawn`) every wave
/// comes; once a stopping enemy is dead, a wave still waiting ends the spawner.
engine::Routine SpawnEnemiesInRounds(std::vector<Wave> waves,
                                     const std::vector<SpawnPointEnemy*>* points,
                                     SpawnTarget target);

/// One enemy per spawn point allowed at the run's difficulty; a pool without a free enemy
/// drops that spawn. `playSpawnAnimation` plays the point's arrival clip.
engine::Routine SpawnEnemies(const std::vector<SpawnPointEnemy*>* points, SpawnTarget target,
                             bool playSpawnAnimation);

/// Turns round tables of any of the spawners into waves.
template <class RoundInfo>
std::vector<Wave> ToWaves(const std::vector<RoundInfo>& rounds) {
    std::vector<Wave> waves;
    for (const auto& round : rounds) {
        Wave& wave = waves.emplace_back();
        wave.SpawnDelay = round.SpawnDelay;
        wave.MinEnemiesFomLastRound = round.MinEnemiesFomLastRound;
        for (const auto& s : round.Spawns) {
            WaveSpawn& spawn = wave.Spawns.emplace_back();
            spawn.EnemyType = s.EnemyType;
            spawn.SpawnPoint = s.SpawnPoint;
            spawn.SpawnDelay = s.SpawnDelay;
            spawn.RotateToPlayer = s.RotateToPlayer;
            if constexpr (requires { s.WhenKilledStopSpawn; })
                spawn.WhenKilledStopSpawn = s.WhenKilledStopSpawn;
        }
    }
    return waves;
}
