/*
 * Shares its command class with drawing the weapon; validity always passes, so a failed command
 * does not invalidate the step.
 */
#pragma once
// Put the weapon away.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionWeaponHide : public GOAPActionWithCommand<AgentActionWeaponShow> {
public:
    using GOAPActionWithCommand<AgentActionWeaponShow>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
