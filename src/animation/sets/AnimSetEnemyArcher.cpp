/*
 * Answers an archer's clip queries with fixed names and supplies its single bow attack. The weapon
 * state decides between the relaxed and the bow-ready poses, and the shared move and knockdown
 * rules cover the rest of the body's motion. OnCreate has to run before an attack is requested,
 * because the attack data is built there. The set keeps ownership of that data and hands out plain
 * pointers, with null meaning there is no such clip or attack.
 */
#include "animation/sets/AnimSetEnemyArcher.h"

#include "engine/scene/Log.h"

void AnimSetEnemyArcher::OnCreate() {
    AnimAttacksBow = std::make_unique<AnimAttackData>("bowFire", nullptr, -1.0f, 2.95f, 3.0f, 10.0f,
                                                      20.0f, 1.0f, E_CriticalHitType::None, false);
    // Everyday motion, the shot and the whole knockdown sequence, its death included, share layer
    // 0. Injuries and standing deaths get layers 1 and 2 of their own.
    SetLayers({"idle", "idleBow", "walk", "combatMoveF", "combatMoveB", "combatMoveR",
               "combatMoveL", "rotateLeft", "rotateRight", "bowFire", "knockdown", "knockdownLoop",
               "knockdownUp", "knockdownDeath"},
              0);
    SetLayers({"injuryFront", "injuryBack"}, 1);
    SetLayers({"death01", "death02"}, 2);
}

const char* AnimSetEnemyArcher::GetIdleAnim(E_WeaponType /*weapon*/, E_WeaponState weaponState) {
    // Any state other than NotInHands counts as bow in hand.
    return weaponState == E_WeaponState::NotInHands ? "idle" : "idleBow";
}

const char* AnimSetEnemyArcher::GetIdleActionAnim(E_WeaponType weapon,
                                                  E_WeaponState /*weaponState*/) {
    // Each call logs an error but still returns a name, so the caller does not receive null.
    engine::Log::Error("unssupported !!");
    return weapon == E_WeaponType::Katana ? "idleTount" : "idle";
}

const char* AnimSetEnemyArcher::GetMoveAnim(E_MotionType /*motion*/, E_MoveType move,
                                            E_WeaponType /*weapon*/, E_WeaponState weaponState) {
    return MoveRuleA(move, weaponState);
}

const char* AnimSetEnemyArcher::GetRotateAnim(E_MotionType /*motionType*/,
                                              E_RotationType rotationType) {
    return rotationType == E_RotationType::Right ? "rotateRight" : "rotateLeft";
}

const char* AnimSetEnemyArcher::GetRollAnim(E_WeaponType /*weapon*/,
                                            E_WeaponState /*weaponState*/) {
    return nullptr;
}

const char* AnimSetEnemyArcher::GetBlockAnim(E_BlockState /*state*/, E_WeaponType /*weapon*/) {
    // The block state is ignored and the plain idle stands in for every phase of a block.
    return "idle";
}

const char* AnimSetEnemyArcher::GetKnockdowAnim(E_KnockdownState state, E_WeaponType /*weapon*/) {
    return KnockdownRule(state);
}

const char* AnimSetEnemyArcher::GetShowWeaponAnim(E_WeaponType /*weapon*/) {
    // Drawing and putting away have no clips of their own: they reuse the two poses that
    // GetIdleAnim returns for the matching weapon state.
    return "idleBow";
}

const char* AnimSetEnemyArcher::GetHideWeaponAnim(E_WeaponType /*weapon*/) {
    return "idle";
}

const char* AnimSetEnemyArcher::GetUseAnim(E_InteractionObjects /*objectType*/,
                                           E_InteractionType /*interaction*/) {
    return nullptr;
}

AnimAttackData* AnimSetEnemyArcher::GetFirstAttackAnim(E_WeaponType /*weapon*/,
                                                       E_AttackType /*attackType*/) {
    // Whatever the attack type, the archer fires the same shot, and GetChainedAttackAnim never
    // follows it with another.
    return AnimAttacksBow.get();
}

AnimAttackData* AnimSetEnemyArcher::GetChainedAttackAnim(AnimAttackData* /*parent*/,
                                                         E_AttackType /*attackType*/) {
    return nullptr;
}

const char* AnimSetEnemyArcher::GetInjuryAnim(E_WeaponType /*weapon*/, E_DamageType type) {
    if (type == E_DamageType::Back) return "injuryBack";
    // A name added to this list also belongs in the layer 1 list in OnCreate. Every damage type
    // except Back ends up here.
    static const char* const clips[] = {"injuryFront"};
    return PickInjury(clips);
}

const char* AnimSetEnemyArcher::GetDeathAnim(E_WeaponType /*weapon*/, E_DamageType /*type*/) {
    static const char* const clips[] = {"death01", "death02"};
    return PickDeath(clips);
}
