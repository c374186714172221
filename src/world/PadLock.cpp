/*
 * Switches a gate between shut and open, with State deciding whether a call does anything. Lock
 * acts at once, while Unlock changes State at once and leaves the clip, the sound, the freeing of
 * the way and the hiding to the Hide routine. Reset skips that routine, and creation goes through
 * it, so a gate starts open.
 */
#include "world/PadLock.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"

#include <algorithm>

namespace {
/// The gate waits this long after Unlock before it starts to open.
constexpr float kOpenDelaySeconds = 0.3f;
}  // namespace

void PadLock::Describe(engine::Fields& fields) {
    fields("Collision", Collision);
    fields("AnimON", AnimON);
    fields("AnimOFF", AnimOFF);
    fields("AnimLoop", AnimLoop);
    fields("SoundOn", SoundOn);
    fields("SoundOff", SoundOff);
    fields("HideWhenUnlock", HideWhenUnlock);
    fields.Handler("Lock", [this](const engine::HandlerArg&) { Lock(); });
    fields.Handler("Unlock", [this](const engine::HandlerArg&) { Unlock(); });
    fields.Handler("CollisionOff", [this](const engine::HandlerArg&) { CollisionOff(); });
}

void PadLock::OnCreate() {
    Anim = GetObject().Get<engine::Animation>();
    Audio = GetObject().Get<engine::AudioSource>();
    Reset();
}

void PadLock::OnEnable() {
    // Lock sets the state before it shows the gate, so only an open gate hides itself here.
    if (State != E_State::E_OFF) return;
    if (HideWhenUnlock) GetObject().SetActive(false);
    CollisionOff();
}

// Both names must match those given to StartRoutine in Unlock and to Invoke in Hide, or a pending
// opening would go on.
void PadLock::CancelHide() {
    StopRoutine("Hide");
    CancelInvoke("CollisionOff");
}

void PadLock::Reset() {
    CancelHide();
    State = E_State::E_OFF;
    if (Anim) Anim->Stop();
    if (HideWhenUnlock) GetObject().SetActive(false);
    CollisionOff();
}

void PadLock::Lock() {
    if (State == E_State::E_ON) return;
    // State is already E_OFF during an opening, so Lock gets this far then; without the cancel,
    // the old routine would free the way and hide the gate just shut.
    CancelHide();
    State = E_State::E_ON;
    GetObject().SetActive(true);
    if (Collision) Collision->SetActive(true);
    if (Anim) {
        if (!AnimON.empty()) Anim->Play(AnimON);
        if (!AnimLoop.empty()) Anim->PlayQueued(AnimLoop);
    }
    if (SoundOn && Audio) Audio->PlayOneShot(SoundOn);
}

void PadLock::Unlock() {
    if (State == E_State::E_OFF) return;
    State = E_State::E_OFF;
    StartRoutine(Hide(), "Hide");
}

engine::Routine PadLock::Hide() {
    co_await engine::Seconds(kOpenDelaySeconds);
    if (Anim) Anim->Stop();
    const bool hasAnim = Anim && !AnimOFF.empty();
    if (hasAnim) Anim->Play(AnimOFF);
    if (SoundOff && Audio) Audio->PlayOneShot(SoundOff);

    const float soundLength = SoundOff ? SoundOff->Length() : 0;
    // Stays 0 without an opening clip, so the way then opens when the sound ends, or right after
    // the delay if there is no sound either.
    const float animLength = hasAnim ? Anim->Length(AnimOFF) : 0;
    // The way opens with the clip, even if the sound rings on.
    if (hasAnim && soundLength >= animLength)
        Invoke("CollisionOff", animLength, [this] { CollisionOff(); });
    // With a 1 s clip and a 2.5 s sound, the way is free 1.3 s after Unlock and the gate hides at
    // 2.8 s.
    co_await engine::Seconds(std::max(soundLength, animLength));

    CollisionOff();
    if (HideWhenUnlock) GetObject().SetActive(false);
}

void PadLock::CollisionOff() {
    if (Collision) Collision->SetActive(false);
}
