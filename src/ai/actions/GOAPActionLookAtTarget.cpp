/*
 * Posts a rotate command towards the agent named by an enemy-lost fact in memory, falling back on
 * the blackboard's desired target. The precondition accepts either source, and Activate looks both
 * up afresh, posting nothing if neither is left.
 */
#include "ai/actions/GOAPActionLookAtTarget.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionLookAtTarget::InitAction() {
    Query.SetEventType(E_EventTypes::EnemyLost);
    WorldEffects.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    SetPlanning(*this, 1, 95, true);
}

bool GOAPActionLookAtTarget::ValidateContextPreconditions(Agent* /*ai*/) {
    return (Owner->Memory && Owner->Memory->GetFact(Query)) || Owner->BlackBoard.DesiredTarget;
}

void GOAPActionLookAtTarget::Activate() {
    Agent* target = nullptr;
    float modifier = 0;
    // The fact wins over the desired target and carries the higher rotation modifier, 0.8 against
    // 0.5.
    if (const Fact* fact = Owner->Memory ? Owner->Memory->GetFact(Query) : nullptr) {
        target = fact->Agent();
        modifier = 0.8f;
    } else if (Owner->BlackBoard.DesiredTarget) {
        target = Owner->BlackBoard.DesiredTarget;
        modifier = 0.5f;
    } else {
        return;
    }
    AgentActionRotate* rotate = Create(T::Rotate);
    rotate->Target = target;
    rotate->RotationModifier = modifier;
    Post(rotate);
}

void GOAPActionLookAtTarget::Deactivate() {
    LiveState::Set(Owner, K::E_LOOKING_AT_TARGET, true);
}
