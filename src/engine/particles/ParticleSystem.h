#pragma once
// A particle effect: emits particles from a shape and moves, sizes, tints and turns them over
// their lives. Effects made of several layers are a parent system with child systems; playing,
// stopping or clearing the parent does the same to every system below it.
//
// The ParticleSystemManager moves every active system at the particles stage of the frame with
// scaled time, so a pause freezes them. All chance comes from engine::Random, so the same seed
// gives the same particles, and counts do not depend on whether anything is drawn.
//
// Ranges are (min, max) pairs; a value is drawn between them for each particle.

#include "engine/animation/ColorGradient.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ParticleSystemManager;

enum class ParticleShape {
    Point,   ///< From the origin in every direction.
    Sphere,  ///< From inside a ball of Radius, outwards.
    Cone,    ///< From a disc of Radius across local z, spreading up to Angle from +z.
    Box,     ///< From inside BoxSize, along +z.
};
enum class SimulationSpace {
    Local,  ///< Particles move with the system's object.
    World,  ///< Particles stay where they were emitted.
};
enum class ParticleBlend { Alpha, Additive };

inline constexpr EnumEntry<ParticleShape> ParticleShapeNames[] = {{"Point", ParticleShape::Point},
                                                                  {"Sphere", ParticleShape::Sphere},
                                                                  {"Cone", ParticleShape::Cone},
                                                                  {"Box", ParticleShape::Box}};
constexpr std::span<const EnumEntry<ParticleShape>> EnumTable(ParticleShape) {
    return ParticleShapeNames;
}
inline constexpr EnumEntry<SimulationSpace> SimulationSpaceNames[] = {
    {"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}};
constexpr std::span<const EnumEntry<SimulationSpace>> EnumTable(SimulationSpace) {
    return SimulationSpaceNames;
}
inline constexpr EnumEntry<ParticleBlend> ParticleBlendNames[] = {
    {"Alpha", ParticleBlend::Alpha}, {"Additive", ParticleBlend::Additive}};
constexpr std::span<const EnumEntry<ParticleBlend>> EnumTable(ParticleBlend) {
    return ParticleBlendNames;
}

/// Particles emitted at once, `Time` seconds into each cycle of the duration.
struct ParticleBurst {
    float Time = 0;
    int Count = 10;

    void Describe(Fields& fields) {
        fields("Time", Time);
        fields("Count", Count);
    }
};

/// One live particle, as the renderer reads it.
struct Particle {
    Vec3 position{0};  ///< in the simulation space (see ParticleSystem::SimulationToWorld)
    Vec3 velocity{0};  ///< units per second, same space
    float size = 1;    ///< current width in world units
    float startSize = 1;
    engine::Color color;  ///< current
    engine::Color startColor;
    float rotation = 0;         ///< degrees about the view axis
    float angularVelocity = 0;  ///< degrees per second
    float age = 0;              ///< seconds
    float lifetime = 1;         ///< seconds
};

class ParticleSystem : public Component {
public:
    static constexpr std::string_view TypeName = "ParticleSystem";
    /// Downward acceleration for GravityModifier 1, units per second squared.
    static constexpr float Gravity = 9.81f;
    /// Shorter durations are taken as this, so that a loop always moves on.
    static constexpr float MinDuration = 0.01f;

    float Duration = 5;  ///< seconds of one emission cycle
    bool Looping = true;
    float StartDelay = 0;  ///< seconds from Play to the first emission
    Vec2 Lifetime{1, 1};   ///< seconds
    Vec2 StartSpeed{5, 5};
    Vec2 StartSize{1, 1};
    Vec2 StartRotation{0, 0};  ///< degrees
    Vec2 RotationSpeed{0, 0};  ///< degrees per second
    engine::Color StartColor;
    /// Multiplies the start size over 0..1 of a particle's life; empty keeps it.
    FloatCurve SizeOverLifetime;
    /// Multiplies the start colour over 0..1 of a particle's life; empty keeps it.
    ColorGradient ColorOverLifetime;
    float GravityModifier = 0;
    float RateOverTime = 10;  ///< particles per second while emitting
    std::vector<ParticleBurst> Bursts;
    ParticleShape Shape = ParticleShape::Cone;
    float Radius = 1;  ///< sphere and cone
    float Angle = 25;  ///< cone spread, degrees
    Vec3 BoxSize{1, 1, 1};
    SimulationSpace Space = SimulationSpace::Local;
    int MaxParticles = 1000;
    bool PlayOnAwake = true;
    /// The picture each particle shows, as an asset path; the renderer resolves it.
    std::string Texture;
    ParticleBlend BlendMode = ParticleBlend::Alpha;

    ParticleSystem();
    ~ParticleSystem() override;

    void Describe(Fields& fields) override;

    /// Starts emitting (from the start of the duration) unless it already emits. Systems below
    /// that are switched off are left alone.
    void Play(bool withChildren = true);
    /// Stops emitting; the live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    /// Emitting, or particles still alive (here or, with children, below).
    bool IsPlaying(bool withChildren = true) const;
    bool IsEmitting() const { return emitting_; }
    /// Live particles of this system alone.
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Emits `count` particles now, playing or not (up to MaxParticles).
    void Emit(int count);

    std::span<const Particle> Particles() const { return particles_; }
    /// From the simulation space to the world: the object's transform for Local, else identity.
    Mat4 SimulationToWorld() const;

    /// Moves the particles by `seconds`, then emits (the manager calls this).
    void Simulate(float seconds);

protected:
    void Attached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystemManager;
    /// This system and, with children, those below it (switched-off ones only if `inactiveToo`).
    template <class F>
    void ForEach(bool withChildren, bool inactiveToo, F&& f) const;
    void EmitOne();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float delayLeft_ = 0;  ///< seconds until emission starts
    float cycleTime_ = 0;  ///< seconds into the current cycle
    float rateCarry_ = 0;  ///< part of a particle owed by the rate
    ParticleSystemManager* manager_ = nullptr;
};

}  // namespace engine
