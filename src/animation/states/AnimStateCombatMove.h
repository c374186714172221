#pragma once
// An enemy's short step forward, backward or sideways while it keeps facing its target.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

class AnimStateCombatMove : public AnimState {
public:
    using AnimState::AnimState;

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActioCombatMove> Action;
    float MaxSpeed = 0;
    float MovedDistance = 0;
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float RotationProgress = 0;

private:
    void UpdateFacing();
    void PlayMoveType();
};
