/*
 * Builds the animation machine for the Agent on the same object and feeds it actions, frame steps
 * and pool messages. OnCreate makes the machine, then Start activates it and registers for
 * actions. Actions and steps are ignored when there is no machine.
 */
#include "animation/AnimComponent.h"

#include "animation/AnimState.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Log.h"

AnimComponent::AnimComponent() = default;
AnimComponent::~AnimComponent() = default;

void AnimComponent::Describe(engine::Fields& fields) {
    fields("TypeOfFSM", TypeOfFSM);
}

void AnimComponent::OnCreate() {
    Owner = dynamic_cast<Agent*>(GetObject().GetByTypeName(Agent::TypeName));
    Animation = GetObject().Get<engine::Animation>();
    // Dropped before the owner check, so the early return leaves no old machine behind.
    FSM.reset();
    if (!Owner) {
        // The states move and read the fighter's body; without one there is nothing to drive.
        engine::Log::Error("{}: animation without an Agent", GetObject().Name());
        return;
    }
    FSM = AnimFSM::Create(TypeOfFSM, Animation, Owner);
    if (!FSM) engine::Log::Error("{} unkown type of FSM", GetObject().Name());
}

void AnimComponent::Start() {
    if (FSM) FSM->Initialize();
    if (Owner) Owner->BlackBoard.ActionHandlerAdd(this);
}

void AnimComponent::Step() {
    if (FSM) FSM->UpdateAnimStates();
}

void AnimComponent::HandleAction(AgentAction* action) {
    if (!FSM || !action || action->IsFailed()) return;
    FSM->DoAction(action);
}

void AnimComponent::OnMessage(std::string_view name, const std::any& /*arg*/) {
    if (name == "Activate") {
        // Clips stop before the machine restarts, so whatever its first state starts playing is
        // not cut off.
        if (Animation) Animation->Stop();
        if (FSM) FSM->Initialize();
    } else if (name == "Deactivate") {
        if (FSM) FSM->Reset();
    }
}
