/*
 * Answers a hit event with an injury command filled from the blackboard's attack data, then swaps
 * the event for ImInPain so that the same hit is not answered twice. A further hit shows up as a
 * new Hit event, and Update posts another command, which replaces the one being watched.
 */
#include "ai/actions/GOAPActionInjury.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionInjury::InitAction() {
    Query.SetEventType(E_EventTypes::Hit);
    WorldEffects.SetWSProperty(K::E_EVENT, E_EventTypes::None);
    SetPlanning(*this, 1, 100, false);
}

bool GOAPActionInjury::ValidateContextPreconditions(Agent* /*ai*/) {
    return LiveState::IsEvent(Owner, E_EventTypes::Hit) && Owner->IsAlive();
}

void GOAPActionInjury::Activate() {
    // Set again here because Update may have left it true after a death in an earlier run.
    Interruptible = false;
    Forget();
    if (!LiveState::IsEvent(Owner, E_EventTypes::Hit)) return;
    WorldStateTime = LiveState::Prop(Owner, K::E_EVENT)->Time;
    Hurt();
}

void GOAPActionInjury::Update() {
    if (!Owner->IsAlive()) {
        Interruptible = true;
        return;
    }
    if (LiveState::IsEvent(Owner, E_EventTypes::Hit)) Hurt();
}

bool GOAPActionInjury::ValidateAction() {
    return !CommandFailed() && Owner->IsAlive();
}

void GOAPActionInjury::Deactivate() {
    Forget();
    const WorldStateProp* event = LiveState::Prop(Owner, K::E_EVENT);
    // A different event, or the same one with another time, is left alone rather than wiped.
    if (event && event->GetEvent() == E_EventTypes::ImInPain && event->Time == WorldStateTime)
        LiveState::Set(Owner, K::E_EVENT, E_EventTypes::None);
}

void GOAPActionInjury::Hurt() {
    const BlackBoard& bb = Owner->BlackBoard;
    AgentActionInjury* injury = Create(T::E_INJURY);
    injury->DamageType = bb.DamageType;
    injury->FromWeapon = bb.AttackerWeapon;
    injury->Attacker = bb.Attacker;
    injury->Impuls = bb.Impuls;
    Post(injury);
    LiveState::Set(Owner, K::E_EVENT, E_EventTypes::ImInPain);
}
