#pragma once
// A sequence of the agent's planner actions, run step by step. The steps are the agent's own
// action objects; the plan does not own them.

#include <vector>

class Agent;
class GOAPAction;
class GOAPGoal;

class GOAPPlan {
public:
    /// Appends a step (the plan search builds plans with it).
    void PushBack(GOAPAction* action) { m_Actions.push_back(action); }

    /// Activates the first step if it passes its context check; false for an empty plan.
    bool Activate(Agent* agent, GOAPGoal* goal);
    void Update();
    bool IsPlanStepComplete();
    /// Ends the current step and activates the next; true when the plan is then done, false
    /// when the next step fails its context check.
    bool AdvancePlan();
    bool IsPlanStepInterruptible() const;
    bool IsPlanValid();
    bool IsDone() const { return CurrentStep >= NumberOfSteps(); }
    /// Deactivates the current step and drops every step.
    void Deactivate();

    int NumberOfSteps() const { return static_cast<int>(m_Actions.size()); }
    int CurrentStepIndex() const { return CurrentStep; }
    /// The step under way, or null when the plan is done.
    GOAPAction* CurrentAction() const { return IsDone() ? nullptr : m_Actions[CurrentStep]; }

    std::vector<GOAPAction*> m_Actions;  ///< In execution order.
    int CurrentStep = 0;
    Agent* Owner = nullptr;
};
