#pragma once
// Small readers and writers of world-state facts, shared by the goal and action catalogues.
// "Live" means the agent's own world state; the plain forms read any state (a search node).

#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "core/Enums.h"
#include "engine/scene/Time.h"

class LiveState {
public:
    /// Level time: seconds since the scene was loaded.
    static float Now() { return engine::Time::SinceLevelLoad(); }

    static const WorldStateProp* Prop(const WorldState& ws, E_PropKey key) {
        return ws.GetWSProperty(key);
    }
    /// The key holds a prop whose value is true.
    static bool IsTrue(const WorldState& ws, E_PropKey key) {
        const WorldStateProp* p = Prop(ws, key);
        return p && p->GetBool();
    }
    /// The key holds a prop whose value is false (an absent key is not false).
    static bool IsFalse(const WorldState& ws, E_PropKey key) {
        const WorldStateProp* p = Prop(ws, key);
        return p && !p->GetBool();
    }
    static bool IsEvent(const WorldState& ws, E_EventTypes event) {
        const WorldStateProp* p = Prop(ws, E_PropKey::E_EVENT);
        return p && p->GetEvent() == event;
    }
    static bool IsOrder(const WorldState& ws, AgentOrder::E_OrderType order) {
        const WorldStateProp* p = Prop(ws, E_PropKey::E_ORDER);
        return p && p->GetOrder() == order;
    }

    // --- the agent's own state; an agent without a world state holds nothing ---
    static const WorldStateProp* Prop(const Agent* a, E_PropKey key) {
        return a && a->WorldState ? a->WorldState->GetWSProperty(key) : nullptr;
    }
    static bool IsTrue(const Agent* a, E_PropKey key) {
        return a && a->WorldState && IsTrue(*a->WorldState, key);
    }
    static bool IsFalse(const Agent* a, E_PropKey key) {
        return a && a->WorldState && IsFalse(*a->WorldState, key);
    }
    static bool IsEvent(const Agent* a, E_EventTypes event) {
        return a && a->WorldState && IsEvent(*a->WorldState, event);
    }
    static bool IsOrder(const Agent* a, AgentOrder::E_OrderType order) {
        return a && a->WorldState && IsOrder(*a->WorldState, order);
    }
    /// Another living, visible enemy of the current zone stands within 0.4 units of the
    /// agent's axis in that direction (a direction and its opposite answer alike). Without a
    /// current zone nobody is lined up.
    static bool CompanionLinedUp(Agent* a, E_Direction direction);

    template <class T>
    static void Set(Agent* a, E_PropKey key, T value) {
        if (a && a->WorldState) a->WorldState->SetWSProperty(key, value);
    }
};
