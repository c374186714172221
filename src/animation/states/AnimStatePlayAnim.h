#pragma once
// A scripted clip or an idle taunt on an enemy: the clip plays straight away, and the fighter
// keeps turning toward its opponent while it plays.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

class AnimStatePlayAnim : public AnimState {
public:
    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<> Action;    ///< An AgentActionPlayAnim or AgentActionPlayIdleAnim.
    float EndOfStateTime = 0;   ///< Absolute.
    bool LookAtTarget = false;  ///< Set for a taunt.
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    bool RotationOk = true;
};
