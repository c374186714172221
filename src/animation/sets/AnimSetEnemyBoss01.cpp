/*
 * Answers a boss's clip queries and holds its four attacks. The attacks are built in the
 * constructor, so they are available as soon as the object exists. Only the turn direction, the
 * knockdown state and the attack type change an answer; weapon, weapon state and damage type are
 * ignored. Null stands for an action this boss does not have, such as rolling or blocking.
 */
#include "animation/sets/AnimSetEnemyBoss01.h"

// The set owns these four objects for its whole life. The getters return plain pointers into them,
// which callers must not delete or keep after the set is gone.
AnimSetEnemyBoss01::AnimSetEnemyBoss01() {
    AnimAttacksSwordL = std::make_unique<AnimAttackData>(
        "attackA", nullptr, -1.0f, 0.5f, 0.9f, 10.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
    AnimAttacksSwordS = std::make_unique<AnimAttackData>(
        "attackAA", nullptr, -1.0f, 0.5f, 1.5f, 30.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
    AnimAttacksBash =
        std::make_unique<AnimAttackData>("attackBash", nullptr, -1.0f, 0.5f, 1.5f, 30.0f, 20.0f,
                                         5.0f, E_CriticalHitType::None, false);
    AnimAttacksAfterknockdown =
        std::make_unique<AnimAttackData>("attackAfterKnockdown", nullptr, -1.0f, 0.5f, 1.5f, 30.0f,
                                         -1.0f, 5.0f, E_CriticalHitType::None, false);
}

const char* AnimSetEnemyBoss01::GetIdleAnim(E_WeaponType /*weapon*/,
                                            E_WeaponState /*weaponState*/) {
    // The same pose serves a drawn and a sheathed weapon, in line with the null clips for showing
    // and hiding it.
    return "idle";
}

const char* AnimSetEnemyBoss01::GetIdleActionAnim(E_WeaponType /*weapon*/,
                                                  E_WeaponState /*weaponState*/) {
    return "";
}

const char* AnimSetEnemyBoss01::GetMoveAnim(E_MotionType /*motion*/, E_MoveType /*move*/,
                                            E_WeaponType /*weapon*/,
                                            E_WeaponState /*weaponState*/) {
    // One clip covers every direction and motion type, so stepping back or sideways also plays the
    // forward walk.
    return "walk";
}

const char* AnimSetEnemyBoss01::GetRotateAnim(E_MotionType /*motionType*/,
                                              E_RotationType rotationType) {
    // Any value other than Right turns left.
    return rotationType == E_RotationType::Right ? "rotateRight" : "rotateLeft";
}

const char* AnimSetEnemyBoss01::GetRollAnim(E_WeaponType /*weapon*/,
                                            E_WeaponState /*weaponState*/) {
    return nullptr;
}

const char* AnimSetEnemyBoss01::GetBlockAnim(E_BlockState /*state*/, E_WeaponType /*weapon*/) {
    return nullptr;
}

const char* AnimSetEnemyBoss01::GetKnockdowAnim(E_KnockdownState state, E_WeaponType /*weapon*/) {
    switch (state) {
        case E_KnockdownState::Down:
            return "knockdown";
        case E_KnockdownState::Loop:
            return "knockdownLoop";
        case E_KnockdownState::Up:
            return "knockdownUp";
        // Other states get null here. The clip for dying on the ground comes from GetDeathAnim
        // instead.
        default:
            return nullptr;
    }
}

const char* AnimSetEnemyBoss01::GetShowWeaponAnim(E_WeaponType /*weapon*/) {
    return nullptr;
}

const char* AnimSetEnemyBoss01::GetHideWeaponAnim(E_WeaponType /*weapon*/) {
    return nullptr;
}

const char* AnimSetEnemyBoss01::GetUseAnim(E_InteractionObjects /*objectType*/,
                                           E_InteractionType /*interaction*/) {
    return nullptr;
}

AnimAttackData* AnimSetEnemyBoss01::GetFirstAttackAnim(E_WeaponType /*weapon*/,
                                                       E_AttackType attackType) {
    // Attack types serve as selectors for this boss: Fatality picks the attack made after a
    // knockdown, BossBash the bash and X `attackA`. Every remaining type falls to `attackAA`, so a
    // request never comes back null.
    switch (attackType) {
        case E_AttackType::Fatality:
            return AnimAttacksAfterknockdown.get();
        case E_AttackType::BossBash:
            return AnimAttacksBash.get();
        case E_AttackType::X:
            return AnimAttacksSwordL.get();
        default:
            return AnimAttacksSwordS.get();
    }
}

AnimAttackData* AnimSetEnemyBoss01::GetChainedAttackAnim(AnimAttackData* /*parent*/,
                                                         E_AttackType /*attackType*/) {
    // No attack leads into another; each one is requested afresh through GetFirstAttackAnim.
    return nullptr;
}

const char* AnimSetEnemyBoss01::GetInjuryAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    // Hits from the front and from behind look the same.
    return "injury01";
}

const char* AnimSetEnemyBoss01::GetDeathAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    // Uses the knockdown death for every kill, whether or not the boss was on the ground at the
    // time.
    return "knockdownDeath";
}
