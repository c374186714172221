/*
 * Runs a list of actions one at a time: Activate starts the first, Update drives the current one,
 * and the caller moves on with AdvancePlan once IsPlanStepComplete answers true. The methods find
 * the step under way through CurrentAction, which gives null past the end.
 */
#include "ai/GOAPPlan.h"

#include "ai/GOAPAction.h"

bool GOAPPlan::Activate(Agent* agent, GOAPGoal*) {
    Owner = agent;
    if (m_Actions.empty()) return false;
    CurrentStep = 0;
    GOAPAction* first = m_Actions.front();
    if (!first->ValidateContextPreconditions(Owner)) return false;
    first->Activate();
    return true;
}

void GOAPPlan::Update() {
    if (GOAPAction* action = CurrentAction()) action->Update();
}

bool GOAPPlan::IsPlanStepComplete() {
    GOAPAction* action = CurrentAction();
    return !action || action->IsActionComplete();
}

// The index moves before the next step's context check, so after a false return it already names
// the refused step, which was not activated.
bool GOAPPlan::AdvancePlan() {
    GOAPAction* action = CurrentAction();
    if (!action) return true;
    action->Deactivate();
    ++CurrentStep;
    GOAPAction* next = CurrentAction();
    if (!next) return true;
    if (!next->ValidateContextPreconditions(Owner)) return false;
    next->Activate();
    return true;
}

bool GOAPPlan::IsPlanStepInterruptible() const {
    GOAPAction* action = CurrentAction();
    return action && action->Interruptible;
}

bool GOAPPlan::IsPlanValid() {
    GOAPAction* action = CurrentAction();
    // A finished plan answers false here, although IsPlanStepComplete answers true for it.
    return action && action->ValidateAction();
}

void GOAPPlan::Deactivate() {
    if (GOAPAction* action = CurrentAction()) action->Deactivate();
    m_Actions.clear();
    CurrentStep = 0;
}
