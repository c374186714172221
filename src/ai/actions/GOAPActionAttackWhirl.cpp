/*
 * Sends one whirl command with its animation record and brackets it with invulnerability, set in
 * Activate and lifted in Deactivate.
 */
#include "ai/actions/GOAPActionAttackWhirl.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionAttackWhirl::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldPreconditions.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, false);
    SetPlanning(*this, 2, 80, false);
}

bool GOAPActionAttackWhirl::ValidateContextPreconditions(Agent* /*ai*/) {
    return AttackRecords::RageReady(Owner->BlackBoard);
}

void GOAPActionAttackWhirl::Activate() {
    Owner->BlackBoard.Invulnerable = true;
    AgentActionAttackWhirl* whirl = Create(T::E_ATTACK_WHIRL);
    // Data is null when the owner has no animation set; the command is given no target or
    // direction here.
    whirl->Data = AttackRecords::Whirl(Owner);
    Post(whirl);
}

void GOAPActionAttackWhirl::Deactivate() {
    Owner->BlackBoard.Invulnerable = false;
}
