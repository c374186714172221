/*
 * Stops the fighter and plays either the idle clip or a weapon clip. HandleNewAction starts a draw
 * or sheathe and sets its end time; Update waits for that time, reports success and goes back to
 * idle. WeaponAction links the two, and while it is active the idle clip is held back.
 */
#include "animation/states/AnimStateIdle.h"

#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "engine/animation/Animation.h"

using E_Type = AgentActionFactory::E_Type;

void AnimStateIdle::Initialize(AgentAction* action) {
    BlackBoard& bb = BB();
    bb.MotionType = E_MotionType::None;
    bb.MoveDir = engine::Vec3{0};
    bb.Speed = 0;
    if (action && action->Type == E_Type::E_WEAPON_SHOW) {
        HandleNewAction(action);
        return;
    }
    // A weapon command kept from earlier may still be running; fading to idle would cut its clip
    // short, and Update plays idle once it ends.
    if (!WeaponActionPending()) PlayIdle();
}

bool AnimStateIdle::HandleNewAction(AgentAction* action) {
    if (!action || action->Type != E_Type::E_WEAPON_SHOW) return false;
    const auto* show = static_cast<AgentActionWeaponShow*>(action);
    const BlackBoard& bb = BB();
    ::AnimSet* set = Set();
    const char* clip = nullptr;
    if (set)
        clip = show->Show ? set->GetShowWeaponAnim(bb.WeaponSelected)
                          : set->GetHideWeaponAnim(bb.WeaponSelected);
    // A 2 s clip completes the command after 1.6 s when drawing and after 1.8 s when sheathing.
    // With no clip the length is zero, so the command completes as soon as the clock moves on.
    const float factor = show->Show ? 0.8f : 0.9f;
    const float length = AnimEngine && clip ? AnimEngine->Length(clip) : 0.f;
    TimeToFinishWeaponAction = Now() + length * factor;
    if (AnimEngine && clip) AnimEngine->CrossFade(clip, 0.1f);
    // The command it replaces will never be played out.
    if (AgentAction* old = WeaponAction.Get(); old && old != action) Complete(old, false);
    WeaponAction = action;
    return true;
}

void AnimStateIdle::Update() {
    if (!WeaponActionPending()) {
        // Also reached when the command was ended elsewhere; it is dropped without another success
        // report.
        WeaponAction.Clear();
        return;
    }
    if (TimeToFinishWeaponAction < Now()) {
        WeaponAction->SetSuccess();
        WeaponAction.Clear();
        PlayIdle();
    }
}

bool AnimStateIdle::WeaponActionPending() const {
    const AgentAction* a = WeaponAction.Get();
    return a && a->IsActive();
}

void AnimStateIdle::PlayIdle() {
    if (::AnimSet* set = Set()) {
        const BlackBoard& bb = BB();
        CrossFade(set->GetIdleAnim(bb.WeaponSelected, bb.WeaponState), 0.2f);
    }
}
