#pragma once
// Die. The fighter stops thinking until it is spawned again.

#include "ai/Memory.h"
#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionDeath : public GOAPActionWithCommand<AgentActionDeath> {
public:
    using GOAPActionWithCommand<AgentActionDeath>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Deactivate() override;

    Fact Query{Fact::E_FactType::E_EVENT};  ///< A hit event; not consulted.
};
