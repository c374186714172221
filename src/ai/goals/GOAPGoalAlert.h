/*
 * Declares a goal whose planning target, satisfaction test and relevancy all turn on whether the
 * weapon is in the agent's hands.
 */
#pragma once
// Draw the weapon once alerted.

#include "ai/GOAPGoal.h"

class GOAPGoalAlert : public GOAPGoal {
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
