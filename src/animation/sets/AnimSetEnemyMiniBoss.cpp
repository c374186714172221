/*
 * Supplies the mini-boss with its clips and attack records, mostly as constant answers that ignore
 * weapon and weapon state. OnCreate has to run first, because it creates the records that
 * GetFirstAttackAnim and GetRollAttackAnim lend out. Blocking, turning and the choice of a death
 * clip go through helpers shared with other enemy sets.
 */
#include "animation/sets/AnimSetEnemyMiniBoss.h"

void AnimSetEnemyMiniBoss::OnCreate() {
    // The long constructor takes its numbers in the same order as the hero's attack table: move
    // 0.7, hit at 0.6, movement from 0.4 to 0.85, end at 0.9, damage 10, angle 20, momentum 2.5.
    // The zero after the critical type is the critical modifier, which fits a type of None.
    AnimAttacksSwordL = std::make_unique<AnimAttackData>(
        "attackA", nullptr, 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, 10.0f, 20.0f, 2.5f,
        E_CriticalHitType::None, 0.0f, false, false, false, false);
    AnimAttacksSwordS = std::make_unique<AnimAttackData>(
        "attackB", nullptr, 0.7f, 0.6f, 0.4f, 0.85f, 0.9f, 10.0f, 20.0f, 2.5f,
        E_CriticalHitType::None, 0.0f, false, false, false, false);
    // The charge uses the short constructor, which takes six numbers instead of eight and a single
    // flag, so its values cannot be compared with the records above position by position.
    AnimRollAttack = std::make_unique<AnimAttackData>("", nullptr, 0.0f, 0.5f, 1.5f, 30.0f, 20.0f,
                                                      3.0f, E_CriticalHitType::None, false);
    SetLayers({"idleSword", "walkSword", "attackA"}, 0);
    // Speeds are set by clip name. The spelling idleTount has to stay the same as in
    // GetIdleActionAnim, or the factor would no longer apply to the clip that is returned there.
    SetSpeed("attackRollLoop", 0.7f);
    SetSpeed("idleTount", 1.5f);
}

const char* AnimSetEnemyMiniBoss::GetIdleAnim(E_WeaponType /*weapon*/,
                                              E_WeaponState /*weaponState*/) {
    return "idleSword";
}

const char* AnimSetEnemyMiniBoss::GetIdleActionAnim(E_WeaponType /*weapon*/,
                                                    E_WeaponState /*weaponState*/) {
    return "idleTount";
}

const char* AnimSetEnemyMiniBoss::GetMoveAnim(E_MotionType /*motion*/, E_MoveType /*move*/,
                                              E_WeaponType /*weapon*/,
                                              E_WeaponState /*weaponState*/) {
    return "walkSword";
}

// The block pair comes first and the plain pair second, each with left before right; TurnRule
// tells them apart by position only.
const char* AnimSetEnemyMiniBoss::GetRotateAnim(E_MotionType motionType,
                                                E_RotationType rotationType) {
    return TurnRule(motionType, rotationType, "rotateBlockLeft", "rotateBlockRight", "rotateLeft",
                    "rotateRight");
}

const char* AnimSetEnemyMiniBoss::GetRollAnim(E_WeaponType /*weapon*/,
                                              E_WeaponState /*weaponState*/) {
    return nullptr;
}

// The block state is passed on unchanged, so the clip names for the block stages come from
// BlockRule and not from this set.
const char* AnimSetEnemyMiniBoss::GetBlockAnim(E_BlockState state, E_WeaponType /*weapon*/) {
    return BlockRule(state);
}

const char* AnimSetEnemyMiniBoss::GetKnockdowAnim(E_KnockdownState /*state*/,
                                                  E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyMiniBoss::GetShowWeaponAnim(E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyMiniBoss::GetHideWeaponAnim(E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyMiniBoss::GetUseAnim(E_InteractionObjects /*objectType*/,
                                             E_InteractionType /*interaction*/) {
    return nullptr;
}

// Every attack type gets the same cut, so callers need not check the type first. The rolling
// charge is reached through GetRollAttackAnim alone.
AnimAttackData* AnimSetEnemyMiniBoss::GetFirstAttackAnim(E_WeaponType /*weapon*/,
                                                         E_AttackType /*attackType*/) {
    return AnimAttacksSwordL.get();
}

// Null for any parent: each attack of this enemy stands alone and no combo follows from it.
AnimAttackData* AnimSetEnemyMiniBoss::GetChainedAttackAnim(AnimAttackData* /*parent*/,
                                                           E_AttackType /*attackType*/) {
    return nullptr;
}

AnimAttackData* AnimSetEnemyMiniBoss::GetRollAttackAnim() {
    return AnimRollAttack.get();
}

const char* AnimSetEnemyMiniBoss::GetInjuryAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    return "injury";
}

// Weapon and damage type are ignored; PickDeath is given both clips in every case.
const char* AnimSetEnemyMiniBoss::GetDeathAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    static const char* const clips[] = {"death", "death02"};
    return PickDeath(clips);
}
