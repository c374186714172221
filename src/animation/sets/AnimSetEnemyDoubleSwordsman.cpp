/*
 * Chooses clips and attack records for the enemy with two swords. OnCreate builds the three
 * records first, then assigns layers and speeds to clips by name; the getters later return such
 * names, so a clip renamed in one place has to be renamed in the other. Movement, turning and
 * knockdown are left to rules shared with other sets, while idle, attack and injury are decided
 * here. The records belong to the set and are lent out as raw pointers.
 */
#include "animation/sets/AnimSetEnemyDoubleSwordsman.h"

void AnimSetEnemyDoubleSwordsman::OnCreate() {
    // The two sword records differ only in their clip; all numbers are the same, so which of them
    // is picked changes the look of the blow and not its values.
    AnimAttacksSword1 = std::make_unique<AnimAttackData>(
        "attackA", nullptr, 1.0f, 0.25f, 0.5f, 7.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
    AnimAttacksSword2 = std::make_unique<AnimAttackData>(
        "attackAA", nullptr, 1.0f, 0.25f, 0.5f, 7.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
    AnimAttackWhirl =
        std::make_unique<AnimAttackData>("attackWhirl", nullptr, 1.0f, 0.25f, 0.4f, 7.0f, 10.0f,
                                         1.0f, E_CriticalHitType::None, false);
    // Ordinary movement, attacks and knockdown go on layer 0, the taunt, injuries and sheathing on
    // 1, and deaths on 2. A new clip has to be added to the list of the layer it belongs to.
    SetLayers(
        {"idle", "idleSword", "walk", "combatMoveF", "combatMoveB", "combatMoveR", "combatMoveL",
         "combatRunF", "combatRunB", "rotationL", "rotationR", "attackA", "attackAA", "attackWhirl",
         "knockdown", "knockdownLoop", "knockdownUp", "knockdownDeath", "showSword"},
        0);
    SetLayers({"idleTaunt", "injury01", "injury02", "injury03", "injuryBack", "hideSword"}, 1);
    SetLayers({"death01", "death02"}, 2);
    // Both sword clips get the same factor, which keeps the two blows alike in pace as well. The
    // whirl clip is given no speed here.
    SetSpeed("attackA", 1.2f);
    SetSpeed("attackAA", 1.2f);
}

// Only NotInHands selects the unarmed pose; every other weapon state counts as armed.
const char* AnimSetEnemyDoubleSwordsman::GetIdleAnim(E_WeaponType /*weapon*/,
                                                     E_WeaponState weaponState) {
    return weaponState == E_WeaponState::NotInHands ? "idle" : "idleSword";
}

// Here the weapon type decides and not its state: a Katana gives the taunt even while it is not in
// hands, and any other weapon falls back to the plain idle.
const char* AnimSetEnemyDoubleSwordsman::GetIdleActionAnim(E_WeaponType weapon,
                                                           E_WeaponState /*weaponState*/) {
    return weapon == E_WeaponType::Katana ? "idleTaunt" : "idle";
}

const char* AnimSetEnemyDoubleSwordsman::GetMoveAnim(E_MotionType motion, E_MoveType move,
                                                     E_WeaponType /*weapon*/,
                                                     E_WeaponState weaponState) {
    return MoveRuleC(motion, move, weaponState);
}

// TurnRule receives two left and right pairs, first the block steps and then the plain rotations.
// The order of the four names matters, since they are all plain strings and a swap would compile
// unnoticed.
const char* AnimSetEnemyDoubleSwordsman::GetRotateAnim(E_MotionType motionType,
                                                       E_RotationType rotationType) {
    return TurnRule(motionType, rotationType, "blockStepL", "blockStepR", "rotationL", "rotationR");
}

const char* AnimSetEnemyDoubleSwordsman::GetRollAnim(E_WeaponType /*weapon*/,
                                                     E_WeaponState /*weaponState*/) {
    return nullptr;
}

const char* AnimSetEnemyDoubleSwordsman::GetBlockAnim(E_BlockState /*state*/,
                                                      E_WeaponType /*weapon*/) {
    return nullptr;
}

const char* AnimSetEnemyDoubleSwordsman::GetKnockdowAnim(E_KnockdownState state,
                                                         E_WeaponType /*weapon*/) {
    return KnockdownRule(state);
}

const char* AnimSetEnemyDoubleSwordsman::GetShowWeaponAnim(E_WeaponType /*weapon*/) {
    return "showSword";
}

const char* AnimSetEnemyDoubleSwordsman::GetHideWeaponAnim(E_WeaponType /*weapon*/) {
    return "hideSword";
}

const char* AnimSetEnemyDoubleSwordsman::GetUseAnim(E_InteractionObjects /*objectType*/,
                                                    E_InteractionType /*interaction*/) {
    return nullptr;
}

// X gets the first sword record and every other type the second, so an unexpected type still
// yields an attack and not null. The whirl is never returned from here; it has its own getter.
AnimAttackData* AnimSetEnemyDoubleSwordsman::GetFirstAttackAnim(E_WeaponType /*weapon*/,
                                                                E_AttackType attackType) {
    return attackType == E_AttackType::X ? AnimAttacksSword1.get() : AnimAttacksSword2.get();
}

AnimAttackData* AnimSetEnemyDoubleSwordsman::GetChainedAttackAnim(AnimAttackData* /*parent*/,
                                                                  E_AttackType /*attackType*/) {
    return nullptr;
}

AnimAttackData* AnimSetEnemyDoubleSwordsman::GetWhirlAttackAnim() {
    return AnimAttackWhirl.get();
}

// A hit from the back has a single clip and returns before the list is reached. All other damage
// types share the three clips, and PickInjury makes the choice.
const char* AnimSetEnemyDoubleSwordsman::GetInjuryAnim(E_WeaponType /*weapon*/, E_DamageType type) {
    if (type == E_DamageType::Back) return "injuryBack";
    static const char* const clips[] = {"injury01", "injury02", "injury03"};
    return PickInjury(clips);
}

const char* AnimSetEnemyDoubleSwordsman::GetDeathAnim(E_WeaponType /*weapon*/,
                                                      E_DamageType /*type*/) {
    // The list is static, so it is built once and stays valid after the call returns.
    static const char* const clips[] = {"death01", "death02"};
    return PickDeath(clips);
}
