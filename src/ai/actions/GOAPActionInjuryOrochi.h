#pragma once
// The serpent boss's reaction to hits: the third hit in one reaction answers with an invulnerable
// counter-blow.

#include "ai/Memory.h"
#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionInjuryOrochi : public GOAPActionWithCommand<AgentActionInjury> {
public:
    using GOAPActionWithCommand<AgentActionInjury>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Update() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;
    void Deactivate() override;

    AgentActionRef<AgentActionAttack> ActionAttack;
    Fact Query{Fact::E_FactType::E_EVENT};  ///< A hit event; not consulted.
    int Count = 0;                          ///< Injuries acted out in this reaction.

private:
    void Hurt();
    bool m_AttackPosted = false;
};
