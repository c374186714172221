#pragma once
// The two-sword fighter's whirl: a long spinning advance that keeps turning toward the hero,
// hurting the hero in weapon range every 0.75 s, with a looping sound and a spin effect.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"
#include "presentation/CombatEffectsManager.h"

class AnimStateAttackWhirl : public AnimState {
public:
    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionAttackWhirl> Action;
    float MaxSpeed = 0;
    float TimeToEndState = 0;  ///< Absolute.
    bool MoveOk = true;        ///< Cleared for good by the first blocked step.
    CombatEffectsManager::CacheData* Effect = nullptr;  ///< The pooled spin effect, or null.
    float TimeToStartEffect = 0;
    float TimeToEndEffect = 0;
    engine::Quat FinalRotation{1, 0, 0, 0};
    engine::Quat StartRotation{1, 0, 0, 0};
    float NoHitTimer = 0;
    float RotationProgress = 0;

private:
    void FaceHero();
    void ReturnEffect();
};
