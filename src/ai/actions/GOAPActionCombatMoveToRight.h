#pragma once
// A sidestep to the right around the target.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionCombatMoveToRight : public GOAPActionWithCommand<AgentActioCombatMove> {
public:
    using GOAPActionWithCommand<AgentActioCombatMove>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
};
