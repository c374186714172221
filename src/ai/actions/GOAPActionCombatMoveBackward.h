#pragma once
// Walk back from the target out of combat range.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionCombatMoveBackward : public GOAPActionWithCommand<AgentActioCombatMove> {
public:
    using GOAPActionWithCommand<AgentActioCombatMove>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Deactivate() override;
};
