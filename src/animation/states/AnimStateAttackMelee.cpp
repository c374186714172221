#include "animation/states/AnimStateAttackMelee.h"

#include "animation/AnimSet.h"
#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "core/Mathfx.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "presentation/CameraBehaviour.h"
#include "ui/NewUIManager.h"
#include "world/GameZoneBaze.h"

#include <algorithm>

namespace {

constexpr float TurnSpeed = 720;      ///< Degrees per second of the turn toward the target.
constexpr float ApproachSpeed = 20;   ///< Metres per second of the closing-in.
constexpr float TurnBeforeStep = 20;  ///< Degrees left to turn at which the approach begins.
/// Closer than this the target counts as standing on the attacker: strike straight ahead.
constexpr float SameSpot = 0.1f;
// A blow from behind: the attacker looks at the target and the target looks away.
constexpr float BehindAttackerAngle = 40;
constexpr float BehindTargetAngle = 80;
/// Percent chance of a critical blow at both modifiers 1.
constexpr float CriticalPercent = 18;
constexpr float BlowFade = 0.2f;
constexpr float EndOfClip = 0.9f;
// Slow motion and a narrow view for a critical blow and for a fatality.
constexpr float SlowTimeScale = 0.25f;
constexpr float NarrowFov = 25;
constexpr float CriticalEase = 0.5f, CriticalRestore = 0.7f;
constexpr float FatalityScaleEase = 0.7f, FatalityFovEase = 0.65f, FatalityRestore = 0.8f;
/// Share of the hero's wind-up (up to the hit time) in which her turn and closing-in are done.
constexpr float WindUpShare = 0.5f;
/// Combo step whose blow shakes the camera at the lowest level.
constexpr int FirstShakeStep = 3;

void SlowDown(float scaleEase, float fovEase, float restoreAfter) {
    CameraBehaviour* camera = CameraBehaviour::Instance;
    if (!camera) return;
    camera->InterpolateTimeScale(SlowTimeScale, scaleEase);
    camera->InterpolateFov(NarrowFov, fovEase);
    camera->Invoke("InterpolateScaleFovBack", restoreAfter,
                   [camera] { camera->InterpolateScaleFovBack(); });
}

}  // namespace

void AnimStateAttackMelee::Initialize(AgentAction* action) {
    SetFinished(false);
    State = E_State::E_PREPARING;
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::Attack;

    Action = action && action->Type == AgentActionFactory::E_Type::E_ATTACK
                 ? static_cast<AgentActionAttack*>(action)
                 : nullptr;
    AgentActionAttack* attack = Action.Get();
    if (!attack) {
        // Nothing to strike with: back to idle at the next step.
        AnimAttackData = nullptr;
        Release();
        return;
    }
    attack->AttackPhaseDone = false;
    attack->Hit = false;
    if (!attack->Data && Set())
        attack->Data = Set()->GetFirstAttackAnim(bb.WeaponSelected, attack->AttackType);
    AnimAttackData = attack->Data;
    if (!AnimAttackData) {
        engine::Log::Error("AnimAttackData == null");
        // A blow without a record cannot be timed or dealt: the command fails at once.
        attack->SetFailed();
        Action.Clear();
        Release();
        return;
    }

    StartRotation = Transform->Rotation();
    StartPosition = Owner->Position();

    float angle = 0;
    bool fromBehind = false;
    float approach = 0;
    if (Agent* target = attack->Target) {
        const engine::Vec3 d = target->Position() - Owner->Position();
        engine::Vec3 direction = Owner->Forward();
        if (engine::math::Length(d) > SameSpot) {
            direction = engine::math::Normalized(d);
            angle = engine::math::Angle(Owner->Forward(), direction);
            fromBehind =
                angle < BehindAttackerAngle &&
                engine::math::Angle(Owner->Forward(), target->Forward()) < BehindTargetAngle;
        }
        FinalRotation = LookAlong(direction);
        FinalPosition = engine::math::Length(d) < bb.WeaponRange
                            ? StartPosition
                            : target->Position() - direction * bb.WeaponRange;
        approach = engine::math::Length(FinalPosition - StartPosition);
        RotationTime = angle / TurnSpeed;
        MoveTime = approach / ApproachSpeed;
    } else {
        FinalRotation = LookAlong(attack->AttackDir);
        angle = engine::math::Angle(Owner->Forward(), attack->AttackDir);
        RotationTime = angle / TurnSpeed;
        FinalPosition = StartPosition;
        MoveTime = 0;
    }
    CurrentRotationTime = 0;
    CurrentMoveTime = 0;
    PositionOK = approach == 0;
    RotationOk = angle == 0;

    Critical = RollCritical(fromBehind);
    Knockdown = AnimAttackData->HitAreaKnockdown;

    if (bb.IsPlayer) {
        // A press must show at once: her blow starts now and the turn and the closing-in are
        // squeezed into its wind-up, over before the blade lands.
        const float windUp = AnimAttackData->HitTime * WindUpShare;
        RotationTime = std::min(RotationTime, windUp);
        ApproachFrom = StartPosition;
        ApproachTo = FinalPosition;
        ApproachTime = std::min(MoveTime, windUp);
        CurrentApproachTime = 0;
        State = E_State::E_ATTACKING;
        StartBlow();
    }
}

bool AnimStateAttackMelee::UpdateWindUp() {
    if (RotationOk && PositionOK) return true;
    if (!RotationOk)
        RotationOk = TimedTurn(StartRotation, FinalRotation, CurrentRotationTime, RotationTime,
                               E_Ease::Linear);
    if (!PositionOK)
        PositionOK = TimedSlide(ApproachFrom, ApproachTo, CurrentApproachTime, ApproachTime,
                                E_Ease::Hermite);
    if (RotationOk && PositionOK) {
        // The blow's own step goes on from where she stands, the way she now faces.
        StartPosition = Owner->Position();
        FinalPosition = StartPosition + Owner->Forward() * AnimAttackData->MoveDistance;
    }
    return RotationOk && PositionOK;
}

bool AnimStateAttackMelee::RollCritical(bool fromBehind) const {
    const AgentActionAttack* attack = Action.Get();
    Agent* target = attack ? attack->Target : nullptr;
    if (!BB().IsPlayer || AnimAttackData->HitCriticalType == E_CriticalHitType::None || !target)
        return false;
    const BlackBoard& victim = target->BlackBoard;
    if (!victim.CriticalAllowed || target->IsBlocking() || victim.Invulnerable) return false;
    if (target->IsKnockedDown()) return false;
    if (fromBehind) return true;
    const int roll = engine::Random::Range(0, 100);
    return AnimAttackData->CriticalModificator * CriticalPercent * victim.CriticalHitModifier >
           static_cast<float>(roll);
}

void AnimStateAttackMelee::Update() {
    if (!Action.Get() || !AnimAttackData) {
        Release();
        return;
    }
    switch (State) {
        case E_State::E_PREPARING:
            UpdatePreparing();
            break;
        case E_State::E_ATTACKING:
            UpdateAttacking();
            break;
        case E_State::E_FINISHED:
            if (EndOfStateTime <= Now()) {
                Action->AttackPhaseDone = true;
                Release();
            }
            break;
    }
}

void AnimStateAttackMelee::UpdatePreparing() {
    if (!RotationOk) {
        RotationOk = TimedTurn(StartRotation, FinalRotation, CurrentRotationTime, RotationTime,
                               E_Ease::Linear);
        if (AngleTo(FinalRotation) > TurnBeforeStep) return;
    }
    if (!PositionOK)
        PositionOK =
            TimedSlide(StartPosition, FinalPosition, CurrentMoveTime, MoveTime, E_Ease::Hermite);
    if (RotationOk && PositionOK) {
        State = E_State::E_ATTACKING;
        StartBlow();
    }
}

void AnimStateAttackMelee::StartBlow() {
    const ::AnimAttackData& data = *AnimAttackData;
    const float now = Now();
    CrossFade(data.AnimName.c_str(), BlowFade);
    const float length = AnimEngine ? AnimEngine->Length(data.AnimName) : 0;
    HitTime = now + data.HitTime;
    StartPosition = Owner->Position();
    FinalPosition = StartPosition + Owner->Forward() * data.MoveDistance;
    MoveTime = data.AttackMoveEndTime - data.AttackMoveStartTime;
    EndOfStateTime = now + length * EndOfClip;
    AttackPhaseTime = now + (data.LastAttackInCombo ? length * EndOfClip : data.AttackEndTime);
    // The forward step waits for its start time.
    CurrentMoveTime = -data.AttackMoveStartTime;

    Agent* target = Action->Target;
    if (!target || !target->IsAlive()) return;
    if (Critical)
        SlowDown(CriticalEase, CriticalEase, CriticalRestore);
    else if (Action->AttackType == E_AttackType::Fatality)
        SlowDown(FatalityScaleEase, FatalityFovEase, FatalityRestore);
}

void AnimStateAttackMelee::UpdateAttacking() {
    AgentActionAttack& attack = *Action.Get();
    const float now = Now();
    CurrentMoveTime += Delta();
    if (AttackPhaseTime < now) {
        attack.AttackPhaseDone = true;
        State = E_State::E_FINISHED;
    }

    // The forward step of the blow. Once blocked, every later frame aims at its end point.
    CurrentMoveTime = std::min(CurrentMoveTime, MoveTime);
    if (UpdateWindUp() && CurrentMoveTime > 0) {
        const float t = MoveTime > 0 ? std::min(1.0f, CurrentMoveTime / MoveTime) : 1;
        const engine::Vec3 point = Mathfx::Hermite(StartPosition, FinalPosition, t);
        if (!Move(point - Owner->Position(), false)) CurrentMoveTime = MoveTime;
    }

    if (!attack.Hit && HitTime <= now) DealBlow();
}

void AnimStateAttackMelee::DealBlow() {
    AgentActionAttack& attack = *Action.Get();
    const ::AnimAttackData& data = *AnimAttackData;
    attack.Hit = true;
    if (BB().IsPlayer && data.FullCombo && NewUIManager::Instance)
        NewUIManager::Instance->ShowComboMessage(data.ComboIndex);

    if (GameZoneBaze* zone = CurrentZone()) {
        zone->BreakBreakableObjects(Owner);
        const E_WeaponType weapon = BB().WeaponSelected;
        if (attack.AttackType == E_AttackType::Fatality)
            zone->DoDamageFatality(Owner, attack.Target, weapon, AnimAttackData);
        else
            zone->DoMeleeDamage(Owner, attack.Target, weapon, AnimAttackData, Critical, Knockdown);
    }
    // Resolving the blow can post commands to this fighter too and switch it out of here.
    if (!Action.Get()) return;

    if (data.LastAttackInCombo || data.ComboStep == FirstShakeStep) {
        const int level = data.ComboStep - FirstShakeStep;
        if (CameraBehaviour::Instance && level >= 0 && level <= 2)
            CameraBehaviour::Instance->ComboShake(level);
    }

    const bool last = data.LastAttackInCombo;
    Owner->StartRoutine(
        ShowTrail(AnimAttackData, last ? 1.0f : 2.0f, last ? 0.3f : 0.1f, MoveTime - Now()));
}

bool AnimStateAttackMelee::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != AgentActionFactory::E_Type::E_ATTACK) return false;
    if (AgentActionAttack* old = Action.Get()) {
        old->AttackPhaseDone = true;
        Complete(old, true);
    }
    Initialize(action);
    return true;
}

void AnimStateAttackMelee::OnDeactivate() {
    Complete(Action.Get(), true);
    Action.Clear();
}
