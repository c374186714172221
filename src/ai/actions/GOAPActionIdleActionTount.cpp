/*
 * Marks the weapon ready and posts an idle-animation command; the step lasts as long as that
 * command stays active, since the base class judges completion by it.
 */
#include "ai/actions/GOAPActionIdleActionTount.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionIdleActionTount::InitAction() {
    WorldEffects.SetWSProperty(K::E_IDLING, false);
    SetPlanning(*this, 1, 0, false);
}

void GOAPActionIdleActionTount::Activate() {
    Owner->BlackBoard.WeaponState = E_WeaponState::Ready;
    Post(Create(T::E_PLAY_IDLE_ANIM));
}

void GOAPActionIdleActionTount::Deactivate() {
    LiveState::Set(Owner, K::E_IDLING, true);
}
