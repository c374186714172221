#pragma once
// Lie knocked down for a while; a blow while down finishes the fighter.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionKnockdown : public GOAPActionWithCommand<AgentActionKnockdown> {
public:
    using GOAPActionWithCommand<AgentActionKnockdown>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Update() override;
    void Deactivate() override;

    AgentActionRef<AgentActionDeath> ActionKill;

private:
    void Finish();
};
