#pragma once
// Act out each hit taken; a hit that comes during the reaction starts it again.

#include "ai/Memory.h"
#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionInjury : public GOAPActionWithCommand<AgentActionInjury> {
public:
    using GOAPActionWithCommand<AgentActionInjury>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Update() override;
    bool ValidateAction() override;
    void Deactivate() override;

    Fact Query{Fact::E_FactType::E_EVENT};  ///< A hit event; not consulted.
    float WorldStateTime = 0;               ///< When the hit this reaction answers was recorded.

private:
    void Hurt();
};
