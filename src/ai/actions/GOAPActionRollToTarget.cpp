/*
 * Rolls the agent towards its desired target, provided the target is at least 5 units away when
 * the precondition is checked. A target lost before activation fails the step through a flag, and
 * weapon range is recorded on leaving only if a fresh measurement confirms it.
 */
#include "ai/actions/GOAPActionRollToTarget.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionRollToTarget::InitAction() {
    WorldEffects.SetWSProperty(K::E_IN_WEAPONS_RANGE, true);
    SetPlanning(*this, 2, 80, true);
}

bool GOAPActionRollToTarget::ValidateContextPreconditions(Agent* /*ai*/) {
    const Agent* target = Owner->BlackBoard.DesiredTarget;
    // Compares squares, so 25 means 5 units: a target 3 across and 4 along gives 9 + 16 = 25 and
    // just qualifies.
    return target && engine::math::SqrLength(target->Position() - Owner->Position()) >= 25;
}

void GOAPActionRollToTarget::Activate() {
    Agent* target = Owner->BlackBoard.DesiredTarget;
    // The target may have gone between planning and now: then the step fails.
    m_NoTarget = target == nullptr;
    if (m_NoTarget) return;
    AgentActionRoll* roll = Create(T::E_ROLL);
    roll->Direction = engine::math::Normalized(target->Position() - Owner->Position());
    roll->ToTarget = target;
    Post(roll);
}

bool GOAPActionRollToTarget::ValidateAction() {
    // CommandFailed is false when nothing was posted, so the missing target needs its own test.
    return !m_NoTarget && !CommandFailed();
}

void GOAPActionRollToTarget::Deactivate() {
    const BlackBoard& bb = Owner->BlackBoard;
    if (bb.DesiredTarget && engine::math::SqrLength(bb.DesiredTarget->Position() -
                                                    Owner->Position()) < bb.sqrWeaponRange())
        LiveState::Set(Owner, K::E_IN_WEAPONS_RANGE, true);
}
