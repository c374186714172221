#pragma once
// Work the interaction object at hand; the fighter stands still meanwhile.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionUseLever : public GOAPActionWithCommand<AgentActionUseLever> {
public:
    using GOAPActionWithCommand<AgentActionUseLever>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
