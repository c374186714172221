/*
 * Scores this goal from the agent's live E_USE_WORLD_OBJECT fact and plans towards a state where
 * that fact is false.
 */
#include "ai/goals/GOAPGoalUseWorldObject.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalUseWorldObject::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_USE_WORLD_OBJECT, false);
}

bool GOAPGoalUseWorldObject::IsWSSatisfiedForPlanning(WorldState& state) {
    return !LiveState::IsTrue(state, K::E_USE_WORLD_OBJECT);
}

float GOAPGoalUseWorldObject::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_UseWorlObjectRelevancy;
}

void GOAPGoalUseWorldObject::SetDisableTime() {
    // Counted from the current level time, so a repeated call restarts the wait: at 10 with a
    // delay of 2 the result is 12.
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_UseWorlObjectDelay;
}

bool GOAPGoalUseWorldObject::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalUseWorldObject::InitGoal() {}

void GOAPGoalUseWorldObject::CalculateGoalRelevancy() {
    GoalRelevancy = LiveState::IsTrue(Owner, K::E_USE_WORLD_OBJECT) ? GetMaxRelevancy() : 0;
}
