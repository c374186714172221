#pragma once
// The sword blow of the hero and of most enemies: turn toward the target and close in, play the
// attack clip with its short forward step, and deal the blow at the record's hit time. The
// hero's blows may be critical (slow motion and a narrow view) and end combos with a camera
// shake. A new attack command while one runs chains the next blow without leaving the state.
// The hero's clip starts with the press: she turns and closes in during its wind-up.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

#include <cstdint>

class AnimStateAttackMelee : public AnimState {
public:
    enum class E_State : int32_t { E_PREPARING = 0, E_ATTACKING = 1, E_FINISHED = 2 };

    using AnimState::AnimState;

    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionAttack> Action;
    ::AnimAttackData* AnimAttackData = nullptr;  ///< The record being played.
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    engine::Vec3 StartPosition{0};
    engine::Vec3 FinalPosition{0};
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    float MoveTime = 0;
    float CurrentMoveTime = 0;
    float EndOfStateTime = 0;   ///< Absolute.
    float HitTime = 0;          ///< Absolute.
    float AttackPhaseTime = 0;  ///< Absolute: the next blow of a combo may follow from here.
    bool RotationOk = false;
    bool PositionOK = false;
    bool Critical = false;
    bool Knockdown = false;
    E_State State = E_State::E_PREPARING;
    /// The hero's turn and closing-in, run under her blow's wind-up.
    engine::Vec3 ApproachFrom{0};
    engine::Vec3 ApproachTo{0};
    float ApproachTime = 0;
    float CurrentApproachTime = 0;

private:
    void UpdatePreparing();
    void UpdateAttacking();
    bool UpdateWindUp();
    void StartBlow();
    void DealBlow();
    bool RollCritical(bool fromBehind) const;
};
