#pragma once
// The timed particles and sounds of usable and breakable props. They run on the level
// controller, so they finish even when the prop switches itself off.

#include "engine/scene/Fields.h"

namespace engine {
class AudioSource;
class Component;
class ParticleSystem;
class Transform;
}  // namespace engine

/// A particle system played `Delay` seconds after a use or break starts, for `Life` seconds.
struct PropParticle {
    engine::ParticleSystem* Emitter = nullptr;
    float Delay = 0;
    float Life = 0;
    bool LinkOnRoot = false;  ///< the emitter follows the prop's root

    void Describe(engine::Fields& fields);
};

/// A sound source played `Delay` seconds after a use or break starts, for `Life` seconds.
struct PropSound {
    engine::AudioSource* Audio = nullptr;
    float Delay = 0;
    float Life = 0;
    engine::Transform* Parent = nullptr;  ///< the source is moved under it; optional

    void Describe(engine::Fields& fields);
};

/// Starts the play and stop routines of one entry on the level controller (on `fallback` when
/// the level has none). `root` is where a LinkOnRoot emitter goes.
void StartPropEffect(const PropParticle& p, engine::Transform* root, engine::Component& fallback);
void StartPropEffect(const PropSound& s, engine::Component& fallback);
