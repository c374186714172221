/*
 * Builds a small planner setup in a test scene and lets a test drive it by hand. AddAction and
 * AddGoal give the one fighter scripted actions and goals, and return references whose fields the
 * test can change between steps. Tick steps the live planner, while PlanFor builds a plan for one
 * goal and reduces it to action kinds. Error log texts gather in errors while the fixture lives.
 */
#pragma once
// A fighter with a hand-made planner catalogue: test actions with given preconditions, effects,
// costs and precedences, and test goals that want one key. The fighter's object is switched
// off so that only the test steps its planner.

#include "ai/GOAPAction.h"
#include "ai/GOAPGoal.h"
#include "ai/GOAPManager.h"
#include "ai/GOAPPlan.h"
#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneFixture.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace aitest {

using Cond = std::pair<E_PropKey, bool>;

class TestAction : public GOAPAction {
public:
    using GOAPAction::GOAPAction;
    void InitAction() override {}
    bool ValidateContextPreconditions(Agent*) override { return ContextOk; }
    bool ValidateAction() override { return Valid; }
    bool IsActionComplete() override { return Complete; }
    void Activate() override { ++Activations; }
    void Deactivate() override { ++Deactivations; }

    bool ContextOk = true;
    bool Valid = true;
    // Starts false, so an activated action stays unfinished until the test sets this.
    bool Complete = false;
    int Activations = 0;
    int Deactivations = 0;
};

class TestGoal : public GOAPGoal {
public:
    using GOAPGoal::GOAPGoal;
    void SetWSSatisfactionForPlanning(WorldState& state) override {
        state.SetWSProperty(Key, Want);
    }
    // An unset key counts as unsatisfied even when Want is false: the key must be present and
    // false, not merely absent.
    bool IsWSSatisfiedForPlanning(WorldState& state) override {
        auto* prop = state.GetWSProperty(Key);
        return prop && prop->GetBool() == Want;
    }
    float GetMaxRelevancy() override { return MaxRelevancy; }
    // A changed Relevancy reaches GoalRelevancy when this runs; the counter shows a test how often
    // that was.
    void CalculateGoalRelevancy() override {
        GoalRelevancy = Relevancy;
        ++Calculations;
    }
    bool IsSatisfied() override { return Satisfied; }
    void InitGoal() override {}

    E_PropKey Key = E_PropKey::E_IN_BLOCK;
    bool Want = true;
    float Relevancy = 0.5f;
    float MaxRelevancy = 1;
    bool Satisfied = false;
    int Calculations = 0;
};

class PlannerFixture : public engine::testing::SceneFixture {
protected:
    PlannerFixture() {
        agent = &W().CreateObject("Fighter").AddComponent<Agent>();
        agent->GetObject().SetActive(false);
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
        });
    }
    // The sink's lambda captures this, so it must be removed before the fixture is gone.
    ~PlannerFixture() override { engine::Log::RemoveSink(sink); }

    TestAction& AddAction(E_GOAPAction kind, float cost, std::initializer_list<Cond> pre,
                          std::initializer_list<Cond> effects, int precedence = 0) {
        auto action = std::make_unique<TestAction>(kind, agent);
        for (auto [key, v] : pre) action->WorldPreconditions.SetWSProperty(key, v);
        for (auto [key, v] : effects) action->WorldEffects.SetWSProperty(key, v);
        action->Cost = cost;
        action->Precedence = precedence;
        // Taken before the move, and still good after it, because only the owning pointer moves.
        // Adding the same kind again replaces the entry and leaves the earlier reference dangling.
        TestAction& ref = *action;
        agent->m_Actions[kind] = std::move(action);
        return ref;
    }
    TestGoal& AddGoal(E_GOAPGoals kind, E_PropKey key, float relevancy, bool critical = false) {
        auto goal = std::make_unique<TestGoal>(kind, agent);
        goal->Key = key;
        goal->Relevancy = relevancy;
        goal->Critical = critical;
        TestGoal& ref = *goal;
        Manager().m_GoalSet.push_back(std::move(goal));
        return ref;
    }
    GOAPManager& Manager() { return *agent->m_GoalManager; }
    WorldState& Live() { return *agent->WorldState; }
    /// One AI step of the planner.
    void Tick() {
        Manager().UpdateCurrentGoal();
        Manager().ManageGoals();
    }
    std::vector<E_GOAPAction> PlanFor(GOAPGoal& goal) {
        std::vector<E_GOAPAction> kinds;
        // No plan gives an empty list, the same answer as a plan without actions.
        if (auto plan = Manager().BuildPlan(&goal))
            for (auto* a : plan->m_Actions) kinds.push_back(a->Type);
        return kinds;
    }
    static bool EndsWith(const std::string& s, std::string_view tail) {
        // The length test comes first because the subtraction is unsigned: with 2 characters
        // against a tail of 3 it would wrap and compare would throw.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }

    Agent* agent = nullptr;
    std::vector<std::string> errors;
    int sink = 0;
};

}  // namespace aitest
