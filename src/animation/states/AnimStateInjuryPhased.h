#pragma once
// The big boss's hit reaction in up to three phases: each new injury while one plays moves on
// to the next phase's clip; one more after the last is refused.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

#include <cstdint>

class AnimStateInjuryPhased : public AnimState {
public:
    static constexpr int32_t MaxPhases = 3;

    using AnimState::AnimState;

    void OnActivate(AgentAction* action) override;
    void OnDeactivate() override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;
    void Initialize(AgentAction* action) override;

    AgentActionRef<AgentActionInjury> Action;
    int32_t CurrentPhase = 0;  ///< 0 to MaxPhases - 1.
    float EndOfStateTime = 0;  ///< Absolute.

private:
    void PlayPhase();
};
