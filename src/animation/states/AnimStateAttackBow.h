#pragma once
// The archer's shot: draw while tracking the target at about 100 degrees per second, loose
// one arrow at the record's hit time, and hold until the clip or the attack phase is over.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

class AnimStateAttackBow : public AnimState {
public:
    using AnimState::AnimState;

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionAttack> Action;
    ::AnimAttackData* AnimAttackData = nullptr;
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    float EndOfStateTime = 0;  ///< Absolute.
    float FireTime = 0;        ///< Absolute.
    bool RotationOk = false;
};
