#include "animation/states/AnimStateDeath.h"

#include "animation/AnimSet.h"
#include "animation/states/StateSupport.h"
#include "characters/Agent.h"
#include "engine/scene/Object.h"

namespace {

constexpr float ClipFade = 0.1f;
constexpr float SlideShare = 0.6f;  ///< Share of the clip the fall slides.

}  // namespace

void AnimStateDeath::Initialize(AgentAction* action) {
    Action = action && action->Type == AgentActionFactory::E_Type::E_DEATH
                 ? static_cast<AgentActionDeath*>(action)
                 : nullptr;
    const AgentActionDeath* death = Action.Get();
    BlackBoard& bb = BB();
    const char* clip = Set() ? Set()->GetDeathAnim(death ? death->FromWeapon : bb.WeaponSelected,
                                                   death ? death->DamageType : E_DamageType::Front)
                             : nullptr;
    CrossFade(clip, ClipFade);
    const float length = ClipLength(AnimEngine, clip);
    bb.MotionType = E_MotionType::None;
    StartPosition = Owner->Position();
    if (death && death->Attacker) {
        // One metre along the blow, turning to face the one who struck it.
        const engine::Vec3 blow = death->Attacker->Forward();
        FinalPosition = StartPosition + blow;
        StartRotation = Transform->Rotation();
        FinalRotation = LookAlong(-blow);
        RotationProgress = 0;
        PositionOK = false;
        RotationOk = false;
    } else {
        FinalPosition = StartPosition + (death ? death->Impuls : engine::Vec3{0});
        PositionOK = false;
        RotationOk = true;
    }
    CurrentMoveTime = 0;
    MoveTime = length * SlideShare;
    Agent* agent = Owner;
    Owner->Invoke("SpawnBlood", length, [agent] { agent->GetObject().SendMessage("SpawnBlood"); });
    bb.MotionType = E_MotionType::Death;
    Owner->DisableCollisions();
}

void AnimStateDeath::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::None;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
}

void AnimStateDeath::Update() {
    if (!RotationOk)
        RotationOk = TimedTurn(StartRotation, FinalRotation, RotationProgress, 1, E_Ease::Linear,
                               false, BB().RotationSmooth);
    if (!PositionOK)
        PositionOK =
            TimedSlide(StartPosition, FinalPosition, CurrentMoveTime, MoveTime, E_Ease::Sinerp);
}

bool AnimStateDeath::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != AgentActionFactory::E_Type::E_DEATH) return false;
    action->SetFailed();
    return true;
}

void AnimStateDeath::OnDeactivate() {
    // The death command stays open for as long as the body lies here; the machine fails it
    // when it lets go of the state, so it never reaches the next life.
    Action.Clear();
}
