/*
 * Takes a fight area from waiting through fighting to accomplished. Enable arms it, and the hero's
 * entry then makes it the mission's current zone, saves the game and locks the zone before. Once
 * SetInProgress has moved State on, FixedStep polls the spawn zones and calls OnAllFightsOver when
 * they have finished. Reset empties the area and restarts its spawn zones, levers and props. The
 * object lists may hold null entries, so the loops over them test each pointer.
 */
#include "world/GameZone.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "world/BreakableObject.h"
#include "world/Game.h"
#include "world/Hero.h"
#include "world/InteractionGameObject.h"
#include "world/LoadNextLevel.h"
#include "world/Mission.h"
#include "world/SpawnPoint.h"
#include "world/SpawnZone.h"

#include <algorithm>

namespace math = engine::math;

void GameZone::Describe(engine::Fields& fields) {
    GameZoneBaze::Describe(fields);
    fields("SpawnZones", SpawnZones);
    fields("InteractionObjects", InteractionObjects);
    fields("BreakableObjects", BreakableObjects);
    fields("LoadNextLevel", LoadNextLevel);
}

void GameZone::Start() {
    ShowExit(false);
}

void GameZone::ShowExit(bool show) {
    if (LoadNextLevel) LoadNextLevel->GetObject().SetActive(show);
}

void GameZone::Enable() {
    GameZoneBaze::Enable();
    // Re-arms the area: OnTriggerEnter ignores the hero in every other state.
    State = E_State::E_WAITING_FOR_START;
    for (SpawnZone* s : SpawnZones)
        if (s) s->Enable();
}

void GameZone::OnAllFightsOver() {
    if (LoadNextLevel) {
        ShowExit(true);
        return;
    }
    if (Mission::Instance) Mission::Instance->UnlockNextGameZone();
    if (Player::Instance) Player::Instance->HealToFullHealth();
}

void GameZone::FixedStep() {
    RemoveFirstDeadEnemy();
    if (State != E_State::E_IN_PROGRESS) return;
    // A null entry counts as finished, and an empty list passes at once, so an area without spawn
    // zones is accomplished on the first step after SetInProgress.
    const bool allOver = std::all_of(SpawnZones.begin(), SpawnZones.end(), [](SpawnZone* s) {
        return !s || s->State == SpawnZone::E_State::E_FINISHED;
    });
    if (!allOver) return;
    // State changes before the call, so the next step returns early and the exit or unlock happens
    // once.
    State = E_State::E_ACCOMPLISHED;
    OnAllFightsOver();
}

void GameZone::OnTriggerEnter(engine::Collider& other) {
    // Entering does not change State, so the checkpoint is taken again on each entry until the
    // fight starts.
    if (State != E_State::E_WAITING_FOR_START || !IsHeroController(other)) return;
    if (Mission::Instance) Mission::Instance->CurrentGameZone = this;
    if (Game::Instance) {
        Game::Instance->Save_Save();
        Game::Instance->SaveStatistics();
    }
    if (Mission::Instance) Mission::Instance->LockPrevGameZone();
}

void GameZone::OnTriggerExit(engine::Collider& /*other*/) {
    // With no spawn zones there is no fight to finish, so leaving the area opens the next one and
    // heals the hero.
    if (!SpawnZones.empty()) return;
    if (Mission::Instance) Mission::Instance->UnlockNextGameZone();
    if (Player::Instance) Player::Instance->HealToFullHealth();
}

void GameZone::Reset() {
    GameZoneBaze::Reset();
    StopAllRoutines();
    ShowExit(false);
    for (auto it = SpawnZones.rbegin(); it != SpawnZones.rend(); ++it)
        if (*it) (*it)->Restart();
    for (auto it = InteractionObjects.rbegin(); it != InteractionObjects.rend(); ++it)
        if (*it) (*it)->Restart();
    for (auto it = BreakableObjects.rbegin(); it != BreakableObjects.rend(); ++it)
        if (*it) (*it)->Restart();
}

InteractionGameObject* GameZone::GetNearestInteractionObject(const engine::Vec3& center,
                                                             float maxLen) {
    InteractionGameObject* best = nullptr;
    // Squared lengths avoid a root: with maxLen 2 the limit starts at 4, a lever 1.5 away lowers
    // it to 2.25, and one 1.8 away (3.24) then loses. On a tie the later list entry wins, as the
    // walk runs backwards.
    float bestSqr = maxLen * maxLen;
    for (auto it = InteractionObjects.rbegin(); it != InteractionObjects.rend(); ++it) {
        InteractionGameObject* o = *it;
        if (!o || !o->IsActive() || !o->IsEnabled() || !dynamic_cast<InteractionLever*>(o))
            continue;
        const float sqr = math::SqrLength(o->Position() - center);
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = o;
        }
    }
    return best;
}

bool GameZone::IsInteractionObjectInRange(const engine::Vec3& center, float maxLen) {
    return GetNearestInteractionObject(center, maxLen) != nullptr;
}

void GameZone::BreakBreakableObjects(Agent* attacker) {
    if (!attacker || attacker != HeroAgent()) return;
    const float sqrReach = attacker->BlackBoard.sqrWeaponRange();
    for (BreakableObject* b : BreakableObjects) {
        if (!b || !b->IsActive() || !b->Enabled()) continue;
        if (math::SqrLength(b->Position() - attacker->Position()) <= sqrReach) b->Break();
    }
}

void GameZone::EnableAllActiveInteraction(bool enable) {
    // The test is on InteractionObjectUsable, not on the enabled state, so objects switched off
    // earlier can be switched on again.
    for (auto it = InteractionObjects.rbegin(); it != InteractionObjects.rend(); ++it)
        if (*it && (*it)->InteractionObjectUsable) (*it)->Enable(enable);
}
