/*
 * Answers the owner's current event with a plan whose result is that the event is back to None.
 * Scoring reads the event type and gives the maximum or zero, and the end of the plan satisfies
 * the goal.
 */
#include "ai/goals/GOAPGoalReactToDamage.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalReactToDamage::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_EVENT, E_EventTypes::None);
}

bool GOAPGoalReactToDamage::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsEvent(state, E_EventTypes::None);
}

float GOAPGoalReactToDamage::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_ReactToDamageRelevancy;
}

// Death always counts; hits and knockdowns only while the fighter reacts to hits.
void GOAPGoalReactToDamage::CalculateGoalRelevancy() {
    const bool hit = LiveState::IsEvent(Owner, E_EventTypes::Hit) ||
                     LiveState::IsEvent(Owner, E_EventTypes::Knockdown);
    // With ReactOnHits off, a Knockdown scores zero while Died still scores the maximum.
    const bool react =
        LiveState::IsEvent(Owner, E_EventTypes::Died) || (hit && Owner->BlackBoard.ReactOnHits);
    GoalRelevancy = react ? GetMaxRelevancy() : 0;
}

// Never rests.
void GOAPGoalReactToDamage::SetDisableTime() {
    NextEvaluationTime = 0;
}

bool GOAPGoalReactToDamage::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalReactToDamage::InitGoal() {
    // Set here, not in the scoring, so the goal is critical whatever its current score.
    Critical = true;
}
