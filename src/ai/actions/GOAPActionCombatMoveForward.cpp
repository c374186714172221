/*
 * Closes in by a random part of the way into combat range, and becomes invalid when the target is
 * nearer than 2 units.
 */
#include "ai/actions/GOAPActionCombatMoveForward.h"

#include "ai/goals/LiveState.h"
#include "engine/scene/Random.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionCombatMoveForward::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldEffects.SetWSProperty(K::E_IN_COMBAT_RANGE, true);
    WorldEffects.SetWSProperty(K::E_AT_TARGET_POS, true);
    SetPlanning(*this, 3, 0, true);
}

void GOAPActionCombatMoveForward::Activate() {
    const BlackBoard& bb = Owner->BlackBoard;
    LiveState::Set(Owner, K::E_AT_TARGET_POS, false);
    AgentActioCombatMove* move = Create(T::E_COMBAT_MOVE);
    move->Target = bb.DesiredTarget;
    // The way to half the combat range: with the target 10 away and a range of 4, x is 10 - 2 = 8,
    // and the walk below is drawn between 4 and 8.
    const float x = bb.DistanceToTarget - bb.CombatRange * 0.5f;
    move->MoveType = E_MoveType::Forward;
    move->DistanceToMove = engine::Random::Range(x * 0.5f, x);
    move->MinDistanceToTarget = 3;
    Post(move);
}

bool GOAPActionCombatMoveForward::ValidateAction() {
    const BlackBoard& bb = Owner->BlackBoard;
    return !CommandFailed() && !(bb.DesiredTarget && bb.DistanceToTarget < 2);
}

void GOAPActionCombatMoveForward::Deactivate() {
    LiveState::Set(Owner, K::E_AT_TARGET_POS, true);
}
