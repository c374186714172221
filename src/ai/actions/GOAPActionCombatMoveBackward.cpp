/*
 * Posts a retreat of random length and keeps E_AT_TARGET_POS false while the action is active.
 */
#include "ai/actions/GOAPActionCombatMoveBackward.h"

#include "ai/goals/LiveState.h"
#include "engine/scene/Random.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionCombatMoveBackward::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldEffects.SetWSProperty(K::E_IN_COMBAT_RANGE, false);
    WorldEffects.SetWSProperty(K::E_AT_TARGET_POS, true);
    SetPlanning(*this, 2, 0, true);
}

void GOAPActionCombatMoveBackward::Activate() {
    const BlackBoard& bb = Owner->BlackBoard;
    LiveState::Set(Owner, K::E_AT_TARGET_POS, false);
    AgentActioCombatMove* move = Create(T::E_COMBAT_MOVE);
    move->Target = bb.DesiredTarget;
    move->MoveType = E_MoveType::Backward;
    move->DistanceToMove = engine::Random::Range(2.0f, 5.0f);
    move->MinDistanceToTarget = 0;
    Post(move);
}

void GOAPActionCombatMoveBackward::Deactivate() {
    // Set even when the retreat was cut short, so the flag means that the move is over rather than
    // that a certain spot was reached.
    LiveState::Set(Owner, K::E_AT_TARGET_POS, true);
}
