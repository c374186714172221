#pragma once
// What the attack actions ask of a fighter: its attack records, from its animation set (null
// when it has no set or the set has no such attack), and whether its rage is ready.

#include "animation/AnimSet.h"
#include "characters/Agent.h"

class AttackRecords {
public:
    static AnimAttackData* First(const Agent* a, E_AttackType type) {
        return a && a->AnimSet ? a->AnimSet->GetFirstAttackAnim(a->BlackBoard.WeaponSelected, type)
                               : nullptr;
    }
    static AnimAttackData* Whirl(const Agent* a) {
        return a && a->AnimSet ? a->AnimSet->GetWhirlAttackAnim() : nullptr;
    }
    static AnimAttackData* Roll(const Agent* a) {
        return a && a->AnimSet ? a->AnimSet->GetRollAttackAnim() : nullptr;
    }
    /// The special attacks wait until berserk rage passes three quarters of its maximum.
    static bool RageReady(const BlackBoard& bb) { return bb.Berserk > bb.BerserkMax * 0.75f; }
    /// The target when it is alive, else none.
    static Agent* LivingTarget(const BlackBoard& bb) {
        return bb.DesiredTarget && bb.DesiredTarget->IsAlive() ? bb.DesiredTarget : nullptr;
    }
};
