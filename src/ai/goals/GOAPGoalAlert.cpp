/*
 * Scores as relevant only while the agent is alerted and its weapon is out of its hands, so the
 * next calculation after the weapon is drawn gives zero. The same property is what the planner
 * aims for and what satisfies the goal.
 */
#include "ai/goals/GOAPGoalAlert.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalAlert::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
}

bool GOAPGoalAlert::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::E_WEAPON_IN_HANDS);
}

float GOAPGoalAlert::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_AlertRelevancy;
}

void GOAPGoalAlert::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_AlertDelay;
}

bool GOAPGoalAlert::IsSatisfied() {
    return LiveState::IsTrue(Owner, K::E_WEAPON_IN_HANDS);
}

void GOAPGoalAlert::InitGoal() {}

void GOAPGoalAlert::CalculateGoalRelevancy() {
    const bool sheathed = LiveState::IsFalse(Owner, K::E_WEAPON_IN_HANDS);
    GoalRelevancy = sheathed && LiveState::IsTrue(Owner, K::E_ALERTED) ? GetMaxRelevancy() : 0;
}
