/*
 * Drives the camera rig from AfterStep, which first advances the field-of-view and time-scale
 * easings and then moves the rig towards the point given by Offset. The Interpolate methods only
 * record start, end and duration and clear a finished flag; the values change in later frames.
 * DisabledTime decides who moves the rig: a scripted clip sets it to the level time at which it
 * ends, and the follow waits until then. Start has to run before the follow or Reset can work,
 * since it fills in the transforms and Offset.
 */
#include "presentation/CameraBehaviour.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "core/Mathfx.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "presentation/CameraOffsetBehaviour.h"
#include "ui/NewUIManager.h"
#include "world/Game.h"

#include <array>

namespace {

// Has to match the handler name in Describe, because CancelInvoke finds the pending call by its
// name.
constexpr const char* RestoreCall = "InterpolateScaleFovBack";
/// The rig closes this share of the way to its target per second of frame time.
constexpr float FollowRate = 4;
/// How far ahead of the hero, along the rig's flat forward direction, the camera looks.
constexpr float LookAhead = 0.7f;
constexpr float RestoreSeconds = 0.4f;
constexpr float ClipFadeSeconds = 0.5f;

// Indexed by combo level, so the order matters.
constexpr std::array<const char*, 3> ComboShakes{"shakeCombo1", "shakeCombo2", "shakeCombo3"};

void SetHeroInvulnerable(bool invulnerable) {
    if (Player::Instance && Player::Instance->Owner)
        Player::Instance->Owner->BlackBoard.Invulnerable = invulnerable;
}

void PlayBlended(engine::Animation* clips, std::string_view name) {
    if (!clips || !clips->Has(name)) return;
    clips->State(name)->BlendMode = engine::AnimationBlendMode::Blend;
    clips->Play(name);
}

/// One easing step: advances `elapsed` unless finished and gives the eased value.
float EaseStep(float& elapsed, float duration, bool& done, float start, float end, float current) {
    // A finished easing holds its value, which lets callers assign the result every frame.
    if (done) return current;
    elapsed += engine::Time::Delta();
    if (elapsed >= duration) {
        done = true;
        // Clamped so that the final fraction is exactly 1 and the value ends on `end`, even when a
        // long frame overshoots.
        elapsed = duration;
    }
    // A duration of 0 finishes in its first step and jumps straight to the end value.
    const float t = duration > 0 ? elapsed / duration : 1;
    return Mathfx::Hermite(start, end, t);
}

}  // namespace

CameraBehaviour::~CameraBehaviour() {
    // Another rig may already have registered itself, and its pointer must survive this one's
    // destruction.
    if (Instance == this) Instance = nullptr;
}

void CameraBehaviour::Describe(engine::Fields& fields) {
    fields("Target", Target);
    fields("Animation", Animation);
    fields("ParentAnimation", ParentAnimation);
    fields.Handler("InterpolateScaleFovBack",
                   [this](const engine::HandlerArg&) { InterpolateScaleFovBack(); });
    fields.Handler("BigInjuryShake", [this](const engine::HandlerArg&) { BigInjuryShake(); });
    fields.Handler("Reset", [this](const engine::HandlerArg&) { Reset(); });
}

void CameraBehaviour::OnCreate() {
    Instance = this;
    // References already set are kept; the lookups only fill in what is null.
    if (!ParentAnimation) ParentAnimation = GetObject().Get<engine::Animation>();
    if (!Animation) {
        if (auto* camera = GetObject().GetInChildren<engine::Camera>())
            Animation = camera->GetObject().Get<engine::Animation>();
    }
}

void CameraBehaviour::Start() {
    DisabledTime = 0;
    // Without a target, or without this component on it, Offset is null and AfterStep skips the
    // follow.
    Offset = Target ? dynamic_cast<CameraOffsetBehaviour*>(
                          Target->GetByTypeName(CameraOffsetBehaviour::TypeName))
                    : nullptr;
    CameraTransform = &GetTransform();
    TargetTransform = Target ? &Target->GetTransform() : nullptr;
    CurrentFovTime = FovTime = FovStart = FovCameraEnd = 0;
    CurrentShiftTime = ShiftTime = 0;
    if (auto* camera = engine::Camera::Main()) BaseFov = camera->FieldOfView;
    CurrentCameraFov = BaseFov;
    // Both easings start out finished, so the field of view stays at BaseFov and the time scale at
    // 1 until an Interpolate call.
    FovCameraOk = true;
    TimeScaleCurrent = 1;
    ShiftOk = true;
}

void CameraBehaviour::AfterStep() {
    // In this state the time scale is written every frame, so a value set elsewhere lasts only
    // until the next AfterStep. In other states both values are left alone and the easings pause.
    if (Game::Instance && Game::Instance->GameState() == E_GameState::Game) {
        CurrentCameraFov = EaseStep(CurrentFovTime, FovTime, FovCameraOk, FovStart, FovCameraEnd,
                                    CurrentCameraFov);
        if (auto* camera = engine::Camera::Main()) camera->FieldOfView = CurrentCameraFov;
        TimeScaleCurrent = EaseStep(CurrentShiftTime, ShiftTime, ShiftOk, TimeScaleStart,
                                    TimeScaleEnd, TimeScaleCurrent);
        engine::Time::SetScale(TimeScaleCurrent);
    }

    if (DisabledTime >= engine::Time::SinceLevelLoad()) return;  // a clip owns the camera
    if (!Offset || !TargetTransform || !CameraTransform) return;

    // At 60 frames per second the step is 4 / 60, so the rig covers about 7% of the remaining
    // distance in a frame; a 0.1 s frame covers 40%.
    const float step = engine::Time::Delta() * FollowRate;
    const engine::Vec3 position =
        engine::math::Lerp(CameraTransform->Position(), Offset->GetCameraPosition(), step);
    CameraTransform->SetPosition(position);

    engine::Vec3 flat = CameraTransform->Forward();
    // Dropping the vertical part keeps the look-at point level with the hero's position however
    // steeply the camera is pitched.
    flat.y = 0;
    flat = engine::math::Normalized(flat);
    const engine::Vec3 lookAt = TargetTransform->Position() + LookAhead * flat;
    // Measured from the position just set, so the turn accounts for this frame's movement.
    const engine::Vec3 toLook = engine::math::Normalized(lookAt - position);
    CameraTransform->SetForward(engine::math::Lerp(CameraTransform->Forward(), toLook, step));
}

void CameraBehaviour::InterpolateTimeScale(float newTimeScale, float inTime) {
    CancelInvoke(RestoreCall);
    // Starting from the scale in force lets a new request interrupt a running one without a jump.
    TimeScaleStart = engine::Time::Scale();
    TimeScaleEnd = newTimeScale;
    ShiftTime = inTime;
    CurrentShiftTime = 0;
    ShiftOk = false;
    SetHeroInvulnerable(true);
}

void CameraBehaviour::InterpolateFov(float newFov, float inTime) {
    CancelInvoke(RestoreCall);
    FovStart = CurrentCameraFov;
    FovCameraEnd = newFov;
    FovTime = inTime;
    CurrentFovTime = 0;
    FovCameraOk = false;
}

void CameraBehaviour::InterpolateScaleFovBack() {
    CancelInvoke(RestoreCall);
    InterpolateTimeScale(1, RestoreSeconds);
    InterpolateFov(BaseFov, RestoreSeconds);
    // Must come after InterpolateTimeScale, which switches invulnerability on.
    SetHeroInvulnerable(false);
}

void CameraBehaviour::ComboShake(int comboLevel) {
    // Only three shakes exist; a level outside them shakes nothing.
    if (comboLevel < 0 || comboLevel >= static_cast<int>(ComboShakes.size())) return;
    PlayBlended(Animation, ComboShakes[comboLevel]);
}

void CameraBehaviour::BigInjuryShake() {
    PlayBlended(Animation, "shakeInjury");
}

// The check for the clip here also covers FadeInOutAndCameraPlay, which uses the clip's state
// without testing it again.
void CameraBehaviour::PlayCameraAnim(const std::string& animName, bool overrideBehaviour,
                                     bool /*fade*/) {
    if (!ParentAnimation || !ParentAnimation->Has(animName)) return;
    if (overrideBehaviour) {
        StartRoutine(FadeInOutAndCameraPlay(animName), "FadeInOutAndCameraPlay");
    } else {
        ParentAnimation->State(animName)->BlendMode = engine::AnimationBlendMode::Blend;
        ParentAnimation->CrossFade(animName, ClipFadeSeconds);
    }
}

// Does not touch DisabledTime, so a running clip keeps the follow off even after a reset.
void CameraBehaviour::Reset() {
    if (!Offset || !TargetTransform || !CameraTransform) return;
    const engine::Vec3 position = Offset->GetCameraPosition();
    CameraTransform->SetPosition(position);
    engine::Vec3 flat = CameraTransform->Forward();
    flat.y = 0;
    flat = engine::math::Normalized(flat);
    CameraTransform->SetForward(
        engine::math::Normalized(TargetTransform->Position() + LookAhead * flat - position));
}

void CameraBehaviour::Activate(const engine::Vec3& pos, const engine::Vec3& lookAt) {
    // Ends any hold by a scripted clip, so the next AfterStep eases on from this pose.
    DisabledTime = 0;
    GetTransform().SetPosition(pos);
    GetTransform().LookAt(lookAt);
}

// The name is taken by value because it is read after the first wait, when the caller's string may
// no longer exist.
engine::Routine CameraBehaviour::FadeInOutAndCameraPlay(std::string animName) {
    if (NewUIManager::Instance) NewUIManager::Instance->FadeOut(0.1f, 1);
    co_await engine::Seconds(0.2f);

    ParentAnimation->State(animName)->BlendMode = engine::AnimationBlendMode::Blend;
    ParentAnimation->CrossFade(animName, ClipFadeSeconds);
    const float length = ParentAnimation->State(animName)->Length();
    DisabledTime = engine::Time::SinceLevelLoad() + length;
    // The closing fade begins half a second before the clip ends. For a 3 s clip it starts at 2.5
    // s, and the half-second wait inside that routine brings the fade-in to 3 s, about when the
    // follow resumes.
    StartRoutine(FadeInOutAndCameraPlayEnd(length - ClipFadeSeconds));
    co_await engine::Seconds(0.1f);

    if (NewUIManager::Instance) NewUIManager::Instance->FadeIn(1, 0);
}

engine::Routine CameraBehaviour::FadeInOutAndCameraPlayEnd(float delay) {
    co_await engine::Seconds(delay);
    // The instance is looked up again after each wait, since it may have changed or gone in the
    // meantime.
    if (NewUIManager::Instance) NewUIManager::Instance->FadeOut(0.3f, 1);
    co_await engine::Seconds(0.5f);
    if (NewUIManager::Instance) NewUIManager::Instance->FadeIn(1, 0);
}
