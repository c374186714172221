/*
 * Runs a survival arena as a chain of routines. StartNewRound stages the hero and activates the
 * current round, FixedStep watches that round until its enemies are gone, and RoundFinished
 * advances the round number, saves, and starts the next round or ends the mission. The number
 * lives in Game, so the arena and the save share it. Enemies are tracked twice, in the round's
 * EnemiesAlive, which decides when it ends, and in the zone's m_Enemies, which blows and targeting
 * use. SpawnDojo is a separate spawner that works for a parent GameZone through the same shared
 * spawn functions.
 */
#include "world/GameZoneDojo.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "ui/NewUIManager.h"
#include "world/Game.h"
#include "world/GameZone.h"
#include "world/Hero.h"
#include "world/Mission.h"
#include "world/SpawnPoint.h"
#include "world/WaveSpawner.h"

namespace {

void SetHeroStop(bool stop) {
    if (Agent* hero = HeroAgent()) hero->BlackBoard.SetStop(stop);
}

void ShowHudMessage(NewUIManager::E_HudMessageType type) {
    if (NewUIManager::Instance) NewUIManager::Instance->ShowMessage(type);
}

/// Plays `clip` once on the level controller's own sound source.
void PlayOnMission(engine::SoundClip* clip) {
    if (!clip || !Mission::Instance) return;
    auto* audio = Mission::Instance->GetObject().Get<engine::AudioSource>();
    // A mission object without a source of its own falls back to the Music source.
    if (!audio) audio = Mission::Instance->Music;
    if (audio) audio->PlayOneShot(clip);
}

// Null without a mission. Activate also passes this function itself to MakeSpawnTarget, so the
// zone can be looked up again at each call.
GameZoneBaze* LevelZone() {
    return Mission::Instance ? Mission::Instance->CurrentGameZone : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------- a round

void DojoRound::RoundInfo::SpawnInfo::Describe(engine::Fields& fields) {
    fields("EnemyType", EnemyType);
    fields("SpawnPoint", SpawnPoint);
    fields("SpawnDelay", SpawnDelay);
    fields("RotateToPlayer", RotateToPlayer);
}

void DojoRound::RoundInfo::Describe(engine::Fields& fields) {
    fields("Spawns", Spawns);
    fields("SpawnDelay", SpawnDelay);
    fields("MinEnemiesFomLastRound", MinEnemiesFomLastRound);
}

void DojoRound::Describe(engine::Fields& fields) {
    fields("SpawnRounds", SpawnRounds);
    fields("SpawnPoints", SpawnPoints);
}

void DojoRound::Activate() {
    GameZoneBaze* zone = LevelZone();
    if (!zone) return;
    zone->SetInProgress();

    // The spawn routine gets a pointer to this round's SpawnPoints, so the round must stay in
    // place in Rounds while it runs; resizing that vector would leave the pointer dangling.
    const SpawnTarget target = MakeSpawnTarget(&LevelZone, EnemiesAlive, RoundState, *zone);
    if (!SpawnRounds.empty())
        zone->StartRoutine(SpawnEnemiesInRounds(ToWaves(SpawnRounds), &SpawnPoints, target),
                           "SpawnEnemiesInRounds");
    else
        zone->StartRoutine(SpawnEnemies(&SpawnPoints, target, false), "SpawnEnemies");
}

void DojoRound::Update() {
    if (RoundState == E_RoundState::E_WAITING_FOR_START) return;
    // The dead go before the test for empty, so the last death ends the round in the same step. In
    // any state but E_IN_PROGRESS an empty list does not end it.
    DropDeadEnemies(EnemiesAlive);
    if (RoundState == E_RoundState::E_IN_PROGRESS && EnemiesAlive.empty())
        RoundState = E_RoundState::E_FINISHED;
}

Agent* DojoRound::GetEnemy(int index) const {
    if (index < 0 || index >= GetEnemyCount()) return nullptr;
    return EnemiesAlive[index];
}

// ---------------------------------------------------------------------------------- the arena

void GameZoneDojo::Describe(engine::Fields& fields) {
    GameZoneBaze::Describe(fields);
    fields("Rounds", Rounds);
    fields("AudioDojoStart", AudioDojoStart);
    fields("AudioDojoEnd", AudioDojoEnd);
}

void GameZoneDojo::Start() {
    // A saved round that names no round of this arena (a damaged save) would leave the hero
    // alone in an empty hall: the run starts again from the first round instead.
    if (Game* game = Game::Instance; game && !CurrentRound()) game->SetCurrentSurvivalRound(0);
    StartRoutine(StartNewRound(), "StartNewRound");
}

// With five rounds, 0 to 4 give a round and 5 gives null, so callers must test the result. Without
// a Game the first round is used.
DojoRound* GameZoneDojo::CurrentRound() {
    const int round = Game::Instance ? Game::Instance->CurrentSurvivalRound() : 0;
    if (round < 0 || round >= static_cast<int>(Rounds.size())) return nullptr;
    return &Rounds[round];
}

void GameZoneDojo::Reset() {
    for (auto it = m_Enemies.rbegin(); it != m_Enemies.rend(); ++it)
        if (Mission::Instance && *it) Mission::Instance->ReturnHuman(&(*it)->GetObject());
    m_Enemies.clear();
}

void GameZoneDojo::FixedStep() {
    if (State != E_State::E_ROUND_IN_PROGRESS) return;
    DojoRound* round = CurrentRound();
    if (round) round->Update();
    RemoveFirstDeadEnemy();
    if (round && round->RoundState == DojoRound::E_RoundState::E_FINISHED) {
        // Set before the routine starts, so later steps return at the top and RoundFinished is
        // started once per round.
        State = E_State::E_ROUND_DONE;
        StartRoutine(RoundFinished(), "RoundFinished");
    }
}

// The waits add up to 4.3 seconds: the hero is moved at 1.3, the start sound plays at 2.8, and at
// 4.3 he may move and the round is activated. The stop is set again after the early waits, so a
// release in between does not last.
engine::Routine GameZoneDojo::StartNewRound() {
    SetHeroStop(true);
    State = E_State::E_WAITING_FOR_ROUND_START;
    ShowHudMessage(NewUIManager::E_HudMessageType::E_NONE);
    co_await engine::Seconds(0.1f);

    if (NewUIManager::Instance) NewUIManager::Instance->FadeOut(1, 1);
    SetHeroStop(true);
    co_await engine::Seconds(1.2f);

    SetHeroStop(true);
    GameZoneBaze* zone = LevelZone();
    // The move sits between fade-out and fade-in, and goes to the spawn of the mission's current
    // zone.
    if (Agent* hero = HeroAgent(); hero && zone && zone->PlayerSpawn)
        hero->Teleport(&zone->PlayerSpawn->GetTransform());
    if (NewUIManager::Instance) NewUIManager::Instance->FadeIn(1, 0);
    co_await engine::Seconds(1.5f);

    PlayOnMission(AudioDojoStart);
    ShowHudMessage(NewUIManager::E_HudMessageType::E_DOJO_START);
    co_await engine::Seconds(1.5f);

    SetHeroStop(false);
    if (DojoRound* round = CurrentRound()) round->Activate();
    ShowHudMessage(NewUIManager::E_HudMessageType::E_NONE);
}

engine::Routine GameZoneDojo::RoundFinished() {
    Game* game = Game::Instance;
    // The number advances before the save below. With three rounds, finishing index 2 gives 3,
    // which ends the arena without reaching that save.
    const int next = (game ? game->CurrentSurvivalRound() : 0) + 1;
    if (game) game->SetCurrentSurvivalRound(next);
    if (next >= static_cast<int>(Rounds.size())) {
        EndOfDojo();
        co_return;
    }
    if (game) {
        game->Save_Save();  // the survival save now names the next round
        game->SaveStatistics();
    }
    co_await engine::Seconds(3);

    PlayOnMission(AudioDojoEnd);
    SetHeroStop(true);
    ShowHudMessage(NewUIManager::E_HudMessageType::E_AREA_CLEAR);
    if (Player::Instance) Player::Instance->HealToFullHealth();
    co_await engine::Seconds(2);

    // The hero is still stopped from above; StartNewRound releases him, about 6.3 seconds after
    // the clear message.
    StartRoutine(StartNewRound(), "StartNewRound");
}

void GameZoneDojo::EndOfDojo() {
    // FixedStep does nothing in this state, so no further round can finish.
    State = E_State::E_FINISHED;
    if (Mission::Instance) Mission::Instance->EndOfMission(true);
}

// --------------------------------------------------------------------------- the old spawner

void SpawnDojo::Round::Describe(engine::Fields& fields) {
    fields("SpawnRounds", SpawnRounds);
}

void SpawnDojo::Describe(engine::Fields& fields) {
    fields("Rounds", Rounds);
    fields("SpawnPoints", SpawnPoints);
}

void SpawnDojo::OnCreate() {
    engine::Transform* parent = GetTransform().Parent();
    // MyGameZone stays null if there is no parent or the parent carries no GameZone.
    MyGameZone = parent ? parent->GetObject().Get<GameZone>() : nullptr;
}

void SpawnDojo::FixedStep() {
    // The same end rule as DojoRound::Update, except that the dead are dropped in every state.
    DropDeadEnemies(EnemiesAlive);
    if (State == E_State::E_IN_PROGRESS && EnemiesAlive.empty()) State = E_State::E_FINISHED;
}

// A routine outlives its caller, so it owns its rounds rather than borrowing them.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
engine::Routine SpawnDojo::SpawnEnemiesInRounds(std::vector<Round::RoundInfo> rounds) {
    return ::SpawnEnemiesInRounds(ToWaves(rounds), &SpawnPoints, Target());
}

engine::Routine SpawnDojo::SpawnEnemies() {
    return ::SpawnEnemies(&SpawnPoints, Target(), true);
}

SpawnTarget SpawnDojo::Target() {
    // The lambda reads MyGameZone when called, not now, and captures this, so the spawner must
    // outlive any routine that uses the target.
    return MakeSpawnTarget([this]() -> GameZoneBaze* { return MyGameZone; }, EnemiesAlive, State,
                           *this);
}
