#pragma once
// An enemy turning on the spot toward a direction or toward where its target will be in half
// a second; the turn takes its angle / (RotationSmooth × 360) seconds and the state ends after
// whole runs of the turn clip.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

class AnimStateRotate : public AnimState {
public:
    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;
    /// Aims at the target where it stands now, at a turn of 360 degrees per second.
    void UpdateFinalRotation();

    AgentActionRef<AgentActionRotate> Action;
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    float EndOfStateTime = 0;
    const char* AnimName = nullptr;
};
