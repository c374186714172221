#pragma once
// A fighter on flat ground, ready for its animation machine: a character controller, a clip
// player offering the clips a test names (each one second long unless given), an Agent, an
// animation set and the machine bridge of the wanted kind.

#include "animation/AnimComponent.h"
#include "animation/AnimFSM.h"
#include "animation/AnimState.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AgentActionFactory.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneFixture.h"
#include "engine/scene/Time.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace animtest {

struct Clip {
    const char* Name;
    float Length = 1;
};

class AnimFixture : public engine::testing::SceneFixture {
protected:
    AnimFixture() {
        W().AddSystem(physics);
        engine::Object& ground = W().CreateObject("Ground");
        ground.SetLayer(10);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().Size = {200, 1, 200};
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Error) logErrors.emplace_back(text);
        });
    }
    ~AnimFixture() override {
        engine::Time::SetScale(1);
        engine::Log::RemoveSink(sink);
    }

    /// A fighter standing at `feet` facing +z, with set S and a machine of `kind`.
    template <class S>
    AnimComponent& Fighter(E_AnimFSMTypes kind, std::initializer_list<Clip> clips = {},
                           engine::Vec3 feet = {0, 0, 0}, const char* name = "Fighter") {
        engine::Object& o = W().CreateObject(name);
        o.SetLayer(8);
        o.GetTransform().SetPosition(feet);
        o.AddComponent<engine::CharacterController>();
        auto& anims = o.AddComponent<engine::Animation>();
        for (const Clip& c : clips) {
            engine::AnimationClip clip(c.Name);
            clip.SetLength(c.Length);
            anims.AddClip(std::move(clip));
        }
        Agent& agent = o.AddComponent<Agent>();
        agent.AnimSet = &o.AddComponent<S>();
        auto& bridge = o.AddComponent<AnimComponent>();
        // The kind is an editor value: set it, then create the machine again.
        bridge.TypeOfFSM = kind;
        bridge.OnCreate();
        Frames(1);  // Start: the machine goes idle and listens to the blackboard.
        // No planner: the test alone posts commands, and finished ones stay to be looked at.
        agent.BlackBoard.DontUpdate = true;
        return bridge;
    }

    /// A command from the pool with no links left over from its last use (the pool keeps
    /// some fields across uses, and earlier tests' objects are gone).
    template <class A>
    A* Make(AgentActionFactory::E_Type type) {
        AgentAction* a = AgentActionFactory::Create(type);
        if (auto* x = dynamic_cast<AgentActioCombatMove*>(a)) x->Target = nullptr;
        if (auto* x = dynamic_cast<AgentActionAttack*>(a)) x->Target = nullptr, x->Data = nullptr;
        if (auto* x = dynamic_cast<AgentActionAttackRoll*>(a))
            x->Target = nullptr, x->Data = nullptr;
        if (auto* x = dynamic_cast<AgentActionAttackWhirl*>(a)) x->Data = nullptr;
        if (auto* x = dynamic_cast<AgentActionInjury*>(a)) x->Attacker = nullptr;
        if (auto* x = dynamic_cast<AgentActionDamageBlocked*>(a)) x->Attacker = nullptr;
        if (auto* x = dynamic_cast<AgentActionBlock*>(a)) x->Attacker = nullptr;
        if (auto* x = dynamic_cast<AgentActionIncommingAttack*>(a)) x->Attacker = nullptr;
        if (auto* x = dynamic_cast<AgentActionRotate*>(a)) x->Target = nullptr;
        if (auto* x = dynamic_cast<AgentActionUseLever*>(a)) x->InterObj = nullptr;
        if (auto* x = dynamic_cast<AgentActionDeath*>(a)) x->Attacker = nullptr;
        if (auto* x = dynamic_cast<AgentActionKnockdown*>(a)) x->Attacker = nullptr;
        if (auto* x = dynamic_cast<AgentActionTeleport*>(a)) x->Teleport = nullptr;
        return static_cast<A*>(a);
    }
    /// Posts the action on the fighter's blackboard, as the planner does.
    static void Post(AnimComponent& f, AgentAction* action) {
        f.Owner->BlackBoard.ActionAdd(action);
    }

    static AnimState* Current(AnimComponent& f) { return f.FSM->CurrentAnimState; }
    static AnimState* StateAt(AnimComponent& f, int index) {
        return f.FSM->AnimStates[static_cast<size_t>(index)].get();
    }

    engine::PhysicsSystem physics;
    std::vector<std::string> logErrors;

private:
    int sink = 0;
};

}  // namespace animtest
