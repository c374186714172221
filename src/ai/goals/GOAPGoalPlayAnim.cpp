/*
 * Lets the E_PLAY_ANIM property drive a goal: true in the live state gives the full score, and
 * planning aims to make it false.
 */
#include "ai/goals/GOAPGoalPlayAnim.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalPlayAnim::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_PLAY_ANIM, false);
}

bool GOAPGoalPlayAnim::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsFalse(state, K::E_PLAY_ANIM);
}

float GOAPGoalPlayAnim::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_PlayAnimRelevancy;
}

void GOAPGoalPlayAnim::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_PlayAnimDelay;
}

// The live property is not consulted here; the goal is done when its plan has finished.
bool GOAPGoalPlayAnim::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalPlayAnim::InitGoal() {}

void GOAPGoalPlayAnim::CalculateGoalRelevancy() {
    GoalRelevancy = LiveState::IsTrue(Owner, K::E_PLAY_ANIM) ? GetMaxRelevancy() : 0;
}
