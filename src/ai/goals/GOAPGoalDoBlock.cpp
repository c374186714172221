/*
 * Plans for the E_IN_BLOCK property and scores by the blackboard's Dodge value, provided the owner
 * is not blocking yet. Activation names the attacker, raises the score to the maximum and then
 * hands the plan to the base class.
 */
#include "ai/goals/GOAPGoalDoBlock.h"

#include "ai/GOAPPlan.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;

void GOAPGoalDoBlock::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_IN_BLOCK, true);
}

bool GOAPGoalDoBlock::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::E_IN_BLOCK);
}

float GOAPGoalDoBlock::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_BlockRelevancy;
}

void GOAPGoalDoBlock::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_BlockDelay;
}

bool GOAPGoalDoBlock::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalDoBlock::InitGoal() {}

// Block a target that stands close in front, as eagerly as the dodge urge says.
void GOAPGoalDoBlock::CalculateGoalRelevancy() {
    GoalRelevancy = 0;
    const BlackBoard& bb = Owner->BlackBoard;
    if (!bb.DesiredTarget) return;
    // With DodgeMax at 100, a Dodge below 25 rules the block out, as does a target farther than
    // 3.5.
    if (bb.Dodge < bb.DodgeMax * 0.25f || bb.DistanceToTarget > 3.5f) return;
    if (!LiveState::IsFalse(Owner, K::E_IN_BLOCK)) return;
    for (K key : {K::E_LOOKING_AT_TARGET, K::E_IN_COMBAT_RANGE, K::E_AHEAD_OF_ENEMY})
        if (!LiveState::IsTrue(Owner, key)) return;
    // A Dodge of 60 with a maximum of 0.8 gives 0.48.
    GoalRelevancy = GetMaxRelevancy() * bb.Dodge * 0.01f;
}

bool GOAPGoalDoBlock::Activate(std::unique_ptr<GOAPPlan> plan) {
    // Set before the base class activates the plan, so the attacker is already known by then.
    Owner->BlackBoard.DesiredAttacker = Owner->BlackBoard.DesiredTarget;
    GoalRelevancy = GetMaxRelevancy();
    return GOAPGoal::Activate(std::move(plan));
}
