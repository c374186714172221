/*
 * Runs a timed block command and, alongside it, a reaction command for each HitBlocked event that
 * Update sees, with E_IN_BLOCK raised from Activate to Deactivate.
 */
#include "ai/actions/GOAPActionBlock.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionBlock::InitAction() {
    WorldEffects.SetWSProperty(K::E_IN_BLOCK, true);
    SetPlanning(*this, 2, 100, true);
}

void GOAPActionBlock::Activate() {
    LiveState::Set(Owner, K::E_IN_BLOCK, true);
    Forget();
    BlackBoard& bb = Owner->BlackBoard;
    // Without a target no command is posted, though the flag above is already raised; Deactivate
    // lowers it either way.
    if (!bb.DesiredTarget) return;
    AgentActionBlock* block = Create(T::E_BLOCK);
    block->Attacker = bb.DesiredTarget;
    block->Time = 3;
    Post(block);
}

void GOAPActionBlock::Update() {
    BlackBoard& bb = Owner->BlackBoard;
    if (LiveState::IsEvent(Owner, E_EventTypes::HitBlocked)) {
        auto* blocked =
            static_cast<AgentActionDamageBlocked*>(AgentActionFactory::Create(T::E_DAMAGE_BLOCKED));
        blocked->Attacker = bb.Attacker;
        blocked->AttackerWeapon = bb.AttackerWeapon;
        blocked->BreakBlock = bb.DamageType == E_DamageType::BreakBlock;
        ActionInjuryBlocked = blocked;
        bb.ActionAdd(blocked);
        // Clearing the event makes one hit yield one reaction; left standing, it would post
        // another on the next Update.
        LiveState::Set(Owner, K::E_EVENT, E_EventTypes::None);
    }
    if (ActionInjuryBlocked.Get() && !ActionInjuryBlocked->IsActive()) ActionInjuryBlocked.Clear();
}

bool GOAPActionBlock::ValidateAction() {
    return !CommandFailed() && Owner->BlackBoard.DistanceToTarget <= 4;
}

void GOAPActionBlock::Deactivate() {
    LiveState::Set(Owner, K::E_IN_BLOCK, false);
    Forget();
}
