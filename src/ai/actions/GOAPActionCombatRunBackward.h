#pragma once
// Run back from a target that came too close.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionCombatRunBackward : public GOAPActionWithCommand<AgentActioCombatMove> {
public:
    using GOAPActionWithCommand<AgentActioCombatMove>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    bool ValidateAction() override;
    void Deactivate() override;
};
