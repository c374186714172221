/*
 * Turns the blackboard's desired attack into a command: it scores the zone's enemies to pick a
 * target, switches to a fatality when that target lies knocked down, posts the command and clears
 * the attack order. With the order cleared, a later one shows up as new, which IsActionComplete
 * uses to hand over to the next blow of a combo before this command has ended.
 */
#include "ai/actions/GOAPActionOrderAttack.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentPlayer.h"
#include "engine/scene/Random.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionOrderAttack::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_IN_WEAPONS_RANGE, true);
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, true);
    SetPlanning(*this, 4, 0, true);
}

void GOAPActionOrderAttack::Activate() {
    BlackBoard& bb = Owner->BlackBoard;
    AgentActionAttack* attack = Create(T::E_ATTACK);
    Agent* target = GetBestTarget(false);
    attack->Target = target;
    // The target may be null: the blow is still posted, along the desired direction, and the
    // blackboard's earlier target is overwritten.
    bb.DesiredTarget = target;
    attack->AttackType = bb.DesiredAttackType;
    attack->AttackDir = bb.DesiredDirection;
    attack->Data = bb.DesiredAttackPhase;
    // A blow at a fighter lying on the ground finishes it.
    if (target && target->BlackBoard.MotionType == E_MotionType::Knockdown) {
        attack->Data = AttackRecords::First(Owner, E_AttackType::Fatality);
        attack->AttackType = E_AttackType::Fatality;
    }
    if ((attack->Data && attack->Data->FullCombo) || attack->AttackType == E_AttackType::Fatality)
        Owner->SoundPlayBerserk();
    else if (engine::Random::Range(0, 100) < 20)
        Owner->SoundPlayPrepareAttack();
    Post(attack);
    if (LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_ATTACK))
        LiveState::Set(Owner, K::E_ORDER, AgentOrder::E_OrderType::E_NONE);
    LastAttacketTarget = target;
}

// A new attack order that continues the combo takes over once this blow's attack phase is over.
bool GOAPActionOrderAttack::IsActionComplete() {
    const AnimAttackData* next = Owner->BlackBoard.DesiredAttackPhase;
    AgentActionAttack* attack = Action.Get();
    // A next blow that opens a combo gets no such head start; it waits until this command is done.
    if (LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_ATTACK) && attack &&
        attack->AttackPhaseDone && next && !next->FirstAttackInCombo)
        return true;
    return CommandDone();
}

void GOAPActionOrderAttack::Deactivate() {
    LastAttacketTarget = nullptr;
}

Agent* GOAPActionOrderAttack::GetBestTarget(bool hasToBeKnockdown) const {
    if (!Mission::Instance || !Mission::Instance->CurrentGameZone) return nullptr;
    const BlackBoard& bb = Owner->BlackBoard;
    const engine::Vec3 from = Owner->Position();
    const engine::Vec3 forward = Owner->Forward();
    Agent* best = nullptr;
    // Starting at zero with a strict comparison means an enemy must score above zero to be chosen,
    // and the first of equal scores wins.
    float bestScore = 0;
    for (Agent* enemy : Mission::Instance->CurrentGameZone->Enemies()) {
        if (!enemy || enemy->BlackBoard.Invulnerable) continue;
        if (hasToBeKnockdown && enemy->BlackBoard.MotionType != E_MotionType::Knockdown) continue;
        const engine::Vec3 d = enemy->Position() - from;
        const float length = engine::math::Length(d);
        // Also keeps the nearness term below from going negative.
        if (length > ComponentPlayer::TargetRange) continue;
        const engine::Vec3 n = engine::math::Normalized(d);
        float score = 0;
        if (enemy == LastAttacketTarget) score += 0.1f;
        // Facing, desired direction and nearness weigh 0.2, 0.5 and 0.2. An enemy straight ahead,
        // 90 degrees off the desired direction and at half the target range scores 0.2 + 0.25 +
        // 0.1 = 0.55, so the desired direction counts for more than distance.
        score += 0.2f * (1 - engine::math::Angle(n, forward) / 180);
        score += 0.5f * (1 - engine::math::Angle(n, bb.DesiredDirection) / 180);
        score += 0.2f * (1 - length / ComponentPlayer::TargetRange);
        if (score > bestScore) {
            bestScore = score;
            best = enemy;
        }
    }
    return best;
}
