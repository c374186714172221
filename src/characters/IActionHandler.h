#pragma once
// The receivers of a fighter's new actions, and the callback interface of its body.

#include "ai/PlannerEnums.h"
#include "core/Enums.h"

class Agent;
class AgentAction;

/// Registered on a fighter's blackboard (BlackBoard::ActionHandlerAdd); gets every action
/// posted there, in registration order, which is the order in which the fighter's components
/// started (the animation bridge and the role component, either way round).
class IActionHandler {
public:
    virtual ~IActionHandler() = default;
    virtual void HandleAction(AgentAction* action) = 0;
};

/// Hit and goal notifications of a body. Nothing implements or calls it.
class AgentCallbackterface {
public:
    virtual ~AgentCallbackterface() = default;
    virtual void RecieveHit(Agent* attacker, E_WeaponType weapon) = 0;
    virtual void RecieveKnockDown(Agent* attacker, E_WeaponType weapon) = 0;
    virtual void GOAPGoalActivate(E_GOAPGoals goal) = 0;
    virtual void GOAPGoalDeactivated(E_GOAPGoals goal) = 0;
};
