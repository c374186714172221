/*
 * Runs in two stages. Hits are answered one by one with injury commands, each raising a count. At
 * three, further hits are no longer acted out, and once the third injury command is done an attack
 * goes out with the agent invulnerable. Completion waits for both the watched injury and any
 * posted counter-blow, and Deactivate lifts the invulnerability.
 */
#include "ai/actions/GOAPActionInjuryOrochi.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionInjuryOrochi::InitAction() {
    Query.SetEventType(E_EventTypes::Hit);
    WorldEffects.SetWSProperty(K::E_EVENT, E_EventTypes::None);
    SetPlanning(*this, 1, 100, false);
}

bool GOAPActionInjuryOrochi::ValidateContextPreconditions(Agent* /*ai*/) {
    return LiveState::IsEvent(Owner, E_EventTypes::Hit) && Owner->IsAlive();
}

void GOAPActionInjuryOrochi::Activate() {
    Forget();
    ActionAttack.Clear();
    m_AttackPosted = false;
    Count = 0;
    Interruptible = false;
    if (LiveState::IsEvent(Owner, E_EventTypes::Hit)) Hurt();
}

void GOAPActionInjuryOrochi::Update() {
    if (!Owner->IsAlive()) Interruptible = true;
    if (Count != 3) {
        if (LiveState::IsEvent(Owner, E_EventTypes::Hit) && Owner->IsAlive()) Hurt();
        return;
    }
    // Lets the third injury play out first; the flag keeps the counter-blow to one per reaction,
    // as Update goes on being called while it runs.
    if (!CommandDone() || m_AttackPosted) return;
    BlackBoard& bb = Owner->BlackBoard;
    Owner->SoundPlayBerserk();
    bb.Invulnerable = true;
    auto* attack = static_cast<AgentActionAttack*>(AgentActionFactory::Create(T::E_ATTACK));
    attack->Data = AttackRecords::First(Owner, E_AttackType::O);
    attack->AttackDir = Owner->Forward();
    // The counter-blow is of a different class from the commands Post takes, so it has its own
    // reference and is added to the blackboard directly.
    ActionAttack = attack;
    m_AttackPosted = true;
    bb.ActionAdd(attack);
}

bool GOAPActionInjuryOrochi::IsActionComplete() {
    return CommandDone() && !(m_AttackPosted && ActionAttack && ActionAttack->IsActive());
}

// A counter-blow that fails simply ends the step: it is no longer active, so the step is complete.
bool GOAPActionInjuryOrochi::ValidateAction() {
    return !CommandFailed() && Owner->IsAlive();
}

void GOAPActionInjuryOrochi::Deactivate() {
    Owner->BlackBoard.Invulnerable = false;
    Forget();
    ActionAttack.Clear();
    m_AttackPosted = false;
    // A hit still pending here is dropped, so it does not start another reaction.
    if (LiveState::IsEvent(Owner, E_EventTypes::Hit))
        LiveState::Set(Owner, K::E_EVENT, E_EventTypes::None);
}

void GOAPActionInjuryOrochi::Hurt() {
    const BlackBoard& bb = Owner->BlackBoard;
    AgentActionInjury* injury = Create(T::E_INJURY);
    injury->DamageType = bb.DamageType;
    injury->FromWeapon = bb.AttackerWeapon;
    injury->Attacker = bb.Attacker;
    injury->Impuls = bb.Impuls;
    Post(injury);
    ++Count;
    LiveState::Set(Owner, K::E_EVENT, E_EventTypes::ImInPain);
}
