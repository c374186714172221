#pragma once
// Get into a dodge. No fighter has this goal.

#include "ai/GOAPGoal.h"

class GOAPGoalDodge : public GOAPGoal {
public:
    using GOAPGoal::GOAPGoal;

    void SetWSSatisfactionForPlanning(WorldState& state) override;
    bool IsWSSatisfiedForPlanning(WorldState& state) override;
    float GetMaxRelevancy() override;
    void CalculateGoalRelevancy() override;
    void SetDisableTime() override;
    bool IsSatisfied() override;
    void InitGoal() override;

    float WorldStateTime = 0;  ///< Never used.
};
