/*
 * Posts a teleport command to the blackboard's destination and stops the agent while the step
 * lasts. Deactivate must follow Activate, since it releases the stop and clears the teleport
 * property.
 */
#include "ai/actions/GOAPActionTeleport.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionTeleport::InitAction() {
    WorldEffects.SetWSProperty(K::E_TELEPORT, false);
    SetPlanning(*this, 1, 90, false);
}

void GOAPActionTeleport::Activate() {
    BlackBoard& bb = Owner->BlackBoard;
    AgentActionTeleport* teleport = Create(T::Teleport);
    teleport->Teleport = bb.TeleportDestination;
    teleport->FadeGui = true;
    Post(teleport);
    bb.SetStop(true);
}

void GOAPActionTeleport::Deactivate() {
    LiveState::Set(Owner, K::E_TELEPORT, false);
    LiveState::Set(Owner, K::E_AT_TARGET_POS, true);
    Owner->BlackBoard.SetStop(false);
}
