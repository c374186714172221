/*
 * Declares the mini-boss's answers to the AnimSet interface together with the attack records
 * behind them. The records are filled in OnCreate and lent out by the attack getters, so creation
 * has to come before the first attack request.
 */
#pragma once
// The mini-boss's clips, its cut and its rolling charge.

#include "animation/AnimSet.h"
#include "characters/AnimAttackData.h"

#include <memory>
#include <string_view>

class AnimSetEnemyMiniBoss : public AnimSet {
public:
    // A constant that exists without an instance, so the type can be named before any set is
    // created.
    static constexpr std::string_view TypeName = "AnimSetEnemyMiniBoss";

    void OnCreate() override;

    const char* GetIdleAnim(E_WeaponType weapon, E_WeaponState weaponState) override;
    const char* GetIdleActionAnim(E_WeaponType weapon, E_WeaponState weaponState) override;
    const char* GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType weapon,
                            E_WeaponState weaponState) override;
    const char* GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) override;
    const char* GetRollAnim(E_WeaponType weapon, E_WeaponState weaponState) override;
    const char* GetBlockAnim(E_BlockState state, E_WeaponType weapon) override;
    const char* GetKnockdowAnim(E_KnockdownState state, E_WeaponType weapon) override;
    const char* GetShowWeaponAnim(E_WeaponType weapon) override;
    const char* GetHideWeaponAnim(E_WeaponType weapon) override;
    const char* GetUseAnim(E_InteractionObjects objectType, E_InteractionType interaction) override;
    AnimAttackData* GetFirstAttackAnim(E_WeaponType weapon, E_AttackType attackType) override;
    AnimAttackData* GetChainedAttackAnim(AnimAttackData* parent, E_AttackType attackType) override;
    // Lends the record of the charge; the caller must not delete it.
    AnimAttackData* GetRollAttackAnim() override;
    const char* GetInjuryAnim(E_WeaponType weapon, E_DamageType type) override;
    const char* GetDeathAnim(E_WeaponType weapon, E_DamageType type) override;

    // The records are null until OnCreate assigns them. Each unique_ptr is the sole owner, so a
    // pointer taken from a getter must not be kept beyond the life of the set.
    std::unique_ptr<AnimAttackData> AnimAttacksSwordL;
    std::unique_ptr<AnimAttackData> AnimAttacksSwordS;
    std::unique_ptr<AnimAttackData> AnimRollAttack;
};
