#pragma once

// A world over this build's baked content, with every game type registered, a silent mixer and a
// walkable floor: the place where the template tests make fighters as their pools would, and the
// test fixture that holds one.

#include "app/GameTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fighter_world {

inline engine::AudioSystem& SilentAudio() {
    static engine::AudioSystem audio(engine::AudioSystem::Device::None);
    return audio;
}

/// The layer the floor is on, where fighters look for the ground.
inline constexpr int GroundLayer = 10;

/// Every type, engine's and game's, that the baked scenes and templates name, and the loader of
/// their sounds.
inline void RegisterAllTypes(engine::World& w) {
    engine::SoundClip::RegisterLoader(w.GetResources());
    engine::RegisterEngineTypes(w.Types());
    RegisterGameTypes(w.Types());
}

/// Registers the systems and types a fighter's template (and its corpses) needs in `w`, lays a
/// floor `floorSize` metres square on the ground layer, and returns the spawn point fighters come
/// out at.
inline engine::Transform& Furnish(engine::World& w, engine::PhysicsSystem& physics,
                                  float floorSize = 60) {
    w.AddSystem(physics);
    w.AddSystem(SilentAudio());
    RegisterAllTypes(w);
    engine::Object& ground = w.CreateObject("ground");
    ground.SetLayer(GroundLayer);
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().Size = {floorSize, 1, floorSize};
    return w.CreateObject("spawn").GetTransform();
}

/// A test over such a world: the baked content, the systems that move, animate and draw a
/// fighter, the floor and the spawn point. Every content error is kept in `errors`.
class Fixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    Fixture() {
        world->onContentError = [this](const engine::ContentError& e) {
            errors.push_back(e.Message());
        };
        spawn = &Furnish(*world, physics);
    }
    ~Fixture() override { world.reset(); }  // before the systems it holds

    /// An instance of the template at `path`, switched on at the spawn point as a level or a
    /// pool does, a frame before and after; null when the content has no such template.
    engine::Object* Spawn(const std::string& path) {
        const auto* prefab = world->GetResources().Load<engine::Template>(path);
        if (!prefab) return nullptr;
        engine::Object* o = world->Instantiate(*prefab);
        Frames(1);
        o->SendMessage("Activate", spawn);
        Frames(1);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(Frame);
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(
        engine::WorldOptions{std::string(SG_BUILD_DIR) + "/content"});
    engine::PhysicsSystem physics;
    engine::RenderSystem render{*world};
    engine::AnimationSystem animation{*world};
    engine::ParticleSystemManager particles{*world};
    engine::Transform* spawn = nullptr;
    std::vector<std::string> errors;
};

}  // namespace fighter_world
