/*
 * Turns the hero's arrival in the volume into a timed sequence, run as a routine so that the
 * trigger callback returns at once.
 */
#include "world/LoadNextLevel.h"

#include "characters/Agent.h"
#include "engine/scene/Log.h"
#include "world/Game.h"
#include "world/Hero.h"
#include "world/Mission.h"

namespace {
/// From the end of the mission (music and HUD fading out) to the score screen.
constexpr float kFadeOutSeconds = 1.0f;
}  // namespace

void LoadNextLevel::Describe(engine::Fields& fields) {
    fields("NextLevel", NextLevel);
    fields("LastMission", LastMission);
    fields("Delay", Delay);
}

void LoadNextLevel::OnTriggerEnter(engine::Collider& other) {
    if (!IsHeroController(other)) return;
    if (::Agent* hero = HeroAgent()) hero->BlackBoard.SetStop(true);
    StartRoutine(Load(), "Load");
}

engine::Routine LoadNextLevel::Load() {
    // The delay is split to clear the save halfway. With Delay 1 that happens at 0.5 s, the
    // mission ends at 1 s and the score screen loads at 2 s.
    co_await engine::Seconds(Delay * 0.5f);
    if (LastMission && Game::Instance && Game::Instance->GameType() == E_GameType::SinglePlayer)
        Game::Instance->Save_Clear();
    co_await engine::Seconds(Delay * 0.5f);
    if (Mission::Instance) Mission::Instance->EndOfMission(true);
    co_await engine::Seconds(kFadeOutSeconds);
    if (!Game::Instance) co_return;
    // Set before the screen is loaded, so the destination is already in place.
    Game::Instance->NextLevelToLoad = NextLevel;
    Game::Instance->LoadScoreScreen();
}

void ClearAndLoadNextLevel::Start() {
    engine::Log::Info("start uclear and load");
    engine::Log::Info("load next level");
}
