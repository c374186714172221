/*
 * Starts a run at a target 6 or more units away, aims to end inside combat range, and becomes
 * invalid when the target is nearer than 2.
 */
#include "ai/actions/GOAPActionCombatRunForward.h"

#include "ai/goals/LiveState.h"
#include "engine/scene/Random.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionCombatRunForward::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldEffects.SetWSProperty(K::E_IN_COMBAT_RANGE, true);
    WorldEffects.SetWSProperty(K::E_AT_TARGET_POS, true);
    SetPlanning(*this, 2, 0, true);
}

bool GOAPActionCombatRunForward::ValidateContextPreconditions(Agent* /*ai*/) {
    return Owner->BlackBoard.DistanceToTarget >= 6;
}

void GOAPActionCombatRunForward::Activate() {
    const BlackBoard& bb = Owner->BlackBoard;
    LiveState::Set(Owner, K::E_AT_TARGET_POS, false);
    AgentActioCombatMove* move = Create(T::E_COMBAT_MOVE);
    move->Target = bb.DesiredTarget;
    move->MoveType = E_MoveType::Forward;
    move->MotionType = E_MotionType::Run;
    // Aims for 80 percent of the combat range, a little inside its edge: from 10 units with a
    // range of 5 the run is 10 - 4 = 6 long. Unlike the walking approach, the length has no random
    // part.
    move->DistanceToMove = bb.DistanceToTarget - bb.CombatRange * 0.8f;
    move->MinDistanceToTarget = 3;
    Post(move);
}

bool GOAPActionCombatRunForward::ValidateAction() {
    const BlackBoard& bb = Owner->BlackBoard;
    return !CommandFailed() && !(bb.DesiredTarget && bb.DistanceToTarget < 2);
}

void GOAPActionCombatRunForward::Deactivate() {
    LiveState::Set(Owner, K::E_AT_TARGET_POS, true);
}
