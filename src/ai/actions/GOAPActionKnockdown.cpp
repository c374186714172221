#include "ai/actions/GOAPActionKnockdown.h"

#include "ai/actions/AttackRecords.h"
#include "ai/goals/LiveState.h"
#include "engine/scene/Random.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

namespace {
/// Seconds before a finished-off body starts to fade, as for any other death.
constexpr float FadeoutDelay = 3;
}  // namespace

void GOAPActionKnockdown::InitAction() {
    WorldEffects.SetWSProperty(K::E_EVENT, E_EventTypes::None);
    SetPlanning(*this, 1, 100, false);
}

bool GOAPActionKnockdown::ValidateContextPreconditions(Agent* /*ai*/) {
    return LiveState::IsEvent(Owner, E_EventTypes::Knockdown) && Owner->IsAlive();
}

void GOAPActionKnockdown::Activate() {
    Forget();
    if (!LiveState::IsEvent(Owner, E_EventTypes::Knockdown)) return;
    const BlackBoard& bb = Owner->BlackBoard;
    AgentActionKnockdown* knockdown = Create(T::E_KNOCKDOWN);
    knockdown->Attacker = bb.Attacker;
    knockdown->FromWeapon = bb.AttackerWeapon;
    knockdown->Impuls = bb.Impuls;
    knockdown->Time = bb.MaxKnockdownTime * engine::Random::Range(0.5f, 1.0f);
    Post(knockdown);
    LiveState::Set(Owner, K::E_EVENT, E_EventTypes::Knockdown);
}

void GOAPActionKnockdown::Update() {
    if (LiveState::IsEvent(Owner, E_EventTypes::Hit) ||
        LiveState::IsEvent(Owner, E_EventTypes::Died))
        Finish();
}

void GOAPActionKnockdown::Deactivate() {
    Forget();
    LiveState::Set(Owner, K::E_EVENT, E_EventTypes::None);
}

// Any blow on a fighter that lies knocked down kills it, whatever health it had left: the body
// must then really be dead, so that it fades out and goes back to its pool like any other.
void GOAPActionKnockdown::Finish() {
    BlackBoard& bb = Owner->BlackBoard;
    auto* death = static_cast<AgentActionDeath*>(AgentActionFactory::Create(T::E_DEATH));
    death->FromWeapon = bb.AttackerWeapon;
    death->Attacker = bb.Attacker;
    ActionKill = death;
    bb.ActionAdd(death);
    LiveState::Set(Owner, K::E_EVENT, E_EventTypes::None);
    bb.DontUpdate = true;
    // A killing blow already set the fade going; a blow that left health did not.
    if (bb.Health > 0) {
        bb.Health = 0;
        Owner->StartRoutine(Owner->Fadeout(FadeoutDelay), "Fadeout");
    }
}
