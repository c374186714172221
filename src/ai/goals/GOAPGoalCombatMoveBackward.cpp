/*
 * Scores and describes a retreat from the desired target. Planning and the live satisfaction test
 * both ask for two things at once: out of combat range and at the target position. Relevancy
 * passes a row of early exits that leave it at zero, then is scaled, adjusted and capped.
 */
#include "ai/goals/GOAPGoalCombatMoveBackward.h"

#include "ai/goals/LiveState.h"

#include <algorithm>

using K = E_PropKey;

void GOAPGoalCombatMoveBackward::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_IN_COMBAT_RANGE, false);
    state.SetWSProperty(K::E_AT_TARGET_POS, true);
}

bool GOAPGoalCombatMoveBackward::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsFalse(state, K::E_IN_COMBAT_RANGE) &&
           LiveState::IsTrue(state, K::E_AT_TARGET_POS);
}

float GOAPGoalCombatMoveBackward::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_CombatMoveBackwardRelevancy;
}

void GOAPGoalCombatMoveBackward::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_CombatMoveBackwardDelay;
}

bool GOAPGoalCombatMoveBackward::IsSatisfied() {
    return LiveState::IsFalse(Owner, K::E_IN_COMBAT_RANGE) &&
           LiveState::IsTrue(Owner, K::E_AT_TARGET_POS);
}

void GOAPGoalCombatMoveBackward::InitGoal() {}

// Fear drives it; being very close adds to it, a short way back or an unsafe stance halve it.
void GOAPGoalCombatMoveBackward::CalculateGoalRelevancy() {
    GoalRelevancy = 0;
    const BlackBoard& bb = Owner->BlackBoard;
    if (!bb.DesiredTarget) return;
    // With FearMax at 100, a Fear below 25 ends here.
    if (bb.Fear < bb.FearMax * 0.25f) return;
    if (LiveState::CompanionLinedUp(Owner, E_Direction::Backward)) return;
    if (!LiveState::IsTrue(Owner, K::E_ALERTED) || !LiveState::IsTrue(Owner, K::E_IN_COMBAT_RANGE))
        return;
    const engine::Vec3 pos = Owner->Position();
    const engine::Vec3 forward = Owner->Forward();
    if (!isGroundThere(pos - forward * 2.0f)) return;

    const float max = GetMaxRelevancy();
    // With a maximum of 0.6 and Fear 50 this starts at 0.3; a target at distance 1.5 makes it 0.5,
    // and missing ground four units back halves it to 0.25.
    float relevancy = max * bb.Fear * 0.01f;
    if (bb.DistanceToTarget < 2) relevancy += 0.2f;
    if (!isGroundThere(pos - forward * 4.0f)) relevancy *= 0.5f;
    if (!LiveState::IsTrue(Owner, K::E_AHEAD_OF_ENEMY)) relevancy *= 0.5f;
    // The cap comes after the halving, so the closeness bonus may lift the value above the maximum
    // in between.
    GoalRelevancy = std::min(relevancy, max);
}
