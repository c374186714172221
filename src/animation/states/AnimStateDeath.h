#pragma once
// Dying: the death clip, a turn to face the attacker and a slide of one metre along the blow
// (or by the blow's impulse when nobody struck it). The body stays in this state until the
// fighter is switched off.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

class AnimStateDeath : public AnimState {
public:
    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    /// A dead body never leaves by itself: the state stays unfinished.
    void Release() override {}
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    engine::Vec3 StartPosition{0};
    engine::Vec3 FinalPosition{0};
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float RotationProgress = 0;
    float MoveTime = 0;
    float CurrentMoveTime = 0;
    bool PositionOK = false;
    bool RotationOk = false;
    AgentActionRef<AgentActionDeath> Action;
};
