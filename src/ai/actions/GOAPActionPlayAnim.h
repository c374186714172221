/*
 * Takes completion from the base class but overrides validity to always pass, so a failed command
 * does not invalidate the step.
 */
#pragma once
// Play the clip the blackboard asks for.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionPlayAnim : public GOAPActionWithCommand<AgentActionPlayAnim> {
public:
    using GOAPActionWithCommand<AgentActionPlayAnim>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
