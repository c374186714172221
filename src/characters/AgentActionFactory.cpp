/*
 * Recycles command objects by kind: Create takes one from the free queue or, failing that, builds
 * one, and Return puts it back. Addresses stay valid throughout, because m_AllActions never drops
 * an entry while the queues and the in-use list hold plain pointers. All of this state is static
 * and unlocked, so calls must not overlap between threads.
 */
#include "characters/AgentActionFactory.h"

#include "characters/AgentAction.h"
#include "engine/scene/Log.h"

#include <algorithm>

std::array<Queue<AgentAction*>, AgentActionFactory::KindCount> AgentActionFactory::m_UnusedActions;
std::vector<AgentAction*> AgentActionFactory::m_ActionsInAction;
std::vector<std::unique_ptr<AgentAction>> AgentActionFactory::m_AllActions;

namespace {

// Each case must build the class whose constructor passes the same kind, since Return files an
// object by its own Type and callers cast by the kind they asked for.
std::unique_ptr<AgentAction> MakeAction(AgentActionFactory::E_Type type) {
    using T = AgentActionFactory::E_Type;
    switch (type) {
        case T::E_IDLE:
            return std::make_unique<AgentActionIdle>();
        case T::E_MOVE:
            return std::make_unique<AgentActionMove>();
        case T::E_GOTO:
            return std::make_unique<AgentActionGoTo>();
        case T::E_COMBAT_MOVE:
            return std::make_unique<AgentActioCombatMove>();
        case T::E_ATTACK:
            return std::make_unique<AgentActionAttack>();
        case T::E_ATTACK_ROLL:
            return std::make_unique<AgentActionAttackRoll>();
        case T::E_ATTACK_WHIRL:
            return std::make_unique<AgentActionAttackWhirl>();
        case T::E_INJURY:
            return std::make_unique<AgentActionInjury>();
        case T::E_DAMAGE_BLOCKED:
            return std::make_unique<AgentActionDamageBlocked>();
        case T::E_BLOCK:
            return std::make_unique<AgentActionBlock>();
        case T::E_ROLL:
            return std::make_unique<AgentActionRoll>();
        case T::E_INCOMMING_ATTACK:
            return std::make_unique<AgentActionIncommingAttack>();
        case T::E_WEAPON_SHOW:
            return std::make_unique<AgentActionWeaponShow>();
        case T::Rotate:
            return std::make_unique<AgentActionRotate>();
        case T::E_USE_LEVER:
            return std::make_unique<AgentActionUseLever>();
        case T::E_PLAY_ANIM:
            return std::make_unique<AgentActionPlayAnim>();
        case T::E_PLAY_IDLE_ANIM:
            return std::make_unique<AgentActionPlayIdleAnim>();
        case T::E_DEATH:
            return std::make_unique<AgentActionDeath>();
        case T::E_KNOCKDOWN:
            return std::make_unique<AgentActionKnockdown>();
        case T::Teleport:
            return std::make_unique<AgentActionTeleport>();
        case T::E_ATTACK_JUMP:
        case T::E_COUNT:
            break;
    }
    return nullptr;
}

}  // namespace

AgentAction* AgentActionFactory::Create(E_Type type) {
    const int kind = static_cast<int>(type);
    AgentAction* action = nullptr;
    // The range check protects the array index: E_COUNT (21) skips the queue and ends in the null
    // return below.
    if (kind >= 0 && kind < KindCount) action = m_UnusedActions[kind].Dequeue();
    if (!action) {
        auto made = MakeAction(type);
        if (!made) {
            engine::Log::Error("no AgentAction to create");
            return nullptr;
        }
        // The raw pointer is taken first, as the move leaves `made` empty.
        action = made.get();
        m_AllActions.push_back(std::move(made));
    }
    action->Reset();
    action->SetActive();
    action->m_Taken = false;
    // A first hand-out gets serial 1; when the object goes out again with 2, a reference still
    // holding 1 reads null although the action is active.
    ++action->m_Serial;
    m_ActionsInAction.push_back(action);
    return action;
}

void AgentActionFactory::Return(AgentAction* action) {
    if (!action) return;
    auto it = std::find(m_ActionsInAction.begin(), m_ActionsInAction.end(), action);
    if (it == m_ActionsInAction.end()) {
        engine::Log::Error("AgentActionFactory: {} returned but not in use", NameOf(action->Type));
        return;
    }
    // Erasing in place, not swapping with the last entry, keeps the list in hand-out order.
    m_ActionsInAction.erase(it);
    // References read null from here on, before any reuse changes the serial.
    action->SetUnused();
    m_UnusedActions[static_cast<int>(action->Type)].Enqueue(action);
}

void AgentActionFactory::Report() {
    engine::Log::Info("Action Factory m_ActionsInAction {}", m_ActionsInAction.size());
    for (AgentAction* action : m_ActionsInAction) engine::Log::Info("{}", NameOf(action->Type));
}
