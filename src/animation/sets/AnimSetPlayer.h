#pragma once
// The hero's clips, its sword trails and its attack records: the 24 blows of the combos (the
// hero controller hands them out by index) and the finishing blow on a fallen enemy.

#include "animation/AnimSet.h"
#include "characters/AnimAttackData.h"

#include <array>
#include <memory>
#include <string_view>

class AnimSetPlayer : public AnimSet {
public:
    static constexpr std::string_view TypeName = "AnimSetPlayer";
    static constexpr int AttackCount = 24;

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
    const char* GetInjuryAnim(E_WeaponType weapon, E_DamageType type) override;
    const char* GetDeathAnim(E_WeaponType weapon, E_DamageType type) override;
    /// The finishing blow; nothing asks for it this way.
    AnimAttackData* GetFatalityAttack() { return AttackKnockdown.get(); }

    /// The combo blows by index; empty until the set is created.
    std::array<std::unique_ptr<AnimAttackData>, AttackCount> AttackData;
    std::unique_ptr<AnimAttackData> AttackKnockdown;
    engine::Object* Trails = nullptr;  ///< Its children carry the sword trails.
};
