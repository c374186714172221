/*
 * Runs one particle effect: Play arms the emission state, and each Simulate call ages and moves
 * the live particles, drops the expired ones and then emits new ones for the time that passed.
 * Emission by rate, by burst and by direct request all goes through Emit, which enforces the
 * particle limit. Particles live in a single vector, in local or world coordinates depending on
 * Space. Play, Stop and IsPlaying share one walk over this system and, on request, the systems
 * below it.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleSystemManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float RateSlack = 1e-4f;  ///< particles

// Sorting the pair first makes (5, 1) mean the same as (1, 5).
float Pick(const Vec2& range) {
    return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// Height and angle are drawn evenly, which spreads directions evenly over the sphere; drawing two
// angles instead would crowd them at the poles.
Vec3 RandomDirection() {
    float z = Random::Range(-1.0f, 1.0f);
    float angle = Random::Range(0.0f, 2 * math::Pi);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() {
    // The pointer is null for a system that no manager took in, and then there is nothing to
    // remove.
    if (manager_) manager_->Remove(*this);
}

void ParticleSystem::Describe(Fields& fields) {
    fields("Duration", Duration);
    fields("Looping", Looping);
    fields("StartDelay", StartDelay);
    fields("Lifetime", Lifetime);
    fields("StartSpeed", StartSpeed);
    fields("StartSize", StartSize);
    fields("StartRotation", StartRotation);
    fields("RotationSpeed", RotationSpeed);
    fields("StartColor", StartColor);
    fields("SizeOverLifetime", SizeOverLifetime);
    fields("ColorOverLifetime", ColorOverLifetime);
    fields("GravityModifier", GravityModifier);
    fields("RateOverTime", RateOverTime);
    fields("Bursts", Bursts);
    fields("Shape", Shape);
    fields("Radius", Radius);
    fields("Angle", Angle);
    fields("BoxSize", BoxSize);
    fields("Space", Space);
    fields("MaxParticles", MaxParticles);
    fields("PlayOnAwake", PlayOnAwake);
    fields("Texture", Texture);
    fields("BlendMode", BlendMode);
}

void ParticleSystem::Attached() {
    // A world without the manager is accepted; the system is then simply not registered.
    if (auto* manager = GetWorld().GetSystem<ParticleSystemManager>()) manager->Add(*this);
}

void ParticleSystem::OnEnable() {
    // Only this system starts, so the PlayOnAwake of a child is not overridden by its parent.
    if (PlayOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // A switched-off effect shows nothing when it comes back.
    Stop(false, true);
}

// The const_cast lets the const IsPlaying share this walk with Play and Stop, so a callback passed
// from a const method must only read. Without children, this system is visited even if it is
// switched off.
template <class F>
void ParticleSystem::ForEach(bool withChildren, bool inactiveToo, F&& f) const {
    if (!withChildren) {
        f(const_cast<ParticleSystem&>(*this));
        return;
    }
    std::vector<ParticleSystem*> all;
    GetObject().GetAllInChildren(all, inactiveToo);
    for (ParticleSystem* p : all) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, false, [](ParticleSystem& p) {
        // Playing twice neither restarts the cycle nor brings the delay back.
        if (p.emitting_) return;
        p.emitting_ = true;
        p.delayLeft_ = std::max(p.StartDelay, 0.0f);
        p.cycleTime_ = 0;
        p.rateCarry_ = 0;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    // Switched-off systems are included here, unlike in Play, so none of them keeps emitting or
    // holding particles after its parent stops.
    ForEach(withChildren, true, [clear](ParticleSystem& p) {
        p.emitting_ = false;
        if (clear) p.particles_.clear();
    });
}

// A system still waiting out its StartDelay counts as playing, because Play sets emitting_ at
// once.
bool ParticleSystem::IsPlaying(bool withChildren) const {
    bool playing = false;
    ForEach(withChildren, true,
            [&](ParticleSystem& p) { playing = playing || p.emitting_ || !p.particles_.empty(); });
    return playing;
}

Mat4 ParticleSystem::SimulationToWorld() const {
    return Space == SimulationSpace::Local ? GetTransform().LocalToWorld() : Mat4(1);
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not queued: with 995 alive and a limit of 1000, a
    // burst of 10 adds 5.
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) EmitOne();
}

// Random values are drawn in a fixed order from a shared source, so adding or reordering a draw
// changes the particles that follow for the same seed.
void ParticleSystem::EmitOne() {
    Vec3 position{0};
    Vec3 direction{0, 0, 1};
    switch (Shape) {
        case ParticleShape::Point:
            direction = RandomDirection();
            break;
        case ParticleShape::Sphere:
            direction = RandomDirection();
            // The cube root spreads them evenly through the ball rather than near its centre.
            position = direction * (Radius * std::cbrt(Random::Value()));
            break;
        case ParticleShape::Cone: {
            float around = Random::Range(0.0f, 2 * math::Pi);
            float out = std::sqrt(Random::Value());  // even over the disc
            position = Vec3(std::cos(around), std::sin(around), 0) * (Radius * out);
            // The same factor sets the place and the lean, so the centre shoots straight and the
            // rim leans by the full Angle. With Radius 1, Angle 25 and a factor of 0.5, a particle
            // starts 0.5 from the axis and leans 12.5 degrees.
            float tilt = Angle * math::Deg2Rad * out;
            direction = {std::sin(tilt) * std::cos(around), std::sin(tilt) * std::sin(around),
                         std::cos(tilt)};
            break;
        }
        case ParticleShape::Box:
            position = {(Random::Value() - 0.5f) * BoxSize.x, (Random::Value() - 0.5f) * BoxSize.y,
                        (Random::Value() - 0.5f) * BoxSize.z};
            break;
    }
    Particle p;
    // The floor keeps the division by lifetime in Simulate away from zero.
    p.lifetime = std::max(Pick(Lifetime), 1e-3f);
    float speed = Pick(StartSpeed);
    p.startSize = Pick(StartSize);
    p.rotation = Pick(StartRotation);
    p.angularVelocity = Pick(RotationSpeed);
    p.startColor = StartColor;
    // Colour and size are set for age 0 here because a new particle can be drawn before Simulate
    // first updates it.
    p.color = Times(StartColor, ColorOverLifetime.Evaluate(0));
    p.size = p.startSize * SizeOverLifetime.Evaluate(0);
    // World particles take the object's transform once, now, and do not follow it later.
    if (Space == SimulationSpace::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(position);
        p.velocity = t.TransformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    // Growing the vector can move it, so a span from Particles() must not be kept across an
    // emission.
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Gravity pulls down in the world, whichever way the object is turned.
    Vec3 gravity{0, -Gravity * GravityModifier, 0};
    if (Space == SimulationSpace::Local && GravityModifier != 0)
        gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        float life = p.age / p.lifetime;
        p.size = p.startSize * SizeOverLifetime.Evaluate(life);
        p.color = Times(p.startColor, ColorOverLifetime.Evaluate(life));
    }
    // Expired particles go before emission, which frees their places under MaxParticles. New ones
    // are added afterwards and stay at age 0 until the next call.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    float left = seconds;
    if (emitting_ && delayLeft_ > 0) {
        // Only the time beyond the delay emits: with 0.25 left to wait and a step of 0.4, emission
        // gets 0.15.
        float wait = std::min(delayLeft_, left);
        delayLeft_ -= wait;
        left -= wait;
    }
    float duration = std::max(Duration, MinDuration);
    while (emitting_ && left > 0) {
        // Steps are cut at the end of the cycle. With a duration of 1, a cycle time of 0.9 and 0.3
        // to spend, the loop takes 0.1, wraps, then takes 0.2.
        float step = std::min(left, duration - cycleTime_);
        // The window includes its start but not its end, so a burst on the border of two steps
        // fires once, in the later one.
        for (const ParticleBurst& b : Bursts)
            if (b.Time >= cycleTime_ && b.Time < cycleTime_ + step) Emit(b.Count);
        // At a rate of 10, a step of 0.25 owes 2.5: two are emitted and 0.5 is carried, so the
        // next such step emits three.
        rateCarry_ += std::max(RateOverTime, 0.0f) * step;
        // A particle owed but for rounding is due now, or even rates would skip frames.
        int whole = static_cast<int>(rateCarry_ + RateSlack);
        // The slack can round up slightly more than was owed, and the floor stops the carry from
        // going negative.
        rateCarry_ = std::max(rateCarry_ - static_cast<float>(whole), 0.0f);
        Emit(whole);
        cycleTime_ += step;
        left -= step;
        // Without looping, this ends the loop and discards the remaining time; live particles
        // still finish their lives.
        if (cycleTime_ >= duration) {
            if (Looping)
                cycleTime_ = 0;
            else
                emitting_ = false;
        }
    }
}

}  // namespace engine
