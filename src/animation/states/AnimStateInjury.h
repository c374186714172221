#pragma once
// The hit reaction: the injury clip, an enemy turning toward its attacker, and a push-back that
// starts at ten times the blow's impulse per second and dies away over half the clip.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

class AnimStateInjury : public AnimState {
public:
    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float RotationProgress = 0;
    float MoveTime = 0;
    float CurrentMoveTime = 0;
    bool PositionOK = false;
    bool RotationOk = false;
    engine::Vec3 Impuls{0};  ///< Metres per second at the start of the push-back.
    AgentActionRef<AgentActionInjury> Action;
    float EndOfStateTime = 0;  ///< Absolute.
};
