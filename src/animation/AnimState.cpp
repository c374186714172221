/*
 * Supplies the frame-by-frame mechanics that animation states build on: controller moves under
 * gravity, timed turns and slides, clip fades and the fading weapon trail. The turn and slide
 * steps keep their progress in variables passed by reference, so a state calls them once per frame
 * with the same variables until they are done. A slide goes through Move and LiftedMove to the
 * character controller, while turns write the rotation straight to the transform. The trail
 * routines hold this state and the attack data across their waits, so both have to outlive them.
 */
#include "animation/AnimState.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AnimAttackData.h"
#include "core/Mathfx.h"
#include "engine/animation/Animation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
/// Ground: the level's walkable layer.
constexpr uint32_t GroundMask = 1u << 10;
// Multiplied by the frame time once and never accumulated, so it acts as a constant fall speed in
// metres per second, not an acceleration. With the lift in LiftedMove, a 0.02 s frame raises the
// body 0.02 m and pushes it down 0.18 m, a net drop of 0.16 m.
constexpr float Gravity = 9;

/// Moves the fighter's controller by `velocity` for a frame of `dt` seconds under gravity,
/// first lifting the body by `dt` metres; null when the fighter has no controller (the body
/// then stays where it is).
std::optional<engine::CollisionFlags> LiftedMove(Agent& owner, engine::Transform& body,
                                                 const engine::Vec3& velocity, float dt) {
    engine::CharacterController* controller = owner.CharacterController;
    // The component found here is not stored back in the agent, so the lookup runs again on each
    // call while the agent's field is null.
    if (!controller) controller = owner.GetObject().Get<engine::CharacterController>();
    if (!controller) return std::nullopt;
    // This lift is not undone here. A caller that may reject the move has to save the position
    // before calling.
    body.SetPosition(body.Position() + engine::math::Up * dt);
    return controller->Move(velocity + engine::Vec3{0, -Gravity * dt, 0});
}
}  // namespace

AnimState::AnimState(engine::Animation* anims, Agent* owner) : AnimEngine(anims), Owner(owner) {
    // Without an owner both transforms stay null, so the movement, turn and facing helpers need a
    // state built with one.
    if (Owner) {
        Transform = &Owner->GetTransform();
        RootTransform = Transform->Find("root");
    }
}

void AnimState::OnActivate(AgentAction* action) {
    // The flag is cleared before Initialize so that an Initialize which calls Release leaves the
    // state finished.
    SetFinished(false);
    Initialize(action);
}

void AnimState::Release() {
    SetFinished(true);
}

BlackBoard& AnimState::BB() const {
    return Owner->BlackBoard;
}

::AnimSet* AnimState::Set() const {
    // The set is looked up on first use and kept in the agent, where other code reads it too. A
    // lookup that finds nothing is repeated on the next call.
    if (!Owner->AnimSet) Owner->AnimSet = Owner->GetObject().Get<::AnimSet>();
    return Owner->AnimSet;
}

float AnimState::Now() {
    return engine::Time::SinceLevelLoad();
}
float AnimState::Delta() {
    return engine::Time::Delta();
}

engine::Vec3 AnimState::Flat(const engine::Vec3& v) {
    return engine::math::Normalized(engine::Vec3{v.x, 0, v.z});
}

engine::Quat AnimState::LookAlong(const engine::Vec3& dir) {
    return engine::math::LookRotation(dir);
}

float AnimState::AngleTo(const engine::Quat& rotation) const {
    return engine::math::Angle(Transform->Rotation(), rotation);
}

AnimState::Facing AnimState::FacingTowards(const Agent* other) const {
    // Closer than this (10 cm) the direction to the other means nothing.
    constexpr float SameSpotSqr = 0.01f;
    Facing facing{Owner->Forward()};
    if (!other) return facing;
    // Height stays in the difference, so a fighter standing higher gives an upward direction and a
    // larger angle. Use Flat where only the heading matters.
    const engine::Vec3 d = other->Position() - Owner->Position();
    if (engine::math::SqrLength(d) <= SameSpotSqr) return facing;
    facing.Direction = engine::math::Normalized(d);
    facing.Angle = engine::math::Angle(Owner->Forward(), facing.Direction);
    return facing;
}

// --- body movement ---------------------------------------------------------------------------

bool AnimState::Move(const engine::Vec3& velocity, bool slide) {
    const float dt = Delta();
    // Paused: the body stays where it is and nothing that waits on a move gives up.
    if (dt <= 0) return true;
    // Taken before LiftedMove, because that raises the body even when the move is later rejected.
    const engine::Vec3 old = Transform->Position();
    const auto flags = LiftedMove(*Owner, *Transform, velocity, dt);
    // Without a controller the body was not lifted, so there is nothing to put back.
    if (!flags) return false;
    const bool below = engine::Has(*flags, engine::CollisionFlags::Below);
    const bool sides = engine::Has(*flags, engine::CollisionFlags::Sides);
    // Losing the ground fails the move whatever `slide` says, which keeps a fighter from stepping
    // off a ledge. Touching a wall while grounded passes with `slide` and is rolled back without
    // it.
    if (below && (slide || !sides)) return true;
    Transform->SetPosition(old);
    return false;
}

bool AnimState::MoveEx(const engine::Vec3& velocity) {
    const float dt = Delta();
    if (dt <= 0) return true;
    const engine::Vec3 old = Transform->Position();
    const auto flags = LiftedMove(*Owner, *Transform, velocity, dt);
    if (!flags) return false;
    // A side or overhead contact is enough here, even with no ground under the body.
    if (*flags != engine::CollisionFlags::Nothing) return true;
    // The ray starts from the position after the move, so the fighter may go over a drop of up to
    // 3 m and sink towards it over the following frames.
    if (engine::Physics::Raycast(Transform->Position(), -engine::math::Up, 3, GroundMask))
        return true;
    Transform->SetPosition(old);
    return false;
}

bool AnimState::IsGroundThere(const engine::Vec3& pos) const {
    // Starting 1 m up lets a point lying on or slightly under the surface still find it. The 5 m
    // ray therefore reaches 4 m below `pos`.
    return engine::Physics::Raycast(pos + engine::math::Up, -engine::math::Up, 5, GroundMask);
}

// --- clips -----------------------------------------------------------------------------------

void AnimState::CrossFade(const char* anim, float fadeInTime) {
    if (!anim || !AnimEngine) return;
    if (AnimEngine->IsPlaying(anim))
        AnimEngine->CrossFadeQueued(anim, fadeInTime, engine::QueueMode::PlayNow);
    else
        AnimEngine->CrossFade(anim, fadeInTime);
}

void AnimState::Blend(const char* anim, float fadeInTime) {
    if (!anim || !AnimEngine) return;
    AnimEngine->Blend(anim, 1, fadeInTime);
}

// --- weapon trail ----------------------------------------------------------------------------

engine::Routine AnimState::ShowTrail(AnimAttackData* data, float speed, float delay,
                                     float dustDelay) {
    if (!data || !data->Trail) co_return;
    // The dust delay is part of the total delay: with 0.5 and 0.2 the dust starts after 0.2 s and
    // the trail begins to fade 0.3 s later.
    if (dustDelay < 0) dustDelay = 0;
    if (data->Parent) {
        // Only the yaw is taken, so the trail lies level even when the body is tilted.
        const float yaw = engine::math::EulerAngles(Transform->Rotation()).y;
        data->Parent->SetPositionAndRotation(Transform->Position() + engine::math::Up * 0.15f,
                                             engine::math::Euler(0, yaw, 0));
    }
    data->Trail->SetActive(true);
    if (data->Dust) data->Dust->SetActive(false);
    float alpha = 1;
    // An earlier run leaves this material at alpha 0, so full opacity has to be restored before
    // the trail is seen again.
    if (data->Material) data->Material->SetColor("_TintColor", engine::Color::White());
    if (data->Dust) {
        co_await engine::Seconds(dustDelay);
        // Runs as a routine of its own, so the dust fades alongside the trail instead of holding
        // it up.
        Owner->StartRoutine(ShowTrailDust(data));
    }
    co_await engine::Seconds(delay - dustDelay);
    while (alpha > 0) {
        // `speed` is alpha lost per second: 2 fades the trail in half a second. It must be
        // positive for the loop to end, and the clamp makes the last colour written exactly
        // transparent.
        alpha = std::max(alpha - speed * Delta(), 0.f);
        if (data->Material) data->Material->SetColor("_TintColor", engine::Color(1, 1, 1, alpha));
        co_await engine::EndOfFrame();
    }
    data->Trail->SetActive(false);
}

engine::Routine AnimState::ShowTrailDust(AnimAttackData* data) {
    if (!data || !data->Dust) co_return;
    data->Dust->SetActive(true);
    if (data->MaterialDust) data->MaterialDust->SetColor("_TintColor", engine::Color::White());
    if (data->AnimationDust) {
        data->AnimationDust->State("Anim_Dust")->Speed = 2;
        data->AnimationDust->Play();
    }
    float alpha = 1;
    while (alpha > 0) {
        // A fixed rate of 3 per second, so the dust is gone after about a third of a second
        // whatever the trail's speed.
        alpha = std::max(alpha - 3 * Delta(), 0.f);
        if (data->MaterialDust)
            data->MaterialDust->SetColor("_TintColor", engine::Color(1, 1, 1, alpha));
        co_await engine::EndOfFrame();
    }
    data->Dust->SetActive(false);
}

// --- shared timed patterns -------------------------------------------------------------------

float AnimState::Eased(E_Ease ease, float t) {
    switch (ease) {
        case E_Ease::Hermite:
            return Mathfx::Hermite(0.f, 1.f, t);
        case E_Ease::Sinerp:
            return Mathfx::Sinerp(0.f, 1.f, t);
        case E_Ease::Linear:
            break;
    }
    // Only the linear case is clamped here; the other easings receive `t` as given.
    return engine::math::Clamp01(t);
}

bool AnimState::TimedTurn(const engine::Quat& start, const engine::Quat& final, float& clock,
                          float duration, E_Ease ease, bool spherical, float clockScale) {
    // Capping the clock makes the last step use t = 1, so the turn ends on `final` without
    // overshooting.
    clock = std::min(clock + Delta() * clockScale, duration);
    const float t = duration > 0 ? Eased(ease, clock / duration) : 1.f;
    // The blend runs from `start`, not from the current rotation, so the caller must leave `start`
    // and `final` unchanged during a turn.
    Transform->SetRotation(spherical ? engine::math::Slerp(start, final, t)
                                     : engine::math::Lerp(start, final, t));
    return clock >= duration;
}

void AnimState::TrackFighter(const Agent* other, float degreesPerSecond, engine::Quat& start,
                             engine::Quat& final, float& clock, float& duration, bool& done) {
    // Restarting each frame gives a steady turning rate. At 90 degrees off and 180 degrees per
    // second the duration is 0.5 s, so a 0.02 s frame covers 4% of the turn, about 3.6 degrees,
    // and the next frame measures again from there. When `other` becomes null, the last turn
    // simply runs on to its end.
    if (other) {
        const engine::Vec3 direction =
            engine::math::Normalized(other->Position() - Owner->Position());
        start = Transform->Rotation();
        final = LookAlong(direction);
        const float angle = engine::math::Angle(Owner->Forward(), direction);
        // Already facing the other leaves the clock and `done` alone, which also avoids a turn of
        // zero length.
        if (angle > 0) {
            done = false;
            clock = 0;
            duration = angle / degreesPerSecond;
        }
    }
    if (!done) done = TimedTurn(start, final, clock, duration, E_Ease::Linear);
}

void AnimState::SmoothedTurn(const engine::Quat& start, const engine::Quat& final, float& progress,
                             float smooth) {
    // `smooth` is progress per second, so 4 completes the turn in a quarter of a second. Nothing
    // is returned; the caller sees the end when `progress` reaches 1.
    progress = std::min(progress + Delta() * smooth, 1.f);
    Transform->SetRotation(engine::math::Slerp(start, final, progress));
}

bool AnimState::TimedSlide(const engine::Vec3& start, const engine::Vec3& final, float& clock,
                           float duration, E_Ease ease, bool slide) {
    clock = std::min(clock + Delta(), duration);
    const float t = duration > 0 ? clock / duration : 1.f;
    engine::Vec3 target;
    switch (ease) {
        case E_Ease::Hermite:
            target = Mathfx::Hermite(start, final, t);
            break;
        case E_Ease::Sinerp:
            target = Mathfx::Sinerp(start, final, t);
            break;
        case E_Ease::Linear:
            target = engine::math::Lerp(start, final, t);
            break;
    }
    // Measured from where the body really is, not from the last target, so ground lost to a
    // collision or to gravity is made up in the next frame's step.
    const engine::Vec3 delta = target - Transform->Position();
    // A failed move has already put the body back to where this frame began. The caller gets the
    // same true as for a completed slide and cannot tell the two apart.
    if (!Move(delta, slide)) return true;
    return clock >= duration;
}

void AnimState::Complete(AgentAction* action, bool success) {
    if (!action || !action->IsActive()) return;
    if (success)
        action->SetSuccess();
    else
        action->SetFailed();
}
