/*
 * Declares a goal that also overrides Deactivate, because the order that started it has to be used
 * up when the goal ends.
 */
#pragma once
// The hero's dodge order: roll away.

#include "ai/GOAPGoal.h"

class GOAPGoalOrderDodge : public GOAPGoal {
public:
    using GOAPGoal::GOAPGoal;

    void SetWSSatisfactionForPlanning(WorldState& state) override;
    bool IsWSSatisfiedForPlanning(WorldState& state) override;
    float GetMaxRelevancy() override;
    void CalculateGoalRelevancy() override;
    void SetDisableTime() override;
    bool IsSatisfied() override;
    void InitGoal() override;
    void Deactivate() override;
};
