#pragma once
// Attack the target when enraged enough and no companion attacked just before.

#include "ai/GOAPGoal.h"

class GOAPGoalKillTarget : public GOAPGoal {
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
};
