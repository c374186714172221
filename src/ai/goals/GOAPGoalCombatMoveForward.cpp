/*
 * Brings the owner closer to its desired target: planning asks for combat range and the target
 * position together. The score grows with the distance beyond CombatRange, and the goal counts as
 * satisfied when its plan has finished, not when the world state matches.
 */
#include "ai/goals/GOAPGoalCombatMoveForward.h"

#include "ai/goals/LiveState.h"

#include <algorithm>

using K = E_PropKey;

void GOAPGoalCombatMoveForward::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_IN_COMBAT_RANGE, true);
    state.SetWSProperty(K::E_AT_TARGET_POS, true);
}

bool GOAPGoalCombatMoveForward::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::E_IN_COMBAT_RANGE) &&
           LiveState::IsTrue(state, K::E_AT_TARGET_POS);
}

float GOAPGoalCombatMoveForward::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_CombatMoveForwardRelevancy;
}

void GOAPGoalCombatMoveForward::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_CombatMoveForwardDelay;
}

bool GOAPGoalCombatMoveForward::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalCombatMoveForward::InitGoal() {}

// The farther out of combat range, the more relevant.
void GOAPGoalCombatMoveForward::CalculateGoalRelevancy() {
    GoalRelevancy = 0;
    const BlackBoard& bb = Owner->BlackBoard;
    if (!bb.DesiredTarget) return;
    if (LiveState::CompanionLinedUp(Owner, E_Direction::Forward)) return;
    if (!LiveState::IsTrue(Owner, K::E_ALERTED) || LiveState::IsTrue(Owner, K::E_IN_COMBAT_RANGE))
        return;
    if (bb.DistanceToTarget <= bb.CombatRange) return;
    // At distance 7 with a CombatRange of 4 this gives 3 * 0.2 = 0.6, or the maximum if that is
    // lower.
    GoalRelevancy = std::min(GetMaxRelevancy(), (bb.DistanceToTarget - bb.CombatRange) * 0.2f);
}

bool GOAPGoalCombatMoveForward::IsPlanValid() {
    // Closer than two units the approach has nothing left to gain, so the plan becomes invalid
    // whatever the base class would say.
    if (Owner->BlackBoard.DistanceToTarget < 2) return false;
    return GOAPGoal::IsPlanValid();
}
