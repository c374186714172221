/*
 * Runs one ambush: the hero's entry starts the spawning, shuts both gates and brings in the action
 * music, and the end of the last enemy opens the way out and brings back the calm music. State
 * carries the zone through this, and it is handed to the spawn routine together with EnemiesAlive.
 * FixedStep watches both to decide when the fight is over. Restart makes the zone ready to be
 * triggered again.
 */
#include "world/SpawnZone.h"

#include "characters/Agent.h"
#include "engine/audio/SoundClip.h"
#include "presentation/SoundDataManager.h"
#include "world/GameZone.h"
#include "world/Hero.h"
#include "world/Mission.h"
#include "world/PadLock.h"
#include "world/SpawnPoint.h"
#include "world/WaveSpawner.h"

void SpawnZone::RoundInfo::SpawnInfo::Describe(engine::Fields& fields) {
    fields("EnemyType", EnemyType);
    fields("SpawnPoint", SpawnPoint);
    fields("SpawnDelay", SpawnDelay);
    fields("RotateToPlayer", RotateToPlayer);
    fields("WhenKilledStopSpawn", WhenKilledStopSpawn);
}

void SpawnZone::RoundInfo::Describe(engine::Fields& fields) {
    fields("Spawns", Spawns);
    fields("SpawnDelay", SpawnDelay);
    fields("MinEnemiesFomLastRound", MinEnemiesFomLastRound);
}

void SpawnZone::Describe(engine::Fields& fields) {
    fields("SpawnRounds", SpawnRounds);
    fields("SpawnPoints", SpawnPoints);
    fields("LockIn", LockIn);
    fields("LockOut", LockOut);
}

void SpawnZone::OnCreate() {
    engine::Transform* parent = GetTransform().Parent();
    // Stays null when the zone has no parent or the parent carries no GameZone, so later uses test
    // it first.
    MyGameZone = parent ? parent->GetObject().Get<GameZone>() : nullptr;
}

void SpawnZone::Enable() {
    if (LockIn) LockIn->Unlock();
    if (LockOut) LockOut->Unlock();
}

void SpawnZone::Restart() {
    // Stops a spawn routine still under way, which would otherwise go on bringing out enemies
    // after the restart.
    StopAllRoutines();
    State = E_State::E_WAITING_FOR_START;
    if (LockIn) LockIn->Reset();
    if (LockOut) LockOut->Reset();
}

Agent* SpawnZone::GetEnemy(int index) const {
    // An empty list makes index 0 out of range too, so the caller must expect null.
    if (index < 0 || index >= GetEnemyCount()) return nullptr;
    return EnemiesAlive[index];
}

void SpawnZone::OnTriggerEnter(engine::Collider& other) {
    // The state test keeps a hero who walks in again from starting a second fight.
    if (State != E_State::E_WAITING_FOR_START || !IsHeroController(other)) return;
    if (MyGameZone) {
        MyGameZone->SetInProgress();
        MyGameZone->EnableAllActiveInteraction(false);
    }

    const SpawnTarget target = MakeSpawnTarget([this]() -> GameZoneBaze* { return MyGameZone; },
                                               EnemiesAlive, State, *this);
    // Authored rounds take precedence; SpawnPoints alone drive the simple spawner when there are
    // none.
    if (!SpawnRounds.empty())
        StartRoutine(SpawnEnemiesInRounds(ToWaves(SpawnRounds), &SpawnPoints, target),
                     "SpawnEnemiesInRounds");
    else
        StartRoutine(SpawnEnemies(&SpawnPoints, target, true), "SpawnEnemies");

    if (LockIn) LockIn->Lock();
    if (LockOut) LockOut->Lock();
    if (Mission::Instance && SoundDataManager::Instance) {
        const SoundDataManager& s = *SoundDataManager::Instance;
        Mission::Instance->SetNewMusic(s.ActionMusic, s.ActionMusicVolume, s.ActionMusicFadeOutTime,
                                       s.ActionMusicFadeInTime);
    }
}

void SpawnZone::FixedStep() {
    DropDeadEnemies(EnemiesAlive);

    // An empty list alone is not enough: before the fight has begun there are no enemies either,
    // and the zone would finish without one. Moving to E_FINISHED makes the steps below run once
    // per fight.
    if (State != E_State::E_IN_PROGRESS || !EnemiesAlive.empty()) return;
    State = E_State::E_FINISHED;
    if (LockOut) LockOut->Unlock();  // the gate behind the hero stays shut
    if (Mission::Instance && SoundDataManager::Instance) {
        const SoundDataManager& s = *SoundDataManager::Instance;
        Mission::Instance->SetNewMusic(s.CalmMusic, s.CalmMusicVolume, s.CalmMusicFadeOutTime,
                                       s.CalmMusicFadeInTime);
    }
    if (MyGameZone) MyGameZone->EnableAllActiveInteraction(true);
}
