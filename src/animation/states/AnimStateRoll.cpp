/*
 * Initialize works out the whole roll in advance: the end position, the facing, and the times for
 * turn, slide and state. Update then only advances the turn and the slide, each until it reports
 * that it is done, and releases the state when its end time comes. A new roll order during a roll
 * completes the old one and starts over from where the hero is now.
 */
#include "animation/states/AnimStateRoll.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/CombatEffectsManager.h"

namespace m = engine::math;
using E_Type = AgentActionFactory::E_Type;

// The dust is looked up once; without the child or its particle system Effect stays null and the
// roll goes without dust.
AnimStateRoll::AnimStateRoll(engine::Animation* anims, Agent* owner) : AnimState(anims, owner) {
    if (Transform)
        if (engine::Transform* dust = Transform->Find("sust"))
            Effect = dust->GetObject().Get<engine::ParticleSystem>();
}

void AnimStateRoll::Initialize(AgentAction* action) {
    Action =
        action && action->Type == E_Type::E_ROLL ? static_cast<AgentActionRoll*>(action) : nullptr;
    CurrentRotationTime = 0;
    CurrentMoveTime = 0;
    StartRotation = Transform->Rotation();
    StartPosition = Transform->Position();
    BlackBoard& bb = BB();

    engine::Vec3 dir = Transform->Forward();
    if (Action && Action->ToTarget) {
        // The roll ends weapon range short of the target.
        const engine::Vec3 target = Action->ToTarget->Position();
        // With the target 5 away and a weapon range of 2, the hero slides 3 toward it.
        dir = m::Normalized(target - StartPosition);
        FinalPosition = target - dir * bb.WeaponRange;
    } else {
        if (Action) dir = Action->Direction;
        FinalPosition = StartPosition + dir * bb.RollDistance;
    }

    ::AnimSet* set = Set();
    const char* clip = set ? set->GetRollAnim(bb.WeaponSelected, bb.WeaponState) : nullptr;
    CrossFade(clip, 0.1f);
    const float length = AnimEngine && clip ? AnimEngine->Length(clip) : 0.f;

    FinalRotation = m::SqrLength(dir) > 0 ? LookAlong(dir) : StartRotation;
    RotationTime = m::Angle(Transform->Forward(), dir) / 1000;  // 1000 degrees a second
    // The slide is shorter than the state so that it can finish first: a 1 s clip gives 0.85 s of
    // slide and 0.9 s of state. Without a clip both are 0.
    MoveTime = length * 0.85f;
    PositionOK = false;
    // A roll straight ahead needs no turn, so Update skips TimedTurn instead of calling it with a
    // duration of 0.
    RotationOk = RotationTime == 0;
    EndOfStateTime = Now() + length * 0.9f;
    bb.MotionType = E_MotionType::Roll;

    if (Effect && CombatEffectsManager::Instance)
        CombatEffectsManager::Instance->StartRoutine(
            CombatEffectsManager::Instance->PlayAndStop(Effect, 0.1f));
}

void AnimStateRoll::Update() {
    if (!RotationOk)
        RotationOk = TimedTurn(StartRotation, FinalRotation, CurrentRotationTime, RotationTime,
                               E_Ease::Linear);
    if (!PositionOK)
        PositionOK =
            TimedSlide(StartPosition, FinalPosition, CurrentMoveTime, MoveTime, E_Ease::Hermite);
    if (EndOfStateTime <= Now()) Release();
}

bool AnimStateRoll::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != E_Type::E_ROLL) return false;
    Complete(Action.Get());
    Initialize(action);
    return true;
}

void AnimStateRoll::OnDeactivate() {
    Complete(Action.Get());
    Action.Clear();
}
