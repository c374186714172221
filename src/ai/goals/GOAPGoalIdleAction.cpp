/*
 * Starts an idle action by planning for E_IDLING to become false. Scoring needs that same property
 * to be true in the live state, while satisfaction depends only on the plan having finished.
 */
#include "ai/goals/GOAPGoalIdleAction.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalIdleAction::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_IDLING, false);
}

bool GOAPGoalIdleAction::IsWSSatisfiedForPlanning(WorldState& state) {
    return !LiveState::IsTrue(state, K::E_IDLING);
}

float GOAPGoalIdleAction::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_IdleActionRelevancy;
}

void GOAPGoalIdleAction::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_IdleActionDelay;
}

bool GOAPGoalIdleAction::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalIdleAction::InitGoal() {}

void GOAPGoalIdleAction::CalculateGoalRelevancy() {
    // All three must hold, and the timer test is strict: an IdleTimer of exactly 5 still scores
    // zero.
    const bool idle = LiveState::IsTrue(Owner, K::E_IDLING) &&
                      LiveState::IsTrue(Owner, K::E_WEAPON_IN_HANDS) &&
                      Owner->BlackBoard.IdleTimer > 5;
    GoalRelevancy = idle ? GetMaxRelevancy() : 0;
}
