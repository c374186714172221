#pragma once
// The pool of agent actions. It lives for the whole process: every action ever made stays
// owned here, and handed-out actions come back through Return (which only the blackboard
// calls, when it retires a finished action).

#include "core/EnumNames.h"
#include "core/Queue.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class AgentAction;

class AgentActionFactory {
public:
    enum class E_Type : int32_t {
        E_IDLE = 0,
        E_MOVE = 1,
        E_GOTO = 2,
        E_COMBAT_MOVE = 3,
        E_ATTACK = 4,
        E_ATTACK_ROLL = 5,
        E_ATTACK_JUMP = 6,  ///< Has no action class; Create refuses it.
        E_ATTACK_WHIRL = 7,
        E_INJURY = 8,
        E_DAMAGE_BLOCKED = 9,
        E_BLOCK = 10,
        E_ROLL = 11,
        E_INCOMMING_ATTACK = 12,
        E_WEAPON_SHOW = 13,
        Rotate = 14,
        E_USE_LEVER = 15,
        E_PLAY_ANIM = 16,
        E_PLAY_IDLE_ANIM = 17,
        E_DEATH = 18,
        E_KNOCKDOWN = 19,
        Teleport = 20,
        E_COUNT = 21,
    };
    SG_NESTED_ENUM_TABLE(E_Type, {"E_IDLE", E_Type::E_IDLE}, {"E_MOVE", E_Type::E_MOVE},
                         {"E_GOTO", E_Type::E_GOTO}, {"E_COMBAT_MOVE", E_Type::E_COMBAT_MOVE},
                         {"E_ATTACK", E_Type::E_ATTACK}, {"E_ATTACK_ROLL", E_Type::E_ATTACK_ROLL},
                         {"E_ATTACK_JUMP", E_Type::E_ATTACK_JUMP},
                         {"E_ATTACK_WHIRL", E_Type::E_ATTACK_WHIRL}, {"E_INJURY", E_Type::E_INJURY},
                         {"E_DAMAGE_BLOCKED", E_Type::E_DAMAGE_BLOCKED},
                         {"E_BLOCK", E_Type::E_BLOCK}, {"E_ROLL", E_Type::E_ROLL},
                         {"E_INCOMMING_ATTACK", E_Type::E_INCOMMING_ATTACK},
                         {"E_WEAPON_SHOW", E_Type::E_WEAPON_SHOW}, {"Rotate", E_Type::Rotate},
                         {"E_USE_LEVER", E_Type::E_USE_LEVER}, {"E_PLAY_ANIM", E_Type::E_PLAY_ANIM},
                         {"E_PLAY_IDLE_ANIM", E_Type::E_PLAY_IDLE_ANIM},
                         {"E_DEATH", E_Type::E_DEATH}, {"E_KNOCKDOWN", E_Type::E_KNOCKDOWN},
                         {"Teleport", E_Type::Teleport}, {"E_COUNT", E_Type::E_COUNT})

    static constexpr int KindCount = static_cast<int>(E_Type::E_COUNT);

    /// A ready action of that kind: reset, active and in the in-use list. The caller casts it
    /// to the kind's class, fills it and posts it with BlackBoard::ActionAdd. Null for
    /// E_ATTACK_JUMP and for anything outside the kinds.
    static AgentAction* Create(E_Type type);
    /// Back to the free queue of its kind. An action that is not in use (returned already, or
    /// never handed out here) is refused with an error, so it can never be handed out twice.
    static void Return(AgentAction* action);
    /// Debug listing of the actions in use.
    static void Report();

    /// The free actions of each kind, longest-returned first.
    static std::array<Queue<AgentAction*>, KindCount> m_UnusedActions;
    /// Every action handed out and not yet returned, in the order they were handed out.
    static std::vector<AgentAction*> m_ActionsInAction;

private:
    /// Owns every action the pool ever made; the queues and the list only point into it.
    static std::vector<std::unique_ptr<AgentAction>> m_AllActions;
};
