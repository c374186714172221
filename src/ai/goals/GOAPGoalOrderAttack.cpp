/*
 * Turns an attack order into a goal that plans for E_ATTACK_TARGET to be true. The order property
 * drives scoring and replanning, and Deactivate clears it. Relevancy and delay are the same
 * blackboard values that the kill-target goal uses.
 */
#include "ai/goals/GOAPGoalOrderAttack.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalOrderAttack::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_ATTACK_TARGET, true);
}

bool GOAPGoalOrderAttack::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::E_ATTACK_TARGET);
}

float GOAPGoalOrderAttack::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_KillTargetRelevancy;
}

void GOAPGoalOrderAttack::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_KillTargetDelay;
}

bool GOAPGoalOrderAttack::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalOrderAttack::InitGoal() {}

void GOAPGoalOrderAttack::CalculateGoalRelevancy() {
    GoalRelevancy =
        LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_ATTACK) ? GetMaxRelevancy() : 0;
}

// An attack order queued while the last attack ran is planned at once.
bool GOAPGoalOrderAttack::ReplanRequired() {
    return IsPlanFinished() && LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_ATTACK);
}

void GOAPGoalOrderAttack::Deactivate() {
    // Only an attack order is cleared; if another kind has replaced it in the meantime, that one
    // stays and can still be carried out.
    if (LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_ATTACK))
        LiveState::Set(Owner, K::E_ORDER, AgentOrder::E_OrderType::E_NONE);
    GOAPGoal::Deactivate();
}
