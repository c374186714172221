/*
 * Pairs the idle-animation command with a validity check that always passes, so a failed command
 * does not invalidate the step.
 */
#pragma once
// Taunt, weapon ready.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionIdleActionTount : public GOAPActionWithCommand<AgentActionPlayIdleAnim> {
public:
    using GOAPActionWithCommand<AgentActionPlayIdleAnim>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
