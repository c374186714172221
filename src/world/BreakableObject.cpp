/*
 * Breaks a prop and makes it whole again: Break plays the clip and effects and leaves one delayed
 * OnDone call to switch the prop off, while Restart cancels that call and undoes the rest.
 * Initialize must have run first, as it looks up the Root and Animation that both use. Derived
 * types hook in through OnStart, which runs at once with the break, and OnDone.
 */
#include "world/BreakableObject.h"

#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/animation/Animation.h"
#include "presentation/Achievements.h"
#include "world/Game.h"

#include <algorithm>

namespace {
/// The prop switches off this long after its last clip or effect ends.
constexpr float kDoneSlackSeconds = 0.1f;
}  // namespace

void BreakableObject::Describe(engine::Fields& fields) {
    fields("BreakableGameObject", BreakableGameObject);
    fields("AnimBreak", AnimBreak);
    fields("Emitters", Emitters);
    fields("Sounds", Sounds);
    fields("Active", Active);
}

void BreakableObject::Initialize() {
    GameObject = &GetObject();
    Root = &GetTransform();
    Animation = BreakableGameObject ? BreakableGameObject->Get<engine::Animation>() : nullptr;
    if (Animation) Animation->WrapMode = engine::WrapMode::Once;
}

void BreakableObject::Break() {
    Active = false;
    float t = 0;
    if (Animation && !AnimBreak.empty()) {
        Animation->Play(AnimBreak);
        t = Animation->Length(AnimBreak);
    }
    for (const auto& p : Emitters) {
        StartPropEffect(p, Root, *this);
        // t grows to the latest end: with a 1.2 s clip and an emitter of Delay 0.5 and Life 1.0 it
        // becomes 1.5, so OnDone comes after 1.6 s.
        t = std::max(t, p.Delay + p.Life);
    }
    for (const auto& s : Sounds) {
        StartPropEffect(s, *this);
        t = std::max(t, s.Delay + s.Life);
    }
    Invoke("OnDone", t + kDoneSlackSeconds, [this] { OnDone(); });
    OnStart();
}

void BreakableObject::OnDone() {
    Disable();
}

void BreakableObject::Restart() {
    // A break still under way must not switch off the prop made whole again.
    CancelInvoke("OnDone");
    if (Animation) {
        Animation->Stop();
        // Sampling the clip at time 0 puts the prop back in the pose the break starts from.
        if (!AnimBreak.empty()) Animation->Sample(AnimBreak, 0);
    }
    Enable();
    Active = true;
}

void BreakableObject::Enable() {
    GetObject().SetActive(true);
    if (BreakableGameObject) BreakableGameObject->SetActive(true);
}

void BreakableObject::Disable() {
    GetObject().SetActive(false);
    if (BreakableGameObject) BreakableGameObject->SetActive(false);
}

void BreakableExperience::Describe(engine::Fields& fields) {
    BreakableObject::Describe(fields);
    fields("InteractionObject", InteractionObject);
    fields("Experience", Experience);
    fields("Owner", Owner);
}

void BreakableExperience::OnStart() {
    Game* game = Game::Instance;
    if (game) ++game->NumberOfBarrels;
    if (Player::Instance) Player::Instance->AddExperience(Experience, 1);
    // The barrel just broken is already counted, so the 50th reports too.
    if (game && game->NumberOfBarrels >= BarrelsForAchievement) Achievements::UnlockAchievement(0);
}

void HitObject::Describe(engine::Fields& fields) {
    BreakableObject::Describe(fields);
    fields("InteractionObject", InteractionObject);
    fields("Owner", Owner);
}
