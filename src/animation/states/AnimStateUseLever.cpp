/*
 * Runs the use of an object in two phases. While preparing, Update turns the hero and slides it to
 * the entry point; when both are done, StartUse plays the clip, sets the object to work and
 * attaches the hero to the entry point. The state then waits for the later end of clip and object,
 * and Release detaches the hero.
 */
#include "animation/states/AnimStateUseLever.h"

#include "animation/AnimSet.h"
#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "engine/scene/Object.h"
#include "world/InteractionGameObject.h"

#include <algorithm>

namespace {

constexpr float StepOnTime = 0.1f;  ///< Seconds to reach the entry point.
constexpr float UseFade = 0.1f;

}  // namespace

// Null covers three cases alike: no action, no object, or an object without an entry point.
engine::Transform* AnimStateUseLever::Entry() const {
    const AgentActionUseLever* use = Action.Get();
    return use && use->InterObj ? use->InterObj->GetEntryTransform() : nullptr;
}

void AnimStateUseLever::Initialize(AgentAction* action) {
    Action = action && action->Type == AgentActionFactory::E_Type::E_USE_LEVER
                 ? static_cast<AgentActionUseLever*>(action)
                 : nullptr;
    engine::Transform* entry = Entry();
    if (!entry) {
        // Nothing to use.
        if (Action) Action->SetFailed();
        Action.Clear();
        // Calls the base version directly, past the override that detaches the hero, since this
        // use has not attached it to anything yet.
        AnimState::Release();
        return;
    }
    StartRotation = Transform->Rotation();
    StartPosition = Owner->Position();
    FinalRotation = LookAlong(entry->Forward());
    FinalPosition = entry->Position();
    State = E_State::E_PREPARING_FOR_USE;
    RotationProgress = 0;
    MoveTime = StepOnTime;
    CurrentMoveTime = 0;
    RotationOk = false;
    PositionOK = false;
}

void AnimStateUseLever::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::None;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
}

void AnimStateUseLever::Update() {
    // Checked on every update because StartUse dereferences the action and its object without a
    // test of its own.
    if (!Action || !Entry()) {
        Release();
        return;
    }
    if (State == E_State::E_PREPARING_FOR_USE) {
        if (!RotationOk)
            RotationOk = TimedTurn(StartRotation, FinalRotation, RotationProgress, 1,
                                   E_Ease::Linear, false, BB().RotationSmooth);
        if (!PositionOK)
            PositionOK =
                TimedSlide(StartPosition, FinalPosition, CurrentMoveTime, MoveTime, E_Ease::Sinerp);
        // Turn and slide take different times, so the use waits for the slower one.
        if (!RotationOk || !PositionOK) return;
        State = E_State::E_USING;
        StartUse();
        return;
    }
    if (EndOfStateTime <= Now()) Release();
}

void AnimStateUseLever::StartUse() {
    AgentActionUseLever& use = *Action.Get();
    InteractionGameObject& object = *use.InterObj;
    const char* clip = Set() ? Set()->GetUseAnim(object.InteractionType, use.Interaction) : nullptr;
    CrossFade(clip, UseFade);
    const float objectTime = object.DoInteraction(use.Interaction);
    // The longer of the two counts: a 1.2 s clip with an object that works for 2 s keeps the state
    // for 2 s.
    EndOfStateTime = Now() + std::max(ClipLength(AnimEngine, clip), objectTime);
    BB().MotionType = E_MotionType::None;
    // The hero rides along with the lever while using it.
    if (engine::Transform* entry = object.GetEntryTransform()) Transform->SetParent(entry);
}

void AnimStateUseLever::Release() {
    // Without this the hero would go on moving with the object after the state has ended.
    Transform->SetParent(nullptr);
    AnimState::Release();
}

bool AnimStateUseLever::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != AgentActionFactory::E_Type::E_USE_LEVER || !Action) return false;
    // A second order during a use is claimed but failed, so the object is not set off twice.
    action->SetFailed();
    return true;
}

void AnimStateUseLever::OnDeactivate() {
    Complete(Action.Get(), true);
    Action.Clear();
}
