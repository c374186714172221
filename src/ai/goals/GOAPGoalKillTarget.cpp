/*
 * Scores an attack from rage or berserk and holds it back while a recent attack is still fresh.
 * E_ATTACK_TARGET must be true for the goal to score, and planning aims to make it false.
 * Activation stamps LastAttackTime on the mission blackboard, which the scoring here reads back.
 */
#include "ai/goals/GOAPGoalKillTarget.h"

#include "ai/GOAPPlan.h"
#include "ai/goals/LiveState.h"
#include "world/Game.h"
#include "world/MissionBlackBoard.h"

#include <algorithm>

using K = E_PropKey;

void GOAPGoalKillTarget::SetWSSatisfactionForPlanning(WorldState& state) {
    state.SetWSProperty(K::E_ATTACK_TARGET, false);
}

bool GOAPGoalKillTarget::IsWSSatisfiedForPlanning(WorldState& state) {
    return LiveState::IsFalse(state, K::E_ATTACK_TARGET);
}

float GOAPGoalKillTarget::GetMaxRelevancy() {
    return Owner->BlackBoard.GOAP_KillTargetRelevancy;
}

void GOAPGoalKillTarget::SetDisableTime() {
    NextEvaluationTime = LiveState::Now() + Owner->BlackBoard.GOAP_KillTargetDelay;
}

bool GOAPGoalKillTarget::IsSatisfied() {
    return IsPlanFinished();
}

void GOAPGoalKillTarget::InitGoal() {}

// Enemies take turns: after anyone's attack began, everyone waits. Then rage decides.
void GOAPGoalKillTarget::CalculateGoalRelevancy() {
    GoalRelevancy = 0;
    const BlackBoard& bb = Owner->BlackBoard;
    // A DontAttackTimer of 2 becomes a wait of 3 on Easy. Without a mission blackboard there is no
    // wait.
    float wait = bb.DontAttackTimer;
    if (Game::Instance && Game::Instance->GameDifficulty == E_GameDifficulty::Easy) wait *= 1.5f;
    if (MissionBlackBoard::Instance &&
        LiveState::Now() - MissionBlackBoard::Instance->LastAttackTime < wait)
        return;

    // The larger share wins: Rage 30 of 100 and Berserk 40 of 50 give 0.8, which a maximum of 0.7
    // turns into 0.56. A maximum of zero counts as no rage and avoids dividing by zero.
    float rage = bb.RageMax > 0 ? bb.Rage / bb.RageMax : 0;
    if (bb.BerserkMax > 0) rage = std::max(rage, bb.Berserk / bb.BerserkMax);
    if (rage < 0.25f) return;
    if (!LiveState::IsTrue(Owner, K::E_IN_COMBAT_RANGE)) return;
    // Weapons with a range of 3 or more skip the companion test.
    if (bb.WeaponRange < 3 && LiveState::CompanionLinedUp(Owner, E_Direction::Forward)) return;
    if (!LiveState::IsTrue(Owner, K::E_ATTACK_TARGET)) return;
    GoalRelevancy = rage * GetMaxRelevancy();
}

bool GOAPGoalKillTarget::Activate(std::unique_ptr<GOAPPlan> plan) {
    GoalRelevancy = GetMaxRelevancy();
    Owner->SoundPlayPrepareAttack();
    if (MissionBlackBoard::Instance) MissionBlackBoard::Instance->LastAttackTime = LiveState::Now();
    return GOAPGoal::Activate(std::move(plan));
}
