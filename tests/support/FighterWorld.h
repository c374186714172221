#pragma once

// A world over this build's baked content, with every game type registered, a silent mixer and a
// walkable floor: the place where the template tests make fighters as their pools would.

#include "app/GameTypes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace fighter_world {

inline engine::AudioSystem& SilentAudio() {
    static engine::AudioSystem audio(engine::AudioSystem::Device::None);
    return audio;
}

/// Registers the systems and types a fighter's template (and its corpses) needs in `w`, lays a 60 m
/// floor on the ground layer, and returns the spawn point fighters come out at.
inline engine::Transform& Furnish(engine::World& w, engine::PhysicsSystem& physics) {
    w.AddSystem(physics);
    w.AddSystem(SilentAudio());
    engine::SoundClip::RegisterLoader(w.GetResources());
    engine::AnimationSystem::RegisterTypes(w.Types());
    engine::ParticleSystemManager::RegisterTypes(w.Types());
    engine::RenderSystem::RegisterTypes(w.Types());
    w.Types().Add<engine::BoxCollider>();
    w.Types().Add<engine::SphereCollider>();
    w.Types().Add<engine::CapsuleCollider>();
    w.Types().Add<engine::MeshCollider>();
    w.Types().Add<engine::CharacterController>();
    w.Types().Add<engine::AudioSource>();
    w.Types().Add<engine::AudioListener>();
    RegisterGameTypes(w.Types());
    engine::Object& ground = w.CreateObject("ground");
    ground.SetLayer(10);
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().Size = {60, 1, 60};
    return w.CreateObject("spawn").GetTransform();
}

}  // namespace fighter_world
