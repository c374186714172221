#pragma once
// The hero's dodge order: a roll, and another for each dodge order given meanwhile.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActioOrderDodge : public GOAPActionWithCommand<AgentActionRoll> {
public:
    using GOAPActionWithCommand<AgentActionRoll>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Update() override;
    void Deactivate() override;

private:
    void Roll();
};
