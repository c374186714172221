#pragma once
// Knocked to the ground: fall facing the attacker while sliding by the blow's impulse, lie
// there (collisions off) for the command's time, and stand up again. A death command while down
// finishes the fighter off where it lies.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

#include <cstdint>

class AnimStateKnockdown : public AnimState {
public:
    /// Fatality is never entered: a finished-off fighter goes straight to Death.
    enum class E_State : int32_t { Start = 0, Loop = 1, Fatality = 2, Death = 3, End = 4 };

    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;
    /// Turns toward where the attacker stands now; nothing calls it.
    void UpdateFinalRotation();

    AgentActionRef<AgentActionKnockdown> Action;
    AgentActionRef<AgentActionDeath> ActionDeath;  ///< The finishing blow, once it came.
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    engine::Vec3 StartPosition{0};
    engine::Vec3 FinalPosition{0};
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    float CurrentMoveTime = 0;
    float MoveTime = 0;
    float EndOfStateTime = 0;    ///< Absolute.
    float KnockdownEndTime = 0;  ///< Absolute: when the fighter gets up.
    bool RotationOk = false;
    bool PositionOK = false;
    E_State State = E_State::Start;

private:
    const char* Clip(E_KnockdownState state) const;
    float PlayClip(E_KnockdownState state, float fade);
};
