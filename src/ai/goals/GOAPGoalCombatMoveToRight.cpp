/*
 * Plans a sidestep to the right through the MoveToRight property, with its own relevancy and delay
 * on the blackboard. Only an alerted owner that has a target and is looking at it can score, and
 * then it gets the full maximum. The end of the plan satisfies the goal.
 */
#include "ai/goals/GOAPGoalCombatMoveToRight.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalCombatMoveToRight::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::MoveToRight, true);
}

bool GOAPGoalCombatMoveToRight::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::MoveToRight);
}

float GOAPGoalCombatMoveToRight::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_CombatMoveRightRelevancy;
}

void GOAPGoalCombatMoveToRight::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_CombatMoveRightDelay;
}

bool GOAPGoalCombatMoveToRight::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalCombatMoveToRight::InitGoal() {}

// Only worth it when a companion blocks the side axis and there is ground to step on.
void GOAPGoalCombatMoveToRight::CalculateGoalRelevancy() {
    GoalRelevancy = 0;
    const BlackBoard& bb = Owner->BlackBoard;
    if (!bb.DesiredTarget) return;
    if (!LiveState::IsTrue(Owner, K::E_ALERTED) ||
        !LiveState::IsTrue(Owner, K::E_LOOKING_AT_TARGET))
        return;
    // The companion is looked for on the left, so the step leads away from that side.
    if (!LiveState::CompanionLinedUp(Owner, E_Direction::Left)) return;
    if (!isGroundThere(Owner->Position() + Owner->Right() * 2.0f)) return;
    GoalRelevancy = GetMaxRelevancy();
}
