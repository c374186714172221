#pragma once
// Raise the guard against a target that is about to strike.

#include "ai/GOAPGoal.h"

class GOAPGoalDoBlock : public GOAPGoal {
public:
    using GOAPGoal::GOAPGoal;

    void SetWSSatisfactionForPlanning(WorldState& state) override;
    bool IsWSSatisfiedForPlanning(WorldState& state) override;
    float GetMaxRelevancy() override;
    void CalculateGoalRelevancy() override;
    void SetDisableTime() override;
    bool IsSatisfied() override;
    void InitGoal() override;
    bool Activate(std::unique_ptr<GOAPPlan> plan) override;

    float WorldStateTime = 0;  ///< Never used.
};
