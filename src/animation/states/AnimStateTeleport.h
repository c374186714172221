#pragma once
// The hero's jump through a teleport: stand idle for the trigger's delay, fade the HUD out,
// move to the destination with the camera keeping its place behind the hero, fade back in.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

class AnimStateTeleport : public AnimState {
public:
    using AnimState::AnimState;

    void OnDeactivate() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionTeleport> Action;

private:
    /// Runs on the owner's Agent, so it finishes the jump even when another state took over.
    engine::Routine Teleport(::Teleport* teleport, bool fadeGui);
};
