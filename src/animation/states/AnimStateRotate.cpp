/*
 * Initialize turns the order into a facing, a turn clip for the left or right side, and two times:
 * how long the turn takes and when the state ends. Update advances the turn and releases the state
 * at the end time, which can lie after the turn itself is done. Another rotate order completes the
 * current one and starts again from the present facing.
 */
#include "animation/states/AnimStateRotate.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "engine/animation/Animation.h"

#include <cmath>

namespace m = engine::math;
using E_Type = AgentActionFactory::E_Type;

void AnimStateRotate::Initialize(AgentAction* action) {
    Action = action && action->Type == E_Type::Rotate ? static_cast<AgentActionRotate*>(action)
                                                      : nullptr;
    CurrentRotationTime = 0;
    StartRotation = Transform->Rotation();
    const engine::Vec3 pos = Transform->Position();
    BlackBoard& bb = BB();

    engine::Vec3 dir = Transform->Forward();
    if (Action && Action->Target) {
        // Aim where the target will be in half a second.
        const Agent* target = Action->Target;
        // A target moving at 4 units a second is aimed at 2 units ahead of where it stands.
        const engine::Vec3 aim =
            target->Position() + target->BlackBoard.MoveDir * target->BlackBoard.Speed * 0.5f;
        dir = m::Normalized(aim - pos);
    } else if (Action && m::SqrLength(Action->Direction) > 0) {
        dir = Action->Direction;
    }

    // The sign of the dot product with the right axis picks the side; a direction dead ahead or
    // exactly behind gives 0 and so counts as Left.
    const E_RotationType side =
        m::Dot(dir, Transform->Right()) > 0 ? E_RotationType::Right : E_RotationType::Left;
    ::AnimSet* set = Set();
    AnimName = set ? set->GetRotateAnim(bb.MotionType, side) : nullptr;
    CrossFade(AnimName, 0.01f);

    FinalRotation = LookAlong(dir);
    // A quarter turn with a RotationSmooth of 2 takes 90 / 720 = 0.125 s.
    RotationTime = m::Angle(Transform->Forward(), dir) / (bb.RotationSmooth * 360);
    if (RotationTime == 0) Release();

    // The state lasts whole runs of the turn clip; without a clip, just the turn.
    const float length = AnimEngine && AnimName ? AnimEngine->Length(AnimName) : 0.f;
    // Rounding up keeps the clip from being cut in the middle: a 0.5 s turn with a 0.4 s clip
    // lasts two runs, 0.8 s.
    EndOfStateTime =
        length > 0 ? Now() + length * std::ceil(RotationTime / length) : Now() + RotationTime;
}

void AnimStateRotate::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::None;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
}

void AnimStateRotate::Update() {
    const AgentActionRotate* action = Action.Get();
    const float modifier = action ? action->RotationModifier : 1.f;
    TimedTurn(StartRotation, FinalRotation, CurrentRotationTime, RotationTime, E_Ease::Hermite,
              false, modifier);
    if (EndOfStateTime <= Now()) Release();
}

bool AnimStateRotate::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != E_Type::Rotate) return false;
    Complete(Action.Get());
    Initialize(action);
    return true;
}

void AnimStateRotate::OnDeactivate() {
    Complete(Action.Get());
    Action.Clear();
}

// Starts the turn afresh from the current facing, a quarter turn taking 0.25 s. EndOfStateTime is
// left alone, so re-aiming does not prolong the state.
void AnimStateRotate::UpdateFinalRotation() {
    const AgentActionRotate* action = Action.Get();
    if (!action || !action->Target) return;
    const engine::Vec3 dir = m::Normalized(action->Target->Position() - Transform->Position());
    FinalRotation = LookAlong(dir);
    StartRotation = Transform->Rotation();
    CurrentRotationTime = 0;
    RotationTime = m::Angle(Transform->Forward(), dir) / 360;
}
