/*
 * Posts a new forward move command on activation and on every update, so completion is judged by
 * the latest one.
 */
#include "ai/actions/GOAPActionMove.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionMove::InitAction() {
    WorldEffects.SetWSProperty(K::E_AT_TARGET_POS, true);
    SetPlanning(*this, 5, 30, true);
}

void GOAPActionMove::Activate() {
    Update();
}

void GOAPActionMove::Update() {
    AgentActionMove* move = Create(T::E_MOVE);
    move->MoveType = AgentActionMove::E_MoveType::E_MT_FORWARD;
    Post(move);
}

void GOAPActionMove::Deactivate() {
    LiveState::Set(Owner, K::E_AT_TARGET_POS, true);
    // Goes straight to the blackboard because Post takes only move commands.
    Owner->BlackBoard.ActionAdd(AgentActionFactory::Create(T::E_IDLE));
}
