/*
 * Keeps the hero turning from StartRotation to FinalRotation and, once at most 40 degrees remain,
 * moving along the desired direction while its speed eases toward MaxSpeed. The gait follows from
 * the blackboard's speed, and Update changes the clip only when the gait changes. A further move
 * order completes the current one and re-aims through Initialize, so the state carries on without
 * being left.
 */
#include "animation/states/AnimStateMove.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"

#include <algorithm>

namespace m = engine::math;
using E_Type = AgentActionFactory::E_Type;

// With a walk speed of 2 and a run speed of 4, 7 gives Sprint, 5 gives Run and exactly 3 still
// gives Walk. Sprint is tested first because such a speed would normally pass the run test too.
E_MotionType AnimStateMove::MotionTypeFromSpeed(const BlackBoard& bb) {
    if (bb.Speed > bb.MaxRunSpeed * 1.5f) return E_MotionType::Sprint;
    if (bb.Speed > bb.MaxWalkSpeed * 1.5f) return E_MotionType::Run;
    return E_MotionType::Walk;
}

void AnimStateMove::PlayAnim(E_MotionType motion) {
    BlackBoard& bb = BB();
    bb.MotionType = motion;
    if (::AnimSet* set = Set())
        CrossFade(set->GetMoveAnim(motion, E_MoveType::Forward, bb.WeaponSelected, bb.WeaponState),
                  0.2f);
}

void AnimStateMove::Initialize(AgentAction* action) {
    Action =
        action && action->Type == E_Type::E_MOVE ? static_cast<AgentActionMove*>(action) : nullptr;
    BlackBoard& bb = BB();
    StartRotation = Transform->Rotation();
    // Without a wish the hero keeps facing where it faces.
    FinalRotation =
        m::SqrLength(bb.DesiredDirection) > 0 ? LookAlong(bb.DesiredDirection) : StartRotation;
    bb.MotionType = MotionTypeFromSpeed(bb);
    RotationProgress = 0;
}

void AnimStateMove::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    PlayAnim(MotionTypeFromSpeed(BB()));
}

void AnimStateMove::Update() {
    AgentActionMove* action = Action.Get();
    if (!action || !action->IsActive()) {
        Release();
        return;
    }
    BlackBoard& bb = BB();
    SmoothedTurn(StartRotation, FinalRotation, RotationProgress, bb.RotationSmooth);
    // Far off the wanted way the hero turns on the spot first.
    if (AngleTo(FinalRotation) > 40) return;

    // The walk speed is the floor: walk 2, run 4 and a modifier of 0.4 give max(2, 1.6) = 2.
    MaxSpeed = std::max(bb.MaxWalkSpeed, bb.MaxRunSpeed * bb.MoveSpeedModifier);
    bb.Speed = m::Lerp(bb.Speed, MaxSpeed, bb.SpeedSmooth * Delta());
    bb.MoveDir = bb.DesiredDirection;
    if (!Move(bb.MoveDir * bb.Speed * Delta(), true)) Release();

    const E_MotionType motion = MotionTypeFromSpeed(bb);
    if (motion != bb.MotionType) PlayAnim(motion);
}

bool AnimStateMove::HandleNewAction(AgentAction* action) {
    if (!action) return false;
    switch (action->Type) {
        case E_Type::E_MOVE:
            // The old order must be completed before Initialize overwrites the only reference to
            // it here.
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
            // Replays the current gait so that the clip is looked up again for the weapon state as
            // it is now.
            PlayAnim(BB().MotionType);
            return true;
        default:
            return false;
    }
}

void AnimStateMove::OnDeactivate() {
    Complete(Action.Get());
    Action.Clear();
    BB().Speed = 0;
}
