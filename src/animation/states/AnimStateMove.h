#pragma once
// The hero's free movement along the wanted direction: it turns on the spot first when the
// direction lies far off, then speeds up toward its top speed.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"
#include "core/Enums.h"

class AnimStateMove : public AnimState {
public:
    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionMove> Action;
    float MaxSpeed = 0;
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float RotationProgress = 0;

    /// Sprint above 1.5 × the run speed, run above 1.5 × the walk speed, else walk.
    static E_MotionType MotionTypeFromSpeed(const BlackBoard& bb);

private:
    void PlayAnim(E_MotionType motion);
};
