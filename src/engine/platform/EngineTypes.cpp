/*
 * Fills a type registry with the engine's component types. The systems that have a RegisterTypes
 * add their own sets first; the rest follow one by one.
 */
#include "engine/platform/EngineTypes.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    AnimationSystem::RegisterTypes(types);
    ParticleSystemManager::RegisterTypes(types);
    RenderSystem::RegisterTypes(types);
    WidgetSystem::RegisterTypes(types);
    // Colliders, the character controller and the sound components are listed here directly, so a
    // new one of these needs its own line.
    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<CapsuleCollider>();
    types.Add<MeshCollider>();
    types.Add<CharacterController>();
    types.Add<AudioSource>();
    types.Add<AudioListener>();
}

}  // namespace engine
