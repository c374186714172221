#pragma once
// Turn to whoever was just lost from sight, else to the target.

#include "ai/Memory.h"
#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionLookAtTarget : public GOAPActionWithCommand<AgentActionRotate> {
public:
    using GOAPActionWithCommand<AgentActionRotate>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Deactivate() override;

    /// The memory query: an enemy-lost event.
    Fact Query{Fact::E_FactType::E_EVENT};
};
