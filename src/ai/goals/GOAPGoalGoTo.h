#pragma once
// Walk to the position the hero was sent to.

#include "ai/GOAPGoal.h"

class GOAPGoalGoTo : public GOAPGoal {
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
