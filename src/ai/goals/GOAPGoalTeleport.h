/*
 * Declares a goal that overrides the planning test, the relevancy, the re-evaluation delay and the
 * finish test, and inherits its constructors from GOAPGoal.
 */
#pragma once
// Take the teleport the level asked for.

#include "ai/GOAPGoal.h"

class GOAPGoalTeleport : public GOAPGoal {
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
