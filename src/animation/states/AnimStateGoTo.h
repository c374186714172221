#pragma once
// Walking or running to a point, facing the way or the tracked target; slows to a walk near
// the goal and stops within 0.3 m of it.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"
#include "core/Enums.h"

class AnimStateGoTo : public AnimState {
public:
    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionGoTo> Action;
    float MaxSpeed = 0;
    const char* AnimName = nullptr;  ///< The clip now playing.
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float RotationProgress = 0;

private:
    void PlayAnim(E_MotionType motion);
    /// Where the action leads; the owner's own position once the action has gone.
    engine::Vec3 Goal() const;
    bool TracksTarget() const;
};
