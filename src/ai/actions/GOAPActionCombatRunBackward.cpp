/*
 * Starts a backward run when the target is within 3 units and becomes invalid beyond 8, with
 * E_AT_TARGET_POS false while it is active.
 */
#include "ai/actions/GOAPActionCombatRunBackward.h"

#include "ai/goals/LiveState.h"
#include "engine/scene/Random.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionCombatRunBackward::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldEffects.SetWSProperty(K::E_IN_COMBAT_RANGE, false);
    WorldEffects.SetWSProperty(K::E_AT_TARGET_POS, true);
    SetPlanning(*this, 2, 0, true);
}

bool GOAPActionCombatRunBackward::ValidateContextPreconditions(Agent* /*ai*/) {
    return Owner->BlackBoard.DistanceToTarget <= 3;
}

void GOAPActionCombatRunBackward::Activate() {
    const BlackBoard& bb = Owner->BlackBoard;
    LiveState::Set(Owner, K::E_AT_TARGET_POS, false);
    AgentActioCombatMove* move = Create(T::E_COMBAT_MOVE);
    move->Target = bb.DesiredTarget;
    move->MoveType = E_MoveType::Backward;
    move->MotionType = E_MotionType::Run;
    // Integer bounds draw a whole number, which is then cast to float; the walking retreat draws
    // from a float range instead.
    move->DistanceToMove = static_cast<float>(engine::Random::Range(4, 6));
    move->MinDistanceToTarget = 0;
    Post(move);
}

bool GOAPActionCombatRunBackward::ValidateAction() {
    const BlackBoard& bb = Owner->BlackBoard;
    // Distance counts only while there is a target; exactly 8 is still valid.
    return !CommandFailed() && !(bb.DesiredTarget && bb.DistanceToTarget > 8);
}

void GOAPActionCombatRunBackward::Deactivate() {
    LiveState::Set(Owner, K::E_AT_TARGET_POS, true);
}
