/*
 * Drives a rolling charge through three states: Prepare, Roll and End. Prepare and End are timed
 * by their clips through EndOfStateTime, while Roll has no time limit and lasts until a step
 * fails. Aiming happens only before the roll, so the heading reached by then is the one the charge
 * keeps. The roll effect is taken when rolling starts and given back on standing up, or on leaving
 * the state if that comes first.
 */
#include "animation/states/AnimStateAttackRoll.h"

#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "engine/scene/Object.h"
#include "world/GameZoneBaze.h"

namespace {

constexpr const char* StartClip = "attackRollStart";
constexpr const char* LoopClip = "attackRollLoop";
constexpr const char* EndClip = "attackRollEnd";
constexpr float StartFade = 0.4f;
constexpr float ClipFade = 0.1f;
constexpr float EndOfClip = 0.95f;
constexpr float AimSpeed = 100;  ///< Degrees per second.
constexpr float RollSpeed = 15;  ///< Metres per second, straight ahead.
// The other enemies in front of the roll are pushed out of its way.
constexpr float PushAngle = 45, PushRange = 2.5f, PushImpulse = 2;
constexpr float HitDistance = 1.5f;  ///< Metres from the roller at which the hero is hurt.
constexpr float HitInterval = 0.2f;  ///< Seconds between two hurts.
constexpr size_t StartSound = 0, EndSound = 2;

}  // namespace

void AnimStateAttackRoll::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    // Any effect from an earlier run was already given back by OnDeactivate, so the pointer starts
    // empty.
    Effect = nullptr;
}

void AnimStateAttackRoll::Initialize(AgentAction* action) {
    Action = action && action->Type == AgentActionFactory::E_Type::E_ATTACK_ROLL
                 ? static_cast<AgentActionAttackRoll*>(action)
                 : nullptr;
    State = E_State::Prepare;
    CrossFade(StartClip, StartFade);
    BB().MotionType = E_MotionType::None;
    // Zero lies in the past, so the first step of the roll may hurt at once.
    NoHitTimer = 0;
    // The wind-up ends at 95% of its clip: a 2 s clip gives 1.9 s.
    EndOfStateTime = Now() + ClipLength(AnimEngine, StartClip) * EndOfClip;
    RotationOk = true;
    RotationTime = 0;
    Aim();
    PlayRollSound(StartSound);
}

// Plans a turn from the present facing to the target's present position. Update calls it on each
// Prepare frame, so the wind-up follows a moving target, with the start and the time measured
// afresh: 50 degrees left gives 0.5 s, 20 degrees gives 0.2 s. Without a target the last plan
// stands.
void AnimStateAttackRoll::Aim() {
    const AgentActionAttackRoll* roll = Action.Get();
    if (!roll || !roll->Target) return;
    const engine::Vec3 direction =
        engine::math::Normalized(roll->Target->Position() - Owner->Position());
    StartRotation = Transform->Rotation();
    FinalRotation = LookAlong(direction);
    const float angle = engine::math::Angle(Owner->Forward(), direction);
    if (angle > 0) {
        RotationTime = angle / AimSpeed;
        CurrentRotationTime = 0;
        RotationOk = false;
    } else {
        RotationTime = 0;
        RotationOk = true;
    }
}

void AnimStateAttackRoll::Update() {
    switch (State) {
        case E_State::Prepare:
            Aim();
            if (!RotationOk)
                RotationOk = TimedTurn(StartRotation, FinalRotation, CurrentRotationTime,
                                       RotationTime, E_Ease::Linear);
            // Only the clip's time counts here, not RotationOk: a target too far round to reach in
            // time is charged along whatever heading the turn got to.
            if (EndOfStateTime < Now()) StartRolling();
            break;
        case E_State::Roll:
            UpdateRolling();
            break;
        case E_State::End:
            if (EndOfStateTime < Now()) Release();
            break;
    }
}

void AnimStateAttackRoll::StartRolling() {
    State = E_State::Roll;
    CrossFade(LoopClip, ClipFade);
    BB().MotionType = E_MotionType::Roll;
    if (CombatEffectsManager::Instance)
        Effect = CombatEffectsManager::Instance->PlayRollEffect(*Transform);
}

void AnimStateAttackRoll::UpdateRolling() {
    // A paused frame neither rolls nor hurts: the charge waits for time to run again.
    if (Delta() <= 0) return;
    GameZoneBaze* zone = CurrentZone();
    if (zone) zone->EnemiesRecvImpuls(Owner, PushAngle, PushRange, PushImpulse);
    AnimAttackData* data = Action ? Action->Data : nullptr;
    // Without a zone or a record the roll still moves and ends as usual, but hurts nobody.
    const bool hurts = zone && data;
    if (Move(Owner->Forward() * RollSpeed * Delta(), false)) {
        // The timer restarts whether or not the hero was in reach. At 15 m/s, 0.2 s is 3 m of
        // rolling between two tries. The last hurt on a failed step does not wait for it.
        if (NoHitTimer < Now()) {
            if (hurts) zone->DoDamageToPlayer(Owner, data, HitDistance);
            NoHitTimer = Now() + HitInterval;
        }
        return;
    }
    // Blocked or off the ground: one last hurt, then stand up.
    if (hurts) zone->DoDamageToPlayer(Owner, data, HitDistance);
    StandUp();
}

void AnimStateAttackRoll::StandUp() {
    State = E_State::End;
    CrossFade(EndClip, ClipFade);
    BB().MotionType = E_MotionType::Roll;
    EndOfStateTime = Now() + ClipLength(AnimEngine, EndClip) * EndOfClip;
    ReturnEffect();
    PlayRollSound(EndSound);
}

void AnimStateAttackRoll::PlayRollSound(size_t index) {
    // An index past the end is silent: with two sounds listed, the start is heard and the end,
    // index 2, is not.
    if (index < Owner->RollSounds.size()) Owner->SoundPlay(Owner->RollSounds[index]);
}

void AnimStateAttackRoll::ReturnEffect() {
    if (Effect && CombatEffectsManager::Instance)
        CombatEffectsManager::Instance->ReturnRolllEffect(Effect);
    // Clearing the pointer keeps the effect from being returned twice, since both StandUp and
    // OnDeactivate come through here.
    Effect = nullptr;
}

bool AnimStateAttackRoll::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != AgentActionFactory::E_Type::E_ATTACK_ROLL) return false;
    // A second roll command is failed but reported as handled, so the charge under way goes on
    // undisturbed.
    action->SetFailed();
    return true;
}

void AnimStateAttackRoll::OnDeactivate() {
    Complete(Action.Get(), true);
    Action.Clear();
    ReturnEffect();
}
