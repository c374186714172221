/*
 * Reacts to a Died event by handing the details of the fatal hit from the blackboard to one death
 * command.
 */
#include "ai/actions/GOAPActionDeath.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionDeath::InitAction() {
    Query.SetEventType(E_EventTypes::Hit);
    WorldEffects.SetWSProperty(K::E_EVENT, E_EventTypes::None);
    SetPlanning(*this, 1, 100, false);
}

bool GOAPActionDeath::ValidateContextPreconditions(Agent* /*ai*/) {
    return LiveState::IsEvent(Owner, E_EventTypes::Died);
}

void GOAPActionDeath::Activate() {
    Forget();
    BlackBoard& bb = Owner->BlackBoard;
    AgentActionDeath* death = Create(T::E_DEATH);
    death->Attacker = bb.Attacker;
    death->FromWeapon = bb.AttackerWeapon;
    death->DamageType = bb.DamageType;
    death->Impuls = bb.Impuls;
    Post(death);
    // Clearing the event makes the context check fail until another Died arrives, so the same
    // death isn't started twice; Deactivate leaves DontUpdate set.
    LiveState::Set(Owner, K::E_EVENT, E_EventTypes::None);
    bb.DontUpdate = true;
}

void GOAPActionDeath::Deactivate() {
    Forget();
}
