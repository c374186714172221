/*
 * Declares a goal built around one order property: scoring and replanning read it, and
 * deactivation resets it, so those three overrides have to change together.
 */
#pragma once
// The hero's attack order: strike whatever the order aims at.

#include "ai/GOAPGoal.h"

class GOAPGoalOrderAttack : public GOAPGoal {
public:
    using GOAPGoal::GOAPGoal;

    void SetWSSatisfactionForPlanning(WorldState& state) override;
    bool IsWSSatisfiedForPlanning(WorldState& state) override;
    float GetMaxRelevancy() override;
    void CalculateGoalRelevancy() override;
    void SetDisableTime() override;
    bool IsSatisfied() override;
    void InitGoal() override;
    bool ReplanRequired() override;
    void Deactivate() override;
};
