/*
 * Wants the agent's E_TELEPORT fact cleared: relevancy follows the live fact, while planning sets
 * and tests it on the state passed in.
 */
#include "ai/goals/GOAPGoalTeleport.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalTeleport::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_TELEPORT, false);
}

bool GOAPGoalTeleport::IsWSSatisfiedForPlanning(WorldState& state) {
    // A state without the fact counts as satisfied too, since IsTrue needs a prop that holds true.
    return !LiveState::IsTrue(state, K::E_TELEPORT);
}

float GOAPGoalTeleport::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_TeleportRelevancy;
}

void GOAPGoalTeleport::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_TeleportDelay;
}

bool GOAPGoalTeleport::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalTeleport::InitGoal() {}

void GOAPGoalTeleport::CalculateGoalRelevancy() {
    GoalRelevancy = LiveState::IsTrue(Owner, K::E_TELEPORT) ? GetMaxRelevancy() : 0;
}
