/*
 * Adds to the one-command base a validity test of its own and a Deactivate that sets
 * E_AT_TARGET_POS again.
 */
#pragma once
// Walk towards the target into combat range.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionCombatMoveForward : public GOAPActionWithCommand<AgentActioCombatMove> {
public:
    using GOAPActionWithCommand<AgentActioCombatMove>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    bool ValidateAction() override;
    void Deactivate() override;
};
