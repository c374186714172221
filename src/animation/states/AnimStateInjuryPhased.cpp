/*
 * Plays one clip per injury and releases the state when the current clip's time is up. Initialize
 * starts at phase 0, and HandleNewAction moves to the next phase, with PlayPhase restarting the
 * timer for both.
 */
#include "animation/states/AnimStateInjuryPhased.h"

#include "animation/AnimSet.h"
#include "animation/states/StateSupport.h"
#include "characters/Agent.h"

namespace {

constexpr float ClipFade = 0.1f;

}  // namespace

void AnimStateInjuryPhased::PlayPhase() {
    const char* clip = Set() ? Set()->GetInjuryPhaseAnim(CurrentPhase) : nullptr;
    CrossFade(clip, ClipFade);
    EndOfStateTime = Now() + ClipLength(AnimEngine, clip);
    BB().MotionType = E_MotionType::None;
}

void AnimStateInjuryPhased::Initialize(AgentAction* action) {
    CurrentPhase = 0;
    Action = action && action->Type == AgentActionFactory::E_Type::E_INJURY
                 ? static_cast<AgentActionInjury*>(action)
                 : nullptr;
    PlayPhase();
}

void AnimStateInjuryPhased::OnActivate(AgentAction* action) {
    AnimState::OnActivate(action);
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::Injury;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
}

bool AnimStateInjuryPhased::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != AgentActionFactory::E_Type::E_INJURY) return false;
    // With three phases, the first injury plays phase 0 and the next two play 1 and 2. A fourth is
    // failed but still reported as handled, leaving the running clip and its end time alone.
    if (CurrentPhase >= MaxPhases - 1) {
        action->SetFailed();
        return true;
    }
    Complete(Action.Get(), true);
    SetFinished(false);
    ++CurrentPhase;
    // Set here rather than through Initialize, which would put CurrentPhase back to 0.
    Action = static_cast<AgentActionInjury*>(action);
    PlayPhase();
    return true;
}

void AnimStateInjuryPhased::Update() {
    if (EndOfStateTime <= Now()) Release();
}

void AnimStateInjuryPhased::OnDeactivate() {
    Complete(Action.Get(), true);
    Action.Clear();
    BB().MotionType = E_MotionType::None;
}
