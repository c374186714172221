/*
 * Marks the weapon ready on the blackboard at once and posts the show command with its flag on;
 * the weapon-in-hands property follows when the step is left.
 */
#include "ai/actions/GOAPActionWeaponShow.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionWeaponShow::InitAction() {
    WorldEffects.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    SetPlanning(*this, 1, 90, false);
}

void GOAPActionWeaponShow::Activate() {
    Owner->BlackBoard.WeaponState = E_WeaponState::Ready;
    AgentActionWeaponShow* weapon = Create(T::E_WEAPON_SHOW);
    weapon->Show = true;
    Post(weapon);
}

void GOAPActionWeaponShow::Deactivate() {
    LiveState::Set(Owner, K::E_WEAPON_IN_HANDS, true);
}
