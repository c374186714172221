/*
 * Turns one effect entry into two separate routines, one that plays and one that stops, both
 * started at once and each with its own wait. The particle and sound versions follow the same path
 * and differ in how the new parent is chosen.
 */
#include "world/PropEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "world/Mission.h"

namespace {

engine::Component& Host(engine::Component& fallback) {
    return Mission::Instance ? static_cast<engine::Component&>(*Mission::Instance) : fallback;
}

// These routines take the pointer and the delay by value, so the entry itself is not needed once
// they run. The pointer is not tested again after the wait, so the emitter or source must still
// exist then.
engine::Routine PlayParticleAfter(engine::ParticleSystem* emitter, float delay) {
    co_await engine::Seconds(delay);
    emitter->Play();
}
engine::Routine StopParticleAfter(engine::ParticleSystem* emitter, float delay) {
    co_await engine::Seconds(delay);
    emitter->Stop();
}
engine::Routine PlaySoundAfter(engine::AudioSource* audio, float delay) {
    co_await engine::Seconds(delay);
    audio->Play();
}
engine::Routine StopSoundAfter(engine::AudioSource* audio, float delay) {
    co_await engine::Seconds(delay);
    audio->Stop();
}

}  // namespace

void PropParticle::Describe(engine::Fields& fields) {
    fields("Emitter", Emitter);
    fields("Delay", Delay);
    fields("Life", Life);
    fields("LinkOnRoot", LinkOnRoot);
}

void PropSound::Describe(engine::Fields& fields) {
    fields("Audio", Audio);
    fields("Delay", Delay);
    fields("Life", Life);
    fields("Parent", Parent);
}

void StartPropEffect(const PropParticle& p, engine::Transform* root, engine::Component& fallback) {
    if (!p.Emitter) return;
    engine::Component& host = Host(fallback);
    host.StartRoutine(PlayParticleAfter(p.Emitter, p.Delay));
    // Both waits count from now: with Delay 0.5 and Life 2, it plays at 0.5 s and stops at 2.5 s.
    host.StartRoutine(StopParticleAfter(p.Emitter, p.Delay + p.Life));
    // The move happens right away, without waiting for Delay.
    if (p.LinkOnRoot && root) p.Emitter->GetTransform().SetParent(root);
}

void StartPropEffect(const PropSound& s, engine::Component& fallback) {
    if (!s.Audio) return;
    engine::Component& host = Host(fallback);
    host.StartRoutine(PlaySoundAfter(s.Audio, s.Delay));
    host.StartRoutine(StopSoundAfter(s.Audio, s.Delay + s.Life));
    if (s.Parent) s.Audio->GetTransform().SetParent(s.Parent);
}
