/*
 * Posts the show-weapon command with its flag off. The blackboard's weapon state changes at
 * activation, while the weapon-in-hands property changes only when the step is left.
 */
#include "ai/actions/GOAPActionWeaponHide.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActionWeaponHide::InitAction() {
    WorldEffects.SetWSProperty(K::E_WEAPON_IN_HANDS, false);
    SetPlanning(*this, 1, 0, false);
}

void GOAPActionWeaponHide::Activate() {
    Owner->BlackBoard.WeaponState = E_WeaponState::NotInHands;
    AgentActionWeaponShow* weapon = Create(T::E_WEAPON_SHOW);
    weapon->Show = false;
    Post(weapon);
}

void GOAPActionWeaponHide::Deactivate() {
    LiveState::Set(Owner, K::E_WEAPON_IN_HANDS, false);
}
