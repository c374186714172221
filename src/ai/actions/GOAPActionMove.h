#pragma once
// Walk forward, renewing the move command every step, until the step ends.

#include "ai/actions/GOAPActionWithCommand.h"

class GOAPActionMove : public GOAPActionWithCommand<AgentActionMove> {
public:
    using GOAPActionWithCommand<AgentActionMove>::GOAPActionWithCommand;

    void InitAction() override;
    void Activate() override;
    void Update() override;
    void Deactivate() override;

    engine::Vec3 FinalPos{0};  ///< Never used.
};
