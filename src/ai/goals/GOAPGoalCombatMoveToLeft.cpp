/*
 * Plans a sidestep to the left by asking for the MoveToLeft property. The score is all or nothing:
 * each failed test leaves it at zero, and passing them all gives the blackboard's maximum. The
 * goal is satisfied once its plan has finished.
 */
#include "ai/goals/GOAPGoalCombatMoveToLeft.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalCombatMoveToLeft::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::MoveToLeft, true);
}

bool GOAPGoalCombatMoveToLeft::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::MoveToLeft);
}

float GOAPGoalCombatMoveToLeft::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_CombatMoveLeftRelevancy;
}

void GOAPGoalCombatMoveToLeft::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_CombatMoveLeftDelay;
}

bool GOAPGoalCombatMoveToLeft::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalCombatMoveToLeft::InitGoal() {}

// Only worth it when a companion blocks the side axis and there is ground to step on.
void GOAPGoalCombatMoveToLeft::CalculateGoalRelevancy() {
    GoalRelevancy = 0;
    const BlackBoard& bb = Owner->BlackBoard;
    if (!bb.DesiredTarget) return;
    if (!LiveState::IsTrue(Owner, K::E_ALERTED) ||
        !LiveState::IsTrue(Owner, K::E_LOOKING_AT_TARGET))
        return;
    // The companion is looked for on the right, the side opposite to the step.
    if (!LiveState::CompanionLinedUp(Owner, E_Direction::Right)) return;
    // Subtracting Right() twice gives the point two units to the left.
    if (!isGroundThere(Owner->Position() - Owner->Right() * 2.0f)) return;
    GoalRelevancy = GetMaxRelevancy();
}
