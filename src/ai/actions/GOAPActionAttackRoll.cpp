/*
 * Covers the fighter with invulnerability while one rolling attack command runs, and admits the
 * action only on enough rage.
 */
#include "ai/actions/GOAPActionAttackRoll.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionAttackRoll::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldPreconditions.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, false);
    SetPlanning(*this, 1, 80, false);
}

bool GOAPActionAttackRoll::ValidateContextPreconditions(Agent* /*ai*/) {
    return AttackRecords::RageReady(Owner->BlackBoard);
}

void GOAPActionAttackRoll::Activate() {
    Owner->BlackBoard.Invulnerable = true;
    AgentActionAttackRoll* roll = Create(T::E_ATTACK_ROLL);
    roll->Data = AttackRecords::Roll(Owner);
    // The target is passed on unfiltered, so unlike the actions that use LivingTarget this command
    // may carry a dead one or null.
    roll->Target = Owner->BlackBoard.DesiredTarget;
    Post(roll);
}

void GOAPActionAttackRoll::Deactivate() {
    Owner->BlackBoard.Invulnerable = false;
}
