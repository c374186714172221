/*
 * Fills a single attack command from the blackboard and posts it, leaving range, weapon and facing
 * to the world preconditions set in InitAction.
 */
#include "ai/actions/GOAPActionAttackBow.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionAttackBow::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_IN_WEAPONS_RANGE, true);
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldPreconditions.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, false);
    SetPlanning(*this, 2, 0, false);
}

void GOAPActionAttackBow::Activate() {
    const BlackBoard& bb = Owner->BlackBoard;
    AgentActionAttack* attack = Create(T::E_ATTACK);
    // A dead or missing target becomes null, yet the attack is still posted along the desired
    // direction.
    attack->Target = AttackRecords::LivingTarget(bb);
    attack->AttackType = E_AttackType::X;
    attack->AttackDir = bb.DesiredDirection;
    Post(attack);
}
