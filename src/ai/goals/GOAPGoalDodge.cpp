/*
 * Plans for the E_IN_DODGE property and scores the full maximum whenever the owner is not dodging
 * and this goal is not the one running. The end of the plan satisfies it.
 */
#include "ai/goals/GOAPGoalDodge.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalDodge::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_IN_DODGE, true);
}

bool GOAPGoalDodge::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::E_IN_DODGE);
}

float GOAPGoalDodge::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_DodgeRelevancy;
}

void GOAPGoalDodge::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_DodgeDelay;
}

bool GOAPGoalDodge::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalDodge::InitGoal() {}

void GOAPGoalDodge::CalculateGoalRelevancy() {
    // While this goal is current it scores zero, even before E_IN_DODGE turns true.
    const bool current = Owner->CurrentGOAPGoal() == this;
    GoalRelevancy = !current && LiveState::IsFalse(Owner, K::E_IN_DODGE) ? GetMaxRelevancy() : 0;
}
