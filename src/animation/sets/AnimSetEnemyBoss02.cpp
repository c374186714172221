/*
 * Answers the clip queries of a boss that fights with its sword always drawn and can block. Its
 * two attacks are built in the constructor, while clip layers are set later in OnCreate. Turns and
 * blocks are decided by the shared TurnRule and BlockRule; the other clip queries return one fixed
 * name whatever their arguments. The set owns the attack data and lends out plain pointers.
 */
#include "animation/sets/AnimSetEnemyBoss02.h"

AnimSetEnemyBoss02::AnimSetEnemyBoss02() {
    AnimAttacksSwordL = std::make_unique<AnimAttackData>(
        "attackA", nullptr, -1.0f, 0.5f, 0.9f, 10.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
    AnimAttacksSwordS = std::make_unique<AnimAttackData>(
        "attackB", nullptr, -1.0f, 0.5f, 1.5f, 30.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
}

void AnimSetEnemyBoss02::OnCreate() {
    // Idle, walk, attacks and blocks all share layer 0. The turn, injury and death clips are not
    // assigned a layer here.
    SetLayers({"idleSword", "walkSword", "attackA", "attackB", "blockStart", "blockLoop",
               "blockEnd", "blockFailed", "blockHit"},
              0);
}

const char* AnimSetEnemyBoss02::GetIdleAnim(E_WeaponType /*weapon*/,
                                            E_WeaponState /*weaponState*/) {
    // The weapon state is ignored, so this boss holds the sword pose even when the blackboard says
    // the weapon is not in hand.
    return "idleSword";
}

const char* AnimSetEnemyBoss02::GetIdleActionAnim(E_WeaponType /*weapon*/,
                                                  E_WeaponState /*weaponState*/) {
    return "idleTount";
}

const char* AnimSetEnemyBoss02::GetMoveAnim(E_MotionType /*motion*/, E_MoveType /*move*/,
                                            E_WeaponType /*weapon*/,
                                            E_WeaponState /*weaponState*/) {
    return "walkSword";
}

const char* AnimSetEnemyBoss02::GetRotateAnim(E_MotionType motionType,
                                              E_RotationType rotationType) {
    // The order of names matters: the blocking pair comes first, then the ordinary pair, each with
    // left before right. Swapping two of them compiles but turns the body with the wrong clip.
    return TurnRule(motionType, rotationType, "rotateBlockLeft", "rotateBlockRight", "rotateLeft",
                    "rotateRight");
}

const char* AnimSetEnemyBoss02::GetRollAnim(E_WeaponType /*weapon*/,
                                            E_WeaponState /*weaponState*/) {
    return nullptr;
}

const char* AnimSetEnemyBoss02::GetBlockAnim(E_BlockState state, E_WeaponType /*weapon*/) {
    return BlockRule(state);
}

const char* AnimSetEnemyBoss02::GetKnockdowAnim(E_KnockdownState /*state*/,
                                                E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyBoss02::GetShowWeaponAnim(E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyBoss02::GetHideWeaponAnim(E_WeaponType /*weapon*/) {
    return "";
}

const char* AnimSetEnemyBoss02::GetUseAnim(E_InteractionObjects /*objectType*/,
                                           E_InteractionType /*interaction*/) {
    return nullptr;
}

AnimAttackData* AnimSetEnemyBoss02::GetFirstAttackAnim(E_WeaponType /*weapon*/,
                                                       E_AttackType attackType) {
    // X gives `attackA` and every other type gives `attackB`, including ones such as BossBash that
    // another boss treats separately. A caller therefore always gets an attack.
    return attackType == E_AttackType::X ? AnimAttacksSwordL.get() : AnimAttacksSwordS.get();
}

AnimAttackData* AnimSetEnemyBoss02::GetChainedAttackAnim(AnimAttackData* /*parent*/,
                                                         E_AttackType /*attackType*/) {
    // Null ends the combo after a single blow.
    return nullptr;
}

const char* AnimSetEnemyBoss02::GetInjuryAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    // One injury clip and one death clip serve all weapons and damage types, so the side a hit
    // came from does not show.
    return "injury";
}

const char* AnimSetEnemyBoss02::GetDeathAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    return "death";
}
