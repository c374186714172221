/*
 * Turns the owner until E_LOOKING_AT_TARGET is true. The score comes from the angle to the desired
 * target, or else from a remembered event that is looked up with the query built in InitGoal.
 * Activation clears the property and IsPlanValid watches for it to come back.
 */
#include "ai/goals/GOAPGoalLookAtTarget.h"

#include "ai/GOAPPlan.h"
#include "ai/Memory.h"
#include "ai/goals/LiveState.h"

#include <algorithm>

using K = E_PropKey;

void GOAPGoalLookAtTarget::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
}

bool GOAPGoalLookAtTarget::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsTrue(state, K::E_LOOKING_AT_TARGET);
}

float GOAPGoalLookAtTarget::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_LookAtTargetRelevancy;
}

void GOAPGoalLookAtTarget::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_LookAtTargetDelay;
}

bool GOAPGoalLookAtTarget::IsSatisfied() {
    return IsPlanFinished();
}

// The query is built once and owned by the goal; until then the memory branch of the scoring is
// skipped.
void GOAPGoalLookAtTarget::InitGoal() {
    Query = std::make_unique<Fact>(Fact::E_FactType::E_EVENT);
    Query->SetEventType(E_EventTypes::EnemyLost);
}

// With a target in sight: the wider the angle to it, the more relevant. Without one: whoever
// was lost from sight a moment ago.
void GOAPGoalLookAtTarget::CalculateGoalRelevancy() {
    GoalRelevancy = 0;
    if (LiveState::IsTrue(Owner, K::E_LOOKING_AT_TARGET)) return;
    const BlackBoard& bb = Owner->BlackBoard;
    if (bb.DesiredTarget && LiveState::IsTrue(Owner, K::E_AT_TARGET_POS)) {
        const engine::Vec3 toTarget = bb.DesiredTarget->Position() - Owner->Position();
        const float angle = engine::math::Angle(Owner->Forward(), toTarget);
        // An angle of 60 gives 0.6, or the maximum if that is lower.
        GoalRelevancy = std::min(GetMaxRelevancy(), angle * 0.01f);
        // Memory is therefore asked only when there is no target or the owner is not at its target
        // position.
        return;
    }
    if (!Query || !Owner->Memory) return;
    const Fact* fact = Owner->Memory->GetFact(*Query);
    if (fact && fact->Belief > 0.2f) GoalRelevancy = GetMaxRelevancy();
}

bool GOAPGoalLookAtTarget::Activate(std::unique_ptr<GOAPPlan> plan) {
    // A true value left from before would make IsPlanValid reject the new plan at once.
    LiveState::Set(Owner, K::E_LOOKING_AT_TARGET, false);
    return GOAPGoal::Activate(std::move(plan));
}

bool GOAPGoalLookAtTarget::IsPlanValid() {
    if (LiveState::IsTrue(Owner, K::E_LOOKING_AT_TARGET)) return false;
    return GOAPGoal::IsPlanValid();
}
