#pragma once
// Take the level's teleport; the fighter stands still meanwhile.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionTeleport : public GOAPActionWithCommand<AgentActionTeleport> {
public:
    using GOAPActionWithCommand<AgentActionTeleport>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }
};
