/*
 * Adds a flag to the usual command step, so that an activation that found no target can be told
 * from one that posted a roll.
 */
#pragma once
// Roll towards a far target into weapon range.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionRollToTarget : public GOAPActionWithCommand<AgentActionRoll> {
public:
    using GOAPActionWithCommand<AgentActionRoll>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    bool ValidateAction() override;
    void Deactivate() override;

private:
    bool m_NoTarget = false;
};
