#pragma once
// Something an agent wants to hold true. The goal manager picks the most relevant enabled goal,
// has a plan built that makes the goal's target hold, and runs it. Each kind says how relevant
// it is, what it wants (SetWSSatisfactionForPlanning) and when it is done.

#include "ai/PlannerEnums.h"

#include "engine/math/Math.h"

#include <memory>
#include <span>
#include <string>

class Agent;
class GOAPPlan;
class WorldState;

class GOAPGoal {
public:
    GOAPGoal(E_GOAPGoals type, Agent* owner);
    virtual ~GOAPGoal();
    GOAPGoal(const GOAPGoal&) = delete;
    GOAPGoal& operator=(const GOAPGoal&) = delete;

    virtual std::string ToString() const;
    /// Writes the goal's target into a search state.
    virtual void SetWSSatisfactionForPlanning(WorldState& state) = 0;
    virtual bool IsWSSatisfiedForPlanning(WorldState& state) = 0;
    virtual float GetMaxRelevancy() = 0;
    virtual void CalculateGoalRelevancy() = 0;
    /// Rests the goal for 0.1 to 0.2 s of level time.
    virtual void SetDisableTime();
    virtual bool ReplanRequired() { return false; }
    virtual bool IsSatisfied() = 0;
    virtual bool IsDisabled();
    /// Sets the kind's flags (Critical and the like).
    virtual void InitGoal() = 0;
    /// Takes over the plan and activates it; answers whether its first step could start.
    virtual bool Activate(std::unique_ptr<GOAPPlan> plan);
    /// Drops the plan before a new one is built; the relevancy stays.
    virtual void ReplanReset();
    /// Back to idle with relevancy 0 and no rest time.
    virtual void Reset();
    /// Drops the plan, clears the relevancy and rests the goal.
    virtual void Deactivate();
    virtual bool IsPlanValid();
    virtual void HandlePlanBuildFailure() { GoalRelevancy = 0; }

    /// Steps the plan; false when there is no plan or its next step cannot start.
    bool UpdateGoal();
    void ClearGoalRelevancy() { GoalRelevancy = 0; }
    bool IsPlanInterruptible() const;
    bool IsPlanFinished() const;
    /// Ground (layer 10) within 5 m below a point 1 m above `position`.
    bool isGroundThere(const engine::Vec3& position) const;

    Agent* Owner;
    float GoalRelevancy = 0;
    E_GOAPGoals GoalType;
    bool Active = false;
    bool Critical = false;
    std::unique_ptr<GOAPPlan> Plan;
    /// Level time before which the goal is disabled.
    float NextEvaluationTime = 0;
    /// Counts activations over all goals.
    static inline int id = 0;
    int UID = 0;
};

/// Makes the goal class of a kind. The catalogue of kinds fills the table.
class GOAPGoalFactory {
public:
    using Maker = std::unique_ptr<GOAPGoal> (*)(E_GOAPGoals type, Agent* owner);
    struct Row {
        E_GOAPGoals Kind;
        Maker Make;
    };

    /// The goal of the kind with InitGoal done; null for a kind without a class.
    static std::unique_ptr<GOAPGoal> Create(E_GOAPGoals type, Agent* owner);
    /// Puts (or replaces) the class of one kind.
    static void Register(E_GOAPGoals type, Maker make);
    static void Unregister(E_GOAPGoals type);
};

/// The rows of the game's goal catalogue (ai/goals/).
std::span<const GOAPGoalFactory::Row> GOAPGoalCatalogue();

/// Maker for a catalogue row: `{E_GOAPGoals::E_DODGE, MakeGOAPGoal<GOAPGoalDodge>}`.
template <class T>
std::unique_ptr<GOAPGoal> MakeGOAPGoal(E_GOAPGoals type, Agent* owner) {
    return std::make_unique<T>(type, owner);
}
