/*
 * Turns a use order into a goal that plans for E_USE_WORLD_OBJECT to be false. The order alone
 * decides the score, and the end of the plan satisfies the goal.
 */
#include "ai/goals/GOAPGoalOrderUseWorldObject.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalOrderUseWorldObject::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_USE_WORLD_OBJECT, false);
}

bool GOAPGoalOrderUseWorldObject::IsWSSatisfiedForPlanning(WorldState& state) {
    return !LiveState::IsTrue(state, K::E_USE_WORLD_OBJECT);
}

float GOAPGoalOrderUseWorldObject::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_UseWorlObjectRelevancy;
}

void GOAPGoalOrderUseWorldObject::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_UseWorlObjectDelay;
}

bool GOAPGoalOrderUseWorldObject::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalOrderUseWorldObject::InitGoal() {}

void GOAPGoalOrderUseWorldObject::CalculateGoalRelevancy() {
    GoalRelevancy =
        LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_USE) ? GetMaxRelevancy() : 0;
}

void GOAPGoalOrderUseWorldObject::Deactivate() {
    // The base class goes first, so the order still stands while it deactivates. Afterwards the
    // order is reset only if it is still a use order.
    GOAPGoal::Deactivate();
    if (LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_USE))
        LiveState::Set(Owner, K::E_ORDER, AgentOrder::E_OrderType::E_NONE);
}
