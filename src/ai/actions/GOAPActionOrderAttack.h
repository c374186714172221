#pragma once
// The hero's attack order: the combo step the controller chose, at the best target around.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionOrderAttack : public GOAPActionWithCommand<AgentActionAttack> {
public:
    using GOAPActionWithCommand<AgentActionAttack>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    bool IsActionComplete() override;
    void Deactivate() override;
    bool ValidateAction() override { return true; }

    /// The enemy that suits an attack best, or none. With `hasToBeKnockdown` only enemies lying
    /// knocked down count.
    Agent* GetBestTarget(bool hasToBeKnockdown) const;

    Agent* LastAttacketTarget = nullptr;
};
