/*
 * Turns a dodge order into a goal that plans for E_IN_DODGE. It scores only while the order stands
 * and the goal is not already running, and Deactivate takes the order away.
 */
#include "ai/goals/GOAPGoalOrderDodge.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalOrderDodge::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_IN_DODGE, true);
}

bool GOAPGoalOrderDodge::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::E_IN_DODGE);
}

float GOAPGoalOrderDodge::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_DodgeRelevancy;
}

void GOAPGoalOrderDodge::SetDisableTime() {
    // The rest is a fixed 0.5, not the blackboard's dodge delay.
    NextEvaluationTime = LiveState::Now() + 0.5f;
}

bool GOAPGoalOrderDodge::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalOrderDodge::InitGoal() {}

// A fixed relevancy: the tuning value only decides whether the goal is considered at all.
void GOAPGoalOrderDodge::CalculateGoalRelevancy() {
    const bool current = Owner->CurrentGOAPGoal() == this;
    GoalRelevancy =
        !current && LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_DODGE) ? 0.9f : 0;
}

void GOAPGoalOrderDodge::Deactivate() {
    // Without this reset the same order would score again after the goal ends. An order of another
    // kind is left alone.
    if (LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_DODGE))
        LiveState::Set(Owner, K::E_ORDER, AgentOrder::E_OrderType::E_NONE);
    GOAPGoal::Deactivate();
}
