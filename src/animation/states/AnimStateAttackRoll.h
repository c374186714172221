#pragma once
// The mini-boss's rolling charge: wind up while turning to the target, then roll straight
// ahead at 15 m/s, pushing other enemies aside and hurting the hero it rolls into, until
// something stops it; then stand up.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"
#include "presentation/CombatEffectsManager.h"

#include <cstdint>

class AnimStateAttackRoll : public AnimState {
public:
    enum class E_State : int32_t { Prepare = 0, Roll = 1, End = 2 };

    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float CurrentRotationTime = 0;
    float RotationTime = 0;
    float EndOfStateTime = 0;  ///< Absolute.
    float NoHitTimer = 0;      ///< Absolute: no damage to the hero before this.
    CombatEffectsManager::CacheData* Effect = nullptr;  ///< The pooled roll effect, or null.
    AgentActionRef<AgentActionAttackRoll> Action;
    bool RotationOk = false;
    E_State State = E_State::Prepare;

private:
    void Aim();
    void StartRolling();
    void UpdateRolling();
    void StandUp();
    void ReturnEffect();
    void PlayRollSound(size_t index);
};
