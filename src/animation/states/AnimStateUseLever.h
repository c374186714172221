#pragma once
// The hero's use of a lever or another usable object: step onto its entry point facing the way
// it faces, then play the use clip while the object works, moving along with it.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

#include <cstdint>

class InteractionGameObject;

class AnimStateUseLever : public AnimState {
public:
    enum class E_State : int32_t { E_PREPARING_FOR_USE = 0, E_USING = 1 };

    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    /// Lets go of the object (back to the scene root), then finishes.
    void Release() override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionUseLever> Action;
    InteractionGameObject* InterObj = nullptr;  ///< Not used.
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    engine::Vec3 StartPosition{0};
    engine::Vec3 FinalPosition{0};
    float RotationProgress = 0;
    float MoveTime = 0;
    float CurrentMoveTime = 0;
    float EndOfStateTime = 0;  ///< Absolute.
    bool RotationOk = false;
    bool PositionOK = false;
    E_State State = E_State::E_PREPARING_FOR_USE;

private:
    void StartUse();
    /// The object being used and its entry point, or null when either is missing.
    engine::Transform* Entry() const;
};
