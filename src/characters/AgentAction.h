#pragma once
// Commands from a planner action to the body of one character. A command is taken from
// AgentActionFactory, filled, and posted with BlackBoard::ActionAdd; the animation state that
// carries it out marks it succeeded or failed, and the blackboard's next update gives it back
// to the pool.
//
// The status protocol, which keeps every command from outliving its use:
// - Create hands it out E_ACTIVE and not yet taken.
// - The animation state that carries it out calls Take() when it starts on it (a state
//   activated with it, or a running state absorbing it). Every taken command must end in
//   SetSuccess or SetFailed; a state that lets go of one unfinished (replaced, interrupted,
//   reset) fails it.
// - A command that is still active and untaken once every handler has seen it will never be
//   carried out: ActionAdd fails it on the spot.
// - BlackBoard::Reset gives back every command it holds, finished or not.
// - Anyone who keeps a command to poll it keeps an AgentActionRef, which goes empty once the
//   command has gone back to the pool, so a holder never touches a command that has since been
//   handed to someone else.

#include "characters/AgentActionFactory.h"
#include "core/Enums.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <string>

class Agent;
class AnimAttackData;
class InteractionGameObject;
class Teleport;

class AgentAction {
public:
    enum class E_State : int32_t {
        E_ACTIVE = 0,   ///< Handed out and not finished.
        E_SUCCESS = 1,  ///< Carried out.
        E_FAILED = 2,   ///< Refused, interrupted or never carried out.
        E_UNUSED = 3,   ///< Lying in the pool.
    };
    SG_NESTED_ENUM_TABLE(E_State, {"E_ACTIVE", E_State::E_ACTIVE},
                         {"E_SUCCESS", E_State::E_SUCCESS}, {"E_FAILED", E_State::E_FAILED},
                         {"E_UNUSED", E_State::E_UNUSED})

    explicit AgentAction(AgentActionFactory::E_Type type) : Type(type) {}
    virtual ~AgentAction() = default;
    AgentAction(const AgentAction&) = delete;
    AgentAction& operator=(const AgentAction&) = delete;

    /// Called by the factory each time it hands the action out; clears what a kind must not
    /// carry over from its last use.
    virtual void Reset() {}
    virtual std::string ToString() const;

    const AgentActionFactory::E_Type Type;
    E_State Status = E_State::E_ACTIVE;

    bool IsActive() const { return Status == E_State::E_ACTIVE; }
    bool IsSuccess() const { return Status == E_State::E_SUCCESS; }
    bool IsFailed() const { return Status == E_State::E_FAILED; }
    bool IsUnused() const { return Status == E_State::E_UNUSED; }
    void SetSuccess() { Status = E_State::E_SUCCESS; }
    void SetFailed() { Status = E_State::E_FAILED; }
    void SetUnused() { Status = E_State::E_UNUSED; }
    void SetActive() { Status = E_State::E_ACTIVE; }

    /// An animation state has started carrying the action out.
    void Take() { m_Taken = true; }
    bool IsTaken() const { return m_Taken; }
    /// Counts the hand-outs of this object; tells one use of a pooled action from the next.
    uint32_t Serial() const { return m_Serial; }

private:
    friend class AgentActionFactory;
    bool m_Taken = false;
    uint32_t m_Serial = 0;
};

/// A holder's link to an action it was given. It reads null once the action has gone back to
/// the pool, also when the pool has since handed the same object to someone else.
template <class T = AgentAction>
class AgentActionRef {
public:
    AgentActionRef() = default;
    AgentActionRef(T* action) : m_Action(action), m_Serial(action ? action->Serial() : 0) {}

    T* Get() const {
        if (!m_Action || m_Action->IsUnused() || m_Action->Serial() != m_Serial) return nullptr;
        return m_Action;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Clear() { m_Action = nullptr; }

private:
    T* m_Action = nullptr;
    uint32_t m_Serial = 0;
};

// --- the kinds, by factory type ------------------------------------------------------------
// Reset clears only what each kind lists; every other field keeps its last value.

/// Ends a running free or combat move.
class AgentActionIdle : public AgentAction {
public:
    AgentActionIdle() : AgentAction(AgentActionFactory::E_Type::E_IDLE) {}
};

class AgentActionMove : public AgentAction {
public:
    enum class E_MoveType : int32_t {
        E_MT_FORWARD = 0,
        E_MT_BACKWARD = 1,
        E_STRAFE_LEFT = 2,
        E_STRAFE_RIGHT = 3,
    };
    AgentActionMove() : AgentAction(AgentActionFactory::E_Type::E_MOVE) {}
    E_MoveType MoveType = E_MoveType::E_MT_FORWARD;
};

class AgentActionGoTo : public AgentAction {
public:
    enum class E_MoveType : int32_t {
        E_MT_FORWARD = 0,
        E_MT_BACKWARD = 1,
        E_STRAFE_LEFT = 2,
        E_STRAFE_RIGHT = 3,
    };
    AgentActionGoTo() : AgentAction(AgentActionFactory::E_Type::E_GOTO) {}
    engine::Vec3 FinalPosition{0};
    E_MoveType MoveType = E_MoveType::E_MT_FORWARD;
    E_MotionType Motion = E_MotionType::None;
};

/// A short step around the target.
class AgentActioCombatMove : public AgentAction {
public:
    AgentActioCombatMove() : AgentAction(AgentActionFactory::E_Type::E_COMBAT_MOVE) {}
    void Reset() override;  ///< Keeps Target.
    Agent* Target = nullptr;
    float DistanceToMove = 0;
    float MinDistanceToTarget = 0;
    E_MoveType MoveType = E_MoveType::None;
    E_MotionType MotionType = E_MotionType::Walk;
};

class AgentActionAttack : public AgentAction {
public:
    AgentActionAttack() : AgentAction(AgentActionFactory::E_Type::E_ATTACK) {}
    void Reset() override;  ///< Keeps AttackDir.
    std::string ToString() const override;
    Agent* Target = nullptr;
    AnimAttackData* Data = nullptr;
    E_AttackType AttackType = E_AttackType::X;
    engine::Vec3 AttackDir{0};     ///< Where to turn for the blow when there is no Target.
    bool Hit = false;              ///< The blow has been dealt.
    bool AttackPhaseDone = false;  ///< The attack phase of the clip is over; the next may chain.
};

class AgentActionAttackRoll : public AgentAction {
public:
    AgentActionAttackRoll() : AgentAction(AgentActionFactory::E_Type::E_ATTACK_ROLL) {}
    AnimAttackData* Data = nullptr;
    Agent* Target = nullptr;
};

class AgentActionAttackWhirl : public AgentAction {
public:
    AgentActionAttackWhirl() : AgentAction(AgentActionFactory::E_Type::E_ATTACK_WHIRL) {}
    void Reset() override {}  ///< Clears nothing.
    AnimAttackData* Data = nullptr;
};

/// The fields copy the last damage record of the victim's blackboard.
class AgentActionInjury : public AgentAction {
public:
    AgentActionInjury() : AgentAction(AgentActionFactory::E_Type::E_INJURY) {}
    Agent* Attacker = nullptr;
    E_WeaponType FromWeapon = E_WeaponType::Katana;
    E_DamageType DamageType = E_DamageType::Front;
    engine::Vec3 Impuls{0};
};

class AgentActionDamageBlocked : public AgentAction {
public:
    AgentActionDamageBlocked() : AgentAction(AgentActionFactory::E_Type::E_DAMAGE_BLOCKED) {}
    void Reset() override { BreakBlock = false; }
    Agent* Attacker = nullptr;
    E_WeaponType AttackerWeapon = E_WeaponType::Katana;
    bool BreakBlock = false;
};

class AgentActionBlock : public AgentAction {
public:
    AgentActionBlock() : AgentAction(AgentActionFactory::E_Type::E_BLOCK) {}
    Agent* Attacker = nullptr;
    E_WeaponType FromWeapon = E_WeaponType::Katana;
    float Time = 0;
};

class AgentActionRoll : public AgentAction {
public:
    AgentActionRoll() : AgentAction(AgentActionFactory::E_Type::E_ROLL) {}
    void Reset() override { ToTarget = nullptr; }  ///< Keeps Direction.
    engine::Vec3 Direction{0};
    Agent* ToTarget = nullptr;
};

/// Declared for a warning of a coming blow; nothing makes it.
class AgentActionIncommingAttack : public AgentAction {
public:
    AgentActionIncommingAttack() : AgentAction(AgentActionFactory::E_Type::E_INCOMMING_ATTACK) {}
    Agent* Attacker = nullptr;
    float HitTime = 0;
};

/// Draws the weapon, or puts it away when Show is false.
class AgentActionWeaponShow : public AgentAction {
public:
    AgentActionWeaponShow() : AgentAction(AgentActionFactory::E_Type::E_WEAPON_SHOW) {}
    bool Show = true;
};

class AgentActionRotate : public AgentAction {
public:
    AgentActionRotate() : AgentAction(AgentActionFactory::E_Type::Rotate) {}
    void Reset() override;
    engine::Vec3 Direction{0};
    Agent* Target = nullptr;
    float RotationModifier = 1;
};

class AgentActionUseLever : public AgentAction {
public:
    AgentActionUseLever() : AgentAction(AgentActionFactory::E_Type::E_USE_LEVER) {}
    InteractionGameObject* InterObj = nullptr;
    E_InteractionType Interaction = E_InteractionType::None;
};

class AgentActionPlayAnim : public AgentAction {
public:
    AgentActionPlayAnim() : AgentAction(AgentActionFactory::E_Type::E_PLAY_ANIM) {}
    std::string AnimName;
};

/// Plays the idle or taunt clip that the animation set names.
class AgentActionPlayIdleAnim : public AgentAction {
public:
    AgentActionPlayIdleAnim() : AgentAction(AgentActionFactory::E_Type::E_PLAY_IDLE_ANIM) {}
};

class AgentActionDeath : public AgentAction {
public:
    AgentActionDeath() : AgentAction(AgentActionFactory::E_Type::E_DEATH) {}
    Agent* Attacker = nullptr;
    E_CriticalHitType DecapType = E_CriticalHitType::None;
    E_WeaponType FromWeapon = E_WeaponType::Katana;
    E_DamageType DamageType = E_DamageType::Front;
    engine::Vec3 Impuls{0};
};

class AgentActionKnockdown : public AgentAction {
public:
    AgentActionKnockdown() : AgentAction(AgentActionFactory::E_Type::E_KNOCKDOWN) {}
    Agent* Attacker = nullptr;
    E_WeaponType FromWeapon = E_WeaponType::Katana;
    engine::Vec3 Impuls{0};
    float Time = 0;
};

class AgentActionTeleport : public AgentAction {
public:
    AgentActionTeleport() : AgentAction(AgentActionFactory::E_Type::Teleport) {}
    void Reset() override;  ///< Keeps Teleport.
    bool ShowParticle = false;
    bool FadeGui = false;
    ::Teleport* Teleport = nullptr;  ///< The level's destination.
};
