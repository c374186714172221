/*
 * Runs two commands in sequence, a taunt and then a berserk attack, held in separate references
 * because the action manages them itself. Activate posts the taunt, Update follows it with the
 * attack, and IsActionComplete waits for both. The two flags record how far the sequence has come,
 * since an empty reference alone can't tell a command not yet posted from one already gone.
 */
#include "ai/actions/GOAPActionAttackBossSpecial.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionAttackBossSpecial::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    WorldPreconditions.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    WorldEffects.SetWSProperty(K::E_ATTACK_TARGET, false);
    SetPlanning(*this, 2, 50, false);
}

bool GOAPActionAttackBossSpecial::ValidateContextPreconditions(Agent* /*ai*/) {
    return AttackRecords::RageReady(Owner->BlackBoard);
}

void GOAPActionAttackBossSpecial::Activate() {
    BlackBoard& bb = Owner->BlackBoard;
    bb.ReactOnHits = false;
    Owner->SoundPlayBerserk();
    ActionAttack.Clear();
    m_AttackPosted = false;
    auto* tount =
        static_cast<AgentActionPlayIdleAnim*>(AgentActionFactory::Create(T::E_PLAY_IDLE_ANIM));
    ActionTount = tount;
    m_TountPending = true;
    bb.ActionAdd(tount);
}

void GOAPActionAttackBossSpecial::Update() {
    BlackBoard& bb = Owner->BlackBoard;
    // An empty reference counts as finished too, so a taunt that vanished between two steps still
    // leads to the attack.
    if (m_TountPending && !(ActionTount && ActionTount->IsActive())) {
        ActionTount.Clear();
        m_TountPending = false;
        bb.ReactOnHits = false;
        auto* attack = static_cast<AgentActionAttack*>(AgentActionFactory::Create(T::E_ATTACK));
        attack->Data = AttackRecords::First(Owner, E_AttackType::Berserk);
        attack->AttackDir = Owner->Forward();
        ActionAttack = attack;
        m_AttackPosted = true;
        bb.ActionAdd(attack);
    }
    // A blow already back in the pool has had its attack phase, even if no step saw it end.
    if (m_AttackPosted && (!ActionAttack || ActionAttack->AttackPhaseDone)) bb.ReactOnHits = true;
}

bool GOAPActionAttackBossSpecial::IsActionComplete() {
    return !m_TountPending && m_AttackPosted && !(ActionAttack && ActionAttack->IsActive());
}

void GOAPActionAttackBossSpecial::Deactivate() {
    // Rage is spent even when the action stops before the attack was posted.
    Owner->BlackBoard.Berserk = Owner->BlackBoard.BerserkMin;
}
