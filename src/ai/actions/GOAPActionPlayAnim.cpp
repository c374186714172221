/*
 * Posts a command carrying the blackboard's desired animation name, and sets the play-animation
 * property to false on leaving, matching the effect promised to the planner.
 */
#include "ai/actions/GOAPActionPlayAnim.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionPlayAnim::InitAction() {
    WorldEffects.SetWSProperty(K::E_PLAY_ANIM, false);
    SetPlanning(*this, 1, 0, false);
}

void GOAPActionPlayAnim::Activate() {
    AgentActionPlayAnim* play = Create(T::E_PLAY_ANIM);
    play->AnimName = Owner->BlackBoard.DesiredAnimation;
    Post(play);
}

void GOAPActionPlayAnim::Deactivate() {
    LiveState::Set(Owner, K::E_PLAY_ANIM, false);
}
