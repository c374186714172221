#pragma once
// The spinning attack; the fighter cannot be hurt while it lasts.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionAttackWhirl : public GOAPActionWithCommand<AgentActionAttackWhirl> {
public:
    using GOAPActionWithCommand<AgentActionAttackWhirl>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
