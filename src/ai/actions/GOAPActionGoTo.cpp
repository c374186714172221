/*
 * Sends the agent running to the blackboard's desired position, and sends a fresh command whenever
 * that position differs from the last one sent. The base class watches only the newest command, so
 * completion follows the latest destination.
 */
#include "ai/actions/GOAPActionGoTo.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionGoTo::InitAction() {
    WorldEffects.SetWSProperty(K::E_AT_TARGET_POS, true);
    SetPlanning(*this, 5, 70, true);
}

bool GOAPActionGoTo::ValidateContextPreconditions(Agent* /*ai*/) {
    return LiveState::IsTrue(Owner, K::E_USE_WORLD_OBJECT);
}

void GOAPActionGoTo::Activate() {
    GoTo(Owner->BlackBoard.DesiredPosition);
}

void GOAPActionGoTo::Update() {
    if (Owner->BlackBoard.DesiredPosition != FinalPos) GoTo(Owner->BlackBoard.DesiredPosition);
}

void GOAPActionGoTo::Deactivate() {
    LiveState::Set(Owner, K::E_AT_TARGET_POS, true);
}

void GOAPActionGoTo::GoTo(const engine::Vec3& position) {
    // Recorded along with the command so that Update stays quiet until the position changes again.
    FinalPos = position;
    AgentActionGoTo* go = Create(T::E_GOTO);
    go->MoveType = AgentActionGoTo::E_MoveType::E_MT_FORWARD;
    go->Motion = E_MotionType::Run;
    go->FinalPosition = position;
    Post(go);
}
