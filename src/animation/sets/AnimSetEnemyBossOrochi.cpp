/*
 * Gives the animation code a fixed clip name for almost everything the serpent boss does, without
 * looking at the weapon or its state. OnCreate builds three attack records that the set owns, and
 * GetFirstAttackAnim lends them out as raw pointers, so it has nothing to give before OnCreate has
 * run. Only the turn, the first attack and the injury phase depend on their arguments.
 */
#include "animation/sets/AnimSetEnemyBossOrochi.h"

void AnimSetEnemyBossOrochi::OnCreate() {
    // All three records use the short AnimAttackData constructor: clip, trail object, six numbers,
    // critical type and one flag. The null trail means that no trail object is attached to these
    // attacks.
    AnimAttackX = std::make_unique<AnimAttackData>("attackX", nullptr, 0.0f, 0.6f, 1.7f, 10.0f,
                                                   60.0f, 2.0f, E_CriticalHitType::None, false);
    AnimAttackBerserk = std::make_unique<AnimAttackData>(
        "attackO", nullptr, 0.0f, 0.9f, 3.5f, 30.0f, 30.0f, 3.5f, E_CriticalHitType::None, false);
    AnimAttackInjury =
        std::make_unique<AnimAttackData>("attackInjury", nullptr, 0.0f, 0.5f, 1.5f, 30.0f, 180.0f,
                                         4.0f, E_CriticalHitType::None, false);
}

const char* AnimSetEnemyBossOrochi::GetIdleAnim(E_WeaponType /*weapon*/,
                                                E_WeaponState /*weaponState*/) {
    return "idle";
}

const char* AnimSetEnemyBossOrochi::GetIdleActionAnim(E_WeaponType /*weapon*/,
                                                      E_WeaponState /*weaponState*/) {
    return "tount";
}

const char* AnimSetEnemyBossOrochi::GetMoveAnim(E_MotionType /*motion*/, E_MoveType /*move*/,
                                                E_WeaponType /*weapon*/,
                                                E_WeaponState /*weaponState*/) {
    return "walk";
}

// Only Right is tested, so any other rotation value ends up as rotateL. The motion type has no
// influence on the turn.
const char* AnimSetEnemyBossOrochi::GetRotateAnim(E_MotionType /*motionType*/,
                                                  E_RotationType rotationType) {
    return rotationType == E_RotationType::Right ? "rotateR" : "rotateL";
}

const char* AnimSetEnemyBossOrochi::GetRollAnim(E_WeaponType /*weapon*/,
                                                E_WeaponState /*weaponState*/) {
    return nullptr;
}

const char* AnimSetEnemyBossOrochi::GetBlockAnim(E_BlockState /*state*/, E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyBossOrochi::GetKnockdowAnim(E_KnockdownState /*state*/,
                                                    E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyBossOrochi::GetShowWeaponAnim(E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyBossOrochi::GetHideWeaponAnim(E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyBossOrochi::GetUseAnim(E_InteractionObjects /*objectType*/,
                                               E_InteractionType /*interaction*/) {
    return nullptr;
}

// Attack types and clip names do not run in parallel: O yields the attackInjury record, while the
// clip attackO belongs to Berserk. A type outside the three cases gets null. The pointer stays
// owned by the set and dies with it, or when OnCreate builds the record anew.
AnimAttackData* AnimSetEnemyBossOrochi::GetFirstAttackAnim(E_WeaponType /*weapon*/,
                                                           E_AttackType attackType) {
    switch (attackType) {
        case E_AttackType::X:
            return AnimAttackX.get();
        case E_AttackType::O:
            return AnimAttackInjury.get();
        case E_AttackType::Berserk:
            return AnimAttackBerserk.get();
        default:
            return nullptr;
    }
}

AnimAttackData* AnimSetEnemyBossOrochi::GetChainedAttackAnim(AnimAttackData* /*parent*/,
                                                             E_AttackType /*attackType*/) {
    return nullptr;
}

// Phases count from 0: 0 gives injury1, 2 gives injury3 and 3 gives injuryEnd, while -1 or 4 gives
// null. The bound 4 is written by hand and has to follow the length of the list.
const char* AnimSetEnemyBossOrochi::GetInjuryPhaseAnim(int phase) {
    static const char* const phases[] = {"injury1", "injury2", "injury3", "injuryEnd"};
    if (phase < 0 || phase >= 4) return nullptr;
    return phases[phase];
}

const char* AnimSetEnemyBossOrochi::GetInjuryAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    return "null";
}

const char* AnimSetEnemyBossOrochi::GetDeathAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    // Locked or not, the serpent dies the same way.
    if (orochiUnlock) return "death";
    return "death";
}

// The string is the key under which the flag is handed to the engine, so it does not follow along
// when the member is renamed.
void AnimSetEnemyBossOrochi::Describe(engine::Fields& fields) {
    fields("orochiUnlock", orochiUnlock);
}
