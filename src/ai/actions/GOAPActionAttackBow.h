/*
 * Builds on the one-command base and overrides its validity test, so that a started shot is never
 * judged invalid.
 */
#pragma once
// One arrow at the target.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionAttackBow : public GOAPActionWithCommand<AgentActionAttack> {
public:
    using GOAPActionWithCommand<AgentActionAttack>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    bool ValidateAction() override { return true; }
};
