#pragma once
// A rolling attack at the target; the fighter cannot be hurt while it lasts.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionAttackRoll : public GOAPActionWithCommand<AgentActionAttackRoll> {
public:
    using GOAPActionWithCommand<AgentActionAttackRoll>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
