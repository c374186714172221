/*
 * Declares a goal that supplies its own planning state, satisfaction test, scoring and rest time,
 * and leaves activation, plan validity and replanning to GOAPGoal.
 */
#pragma once
// Back away from the target out of fear.

#include "ai/GOAPGoal.h"

class GOAPGoalCombatMoveBackward : public GOAPGoal {
public:
    using GOAPGoal::GOAPGoal;

    void SetWSSatisfactionForPlanning(WorldState& state) override;
    bool IsWSSatisfiedForPlanning(WorldState& state) override;
    float GetMaxRelevancy() override;
    void CalculateGoalRelevancy() override;
    void SetDisableTime() override;
    bool IsSatisfied() override;
    void InitGoal() override;
};
