/*
 * Serves the swordsman, who can block and counter as well as strike. OnCreate builds one ordinary
 * and one counter record and puts the clips on layers; the getters then answer from these or pass
 * the state on to shared rules for moving, turning, blocking and falling. Attack pointers are
 * lent, not given, and stay null until OnCreate has run.
 */
#include "animation/sets/AnimSetEnemySwordsMan.h"

void AnimSetEnemySwordsMan::OnCreate() {
    // The ordinary blow uses the short constructor with six numbers, the counter below the long
    // one with eight. Moving values from one to the other by position would give them a different
    // meaning.
    AnimAttacksSwordL = std::make_unique<AnimAttackData>(
        "attackA", nullptr, 0.7f, 0.3f, 0.68f, 7.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
    // In the order of the hero's attack table the counter moves 1.0, hits at 0.65, moves between
    // 0.4 and 0.68, ends at 0.7 and has damage 15, angle 25 and momentum 2.
    AnimAttacksSwordCounter = std::make_unique<AnimAttackData>(
        "attackCounter", nullptr, 1.0f, 0.65f, 0.4f, 0.68f, 0.7f, 15.0f, 25.0f, 2.0f,
        E_CriticalHitType::None, 0.0f, false, false, false, false);
    // The block and knockdown clips share layer 0 with idle and movement, while injuries go on 1
    // and deaths on 2.
    SetLayers({"idle",           "idleSword",        "run",
               "runSword",       "runSwordBackward", "walk",
               "combatMoveF",    "combatMoveB",      "combatMoveR",
               "combatMoveL",    "rotationLeft",     "rotationRight",
               "blockStart",     "blockLoop",        "blockEnd",
               "blockFailed",    "blockHit",         "blockStepLeft",
               "blockStepRight", "knockdown",        "knockdownLoop",
               "knockdownUp",    "knockdownDeath",   "showSword"},
              0);
    SetLayers({"injuryFront01", "injuryFront02", "injuryFront03", "injuryFront04", "hideSword"}, 1);
    SetLayers({"death01", "death02"}, 2);
}

// The sword pose is the default; only NotInHands leads to the bare idle.
const char* AnimSetEnemySwordsMan::GetIdleAnim(E_WeaponType /*weapon*/, E_WeaponState weaponState) {
    return weaponState == E_WeaponState::NotInHands ? "idle" : "idleSword";
}

// Depends on the weapon type and not on whether it is drawn, unlike GetIdleAnim.
const char* AnimSetEnemySwordsMan::GetIdleActionAnim(E_WeaponType weapon,
                                                     E_WeaponState /*weaponState*/) {
    return weapon == E_WeaponType::Katana ? "idleTount" : "idle";
}

const char* AnimSetEnemySwordsMan::GetMoveAnim(E_MotionType motion, E_MoveType move,
                                               E_WeaponType /*weapon*/, E_WeaponState weaponState) {
    return MoveRuleB(motion, move, weaponState);
}

// Left comes before right and the block steps before the rotations. TurnRule sees four strings of
// the same type, so only their position gives them a role.
const char* AnimSetEnemySwordsMan::GetRotateAnim(E_MotionType motionType,
                                                 E_RotationType rotationType) {
    return TurnRule(motionType, rotationType, "blockStepLeft", "blockStepRight", "rotationLeft",
                    "rotationRight");
}

const char* AnimSetEnemySwordsMan::GetRollAnim(E_WeaponType /*weapon*/,
                                               E_WeaponState /*weaponState*/) {
    return nullptr;
}

// The names of the block stages live in BlockRule; the block clips layered in OnCreate have to
// agree with what it returns.
const char* AnimSetEnemySwordsMan::GetBlockAnim(E_BlockState state, E_WeaponType /*weapon*/) {
    return BlockRule(state);
}

const char* AnimSetEnemySwordsMan::GetKnockdowAnim(E_KnockdownState state,
                                                   E_WeaponType /*weapon*/) {
    return KnockdownRule(state);
}

const char* AnimSetEnemySwordsMan::GetShowWeaponAnim(E_WeaponType /*weapon*/) {
    return "showSword";
}

const char* AnimSetEnemySwordsMan::GetHideWeaponAnim(E_WeaponType /*weapon*/) {
    return "hideSword";
}

const char* AnimSetEnemySwordsMan::GetUseAnim(E_InteractionObjects /*objectType*/,
                                              E_InteractionType /*interaction*/) {
    return nullptr;
}

// Counter is the only type singled out. X, O, Berserk and the rest all fall through to the
// ordinary blow, so after OnCreate the result is never null.
AnimAttackData* AnimSetEnemySwordsMan::GetFirstAttackAnim(E_WeaponType /*weapon*/,
                                                          E_AttackType attackType) {
    return attackType == E_AttackType::Counter ? AnimAttacksSwordCounter.get()
                                               : AnimAttacksSwordL.get();
}

// Always null, which ends a sequence after its first blow.
AnimAttackData* AnimSetEnemySwordsMan::GetChainedAttackAnim(AnimAttackData* /*parent*/,
                                                            E_AttackType /*attackType*/) {
    return nullptr;
}

// The damage type is not consulted, so a hit from behind is answered from the same four front
// clips.
const char* AnimSetEnemySwordsMan::GetInjuryAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    static const char* const clips[] = {"injuryFront01", "injuryFront02", "injuryFront03",
                                        "injuryFront04"};
    return PickInjury(clips);
}

const char* AnimSetEnemySwordsMan::GetDeathAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    // Both names are on layer 2 through OnCreate; a further death clip belongs in both places.
    static const char* const clips[] = {"death01", "death02"};
    return PickDeath(clips);
}
