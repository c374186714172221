#pragma once
// A fighter's shared record: its tuning (set per character template), what its body is doing,
// its emotions and wishes, the last damage it took, and its command traffic: the actions posted
// and not yet retired, and the handlers that receive new ones. A hero order becomes world-state
// facts here. Each Agent owns exactly one.

#include "characters/AgentOrder.h"
#include "core/Enums.h"
#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {
class Fields;
class Object;
}  // namespace engine

class Agent;
class AgentAction;
class AnimAttackData;
class IActionHandler;
class InteractionGameObject;
class Teleport;

class BlackBoard {
public:
    BlackBoard() = default;
    /// Gives back every action still posted: the pool outlives any fighter.
    ~BlackBoard();
    BlackBoard(const BlackBoard&) = delete;
    BlackBoard& operator=(const BlackBoard&) = delete;

    /// The template's tuning values.
    void Describe(engine::Fields& fields);

    // --- command traffic ---
    std::vector<AgentAction*> m_ActiveActions;      ///< Posted and not yet retired.
    std::vector<IActionHandler*> m_ActionHandlers;  ///< In registration order.
    Agent* Owner = nullptr;
    engine::Object* GameObject = nullptr;  ///< The owner's object.

    // --- body and weapon ---
    E_MotionType MotionType = E_MotionType::None;
    E_WeaponState WeaponState = E_WeaponState::NotInHands;
    E_WeaponType WeaponSelected = E_WeaponType::Katana;
    E_WeaponType WeaponToSelect = E_WeaponType::None;  ///< Nothing reads it.
    bool IsPlayer = false;

    // --- tuning (template values) ---
    float WeaponRange = 2;      ///< Melee reach, metres.
    float CombatRange = 4;      ///< Fighting distance, metres.
    float MaxSprintSpeed = 8;   ///< Metres per second.
    float MaxRunSpeed = 4;      ///< Metres per second.
    float MaxWalkSpeed = 1.5f;  ///< Metres per second.
    float MaxCombatMoveSpeed = 1;
    float MaxHealth = 100;       ///< Base health; see RealMaxHealth.
    float MaxKnockdownTime = 4;  ///< Seconds.
    float SpeedSmooth = 2;
    float RotationSmooth = 2;           ///< Turn easing standing still.
    float RotationSmoothInMove = 8;     ///< Turn easing on the move.
    float RollDistance = 4;             ///< Metres.
    float MoveSpeedModifier = 1;        ///< Joystick force of the hero's current go-to order.
    float DontAttackTimer = 2;          ///< Seconds an enemy waits after anyone's attack began.
    bool KnockDown = true;              ///< Can be knocked down.
    bool KnockDownDamageDeadly = true;  ///< Any blow kills it while it lies knocked down.
    bool Invulnerable = false;
    bool CriticalAllowed = true;
    bool DamageOnlyFromBack = false;
    float CriticalHitModifier = 1;

    // Emotions: limits and rates per second, then the one-off changes.
    float RageMin = 0, RageMax = 0, RageModificator = 0;
    float DodgeMin = 0, DodgeMax = 0, DodgeModificator = 0;
    float FearMin = 0, FearMax = 0, FearModificator = 0;
    float BerserkMin = 0, BerserkMax = 0, BerserkModificator = 0;
    float RageInjuryModificator = 0, DodgeInjuryModificator = 0, FearInjuryModificator = 0,
          BerserkInjuryModificator = 0;
    float RageBlockModificator = 0, FearBlockModificator = 0, BerserkBlockModificator = 0;
    float DodgeAttackModificator = 0, FearAttackModificator = 0, BerserkAttackModificator = 0;

    // Planner goals: the most relevant each kind can be, and how long it rests after use.
    float GOAP_AlertRelevancy = 0.8f;
    float GOAP_CalmRelevancy = 0.2f;
    float GOAP_BlockRelevancy = 0.7f;
    float GOAP_DodgeRelevancy = 0.9f;
    float GOAP_GoToRelevancy = 0.5f;
    float GOAP_CombatMoveBackwardRelevancy = 0.7f;
    float GOAP_CombatMoveForwardRelevancy = 0.75f;
    float GOAP_CombatMoveLeftRelevancy = 0.6f;
    float GOAP_CombatMoveRightRelevancy = 0.6f;
    float GOAP_LookAtTargetRelevancy = 0.7f;
    float GOAP_KillTargetRelevancy = 0.8f;
    float GOAP_PlayAnimRelevancy = 0.95f;
    float GOAP_UseWorlObjectRelevancy = 0.9f;
    float GOAP_ReactToDamageRelevancy = 1;
    float GOAP_IdleActionRelevancy = 0.4f;
    float GOAP_TeleportRelevancy = 0.9f;
    float GOAP_AlertDelay = 2;
    float GOAP_CalmDelay = 2.2f;
    float GOAP_BlockDelay = 2.7f;
    float GOAP_DodgeDelay = 5;
    float GOAP_GoToDelay = 0.5f;
    float GOAP_CombatMoveDelay = 3.5f;  ///< Not read.
    float GOAP_CombatMoveLeftDelay = 3.6f;
    float GOAP_CombatMoveRightDelay = 3.6f;
    float GOAP_LookAtTargetDelay = 0.4f;
    float GOAP_KillTargetDelay = 2.8f;
    float GOAP_PlayAnimDelay = 0;
    float GOAP_UseWorlObjectDelay = 5;
    float GOAP_CombatMoveBackwardDelay = 3.5f;
    float GOAP_CombatMoveForwardDelay = 3.5f;
    float GOAP_IdleActionDelay = 10;
    float GOAP_TeleportDelay = 4;

    // --- runtime state ---
    float Speed = 0;
    float Health = 30;
    float Rage = 0, Fear = 0, Dodge = 0, Berserk = 0;
    float IdleTimer = 0;  ///< Seconds since the last posted action.
    engine::Vec3 MoveDir{0};
    engine::Vec3 DesiredPosition{0};
    engine::Vec3 DesiredDirection{0};
    InteractionGameObject* InteractionObject = nullptr;
    E_InteractionType Interaction = E_InteractionType::None;
    std::string DesiredAnimation;
    Agent* DesiredTarget = nullptr;  ///< The current opponent.
    E_AttackType DesiredAttackType = E_AttackType::X;
    AnimAttackData* DesiredAttackPhase = nullptr;
    Agent* DesiredAttacker = nullptr;  ///< Written by the block goal; not read.
    // The last damage received.
    Agent* Attacker = nullptr;
    E_WeaponType AttackerWeapon = E_WeaponType::Katana;
    E_DamageType DamageType = E_DamageType::Front;
    engine::Vec3 Impuls{0};
    E_LookType LookType = E_LookType::None;
    E_MoveType MoveType = E_MoveType::None;
    float DistanceToTarget = 0;  ///< Kept by the sight sensor.
    Teleport* TeleportDestination = nullptr;
    Agent* DangerousFriend = nullptr;  ///< Not used.
    float DistanceToDangerousFriend = 0;
    bool DontUpdate = true;  ///< While set the owner does not think (before spawn, after death).
    bool ReactOnHits = true;

    // --- derived ---
    bool Stop() const { return _Stop; }
    /// On the hero this also switches its input off (true) or on (false).
    void SetStop(bool stop);
    float sqrWeaponRange() const { return WeaponRange * WeaponRange; }
    float sqrCombatRange() const { return CombatRange * CombatRange; }
    /// MaxHealth, for the hero raised by its health level.
    float RealMaxHealth() const;

    // --- operations ---
    /// Back to the spawn state; every posted action goes back to the pool.
    void Reset();
    bool IsOrderAddPossible(AgentOrder::E_OrderType type) const;
    /// Turns a hero order into world-state facts; the order always goes back to its pool.
    void OrderAdd(AgentOrder* order);
    /// Posts a new action to every handler. One that no animation state took on is failed at
    /// once (see AgentAction.h), so it is retired with the rest.
    void ActionAdd(AgentAction* action);
    AgentAction* ActionGet(int index) const { return m_ActiveActions[index]; }
    int ActionCount() const { return static_cast<int>(m_ActiveActions.size()); }
    /// The first active attack action, or null.
    AgentAction* ActionGetAttackAction() const;
    void ActionHandlerAdd(IActionHandler* handler);
    void ActionHandlerRemove(IActionHandler* handler);
    /// One AI step: retires at most one finished action, else refreshes the weapon-range fact.
    void Update();
    /// Gives a retired action back to the pool.
    void ActionDone(AgentAction* action);

    void SetFear(float fear);
    void SetRage(float rage);
    void SetBerserk(float berserk);
    void SetDodge(float dodge);
    /// The continuous emotion step, once per fixed physics step.
    void UpdateCombatSetting();
    /// The emotion reaction to an action posted to this fighter.
    void UpdateCombatSetting(const AgentAction* action);

private:
    /// Distance within which the target counts as in weapon range, on top of WeaponRange.
    static constexpr float WeaponRangeSlack = 0.2f;

    bool InWeaponRange(const Agent* target) const;
    void ReturnActiveActions();

    bool _Stop = false;
};
