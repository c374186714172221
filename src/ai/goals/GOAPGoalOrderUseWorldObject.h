#pragma once
// The hero's use order: work the lever or trigger at hand.

#include "ai/GOAPGoal.h"

class GOAPGoalOrderUseWorldObject : public GOAPGoal {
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
