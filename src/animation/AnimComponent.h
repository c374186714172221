#pragma once
// Bridges a fighter's blackboard and its animation machine: every new action posted on the
// blackboard goes to the machine, which is stepped once per frame, started again at each
// spawn ("Activate") and reset when the fighter goes back to its pool ("Deactivate").

#include "animation/AnimFSM.h"
#include "characters/IActionHandler.h"
#include "core/Enums.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

namespace engine {
class Animation;
}

class Agent;

class AnimComponent : public engine::Component, public IActionHandler {
public:
    static constexpr std::string_view TypeName = "AnimComponent";

    AnimComponent();
    ~AnimComponent() override;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;
    void AfterStep() override {}
    void OnMessage(std::string_view name, const std::any& arg) override;

    /// Passes the action to the machine unless it has already failed.
    void HandleAction(AgentAction* action) override;
    void UpdateRotation() {}

    std::unique_ptr<AnimFSM> FSM;
    engine::Animation* Animation = nullptr;
    Agent* Owner = nullptr;
    engine::Vec3 RootPosition{0};
    E_AnimFSMTypes TypeOfFSM = E_AnimFSMTypes::Player;
};
