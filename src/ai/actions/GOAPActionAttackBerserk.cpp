/*
 * Turns stored rage into one attack: the rage check admits the action, Activate posts the blow
 * under invulnerability, and Deactivate takes back both the protection and the rage.
 */
#include "ai/actions/GOAPActionAttackBerserk.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionAttackBerserk::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, false);
    SetPlanning(*this, 1, 80, false);
}

bool GOAPActionAttackBerserk::ValidateContextPreconditions(Agent* /*ai*/) {
    // Strictly above three quarters: with a maximum of 100, rage of 75 is refused and 76 passes.
    return AttackRecords::RageReady(Owner->BlackBoard);
}

void GOAPActionAttackBerserk::Activate() {
    Owner->BlackBoard.Invulnerable = true;
    AgentActionAttack* attack = Create(T::E_ATTACK);
    attack->Data = AttackRecords::First(Owner, E_AttackType::Berserk);
    attack->AttackDir = Owner->Forward();
    Post(attack);
}

void GOAPActionAttackBerserk::Deactivate() {
    BlackBoard& bb = Owner->BlackBoard;
    bb.Invulnerable = false;
    bb.Berserk = bb.BerserkMin;
}
