#pragma once
// Standing still: the default state of every machine. It also plays the draw and sheathe
// clips; such a command completes once its clip is nearly through, even if the fighter has
// moved on to another state in the meantime.

#include "animation/AnimState.h"
#include "characters/AgentAction.h"

class AnimStateIdle : public AnimState {
public:
    using AnimState::AnimState;

    void Initialize(AgentAction* action) override;
    bool HandleNewAction(AgentAction* action) override;
    void Update() override;

    float TimeToFinishWeaponAction = 0;
    AgentActionRef<> WeaponAction;  ///< The draw or sheathe command being played.

private:
    /// A draw or sheathe command is still being played.
    bool WeaponActionPending() const;
    void PlayIdle();
};
