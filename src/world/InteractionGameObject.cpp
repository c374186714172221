/*
 * Runs a use of a level object in three stages: a start step with effects and shown objects, a
 * clip, and an end step that hides objects. DoInteraction performs the first two and schedules
 * AnimationDone by the clip's length, which performs the third and may switch the object off.
 * Start has to fetch the clip player before a use can animate. InteractionTriggerAnim begins a use
 * from its own volume, while the other two kinds wait for a caller. Each kind's Restart cancels a
 * pending end step, then restores the pose and the object lists.
 */
#include "world/InteractionGameObject.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Log.h"
#include "presentation/CameraBehaviour.h"
#include "world/Hero.h"

namespace {
/// Layer of usable levers.
constexpr int kLeverLayer = 9;

void SetAll(const std::vector<engine::Object*>& objects, bool active) {
    for (engine::Object* o : objects)
        if (o) o->SetActive(active);
}

/// Plays `clip` on `anim` and gives its length (0 without a player or clip).
float PlayClip(engine::Animation* anim, const std::string& clip) {
    // A length of 0 still lets the caller schedule AnimationDone, so an object without a clip goes
    // through its end step as well.
    if (!anim || clip.empty()) return 0;
    anim->Play(clip);
    return anim->Length(clip);
}

/// Stops `anim` and poses `target` at the start of `clip`.
void RestPose(engine::Animation* anim, const std::string& clip) {
    if (!anim) return;
    anim->Stop();
    // Stopping alone would leave the pose where the clip had got to; sampling time 0 takes it back
    // to the beginning.
    if (!clip.empty()) anim->Sample(clip, 0);
}

}  // namespace

// ---------------------------------------------------------------------------------- the base

void InteractionGameObject::Describe(engine::Fields& fields) {
    fields("ObjectsToShow", ObjectsToShow);
    fields("ObjectsToHide", ObjectsToHide);
    fields("Emitters", Emitters);
    fields("Sounds", Sounds);
    fields("ActiveEffect", ActiveEffect);
    fields("CameraAnimation", CameraAnimation);
    fields("InteractionObjectUsable", InteractionObjectUsable);
}

engine::Animation* InteractionGameObject::TakeClipPlayer(engine::Object* target) {
    engine::Animation* anim = target ? target->Get<engine::Animation>() : nullptr;
    // A clip that plays once ends by itself, which fits the single AnimationDone scheduled after
    // its length.
    if (anim) anim->WrapMode = engine::WrapMode::Once;
    return anim;
}

// Leaves InteractionObjectUsable as it is, so a used-up lever that is enabled again still answers
// false from IsActive.
void InteractionGameObject::Enable(bool enable) {
    Enabled = enable;
    GetObject().SetActive(enable);
    if (!ActiveEffect) return;
    if (enable)
        ActiveEffect->Play();
    else
        ActiveEffect->Stop();
}

void InteractionGameObject::OnInteractionStart() {
    // Neither the end step nor Restart plays this effect again; Enable(true) does.
    if (ActiveEffect) ActiveEffect->Stop();
    if (!CameraAnimation.empty() && CameraBehaviour::Instance)
        CameraBehaviour::Instance->PlayCameraAnim(CameraAnimation, true, true);
    // An emitter linked on the root gets the entry transform, others get null. On an
    // InteractionTriggerAnim that lookup logs an error and gives the object's own transform.
    for (const auto& p : Emitters)
        StartPropEffect(p, p.LinkOnRoot ? GetEntryTransform() : nullptr, *this);
    for (const auto& s : Sounds) StartPropEffect(s, *this);
    SetAll(ObjectsToShow, true);
}

void InteractionGameObject::OnInteractionEnd() {
    SetAll(ObjectsToHide, false);
}

// Reverses both lists. An object named in both ends up switched on, because ObjectsToHide is
// handled last.
void InteractionGameObject::Restart() {
    SetAll(ObjectsToShow, false);
    SetAll(ObjectsToHide, true);
    InteractionObjectUsable = true;
}

// ---------------------------------------------------------------------------------- the lever

void InteractionLever::Describe(engine::Fields& fields) {
    InteractionGameObject::Describe(fields);
    fields("Owner", Owner);
    fields("InteractionObject", InteractionObject);
    fields("RootTransform", RootTransform);
    fields("AnimON", AnimON);
    fields("AnimOFF", AnimOFF);
    fields("DisableAfterUse", DisableAfterUse);
}

void InteractionLever::OnCreate() {
    InteractionType = E_InteractionObjects::UseLever;
    // Set in code, so the layer given in the scene does not matter.
    GetObject().SetLayer(kLeverLayer);
}

void InteractionLever::Start() {
    Animation = TakeClipPlayer(InteractionObject);
}

float InteractionLever::DoInteraction(E_InteractionType interaction) {
    OnInteractionStart();
    // Cleared at the start and not in AnimationDone, so IsActive is already false while the clip
    // runs.
    if (DisableAfterUse) InteractionObjectUsable = false;
    float length = NAN;
    // A value other than On is treated as a pull to off.
    if (interaction == E_InteractionType::On) {
        State = E_State::E_GOING_ON;
        length = PlayClip(Animation, AnimON);
    } else {
        State = E_State::E_GOING_OFF;
        length = PlayClip(Animation, AnimOFF);
    }
    // With a clip of 1.5 s the end step is due 1.5 s from now, and the caller gets the same 1.5 to
    // time its own side of the use.
    Invoke("AnimationDone", length, [this] { AnimationDone(); });
    return length;
}

void InteractionLever::AnimationDone() {
    OnInteractionEnd();
    if (State != E_State::E_GOING_OFF) State = E_State::E_GOING_ON;
    if (DisableAfterUse) GetObject().SetActive(false);
}

void InteractionLever::Restart() {
    // A use still under way must not finish on the restarted lever and switch it off.
    CancelInvoke("AnimationDone");
    State = E_State::E_OFF;
    GetObject().SetActive(true);
    // The lever rests at the first frame of AnimON, whichever direction it was last moved.
    RestPose(Animation, AnimON);
    InteractionGameObject::Restart();
}

// ------------------------------------------------------------------------- the walk-in trigger

void InteractionTrigger::Describe(engine::Fields& fields) {
    InteractionGameObject::Describe(fields);
    fields("Owner", Owner);
    fields("InteractionObject", InteractionObject);
    fields("RootTransform", RootTransform);
    fields("Anim", Anim);
    fields("DisableAfterUse", DisableAfterUse);
}

void InteractionTrigger::OnCreate() {
    InteractionType = E_InteractionObjects::Trigger;
}

void InteractionTrigger::Start() {
    Animation = TakeClipPlayer(InteractionObject);
}

float InteractionTrigger::DoInteraction(E_InteractionType /*interaction*/) {
    // InteractionObjectUsable is not touched here, unlike in the lever; with DisableAfterUse the
    // trigger goes out of use when AnimationDone switches it off.
    OnInteractionStart();
    const float length = PlayClip(Animation, Anim);
    Invoke("AnimationDone", length, [this] { AnimationDone(); });
    return length;
}

void InteractionTrigger::AnimationDone() {
    OnInteractionEnd();
    if (DisableAfterUse) GetObject().SetActive(false);
}

void InteractionTrigger::Restart() {
    // A late AnimationDone would hide the restored objects again and could switch the restarted
    // trigger off.
    CancelInvoke("AnimationDone");
    GetObject().SetActive(true);
    RestPose(Animation, Anim);
    InteractionGameObject::Restart();
}

// ---------------------------------------------------------------------- the self-animating one

void InteractionTriggerAnim::Describe(engine::Fields& fields) {
    InteractionGameObject::Describe(fields);
    fields("Owner", Owner);
    fields("InteractionObject", InteractionObject);
    fields("Anim", Anim);
    fields("DisableAfterUse", DisableAfterUse);
}

void InteractionTriggerAnim::OnCreate() {
    InteractionType = E_InteractionObjects::TriggerAnim;
}

void InteractionTriggerAnim::Start() {
    Animation = TakeClipPlayer(InteractionObject);
    // Useable is false until this point, so a hero entering the volume earlier sets nothing off.
    Useable = true;
}

void InteractionTriggerAnim::OnTriggerEnter(engine::Collider& other) {
    // The argument only satisfies the signature: this kind has one clip and ignores the direction.
    if (Useable && IsHeroController(other)) DoInteraction(E_InteractionType::On);
}

engine::Transform* InteractionTriggerAnim::GetEntryTransform() {
    engine::Log::Error("{} {} error in call GetEntryTransform", Name(), Name());
    return &GetTransform();
}

float InteractionTriggerAnim::DoInteraction(E_InteractionType /*interaction*/) {
    // Closed before anything plays, so a hero who leaves and re-enters during the clip does not
    // start a second use. Without DisableAfterUse each entry starts one.
    if (DisableAfterUse) Useable = false;
    OnInteractionStart();
    const float length = PlayClip(Animation, Anim);
    Invoke("AnimationDone", length, [this] { AnimationDone(); });
    return length;
}

void InteractionTriggerAnim::AnimationDone() {
    OnInteractionEnd();
    if (DisableAfterUse) GetObject().SetActive(false);
}

void InteractionTriggerAnim::Restart() {
    Useable = true;
    CancelInvoke("AnimationDone");
    // Undoes the switch-off that AnimationDone may have made after an earlier use.
    GetObject().SetActive(true);
    RestPose(Animation, Anim);
    InteractionGameObject::Restart();
}
