/*
 * Works out a stopping point short of the target once, on activation, and posts a sprint to it.
 * The step then watches the blackboard's distance to the target as well as the command, so it can
 * end before the run does. On leaving, it records weapon range as reached only if that distance
 * bears it out.
 */
#include "ai/actions/GOAPActionGoToMeleeRange.h"

#include "ai/goals/LiveState.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/CombatEffectsManager.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

GOAPActionGoToMeleeRange::GOAPActionGoToMeleeRange(E_GOAPAction type, Agent* owner)
    : GOAPActionWithCommand(type, owner) {
    if (!owner) return;
    if (engine::Transform* dust = owner->GetTransform().Find("sust"))
        Effect = dust->GetObject().Get<engine::ParticleSystem>();
}

void GOAPActionGoToMeleeRange::InitAction() {
    WorldEffects.SetWSProperty(K::E_IN_WEAPONS_RANGE, true);
    SetPlanning(*this, 3, 70, true);
}

void GOAPActionGoToMeleeRange::Activate() {
    const BlackBoard& bb = Owner->BlackBoard;
    // ValidateAction then fails the step for want of a target.
    if (!bb.DesiredTarget) return;
    const engine::Vec3 from = Owner->Position();
    const engine::Vec3 target = bb.DesiredTarget->Position();
    // Steps back from the target along the line to the agent: with the agent at 0, the target at
    // 10 and a weapon range of 3, the run ends at 7.
    FinalPos = target - engine::math::Normalized(target - from) * bb.WeaponRange;

    AgentActionGoTo* go = Create(T::E_GOTO);
    go->MoveType = AgentActionGoTo::E_MoveType::E_MT_FORWARD;
    go->Motion = E_MotionType::Sprint;
    go->FinalPosition = FinalPos;
    Post(go);

    auto* effects = CombatEffectsManager::Instance;
    if (Effect && effects && engine::math::Distance(from, FinalPos) > 0.5f)
        effects->StartRoutine(effects->PlayAndStop(Effect, 0.1f));
}

// Close enough counts even while the run goes on.
bool GOAPActionGoToMeleeRange::IsActionComplete() {
    // Without this, the distance test below could complete a step that never sent a run.
    if (!Posted()) return false;
    if (CommandDone()) return true;
    const BlackBoard& bb = Owner->BlackBoard;
    return bb.DistanceToTarget < bb.WeaponRange * 0.5f;
}

bool GOAPActionGoToMeleeRange::ValidateAction() {
    const Agent* target = Owner->BlackBoard.DesiredTarget;
    if (!target || !target->IsAlive()) return false;
    return !CommandFailed();
}

void GOAPActionGoToMeleeRange::Deactivate() {
    const BlackBoard& bb = Owner->BlackBoard;
    if (bb.DesiredTarget && bb.DistanceToTarget < bb.WeaponRange)
        LiveState::Set(Owner, K::E_IN_WEAPONS_RANGE, true);
}
