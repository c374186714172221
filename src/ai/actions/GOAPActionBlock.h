#pragma once
// Hold the guard against the target; each blow caught on it is acted out.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionBlock : public GOAPActionWithCommand<AgentActionBlock> {
public:
    using GOAPActionWithCommand<AgentActionBlock>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Update() override;
    bool ValidateAction() override;
    void Deactivate() override;

    AgentActionRef<AgentActionDamageBlocked> ActionInjuryBlocked;
};
