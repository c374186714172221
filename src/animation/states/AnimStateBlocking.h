#pragma once
// Holding a block: raise the guard toward the attacker, hold it for the block command's time
// and lower it. Blocked blows arriving meanwhile push the fighter back a little and return to
// the guard; a blow that breaks the block throws it two metres back and ends the block.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

#include <cstdint>

class AnimStateBlocking : public AnimState {
public:
    enum class E_State : int32_t { E_START = 0, E_BLOCK = 1, E_BLOCK_HIT = 2, E_END = 3 };

    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionBlock> ActionBlock;
    AgentActionRef<AgentActionDamageBlocked> ActionDamageBlocked;  ///< The blow being taken.
    ::AnimAttackData* AnimAttackData = nullptr;                    ///< Not used.
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    engine::Vec3 StartPosition{0};
    engine::Vec3 FinalPosition{0};
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    float CurrentMoveTime = 0;
    float MoveTime = 0;
    float EndOfStateTime = 0;  ///< Absolute.
    float BlockEndTime = 0;    ///< Absolute: when the guard comes down.
    bool RotationOk = false;
    bool PositionOK = false;
    E_State State = E_State::E_START;

private:
    /// Turns toward the attacker from where the fighter stands; gives the direction.
    engine::Vec3 FaceAttacker();
    void BlockHit();
    void BlockBroken();
    void BlockLoop();
    void BlockEnd();
    const char* Clip(E_BlockState state) const;
};
