/*
 * Turns the fighter toward its target each frame and, once it roughly faces it, moves it in the
 * direction the command names. Initialize takes the command and picks the clip and top speed.
 * Update then turns, speeds up, steps, and releases the state when the distance is covered, a step
 * fails or the target is too close. A new combat move is taken over in place, without leaving the
 * state.
 */
#include "animation/states/AnimStateCombatMove.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"

#include <cmath>

namespace m = engine::math;
using E_Type = AgentActionFactory::E_Type;

namespace {
// The absolute value matters because q and -q are the same rotation. The limit tolerates a
// difference of about 0.16 degrees.
bool SameRotation(const engine::Quat& a, const engine::Quat& b) {
    return std::abs(glm::dot(a, b)) > 1 - 1e-6f;
}
}  // namespace

void AnimStateCombatMove::UpdateFacing() {
    const AgentActioCombatMove* action = Action.Get();
    if (!action || !action->Target) return;
    FinalRotation = LookAlong(m::Normalized(action->Target->Position() - Transform->Position()));
    // Taken afresh on each call, so when the target moves the turn restarts from wherever the
    // fighter has got to.
    StartRotation = Transform->Rotation();
    if (!SameRotation(StartRotation, FinalRotation)) RotationProgress = 0;
}

void AnimStateCombatMove::PlayMoveType() {
    const AgentActioCombatMove* action = Action.Get();
    if (!action) return;
    BlackBoard& bb = BB();
    bb.MoveType = action->MoveType;
    if (::AnimSet* set = Set())
        CrossFade(set->GetMoveAnim(action->MotionType, action->MoveType, bb.WeaponSelected,
                                   bb.WeaponState),
                  0.2f);
    MaxSpeed = action->MotionType == E_MotionType::Run ? bb.MaxRunSpeed : bb.MaxCombatMoveSpeed;
}

void AnimStateCombatMove::Initialize(AgentAction* action) {
    Action = action && action->Type == E_Type::E_COMBAT_MOVE
                 ? static_cast<AgentActioCombatMove*>(action)
                 : nullptr;
    UpdateFacing();
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::Walk;
    MovedDistance = 0;
    RotationProgress = 0;
    bb.MoveType = E_MoveType::None;
    PlayMoveType();
}

void AnimStateCombatMove::Update() {
    const AgentActioCombatMove* action = Action.Get();
    if (!action) {
        Release();
        return;
    }
    BlackBoard& bb = BB();
    UpdateFacing();
    SmoothedTurn(StartRotation, FinalRotation, RotationProgress, bb.RotationSmoothInMove);
    // While more than 40 degrees off, the fighter only turns; speed, distance and the release
    // checks below wait.
    if (AngleTo(FinalRotation) > 40) return;

    bb.Speed = m::Lerp(bb.Speed, MaxSpeed, bb.SpeedSmooth * Delta());
    switch (action->MoveType) {
        case E_MoveType::Forward:
            bb.MoveDir = Transform->Forward();
            break;
        case E_MoveType::Backward:
            bb.MoveDir = -Transform->Forward();
            break;
        case E_MoveType::StrafeRight:
            bb.MoveDir = Transform->Right();
            break;
        case E_MoveType::StrafeLeft:
            bb.MoveDir = -Transform->Right();
            break;
        case E_MoveType::None:
            break;
    }
    if (!Move(bb.MoveDir * bb.Speed * Delta(), true)) Release();
    // Counts the intended step, not the ground gained: 2 m/s over a 0.02 s frame adds 0.04 m.
    MovedDistance += bb.Speed * Delta();
    if (MovedDistance > action->DistanceToMove) Release();
    if (action->MinDistanceToTarget > bb.DistanceToTarget) Release();
}

bool AnimStateCombatMove::HandleNewAction(AgentAction* action) {
    if (!action) return false;
    switch (action->Type) {
        case E_Type::E_COMBAT_MOVE:
            // The old command must be completed before Initialize overwrites Action, and the
            // finished mark cleared in case Update has already released the state.
            Complete(Action.Get());
            SetFinished(false);
            Initialize(action);
            return true;
        case E_Type::E_IDLE:
            action->SetSuccess();
            Release();
            return false;
        case E_Type::E_WEAPON_SHOW:
            action->SetSuccess();
            // The clip depends on the weapon state, so it is looked up again.
            PlayMoveType();
            return true;
        default:
            return false;
    }
}

void AnimStateCombatMove::OnDeactivate() {
    Complete(Action.Get());
    Action.Clear();
    BB().Speed = 0;
}
