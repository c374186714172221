#pragma once
// The serpent boss's special: a taunt, then a berserk blow during which hits do not stagger it.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionAttackBossSpecial : public GOAPAction {
public:
    using GOAPAction::GOAPAction;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Update() override;
    bool IsActionComplete() override;
    void Deactivate() override;

    AgentActionRef<AgentActionPlayIdleAnim> ActionTount;
    AgentActionRef<AgentActionAttack> ActionAttack;

private:
    bool m_TountPending = false;
    bool m_AttackPosted = false;
};
