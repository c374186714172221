/*
 * Runs the fighter through falling, lying and getting up, with a turn and a slide alongside.
 * Initialize starts the fall and works out both deadlines; Update moves from Start to Loop to End
 * as EndOfStateTime passes, then releases the state. A death command breaks this chain by setting
 * State to Death, after which Update does nothing.
 */
#include "animation/states/AnimStateKnockdown.h"

#include "animation/AnimSet.h"
#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "engine/scene/Object.h"

namespace {

constexpr float FallTurnSpeed = 500;  ///< Degrees per second toward the attacker.
constexpr float ClipFade = 0.05f;
constexpr float FatalityFade = 0.1f;
// Phases end at nine tenths of their clip, so the next one fades in before the current clip runs
// out.
constexpr float EndOfClip = 0.9f;
constexpr float SlideShare = 0.4f;  ///< Share of the fall clip the slide lasts.
/// Degrees per second of the turn UpdateFinalRotation sets up.
constexpr float FinalTurnSpeed = 100;

}  // namespace

const char* AnimStateKnockdown::Clip(E_KnockdownState state) const {
    return Set() ? Set()->GetKnockdowAnim(state, BB().WeaponSelected) : nullptr;
}

// Returns the clip's length, from which the callers work out their deadlines.
float AnimStateKnockdown::PlayClip(E_KnockdownState state, float fade) {
    const char* clip = Clip(state);
    CrossFade(clip, fade);
    return ClipLength(AnimEngine, clip);
}

void AnimStateKnockdown::Initialize(AgentAction* action) {
    Action = action && action->Type == AgentActionFactory::E_Type::E_KNOCKDOWN
                 ? static_cast<AgentActionKnockdown*>(action)
                 : nullptr;
    ActionDeath.Clear();
    const AgentActionKnockdown* knockdown = Action.Get();
    StartRotation = Transform->Rotation();
    StartPosition = Owner->Position();
    // Without an attacker the fighter falls the way it faces.
    const Facing facing = FacingTowards(knockdown ? knockdown->Attacker : nullptr);
    FinalRotation = LookAlong(facing.Direction);
    // A half turn of 180 degrees takes 0.36 s.
    RotationTime = facing.Angle / FallTurnSpeed;
    FinalPosition = StartPosition + (knockdown ? knockdown->Impuls : engine::Vec3{0});
    CurrentRotationTime = 0;
    CurrentMoveTime = 0;
    // With no angle to cover there is nothing to time, so the turn counts as done; a zero MoveTime
    // does the same for the slide below.
    RotationOk = RotationTime == 0;
    const float length = PlayClip(E_KnockdownState::Down, ClipFade);
    MoveTime = length * SlideShare;
    PositionOK = MoveTime == 0;
    EndOfStateTime = Now() + length * EndOfClip;
    State = E_State::Start;
    // For a 1 s fall clip and a Time of 2, the slide lasts 0.4 s, lying begins at 0.9 s and
    // getting up at 2.9 s.
    KnockdownEndTime = EndOfStateTime + (knockdown ? knockdown->Time : 0);
}

void AnimStateKnockdown::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::Knockdown;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
}

void AnimStateKnockdown::Update() {
    if (State == E_State::Death) return;
    if (!RotationOk)
        RotationOk = TimedTurn(StartRotation, FinalRotation, CurrentRotationTime, RotationTime,
                               E_Ease::Linear);
    if (!PositionOK)
        PositionOK =
            TimedSlide(StartPosition, FinalPosition, CurrentMoveTime, MoveTime, E_Ease::Sinerp);
    // Holds back only the phase change; the turn and slide above run on every frame, whatever the
    // phase.
    if (EndOfStateTime > Now()) return;
    switch (State) {
        case E_State::Start:
            PlayClip(E_KnockdownState::Loop, ClipFade);
            State = E_State::Loop;
            // The deadline was fixed at the start, so a late frame in the fall does not lengthen
            // the knockdown.
            EndOfStateTime = KnockdownEndTime;
            Owner->DisableCollisions();
            break;
        case E_State::Loop:
            EndOfStateTime = Now() + PlayClip(E_KnockdownState::Up, ClipFade) * EndOfClip;
            State = E_State::End;
            // Collisions come back as the fighter starts to rise, not when it is fully up.
            Owner->EnableCollisions();
            break;
        case E_State::End:
            Release();
            break;
        case E_State::Fatality:
        case E_State::Death:
            break;
    }
}

bool AnimStateKnockdown::HandleNewAction(AgentAction* action) {
    if (!action) return false;
    if (action->Type == AgentActionFactory::E_Type::E_KNOCKDOWN) {
        // A second knockdown neither restarts the fall nor extends the time on the ground; it is
        // failed, yet reported as handled.
        action->SetFailed();
        return true;
    }
    if (action->Type != AgentActionFactory::E_Type::E_DEATH) return false;
    auto* death = static_cast<AgentActionDeath*>(action);
    ActionDeath = death;
    EndOfStateTime = Now() + PlayClip(E_KnockdownState::Fatality, FatalityFade) * EndOfClip;
    // Reported at once, without waiting for the finishing clip.
    death->SetSuccess();
    // Stops any unfinished turn or slide where it is, and Update no longer reaches Release.
    State = E_State::Death;
    BB().MotionType = E_MotionType::Death;
    return true;
}

void AnimStateKnockdown::UpdateFinalRotation() {
    const AgentActionKnockdown* knockdown = Action.Get();
    if (!knockdown || !knockdown->Attacker) return;
    const engine::Vec3 direction =
        engine::math::Normalized(knockdown->Attacker->Position() - Owner->Position());
    FinalRotation = LookAlong(direction);
    StartRotation = Transform->Rotation();
    CurrentRotationTime = 0;
    const float angle = engine::math::Angle(Owner->Forward(), direction);
    if (angle > 0) RotationTime = angle / FinalTurnSpeed;
}

void AnimStateKnockdown::OnDeactivate() {
    // Both commands are completed before their references are cleared, since afterwards this state
    // could not reach them.
    Complete(ActionDeath.Get(), true);
    ActionDeath.Clear();
    Complete(Action.Get(), true);
    Action.Clear();
    BB().MotionType = E_MotionType::None;
}
