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
        return bridge;
    }

    template <class A>
    A* Make(AgentActionFactory::E_Type type) {
        return static_cast<A*>(AgentActionFactory::Create(type));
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
