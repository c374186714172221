/*
 * Steers the fighter to the command's final position while matching the clip to its actual speed.
 * Initialize fixes the facing and top speed, OnActivate starts the commanded clip, and Update
 * turns, accelerates, steps and checks for arrival. The motion type on the blackboard records
 * which kind of clip is wanted, and Update changes clips when the speed no longer fits it. A new
 * command replaces the old one while the fighter keeps its speed.
 */
#include "animation/states/AnimStateGoTo.h"

#include "animation/AnimSet.h"
#include "animation/states/AnimStateMove.h"
#include "characters/Agent.h"
#include "engine/animation/Animation.h"

namespace m = engine::math;
using E_Type = AgentActionFactory::E_Type;

// With no action the remaining distance is zero, so Update finds nothing left to travel and
// releases the state.
engine::Vec3 AnimStateGoTo::Goal() const {
    const AgentActionGoTo* action = Action.Get();
    return action ? action->FinalPosition : Transform->Position();
}

bool AnimStateGoTo::TracksTarget() const {
    const BlackBoard& bb = BB();
    return bb.LookType == E_LookType::TrackTarget && bb.DesiredTarget;
}

void AnimStateGoTo::PlayAnim(E_MotionType motion) {
    BlackBoard& bb = BB();
    bb.MotionType = motion;
    ::AnimSet* set = Set();
    AnimName =
        set ? set->GetMoveAnim(motion, E_MoveType::Forward, bb.WeaponSelected, bb.WeaponState)
            : nullptr;
    CrossFade(AnimName, 0.2f);
}

void AnimStateGoTo::Initialize(AgentAction* action) {
    Action =
        action && action->Type == E_Type::E_GOTO ? static_cast<AgentActionGoTo*>(action) : nullptr;
    BlackBoard& bb = BB();
    const engine::Vec3 pos = Transform->Position();
    const engine::Vec3 toward = TracksTarget() ? bb.DesiredTarget->Position() : Goal();
    const engine::Vec3 dir = Flat(toward - pos);
    StartRotation = Transform->Rotation();
    // A zero direction has no facing, so a fighter already on the spot keeps the previous
    // FinalRotation.
    if (m::SqrLength(dir) > 0) FinalRotation = LookAlong(dir);
    bb.MotionType = AnimStateMove::MotionTypeFromSpeed(bb);
    const E_MotionType motion = Action ? Action->Motion : E_MotionType::Walk;
    // Motions other than sprint and run get the walking limit.
    MaxSpeed = motion == E_MotionType::Sprint ? bb.MaxSprintSpeed
               : motion == E_MotionType::Run  ? bb.MaxRunSpeed
                                              : bb.MaxWalkSpeed;
    RotationProgress = 0;
}

void AnimStateGoTo::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    AnimName = nullptr;
    PlayAnim(Action ? Action->Motion : E_MotionType::Walk);
}

void AnimStateGoTo::Update() {
    BlackBoard& bb = BB();
    const engine::Vec3 goal = Goal();
    // The limits below are squared distances: a sprint is slowed within 0.5 m of the goal, other
    // motions already within 1.5 m. The lowered MaxSpeed stays until another command runs
    // Initialize.
    const bool sprint = Action && Action->Motion == E_MotionType::Sprint;
    // Slow to a walk near the goal.
    if (m::SqrLength(goal - Transform->Position()) < (sprint ? 0.25f : 2.25f))
        MaxSpeed = bb.MaxWalkSpeed;
    if (TracksTarget()) {
        const engine::Vec3 dir = Flat(bb.DesiredTarget->Position() - Transform->Position());
        if (m::SqrLength(dir) > 0) FinalRotation = LookAlong(dir);
    }
    SmoothedTurn(StartRotation, FinalRotation, RotationProgress, bb.RotationSmooth);
    bb.Speed = m::Lerp(bb.Speed, MaxSpeed, bb.SpeedSmooth * Delta());
    bb.MoveDir = Flat(goal - Transform->Position());
    const bool moved = Move(bb.MoveDir * bb.Speed * Delta(), true);
    // A failed step also ends the walk, so a blocked fighter does not keep pushing.
    if (!moved || m::SqrLength(goal - Transform->Position()) < 0.09f) {
        Release();
        return;
    }
    const E_MotionType motion = AnimStateMove::MotionTypeFromSpeed(bb);
    // Fades only on a change of motion type; doing it every frame would keep restarting the fade.
    if (motion != bb.MotionType) PlayAnim(motion);
}

bool AnimStateGoTo::HandleNewAction(AgentAction* action) {
    if (!action) return false;
    switch (action->Type) {
        case E_Type::E_GOTO:
            // Completed first, because Initialize overwrites the only reference this state holds
            // to the old command.
            Complete(Action.Get());
            SetFinished(false);
            Initialize(action);
            return true;
        case E_Type::E_WEAPON_SHOW:
            action->SetSuccess();
            PlayAnim(AnimStateMove::MotionTypeFromSpeed(BB()));
            return true;
        default:
            return false;
    }
}

void AnimStateGoTo::OnDeactivate() {
    // AnimName is null until a clip has been looked up, hence the check.
    if (AnimEngine && AnimName) AnimEngine->State(AnimName)->Speed = 1;
    Complete(Action.Get());
    Action.Clear();
    BB().Speed = 0;
}
