/*
 * Plays the hit clip while turning the fighter and pushing it back, each on its own timer.
 * Initialize sets up all three from the injury command, and Update runs the turn and push until
 * their flags are set, then releases the state when the clip's time is up. The clip alone decides
 * the end, so an unfinished turn does not prolong the state.
 */
#include "animation/states/AnimStateInjury.h"

#include "animation/AnimSet.h"
#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace {

constexpr float ClipFade = 0.1f;
constexpr float PushShare = 0.5f;  ///< Share of the clip the push-back lasts.
/// The push-back's starting speed per unit of the blow's impulse.
constexpr float PushScale = 10;

}  // namespace

void AnimStateInjury::Initialize(AgentAction* action) {
    Action = action && action->Type == AgentActionFactory::E_Type::E_INJURY
                 ? static_cast<AgentActionInjury*>(action)
                 : nullptr;
    BlackBoard& bb = BB();
    const AgentActionInjury* injury = Action.Get();
    const char* clip =
        injury && Set() ? Set()->GetInjuryAnim(injury->FromWeapon, injury->DamageType) : nullptr;
    CrossFade(clip, ClipFade);
    const float length = ClipLength(AnimEngine, clip);
    EndOfStateTime = Now() + length;
    bb.MotionType = E_MotionType::None;
    CurrentMoveTime = 0;
    MoveTime = length * PushShare;

    // The hero keeps facing where the player steers.
    if (!injury || !injury->Attacker || Owner->IsPlayer()) {
        RotationOk = true;
    } else {
        FinalRotation =
            LookAlong(engine::math::Normalized(injury->Attacker->Position() - Owner->Position()));
        StartRotation = Transform->Rotation();
        RotationProgress = 0;
        RotationOk = false;
    }
    // An impulse of 0.3 starts at 3 m/s; with a 1 s clip it fades over 0.5 s and carries the
    // fighter about 0.75 m.
    Impuls = injury ? injury->Impuls * PushScale : engine::Vec3{0};
    // Without an impulse the push is finished before it starts.
    PositionOK = Impuls == engine::Vec3{0};
    bb.MotionType = E_MotionType::Injury;
}

void AnimStateInjury::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::None;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
}

void AnimStateInjury::Update() {
    const float dt = Delta();
    if (!RotationOk)
        RotationOk = TimedTurn(StartRotation, FinalRotation, RotationProgress, 1, E_Ease::Linear,
                               false, BB().RotationSmooth);
    if (!PositionOK) {
        CurrentMoveTime = std::min(CurrentMoveTime + dt, MoveTime);
        if (CurrentMoveTime >= MoveTime) PositionOK = true;
        // A zero MoveTime would divide by zero, so it counts as fully elapsed, which makes the
        // velocity zero.
        const float t = MoveTime > 0 ? engine::math::Clamp01(CurrentMoveTime / MoveTime) : 1;
        const engine::Vec3 velocity = engine::math::Lerp(Impuls, engine::Vec3{0}, t);
        // A failed move ends the push for good, while the clip and turn go on.
        if (!MoveEx(velocity * dt)) PositionOK = true;
    }
    if (EndOfStateTime <= Now()) Release();
}

bool AnimStateInjury::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != AgentActionFactory::E_Type::E_INJURY) return false;
    // The earlier injury counts as a success even though its clip is cut off. Clearing the
    // finished mark keeps the state running if Update had released it, and Initialize restarts
    // every timer.
    Complete(Action.Get(), true);
    SetFinished(false);
    Initialize(action);
    return true;
}

void AnimStateInjury::OnDeactivate() {
    Complete(Action.Get(), true);
    Action.Clear();
    BB().MotionType = E_MotionType::None;
}
