/*
 * Posts a strafe of random length, 2 to 4 units, without touching the owner's live state itself.
 */
#include "ai/actions/GOAPActionCombatMoveToRight.h"

#include "ai/goals/LiveState.h"
#include "engine/scene/Random.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionCombatMoveToRight::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldEffects.SetWSProperty(K::MoveToRight, true);
    SetPlanning(*this, 2, 0, true);
}

void GOAPActionCombatMoveToRight::Activate() {
    const BlackBoard& bb = Owner->BlackBoard;
    AgentActioCombatMove* move = Create(T::E_COMBAT_MOVE);
    move->Target = bb.DesiredTarget;
    move->MoveType = E_MoveType::StrafeRight;
    move->DistanceToMove = engine::Random::Range(2.0f, 4.0f);
    // The limit scales with the distance at the start: from 5 units away it is 3.5, from 10 it is
    // 7.
    move->MinDistanceToTarget = bb.DistanceToTarget * 0.7f;
    Post(move);
}
