/*
 * Moves a fighter forward through one long clip while turning it toward the hero and hurting at
 * intervals. Initialize sets the absolute times for the first hurt, the effect and the end; Update
 * then runs turn, advance, effect and release in that order each frame. The advance and the hurts
 * share one branch, so both wait for the clip to get going and both stop after a blocked step,
 * while the turn and the clip carry on to the end.
 */
#include "animation/states/AnimStateAttackWhirl.h"

#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "core/Mathfx.h"
#include "engine/scene/Object.h"
#include "world/GameZoneBaze.h"

#include <algorithm>

namespace {

constexpr float WhirlFade = 0.2f;
constexpr float EndOfClip = 0.9f;
constexpr float FirstHitDelay = 0.75f;  ///< Seconds.
constexpr float HitInterval = 0.75f;    ///< Seconds.
constexpr float WhirlSpeed = 2;         ///< Metres per second.
/// The advance begins once this share of the clip has played.
constexpr float AdvanceFrom = 0.1f;
// The spin effect and its sound run from 1 s after the start to 1 s before the clip's end.
constexpr float EffectMargin = 1;
constexpr float SoundFadeIn = 0.5f, SoundFadeOut = 0.9f;

}  // namespace

void AnimStateAttackWhirl::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    Effect = nullptr;
}

void AnimStateAttackWhirl::Initialize(AgentAction* action) {
    MoveOk = true;
    Action = action && action->Type == AgentActionFactory::E_Type::E_ATTACK_WHIRL
                 ? static_cast<AgentActionAttackWhirl*>(action)
                 : nullptr;
    AnimAttackData* data = Action ? Action->Data : nullptr;
    if (!data) {
        // A whirl without its record has no clip to spin to: the command fails.
        if (Action) Action->SetFailed();
        Action.Clear();
        Release();
        return;
    }
    CrossFade(data->AnimName.c_str(), WhirlFade);
    FaceHero();
    BB().MotionType = E_MotionType::Walk;
    RotationProgress = 0;
    const float now = Now();
    const float length = AnimEngine ? AnimEngine->Length(data->AnimName) : 0;
    // For a 4 s clip the state ends at 3.6 s and the effect runs from 1 s to 3 s. A clip of 2 s or
    // less leaves no time between the effect's start and end, so none is shown.
    TimeToEndState = now + length * EndOfClip;
    NoHitTimer = now + FirstHitDelay;
    if (engine::SoundClip* sound = Owner->BerserkSound())
        Owner->PlayLoopSound(sound, EffectMargin, length - EffectMargin, SoundFadeIn, SoundFadeOut);
    TimeToStartEffect = now + EffectMargin;
    MaxSpeed = WhirlSpeed;
    TimeToEndEffect = now + length - EffectMargin;
}

// Runs every frame, so each turn step starts from the present facing and aims at where the hero is
// now. Without a hero the last heading is kept.
void AnimStateAttackWhirl::FaceHero() {
    Agent* hero = Player::Instance ? Player::Instance->Owner : nullptr;
    if (!hero) return;
    FinalRotation = LookAlong(engine::math::Normalized(hero->Position() - Owner->Position()));
    StartRotation = Transform->Rotation();
    // Progress starts over only while there is still something to turn.
    if (FinalRotation != StartRotation) RotationProgress = 0;
}

void AnimStateAttackWhirl::Update() {
    AgentActionAttackWhirl* whirl = Action.Get();
    if (!whirl || !whirl->Data) {
        Release();
        return;
    }
    BlackBoard& bb = BB();
    const float now = Now();
    FaceHero();
    SmoothedTurn(StartRotation, FinalRotation, RotationProgress, bb.RotationSmoothInMove);

    const std::string& clip = whirl->Data->AnimName;
    // Measured on the clip's own time, not the clock: a 4 s clip must have played 0.4 s before the
    // first step.
    const bool advancing =
        AnimEngine && AnimEngine->State(clip)->Time > AdvanceFrom * AnimEngine->Length(clip);
    if (MoveOk && advancing) {
        // Speed builds up from its present value by a share of the gap to MaxSpeed each frame,
        // instead of jumping to 2 m/s.
        bb.Speed = Mathfx::Hermite(bb.Speed, MaxSpeed, bb.SpeedSmooth * Delta());
        bb.MoveDir = Owner->Forward();
        MoveOk = Move(bb.MoveDir * bb.Speed * Delta(), true);
        // In a 4 s clip the hurts can fall at about 0.75, 1.5, 2.25 and 3 s. The timer restarts
        // even if the hero was out of range.
        if (NoHitTimer < now) {
            if (GameZoneBaze* zone = CurrentZone())
                zone->DoDamageToPlayer(Owner, whirl->Data, bb.WeaponRange);
            NoHitTimer = now + HitInterval;
        }
    }

    // The end is tested first, and the start also requires that the end has not come, so a
    // returned effect is not taken again.
    if (Effect && now > TimeToEndEffect)
        ReturnEffect();
    else if (!Effect && now > TimeToStartEffect && now < TimeToEndEffect &&
             CombatEffectsManager::Instance)
        Effect = CombatEffectsManager::Instance->PlayWhirlEffect(*Transform);

    if (TimeToEndState < now) Release();
}

void AnimStateAttackWhirl::ReturnEffect() {
    if (Effect && CombatEffectsManager::Instance)
        CombatEffectsManager::Instance->ReturnWhirlEffect(Effect);
    Effect = nullptr;
}

void AnimStateAttackWhirl::OnDeactivate() {
    Complete(Action.Get(), true);
    Action.Clear();
    // Speed is shared through the blackboard, so it is cleared here rather than left for the next
    // state.
    BB().Speed = 0;
    // Covers a whirl cut short while its effect is still showing.
    ReturnEffect();
}
