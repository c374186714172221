/*
 * Serves the peasant, an enemy with one attack, by clip name and attack record. OnCreate builds
 * the record and sorts the clips into layers; afterwards the getters only read, so they can be
 * called in any order. Movement, turning and knockdown follow shared rules, and injuries and
 * deaths are picked from short lists whose names match those given a layer in OnCreate.
 */
#include "animation/sets/AnimSetEnemyPeasant.h"

void AnimSetEnemyPeasant::OnCreate() {
    // Read in the order of the hero's attack table: move 0.8, hit at 0.68, movement from 0.55 to
    // 0.75, end at 0.8, damage 5, angle 20, momentum 1. The hit thus falls inside the movement and
    // before the end.
    AnimAttacksSwordL = std::make_unique<AnimAttackData>(
        "attackPeasant", nullptr, 0.8f, 0.68f, 0.55f, 0.75f, 0.8f, 5.0f, 20.0f, 1.0f,
        E_CriticalHitType::None, 0.0f, false, false, false, false);
    SetLayers({"idle", "idleSword", "run", "runSword", "runSwordBackward", "walk", "combatMoveF",
               "combatMoveB", "combatMoveR", "combatMoveL", "rotationLeft", "rotationRight",
               "attackPeasant", "showSword"},
              0);
    // The four injury names appear again in GetInjuryAnim. A clip added to that list needs an
    // entry here too if it is to share layer 1 with the rest.
    SetLayers({"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04", "hideSword"}, 1);
    SetLayers({"death01", "death02"}, 2);
    SetSpeed("attackPeasant", 1.1f);
}

// Any state other than NotInHands is treated as holding the sword.
const char* AnimSetEnemyPeasant::GetIdleAnim(E_WeaponType /*weapon*/, E_WeaponState weaponState) {
    return weaponState == E_WeaponState::NotInHands ? "idle" : "idleSword";
}

// The weapon type alone decides, so the answer for a Katana is the same whether it is drawn or
// not.
const char* AnimSetEnemyPeasant::GetIdleActionAnim(E_WeaponType weapon,
                                                   E_WeaponState /*weaponState*/) {
    return weapon == E_WeaponType::Katana ? "idleTount" : "idle";
}

// The weapon type is dropped, but the weapon state is passed on, so MoveRuleB can tell armed from
// unarmed movement.
const char* AnimSetEnemyPeasant::GetMoveAnim(E_MotionType motion, E_MoveType move,
                                             E_WeaponType /*weapon*/, E_WeaponState weaponState) {
    return MoveRuleB(motion, move, weaponState);
}

// The first two names are the block steps, the last two the plain rotations, left before right in
// both pairs.
const char* AnimSetEnemyPeasant::GetRotateAnim(E_MotionType motionType,
                                               E_RotationType rotationType) {
    return TurnRule(motionType, rotationType, "blockStepLeft", "blockStepRight", "rotationLeft",
                    "rotationRight");
}

const char* AnimSetEnemyPeasant::GetRollAnim(E_WeaponType /*weapon*/,
                                             E_WeaponState /*weaponState*/) {
    return nullptr;
}

// There is no block clip for this enemy; a request to block gets the ordinary idle pose and not
// null.
const char* AnimSetEnemyPeasant::GetBlockAnim(E_BlockState /*state*/, E_WeaponType /*weapon*/) {
    return "idle";
}

const char* AnimSetEnemyPeasant::GetKnockdowAnim(E_KnockdownState state, E_WeaponType /*weapon*/) {
    return KnockdownRule(state);
}

const char* AnimSetEnemyPeasant::GetShowWeaponAnim(E_WeaponType /*weapon*/) {
    return "showSword";
}

const char* AnimSetEnemyPeasant::GetHideWeaponAnim(E_WeaponType /*weapon*/) {
    return "hideSword";
}

const char* AnimSetEnemyPeasant::GetUseAnim(E_InteractionObjects /*objectType*/,
                                            E_InteractionType /*interaction*/) {
    return nullptr;
}

// The attack type is ignored, so even a type meant for other enemies gives the one sword blow. It
// is null only before OnCreate.
AnimAttackData* AnimSetEnemyPeasant::GetFirstAttackAnim(E_WeaponType /*weapon*/,
                                                        E_AttackType /*attackType*/) {
    return AnimAttacksSwordL.get();
}

AnimAttackData* AnimSetEnemyPeasant::GetChainedAttackAnim(AnimAttackData* /*parent*/,
                                                          E_AttackType /*attackType*/) {
    return nullptr;
}

// Damage from the back gets no clip of its own: all types draw from the same four.
const char* AnimSetEnemyPeasant::GetInjuryAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    static const char* const clips[] = {"injuryFront01", "injuryFront02", "injuryFront03",
                                        "injuryFront04"};
    return PickInjury(clips);
}

const char* AnimSetEnemyPeasant::GetDeathAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    static const char* const clips[] = {"death01", "death02"};
    return PickDeath(clips);
}
