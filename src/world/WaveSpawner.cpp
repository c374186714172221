/*
 * Runs the two spawners as coroutines that share the owner's list of live enemies and report
 * progress through the target's callbacks. Both take the enemy from the Mission's pool, prepare
 * it, add it to the current zone if there is one, and then to the owner's list. Neither removes
 * the dead, so the owner must call DropDeadEnemies while a wave waits, or the wave sits out its
 * whole delay.
 */
#include "world/WaveSpawner.h"

#include "characters/Agent.h"
#include "core/Mathfx.h"
#include "engine/scene/Random.h"
#include "presentation/CombatEffectsManager.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/Hero.h"
#include "world/Mission.h"
#include "world/SpawnPoint.h"

#include <algorithm>

namespace math = engine::math;

namespace {

/// A spawn point with an alive enemy closer than this is taken.
constexpr float kOccupiedRadius = 2;
/// The spawn score peaks for points this far from the hero.
constexpr float kBestDistance = 7;
/// How often a wave looks again whether the previous ones have thinned out.
constexpr float kWavePollSeconds = 0.5f;
/// How often a spawn asks again of a pool that had nobody free.
constexpr float kPoolRetrySeconds = 0.2f;
constexpr float kAfterSpawnSeconds = 0.1f;
constexpr float kBeforePointSeconds = 0.2f;
constexpr float kSimpleSpawnDoneSeconds = 4;

// Without a hero this gives the world origin, so distances and facing are then measured from
// there.
engine::Vec3 HeroPosition() {
    Agent* hero = HeroAgent();
    return hero ? hero->Position() : engine::Vec3{0};
}

void PlaySpawnEffect(const SpawnPointEnemy& point) {
    if (!CombatEffectsManager::Instance) return;
    const engine::Transform& t = point.GetTransform();
    CombatEffectsManager::Instance->PlaySpawnEffect(t.Position(), t.Forward());
}

void Join(const SpawnTarget& target, Agent* enemy) {
    enemy->PrepareForStart();
    if (GameZoneBaze* zone = target.Zone ? target.Zone() : nullptr) zone->AddEnemy(enemy);
    target.EnemiesAlive->push_back(enemy);
}

// The target is taken by value because the routine sleeps after its caller has moved on. The
// effect plays first, so it shows even when the pool then has nobody.
engine::Routine SpawnEnemy(SpawnPointEnemy* point, SpawnTarget target, bool playSpawnAnimation) {
    PlaySpawnEffect(*point);
    co_await engine::Seconds(kAfterSpawnSeconds);
    if (!Mission::Instance) co_return;
    engine::Object* obj = Mission::Instance->GetHuman(point->EnemyType, &point->GetTransform());
    Agent* enemy = obj ? obj->Get<Agent>() : nullptr;
    if (!enemy) co_return;  // nobody free: this spawn is dropped
    enemy->PrepareForStart();
    if (playSpawnAnimation && !point->SpawnAnimation.empty())
        enemy->PlayAnim(point->SpawnAnimation.c_str());
    if (GameZoneBaze* zone = target.Zone ? target.Zone() : nullptr) zone->AddEnemy(enemy);
    target.EnemiesAlive->push_back(enemy);
}

}  // namespace

void DropDeadEnemies(std::vector<Agent*>& alive) {
    std::erase_if(alive, [](const Agent* enemy) { return !enemy || !enemy->IsAlive(); });
}

int GetAvailableSpawnPoint(const std::vector<SpawnPointEnemy*>& points, const GameZoneBaze* zone) {
    const engine::Vec3 hero = HeroPosition();
    int best = -1;
    float bestScore = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        const engine::Vec3 p = points[i]->GetTransform().Position();
        if (zone && zone->IsEnemyInRange(p, kOccupiedRadius)) continue;
        const float d = math::Distance(p, hero);
        // The ratio runs from 0 to 2: 3.5 m gives 0.5, 7 m gives 1, and 14 m or more gives 2.
        const float score =
            Mathfx::Hermite(0, kBestDistance, std::min(2 * kBestDistance, d) / kBestDistance);
        // Starting from 0 means a point needs a positive score to win; on a tie the earlier point
        // stays.
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    // This pick skips the checks above, so it may be occupied or null. Callers must pass a list
    // that is not empty and test the point they get.
    if (best < 0) best = engine::Random::Range(0, static_cast<int>(points.size()));
    return best;
}

engine::Routine SpawnEnemiesInRounds(std::vector<Wave> waves,
                                     const std::vector<SpawnPointEnemy*>* points,
                                     SpawnTarget target) {
    if (target.OnSpawning) target.OnSpawning();
    Agent* stopper = nullptr;
    std::vector<Agent*>& alive = *target.EnemiesAlive;

    for (const Wave& wave : waves) {
        // A delay of 0 skips the loop, so the wave starts without looking at the survivors or the
        // stopper. The wait moves in half seconds: 1.2 goes to 0.7, 0.2 and -0.3, which takes 1.5
        // s.
        float remaining = wave.SpawnDelay;
        while (remaining > 0) {
            if (stopper && !stopper->IsAlive()) {
                if (target.OnInProgress) target.OnInProgress();
                co_return;
            }
            if (alive.empty() || static_cast<int>(alive.size()) <= wave.MinEnemiesFomLastRound)
                break;
            co_await engine::Seconds(kWavePollSeconds);
            remaining -= kWavePollSeconds;
        }

        for (const WaveSpawn& spawn : wave.Spawns) {
            co_await engine::Seconds(spawn.SpawnDelay);
            const std::vector<SpawnPointEnemy*>& list =
                !spawn.SpawnPoint.empty() ? spawn.SpawnPoint : *points;
            if (list.empty()) continue;  // nowhere to come out
            GameZoneBaze* zone = target.Zone ? target.Zone() : nullptr;
            SpawnPointEnemy* point = list[GetAvailableSpawnPoint(list, zone)];
            if (!point) continue;
            engine::Transform& t = point->GetTransform();
            if (spawn.RotateToPlayer) {
                const engine::Vec3 toHero = math::Normalized(HeroPosition() - t.Position());
                // With the hero exactly on the point there is no direction to face, so the old one
                // is kept.
                if (math::SqrLength(toHero) > 0) t.SetForward(toHero);
            }
            Agent* enemy = nullptr;
            // An empty pool delays this spawn and everything after it instead of dropping it,
            // unlike SpawnEnemy.
            while (!enemy) {
                engine::Object* obj =
                    Mission::Instance ? Mission::Instance->GetHuman(spawn.EnemyType, &t) : nullptr;
                enemy = obj ? obj->Get<Agent>() : nullptr;
                if (!enemy) co_await engine::Seconds(kPoolRetrySeconds);
            }
            PlaySpawnEffect(*point);
            Join(target, enemy);
            if (spawn.WhenKilledStopSpawn) stopper = enemy;
            co_await engine::Seconds(kAfterSpawnSeconds);
        }
    }
    if (target.OnInProgress) target.OnInProgress();
}

engine::Routine SpawnEnemies(const std::vector<SpawnPointEnemy*>* points, SpawnTarget target,
                             bool playSpawnAnimation) {
    if (target.OnSpawning) target.OnSpawning();
    co_await engine::EndOfFrame{};
    const E_GameDifficulty difficulty =
        Game::Instance ? Game::Instance->GameDifficulty : E_GameDifficulty::Normal;
    for (SpawnPointEnemy* point : *points) {
        co_await engine::Seconds(kBeforePointSeconds);
        if (!point || difficulty < point->Difficulty) continue;
        // A routine of its own keeps the pause after the effect from holding up the next point.
        if (target.Host) target.Host->StartRoutine(SpawnEnemy(point, target, playSpawnAnimation));
        co_await engine::Seconds(engine::Random::Range(0.1f, 0.4f));
    }
    // The last SpawnEnemy needs 0.1 s to list its enemy; this wait lets that happen before
    // progress is reported.
    co_await engine::Seconds(kSimpleSpawnDoneSeconds);
    if (target.OnInProgress) target.OnInProgress();
}
