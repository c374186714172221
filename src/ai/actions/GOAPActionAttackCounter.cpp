/*
 * Answers from a guard with a rage-fuelled attack, invulnerable from Activate until Deactivate,
 * which also resets the rage.
 */
#include "ai/actions/GOAPActionAttackCounter.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionAttackCounter::InitAction() {
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, false);
    SetPlanning(*this, 2, 80, false);
}

bool GOAPActionAttackCounter::ValidateContextPreconditions(Agent* /*ai*/) {
    // Both tests read the fighter's live state, as InitAction sets no world precondition for them;
    // a fighter with full rage that isn't blocking is refused.
    return Owner->IsBlocking() && AttackRecords::RageReady(Owner->BlackBoard);
}

void GOAPActionAttackCounter::Activate() {
    BlackBoard& bb = Owner->BlackBoard;
    bb.Invulnerable = true;
    Owner->SoundPlayBerserk();
    AgentActionAttack* attack = Create(T::E_ATTACK);
    attack->Target = AttackRecords::LivingTarget(bb);
    attack->AttackType = E_AttackType::Counter;
    attack->AttackDir = bb.DesiredDirection;
    Post(attack);
}

void GOAPActionAttackCounter::Deactivate() {
    BlackBoard& bb = Owner->BlackBoard;
    bb.Berserk = bb.BerserkMin;
    bb.Invulnerable = false;
}
