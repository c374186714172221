/*
 * Puts the hero into its idle clip and starts a routine that does the actual jump: wait, fade,
 * move, bring the camera along, fade back. The state has no update of its own here; the routine
 * releases it as its last step, and OnDeactivate then completes the action. Without a teleport to
 * use, the action fails at once.
 */
#include "animation/states/AnimStateTeleport.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "presentation/CameraBehaviour.h"
#include "ui/NewUIManager.h"
#include "world/Teleport.h"

namespace {

constexpr float IdleFade = 0.2f;
/// Seconds between the end of the fade-out and the jump.
constexpr float JumpAfterFade = 0.1f;

}  // namespace

void AnimStateTeleport::Initialize(AgentAction* action) {
    Action = action && action->Type == AgentActionFactory::E_Type::Teleport
                 ? static_cast<AgentActionTeleport*>(action)
                 : nullptr;
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::None;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
    CrossFade(Set() ? Set()->GetIdleAnim(bb.WeaponSelected, bb.WeaponState) : nullptr, IdleFade);
    AgentActionTeleport* teleport = Action.Get();
    if (!teleport || !teleport->Teleport) {
        // Nowhere to go.
        if (teleport) teleport->SetFailed();
        Action.Clear();
        Release();
        return;
    }
    // The teleport and the flag are passed as arguments because OnDeactivate clears Action, which
    // may happen while the routine is still waiting.
    Owner->StartRoutine(Teleport(teleport->Teleport, teleport->FadeGui));
}

engine::Routine AnimStateTeleport::Teleport(::Teleport* teleport, bool fadeGui) {
    co_await engine::Seconds(teleport->TeleportDelay);

    // The camera keeps its place relative to the hero across the jump.
    engine::Vec3 cameraOffset{0};
    // The offset is taken in the hero's local space and before the jump; afterwards the old
    // relation would be lost.
    if (Owner->IsPlayer())
        if (engine::Camera* camera = engine::Camera::Main())
            cameraOffset = Transform->InverseTransformPoint(camera->GetTransform().Position());
    if (teleport->Sound) Owner->SoundPlay(teleport->Sound);
    if (fadeGui && NewUIManager::Instance)
        NewUIManager::Instance->FadeOut(teleport->FadeOUtTime, 1);

    // The wait applies even without a HUD fade: a fade time of 0.5 s means a jump after 0.6 s.
    co_await engine::Seconds(teleport->FadeOUtTime + JumpAfterFade);

    Owner->Teleport(teleport->Destination);
    // Must follow the jump, since TransformPoint turns the offset back into a world position
    // through the hero's new position and rotation.
    if (Owner->IsPlayer() && CameraBehaviour::Instance)
        CameraBehaviour::Instance->Activate(Transform->TransformPoint(cameraOffset),
                                            Owner->Position());
    if (fadeGui && NewUIManager::Instance) NewUIManager::Instance->FadeIn(teleport->FadeInTime, 0);
    Release();
}

void AnimStateTeleport::OnDeactivate() {
    Complete(Action.Get(), true);
    Action.Clear();
}
