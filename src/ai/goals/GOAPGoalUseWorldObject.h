/*
 * Declares a goal whose planning methods work on a given WorldState, while its relevancy and
 * finish test work from the goal itself.
 */
#pragma once
// Finish using a world object that was started.

#include "ai/GOAPGoal.h"

class GOAPGoalUseWorldObject : public GOAPGoal {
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
