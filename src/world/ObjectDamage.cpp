/*
 * Tests the hero's position against a local box each step and, on a hit, plays a random sound and
 * deals damage. Start copies Size into the box again after creation did; TestTime then spaces the
 * hits.
 */
#include "world/ObjectDamage.h"

#include "characters/Agent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "world/Hero.h"

#include <cmath>

namespace {
/// The hero is pushed back this hard.
constexpr float kPushBack = -2;
}  // namespace

// The faces count as inside: with Center.x 0 and Size.x 2, x from -1 to 1 passes.
bool ObjectDamage::Box::Contains(const engine::Vec3& p) const {
    const engine::Vec3 d = p - Center;
    return std::abs(d.x) <= Size.x * 0.5f && std::abs(d.y) <= Size.y * 0.5f &&
           std::abs(d.z) <= Size.z * 0.5f;
}

void ObjectDamage::Describe(engine::Fields& fields) {
    fields("Damage", Damage);
    fields("NextDamageDelay", NextDamageDelay);
    fields("Impuls", Impuls);
    fields("Size", Size);
    fields("SoundHit", SoundHit);
    fields("SoundRange", SoundRange);
}

void ObjectDamage::OnCreate() {
    Transform = &GetTransform();
    Audio = GetObject().Get<engine::AudioSource>();
    Bounds.Size = Size;
}

void ObjectDamage::Start() {
    Bounds.Size = Size;
}

void ObjectDamage::Step() {
    Agent* hero = HeroAgent();
    if (!hero) return;
    const float now = engine::Time::SinceLevelLoad();
    if (now <= TestTime) return;
    if (!Bounds.Contains(Transform->InverseTransformPoint(hero->Position()))) return;

    // With a delay of 1, a hit at 5.0 s blocks the next until level time is past 6.0 s.
    TestTime = now + NextDamageDelay;
    if (Audio && !SoundHit.empty())
        Audio->PlayOneShot(SoundHit[engine::Random::Variant(static_cast<int>(SoundHit.size()))]);
    // kPushBack is negative, so the push runs against the hero's own facing, wherever the hazard
    // lies.
    hero->ReceiveEnviromentDamage(Damage, hero->Forward() * kPushBack);
}
