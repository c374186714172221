/*
 * Plays one clip, either named by the action or picked from the AnimSet as a taunt for the current
 * weapon, and releases the state near the clip's end. Until then Update keeps turning the fighter
 * toward its desired target. Without a clip or a player the action fails and the state is released
 * at once.
 */
#include "animation/states/AnimStatePlayAnim.h"

#include "animation/AnimSet.h"
#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "engine/scene/Object.h"

#include <string>

namespace {

// Share of the clip after which the state ends: a 2 s clip holds it for 1.8 s.
constexpr float EndOfClip = 0.9f;
constexpr float TrackSpeed = 100;  ///< Degrees per second toward the opponent.

}  // namespace

void AnimStatePlayAnim::Initialize(AgentAction* action) {
    Action = action;
    std::string clip;
    if (action && action->Type == AgentActionFactory::E_Type::E_PLAY_ANIM) {
        clip = static_cast<AgentActionPlayAnim*>(action)->AnimName;
    } else if (action && action->Type == AgentActionFactory::E_Type::E_PLAY_IDLE_ANIM) {
        const BlackBoard& bb = BB();
        if (const char* taunt =
                Set() ? Set()->GetIdleActionAnim(bb.WeaponSelected, bb.WeaponState) : nullptr)
            clip = taunt;
        LookAtTarget = true;
    }
    if (clip.empty() || !AnimEngine) {
        if (action) action->SetFailed();
        Action.Clear();
        Release();
        return;
    }
    RotationOk = true;
    AnimEngine->Play(clip);
    EndOfStateTime = Now() + AnimEngine->Length(clip) * EndOfClip;
}

void AnimStatePlayAnim::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::AnimationDrive;
    // Other fighters read MoveDir and Speed to aim ahead of their target (see AnimStateRotate), so
    // values left from an earlier move would mislead them.
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
}

void AnimStatePlayAnim::Update() {
    TrackFighter(BB().DesiredTarget, TrackSpeed, StartRotation, FinalRotation, CurrentRotationTime,
                 RotationTime, RotationOk);
    if (EndOfStateTime <= Now()) Release();
}

bool AnimStatePlayAnim::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != AgentActionFactory::E_Type::E_PLAY_ANIM || !Action) return false;
    // The second request is claimed but failed, so the running clip is not cut short.
    action->SetFailed();
    return true;
}

void AnimStatePlayAnim::OnDeactivate() {
    LookAtTarget = false;
    Complete(Action.Get(), true);
    Action.Clear();
}
