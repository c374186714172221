#pragma once
// A command from the hero's controls to the hero's blackboard. The blackboard turns it into
// world-state facts and gives it back to its pool at once, so an order never lives past the
// frame in which it was made (a buffered attack press is the one exception; see the hero
// controller).

#include "core/Enums.h"
#include "engine/math/Math.h"

#include <cstdint>

class Agent;
class AnimAttackData;
class InteractionGameObject;

class AgentOrder {
public:
    enum class E_OrderType : int32_t {
        E_NONE = 0,
        E_GOTO = 1,
        E_ATTACK = 2,
        E_DODGE = 3,
        E_USE = 4,
        E_STOPMOVE = 5,
    };
    SG_NESTED_ENUM_TABLE(E_OrderType, {"E_NONE", E_OrderType::E_NONE},
                         {"E_GOTO", E_OrderType::E_GOTO}, {"E_ATTACK", E_OrderType::E_ATTACK},
                         {"E_DODGE", E_OrderType::E_DODGE}, {"E_USE", E_OrderType::E_USE},
                         {"E_STOPMOVE", E_OrderType::E_STOPMOVE})

    /// Declared for the order's progress; nothing tracks it.
    enum class E_Status : int32_t {
        E_INVALID = 0,
        E_WAITING = 1,
        E_EXECUTING = 2,
        E_DONE = 3,
        E_FAILED = 4,
    };

    AgentOrder() = default;
    explicit AgentOrder(E_OrderType type) : Type(type) {}

    // Which fields an order carries depends on its type:
    //   E_GOTO     Position, Direction, MoveSpeedModifier
    //   E_ATTACK   Target, AttackType, Direction, AnimAttackData
    //   E_DODGE    Direction
    //   E_USE      Position, InteractionObject, Interaction
    // A reused order keeps every other field from its previous use.
    E_OrderType Type = E_OrderType::E_NONE;
    engine::Vec3 Position{0};   ///< Go-to or use position.
    engine::Vec3 Direction{0};  ///< Wanted facing or movement direction.
    InteractionGameObject* InteractionObject = nullptr;
    E_InteractionType Interaction = E_InteractionType::None;
    Agent* Target = nullptr;  ///< Attack target; may be null.
    E_AttackType AttackType = E_AttackType::X;
    float MoveSpeedModifier = 0;                 ///< Joystick force of a go-to, 0..1.
    ::AnimAttackData* AnimAttackData = nullptr;  ///< The attack the combo logic chose.
};
