#include "ai/actions/GOAPActionAttackMeleeTwoSwords.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"
#include "engine/scene/Random.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionAttackMeleeTwoSwords::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_IN_WEAPONS_RANGE, true);
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldPreconditions.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, false);
    SetPlanning(*this, 2, 0, false);
}

void GOAPActionAttackMeleeTwoSwords::Activate() {
    CurrentAttacktype = E_AttackType::X;
    NumberOfAttacks = engine::Random::Range(2, 4);
    Strike();
}

// The next blow follows as soon as the last one's attack phase is over. A blow that has already
// gone back to the pool is over too: otherwise a blow that ended (or was refused) between two
// steps would leave the series waiting for good.
void GOAPActionAttackMeleeTwoSwords::Update() {
    if (NumberOfAttacks <= 0) return;
    AgentActionAttack* attack = Action.Get();
    if (attack && !attack->AttackPhaseDone) return;
    CurrentAttacktype = CurrentAttacktype == E_AttackType::X ? E_AttackType::O : E_AttackType::X;
    Owner->SoundPlayPrepareAttack();
    Strike();
}

bool GOAPActionAttackMeleeTwoSwords::IsActionComplete() {
    if (!Posted()) return true;
    return NumberOfAttacks == 0 && CommandDone();
}

void GOAPActionAttackMeleeTwoSwords::Strike() {
    BlackBoard& bb = Owner->BlackBoard;
    AgentActionAttack* attack = Create(T::E_ATTACK);
    attack->AttackType = CurrentAttacktype;
    if (bb.DesiredTarget) {
        bb.DesiredDirection =
            engine::math::Normalized(bb.DesiredTarget->Position() - Owner->Position());
        attack->AttackDir = bb.DesiredDirection;
    } else {
        attack->AttackDir = Owner->Forward();
    }
    Post(attack);
    --NumberOfAttacks;
}
