#pragma once
// Sprint to the point at weapon range from the target, on the agent's side.

#include "ai/actions/GOAPActionWithCommand.h"

namespace engine {
class ParticleSystem;
}

class GOAPActionGoToMeleeRange : public GOAPActionWithCommand<AgentActionGoTo> {
public:
    using GOAPActionWithCommand<AgentActionGoTo>::GOAPActionWithCommand;

    GOAPActionGoToMeleeRange(E_GOAPAction type, Agent* owner);

    void InitAction() override;
    void Activate() override;
    bool IsActionComplete() override;
    bool ValidateAction() override;
    void Deactivate() override;

    engine::Vec3 FinalPos{0};  ///< The destination last sent.
    /// The sprint dust: the particle system of the agent's child "sust", if any.
    engine::ParticleSystem* Effect = nullptr;
};
