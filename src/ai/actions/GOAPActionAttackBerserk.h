#pragma once
// A berserk blow straight ahead; the fighter cannot be hurt while it lasts.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionAttackBerserk : public GOAPActionWithCommand<AgentActionAttack> {
public:
    using GOAPActionWithCommand<AgentActionAttack>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
