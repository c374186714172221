#pragma once
// The clip book of one character. Every fighter carries one set beside its Agent; the
// animation states and the planner's attack actions ask it which clip to play in each
// situation and which attack record to use, and never name clips themselves.
//
// Clip names are string literals owned by the set: a null pointer means "no clip" for that
// situation, while an empty text is a name that names no clip. An attack getter returns null
// when the set has no attack for the situation; the caller decides what to do then.

#include "core/Enums.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <initializer_list>
#include <string_view>

class AnimAttackData;

class AnimSet : public engine::Component {
public:
    static constexpr std::string_view TypeName = "AnimSet";

    virtual const char* GetIdleAnim(E_WeaponType weapon, E_WeaponState weaponState) = 0;
    /// The taunt.
    virtual const char* GetIdleActionAnim(E_WeaponType weapon, E_WeaponState weaponState) = 0;
    virtual const char* GetMoveAnim(E_MotionType motion, E_MoveType move, E_WeaponType weapon,
                                    E_WeaponState weaponState) = 0;
    virtual const char* GetRotateAnim(E_MotionType motionType, E_RotationType rotationType) = 0;
    virtual const char* GetRollAnim(E_WeaponType weapon, E_WeaponState weaponState) = 0;
    virtual const char* GetBlockAnim(E_BlockState state, E_WeaponType weapon) = 0;
    virtual const char* GetKnockdowAnim(E_KnockdownState state, E_WeaponType weapon) = 0;
    virtual const char* GetShowWeaponAnim(E_WeaponType weapon) = 0;
    virtual const char* GetHideWeaponAnim(E_WeaponType weapon) = 0;
    virtual const char* GetUseAnim(E_InteractionObjects objectType,
                                   E_InteractionType interaction) = 0;
    virtual AnimAttackData* GetFirstAttackAnim(E_WeaponType weapon, E_AttackType attackType) = 0;
    virtual AnimAttackData* GetChainedAttackAnim(AnimAttackData* parent,
                                                 E_AttackType attackType) = 0;
    virtual AnimAttackData* GetRollAttackAnim() { return nullptr; }
    virtual AnimAttackData* GetWhirlAttackAnim() { return nullptr; }
    virtual const char* GetInjuryPhaseAnim(int /*phase*/) { return nullptr; }
    virtual const char* GetInjuryAnim(E_WeaponType weapon, E_DamageType type) = 0;
    virtual const char* GetDeathAnim(E_WeaponType weapon, E_DamageType type) = 0;

protected:
    // Selection rules that several sets share.

    /// Sheathed "walk"; drawn "combatMoveF", "combatMoveB", "combatMoveR" or "combatMoveL" by
    /// the move type, whatever the motion.
    static const char* MoveRuleA(E_MoveType move, E_WeaponState weaponState);
    /// Sheathed "walk" or "run"; drawn and walking as rule A; drawn and faster "runSword",
    /// "runSwordBackward" or "idle".
    static const char* MoveRuleB(E_MotionType motion, E_MoveType move, E_WeaponState weaponState);
    /// As rule B, with "combatRunF" and "combatRunB" for the drawn run.
    static const char* MoveRuleC(E_MotionType motion, E_MoveType move, E_WeaponState weaponState);
    /// A block turn gets the block step clip, any other the turn clip, on the side asked for.
    static const char* TurnRule(E_MotionType motionType, E_RotationType rotationType,
                                const char* blockLeft, const char* blockRight, const char* turnLeft,
                                const char* turnRight);
    static const char* BlockRule(E_BlockState state);
    static const char* KnockdownRule(E_KnockdownState state);
    /// One clip of the list, uniformly.
    template <size_t N>
    static const char* PickInjury(const char* const (&clips)[N]) {
        return clips[PickIndex(static_cast<int>(N))];
    }
    /// A random integer below 100 modulo the count.
    template <size_t N>
    static const char* PickDeath(const char* const (&clips)[N]) {
        return clips[PickModulo(static_cast<int>(N))];
    }

    /// Sets the layer of each named clip on the object's clip player (when there is one).
    void SetLayers(std::initializer_list<const char*> clips, int layer);
    void SetSpeed(const char* clip, float speed);

private:
    static int PickIndex(int count);
    static int PickModulo(int count);
};
