/*
 * Takes the owner to its target position: E_AT_TARGET_POS is both the planned result and the live
 * test of satisfaction, so arriving is what counts, not the end of the plan.
 */
#include "ai/goals/GOAPGoalGoTo.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalGoTo::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_AT_TARGET_POS, true);
}

bool GOAPGoalGoTo::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::E_AT_TARGET_POS);
}

float GOAPGoalGoTo::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_GoToRelevancy;
}

void GOAPGoalGoTo::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_GoToDelay;
}

bool GOAPGoalGoTo::IsSatisfied() {
    return LiveState::IsTrue(Owner, K::E_AT_TARGET_POS);
}

void GOAPGoalGoTo::InitGoal() {}

void GOAPGoalGoTo::CalculateGoalRelevancy() {
    // An owner in any kind of motion scores zero, even when it is still short of the position.
    const bool still = Owner->BlackBoard.MotionType == E_MotionType::None;
    GoalRelevancy = still && LiveState::IsFalse(Owner, K::E_AT_TARGET_POS) ? GetMaxRelevancy() : 0;
}
