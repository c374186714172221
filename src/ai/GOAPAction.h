#pragma once
// One step a planner may put into a plan. An agent owns one object per action kind (its action
// table), shared by all of its plans. A kind fills its preconditions, effects, cost, precedence
// and interruptibility once, in InitAction.

#include "ai/PlannerEnums.h"
#include "ai/WorldState.h"

#include <memory>
#include <span>

class Agent;

class GOAPAction {
public:
    GOAPAction(E_GOAPAction type, Agent* owner) : Type(type), Owner(owner) {}
    virtual ~GOAPAction() = default;
    GOAPAction(const GOAPAction&) = delete;
    GOAPAction& operator=(const GOAPAction&) = delete;

    virtual void InitAction() = 0;
    virtual void Update() {}
    /// Whether the step can run in the agent's situation, at planning time and when it is due.
    virtual bool ValidateContextPreconditions(Agent* /*ai*/) { return true; }
    /// False makes the goal manager look for another goal.
    virtual bool ValidateAction() { return true; }
    virtual bool IsActionComplete() { return false; }
    virtual void Activate() {}
    virtual void Deactivate() {}

    // --- regression over world states, for the plan search ---

    /// For every effect key that `goal` holds, copies the goal's prop into `current`.
    void SolvePlanWSVariable(WorldState& current, const WorldState& goal) const;
    /// Copies every precondition into `goal`, overwriting.
    void SetPlanWSPreconditions(WorldState& goal) const;
    void ApplyWSEffects(WorldState& state, const WorldState& ignored) const;
    /// Every effect key present in `state` with an equal value.
    bool ValidateWSEffects(const WorldState& state, const WorldState& ignored) const;
    bool ValidateWSPreconditions(const WorldState& state, const WorldState& ignored) const;

    WorldState WorldPreconditions;
    WorldState WorldEffects;
    float Cost = 0;
    /// A more relevant goal may take over while this step runs.
    bool Interruptible = true;
    /// Breaks ties in the search: of equal estimates, the higher precedence is tried first.
    int Precedence = 0;
    E_GOAPAction Type;
    Agent* Owner;
};

/// Orders actions by ascending precedence.
struct PrecedenceComparer {
    bool operator()(const GOAPAction* a, const GOAPAction* b) const {
        return a->Precedence < b->Precedence;
    }
};

/// Makes the action class of a kind. The catalogue of kinds fills the table.
class GOAPActionFactory {
public:
    using Maker = std::unique_ptr<GOAPAction> (*)(E_GOAPAction type, Agent* owner);
    struct Row {
        E_GOAPAction Kind;
        Maker Make;
    };

    /// The action of the kind with InitAction done; null (and an error) for a kind without a
    /// class or outside the kinds.
    static std::unique_ptr<GOAPAction> Create(E_GOAPAction type, Agent* owner);
    /// Puts (or replaces) the class of one kind.
    static void Register(E_GOAPAction type, Maker make);
    static void Unregister(E_GOAPAction type);
};

/// The rows of the game's action catalogue (ai/actions/).
std::span<const GOAPActionFactory::Row> GOAPActionCatalogue();

/// Maker for a catalogue row: `{E_GOAPAction::block, MakeGOAPAction<GOAPActionBlock>}`.
template <class T>
std::unique_ptr<GOAPAction> MakeGOAPAction(E_GOAPAction type, Agent* owner) {
    return std::make_unique<T>(type, owner);
}
