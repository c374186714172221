#pragma once
// Now and then put the weapon away when nothing is going on.

#include "ai/GOAPGoal.h"

class GOAPGoalCalm : public GOAPGoal {
public:
    using GOAPGoal::GOAPGoal;

    void SetWSSatisfactionForPlanning(WorldState& state) override;
    bool IsWSSatisfiedForPlanning(WorldState& state) override;
    float GetMaxRelevancy() override;
    void CalculateGoalRelevancy() override;
    void SetDisableTime() override;
    bool IsSatisfied() override;
    void InitGoal() override;
    bool ReplanRequired() override { return false; }
};
