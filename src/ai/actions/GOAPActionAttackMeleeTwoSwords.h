#pragma once
// A series of two or three blows, alternating the two swords.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionAttackMeleeTwoSwords : public GOAPActionWithCommand<AgentActionAttack> {
public:
    using GOAPActionWithCommand<AgentActionAttack>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Update() override;
    bool IsActionComplete() override;
    bool ValidateAction() override { return true; }

    int NumberOfAttacks = 0;  ///< Blows still to come.
    E_AttackType CurrentAttacktype = E_AttackType::X;

private:
    void Strike();
};
