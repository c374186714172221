/*
 * Runs a bow shot on a timeline fixed at its start. Initialize takes the attack record, plans the
 * turn and converts the record's offsets into absolute times; Update turns the archer, looses the
 * arrow and releases the state as those times pass. A further attack command restarts the same
 * path without leaving the state. With no command or no record there is nothing to time, and
 * Update only releases.
 */
#include "animation/states/AnimStateAttackBow.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "world/Game.h"
#include "world/ProjectileManager.h"

#include <algorithm>

namespace {

constexpr float AimSpeed = 180;         ///< Degrees per second of the first turn to a target.
constexpr float DirectionSpeed = 1040;  ///< The same toward a bare direction.
constexpr float TrackSpeed = 100;       ///< Degrees per second while drawing.
constexpr float DrawFade = 0.1f;
constexpr float ArrowHeight = 1.5f;  ///< Metres above the feet.
constexpr float ArrowSpeed = 15;     ///< Metres per second.

}  // namespace

void AnimStateAttackBow::Initialize(AgentAction* action) {
    Action = action && action->Type == AgentActionFactory::E_Type::E_ATTACK
                 ? static_cast<AgentActionAttack*>(action)
                 : nullptr;
    SetFinished(false);
    AgentActionAttack* attack = Action.Get();
    if (!attack) {
        Release();
        return;
    }
    BlackBoard& bb = BB();
    // A record already set on the command wins; the weapon's first attack is only the fallback,
    // and it is written back to the command.
    if (!attack->Data && Set())
        attack->Data = Set()->GetFirstAttackAnim(bb.WeaponSelected, attack->AttackType);
    AnimAttackData = attack->Data;
    StartRotation = Transform->Rotation();
    attack->AttackPhaseDone = false;
    attack->Hit = false;
    if (!AnimAttackData) {
        // No shot to time: the command fails and the archer stands down.
        attack->SetFailed();
        Action.Clear();
        Release();
        return;
    }

    if (const Agent* target = attack->Target) {
        const Facing facing = FacingTowards(target);
        FinalRotation = LookAlong(facing.Direction);
        // A target 90 degrees off gives 90 / 180 = 0.5 s of turning; one dead ahead gives 0, so
        // RotationOk starts out true.
        RotationTime = facing.Angle / AimSpeed;
    } else {
        FinalRotation = LookAlong(attack->AttackDir);
        RotationTime = engine::math::Angle(Owner->Forward(), attack->AttackDir) / DirectionSpeed;
    }
    CurrentRotationTime = 0;
    RotationOk = RotationTime == 0;

    CrossFade(AnimAttackData->AnimName.c_str(), DrawFade);
    const float now = Now();
    const float length = AnimEngine ? AnimEngine->Length(AnimAttackData->AnimName) : 0;
    // The later of the two ends counts: a 1.2 s clip with an AttackEndTime of 1.5 holds for 1.5 s.
    // Without an engine the length is 0 and the record alone decides.
    EndOfStateTime = now + std::max(length, AnimAttackData->AttackEndTime);
    FireTime = now + AnimAttackData->HitTime;
    bb.MotionType = E_MotionType::Attack;
}

void AnimStateAttackBow::Update() {
    AgentActionAttack* attack = Action.Get();
    if (!attack || !AnimAttackData) {
        Release();
        return;
    }
    TrackFighter(attack->Target, TrackSpeed, StartRotation, FinalRotation, CurrentRotationTime,
                 RotationTime, RotationOk);

    const float now = Now();
    // Hit makes this a one-time shot, however many frames follow FireTime. The test stands before
    // the release below, so one long frame that passes both times still looses the arrow.
    if (!attack->Hit && FireTime <= now) {
        attack->Hit = true;
        if (ProjectileManager::Instance)
            ProjectileManager::Instance->SpawnArrow(
                Owner, Owner->Position() + engine::math::Up * ArrowHeight, Owner->Forward(),
                ArrowSpeed, AnimAttackData->HitDamage);
        Owner->SoundPlay(Owner->AttackHitSound());
    }
    if (EndOfStateTime <= now) Release();
}

bool AnimStateAttackBow::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != AgentActionFactory::E_Type::E_ATTACK) return false;
    // The old command must be completed first, because Initialize overwrites Action.
    Complete(Action.Get(), true);
    Initialize(action);
    return true;
}

void AnimStateAttackBow::OnDeactivate() {
    // Leaving the shot ends any slow motion, but never resumes a paused game or a shop.
    if (Game::Instance && Game::Instance->GameState() == E_GameState::Game)
        engine::Time::SetScale(1);
    Complete(Action.Get(), true);
    Action.Clear();
}
