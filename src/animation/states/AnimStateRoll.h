#pragma once
// The hero's dodge roll: a quick turn to the roll direction and an eased slide over the roll
// distance, or up to weapon range short of a target.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

namespace engine {
class ParticleSystem;
}

class AnimStateRoll : public AnimState {
public:
    AnimStateRoll(engine::Animation* anims, Agent* owner);

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionRoll> Action;
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    engine::Vec3 StartPosition{0};
    engine::Vec3 FinalPosition{0};
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    float CurrentMoveTime = 0;
    float MoveTime = 0;
    float EndOfStateTime = 0;
    bool RotationOk = false;
    bool PositionOK = false;
    engine::ParticleSystem* Effect = nullptr;  ///< The dust of the owner's child "sust".
};
