/*
 * Makes putting the weapon away a goal: planning aims for E_WEAPON_IN_HANDS to be false, and the
 * owner's live state is tested for the same thing. The score is either zero or the blackboard's
 * maximum.
 */
#include "ai/goals/GOAPGoalCalm.h"

#include "ai/goals/LiveState.h"
#include "engine/scene/Random.h"

using K = E_PropKey;

void GOAPGoalCalm::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_WEAPON_IN_HANDS, false);
}

bool GOAPGoalCalm::IsWSSatisfiedForPlanning(WorldState& state) {
    return !LiveState::IsTrue(state, K::E_WEAPON_IN_HANDS);
}

float GOAPGoalCalm::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_CalmRelevancy;
}

void GOAPGoalCalm::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_CalmDelay;
}

bool GOAPGoalCalm::IsSatisfied() {
    return !LiveState::IsTrue(Owner, K::E_WEAPON_IN_HANDS);
}

void GOAPGoalCalm::InitGoal() {}

// A 5 % chance, drawn at most once per rest: every calculation also rests the goal.
void GOAPGoalCalm::CalculateGoalRelevancy() {
    GoalRelevancy = 0;
    // The order matters: the random number is drawn only for an unalerted owner that holds a
    // weapon and has idled for more than 1.5.
    if (LiveState::IsTrue(Owner, K::E_WEAPON_IN_HANDS) && LiveState::IsFalse(Owner, K::E_ALERTED) &&
        Owner->BlackBoard.IdleTimer > 1.5f && engine::Random::Range(0, 100) <= 4)
        GoalRelevancy = GetMaxRelevancy();
    SetDisableTime();
}
