#pragma once
// Run to the blackboard's desired position, following it when it moves.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionGoTo : public GOAPActionWithCommand<AgentActionGoTo> {
public:
    using GOAPActionWithCommand<AgentActionGoTo>::GOAPActionWithCommand;

    void InitAction() override;
    bool ValidateContextPreconditions(Agent* ai) override;
    void Activate() override;
    void Update() override;
    void Deactivate() override;

    engine::Vec3 FinalPos{0};  ///< The destination last sent.

private:
    void GoTo(const engine::Vec3& position);
};
