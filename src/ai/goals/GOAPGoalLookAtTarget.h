#pragma once
// Turn to face the target, or whoever was just lost from sight.

#include "ai/GOAPGoal.h"
#include "ai/Memory.h"

class GOAPGoalLookAtTarget : public GOAPGoal {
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
    bool IsPlanValid() override;
    bool ReplanRequired() override { return false; }

    /// The memory query: an enemy-lost event.
    std::unique_ptr<Fact> Query;
};
