/*
 * Completion waits for the posted command, while validity always passes, even for a command that
 * has failed.
 */
#pragma once
// Draw the weapon.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionWeaponShow : public GOAPActionWithCommand<AgentActionWeaponShow> {
public:
    using GOAPActionWithCommand<AgentActionWeaponShow>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
