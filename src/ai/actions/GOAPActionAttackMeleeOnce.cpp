/*
 * Aims at a living target, or straight ahead without one, and posts a single attack in that
 * direction.
 */
#include "ai/actions/GOAPActionAttackMeleeOnce.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionAttackMeleeOnce::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_IN_WEAPONS_RANGE, true);
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldPreconditions.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, false);
    SetPlanning(*this, 2, 0, false);
}

void GOAPActionAttackMeleeOnce::Activate() {
    BlackBoard& bb = Owner->BlackBoard;
    // Normalizing keeps the bearing and drops the distance: an offset of 3 and 4 becomes 0.6 and
    // 0.8. The result goes into the shared DesiredDirection as well as into the command.
    if (Agent* target = AttackRecords::LivingTarget(bb))
        bb.DesiredDirection = engine::math::Normalized(target->Position() - Owner->Position());
    else
        bb.DesiredDirection = Owner->Forward();
    AgentActionAttack* attack = Create(T::E_ATTACK);
    attack->Target = nullptr;
    attack->AttackType = E_AttackType::X;
    attack->AttackDir = bb.DesiredDirection;
    Post(attack);
}
