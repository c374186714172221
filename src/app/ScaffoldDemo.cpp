/*
 * Turns the turntable on each step and answers a strike by counting it, showing the count, playing
 * the attack clip with idle queued behind it, and sounding the swing 0.32 s later. The linked
 * objects are optional, and a missing one drops only its own part.
 */
#include "app/ScaffoldDemo.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Text.h"

#include <fmt/format.h>

void ScaffoldDemo::Describe(engine::Fields& fields) {
    fields("Warden", Warden);
    fields("Counter", Counter);
    fields("Voice", Voice);
    fields("Swing", Swing);
    fields("Turntable", Turntable);
    fields("TurnSpeed", TurnSpeed);
    fields.Handler("Strike", [this](const engine::HandlerArg&) { Strike(); });
}

void ScaffoldDemo::Step() {
    // Scaled by the frame time: 12 degrees a second over a 0.02 s frame gives 0.24 degrees.
    if (Turntable) Turntable->GetTransform().Rotate({0, TurnSpeed * engine::Time::Delta(), 0});
}

void ScaffoldDemo::Strike() {
    ++strikes_;
    if (Counter) Counter->SetText(fmt::format("{}  ·  {}", "Strikes", strikes_));
    // The blade leaves at the end of the wind-up.
    if (Voice && Swing) Invoke("swing", 0.32f, [this] { Voice->PlayOneShot(Swing, 1.0f); });
    if (!Warden) return;
    Warden->CrossFade("attack", 0.1f);
    Warden->CrossFadeQueued("idle", 0.25f);
}
