#pragma once
// A sidestep to the left around the target.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionCombatMoveToLeft : public GOAPActionWithCommand<AgentActioCombatMove> {
public:
    using GOAPActionWithCommand<AgentActioCombatMove>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
};
