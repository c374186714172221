/*
 * Leaves completion to the one-command base but replaces its validity test, so a target that moves
 * or dies doesn't invalidate a started blow.
 */
#pragma once
// One melee blow towards the target.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionAttackMeleeOnce : public GOAPActionWithCommand<AgentActionAttack> {
public:
    using GOAPActionWithCommand<AgentActionAttack>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    bool ValidateAction() override { return true; }
};
