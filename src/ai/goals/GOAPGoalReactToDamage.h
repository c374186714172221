#pragma once
// React to a hit, a knockdown or death. The only critical goal: it pre-empts any other.

#include "ai/GOAPGoal.h"

class GOAPGoalReactToDamage : public GOAPGoal {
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
