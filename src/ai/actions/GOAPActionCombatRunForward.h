/*
 * Extends the one-command base with a start condition, a validity test for the run under way and a
 * Deactivate that sets E_AT_TARGET_POS.
 */
#pragma once
// Run at a far target into combat range.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionCombatRunForward : public GOAPActionWithCommand<AgentActioCombatMove> {
public:
    using GOAPActionWithCommand<AgentActioCombatMove>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    bool ValidateAction() override;
    void Deactivate() override;
};
