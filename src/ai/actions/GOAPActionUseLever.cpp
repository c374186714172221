/*
 * Passes the blackboard's interaction and its object to a use-lever command, planned for an agent
 * that is in place with its weapon away. The agent is stopped from Activate until Deactivate,
 * which also clears the use-object property; without that call the stop would stay set.
 */
#include "ai/actions/GOAPActionUseLever.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionUseLever::InitAction() {
    WorldPreconditions.SetWSProperty(K::E_AT_TARGET_POS, true);
    WorldPreconditions.SetWSProperty(K::E_WEAPON_IN_HANDS, false);
    WorldEffects.SetWSProperty(K::E_USE_WORLD_OBJECT, false);
    SetPlanning(*this, 2, 0, false);
}

void GOAPActionUseLever::Activate() {
    BlackBoard& bb = Owner->BlackBoard;
    AgentActionUseLever* use = Create(T::E_USE_LEVER);
    use->Interaction = bb.Interaction;
    use->InterObj = bb.InteractionObject;
    Post(use);
    bb.SetStop(true);
}

void GOAPActionUseLever::Deactivate() {
    Owner->BlackBoard.SetStop(false);
    LiveState::Set(Owner, K::E_USE_WORLD_OBJECT, false);
    LiveState::Set(Owner, K::E_AT_TARGET_POS, true);
}
