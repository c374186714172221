/*
 * Keeps each key's value in a pooled prop, with m_PropBitSet marking the filled slots. The typed
 * setters go through Put, which swaps the slot's prop for another, and the resetting methods empty
 * slot and bit together, so a bit is set exactly when its slot holds a prop. Copying and comparing
 * walk the keys by these bits.
 */
#include "ai/WorldState.h"

#include "engine/scene/Log.h"

template <class T>
void WorldState::Put(E_PropKey key, const T& v) {
    if (!ValidKey(key)) return;
    int i = static_cast<int>(key);
    // The old prop goes back first, so an otherwise empty pool hands the same prop back.
    if (m_PropState[i]) WorldStatePropFactory::Return(m_PropState[i]);
    m_PropState[i] = WorldStatePropFactory::Create(key, v);
    m_PropBitSet.set(i);
}

void WorldState::SetWSProperty(E_PropKey key, bool v) {
    Put(key, v);
}
void WorldState::SetWSProperty(E_PropKey key, int32_t v) {
    Put(key, v);
}
void WorldState::SetWSProperty(E_PropKey key, float v) {
    Put(key, v);
}
void WorldState::SetWSProperty(E_PropKey key, const engine::Vec3& v) {
    Put(key, v);
}
void WorldState::SetWSProperty(E_PropKey key, ::Agent* v) {
    Put(key, v);
}
void WorldState::SetWSProperty(E_PropKey key, E_EventTypes v) {
    Put(key, v);
}
void WorldState::SetWSProperty(E_PropKey key, AgentOrder::E_OrderType v) {
    Put(key, v);
}

// The getters return by value, so the value outlives the return of the slot's old prop inside Put,
// even when the argument is that very prop. The new prop gets its own time stamp, not the
// source's.
void WorldState::SetWSProperty(const WorldStateProp* prop) {
    if (!prop) return;
    switch (prop->PropType) {
        case E_PropType::E_BOOL:
            SetWSProperty(prop->PropKey, prop->GetBool());
            break;
        case E_PropType::E_INT:
            SetWSProperty(prop->PropKey, prop->GetInt());
            break;
        case E_PropType::E_FLOAT:
            SetWSProperty(prop->PropKey, prop->GetFloat());
            break;
        case E_PropType::E_VECTOR:
            SetWSProperty(prop->PropKey, prop->GetVector());
            break;
        case E_PropType::E_AGENT:
            SetWSProperty(prop->PropKey, prop->GetAgent());
            break;
        case E_PropType::E_EVENT:
            SetWSProperty(prop->PropKey, prop->GetEvent());
            break;
        case E_PropType::E_ORDER:
            SetWSProperty(prop->PropKey, prop->GetOrder());
            break;
        default:
            engine::Log::Error("error in SetWSProperty {}", prop->PropName());
            break;
    }
}

WorldStateProp* WorldState::GetWSProperty(E_PropKey key) const {
    return ValidKey(key) ? m_PropState[static_cast<int>(key)] : nullptr;
}

bool WorldState::IsWSPropertySet(E_PropKey key) const {
    return ValidKey(key) && m_PropBitSet.test(static_cast<int>(key));
}

void WorldState::ResetWSProperty(E_PropKey key) {
    if (!ValidKey(key)) return;
    int i = static_cast<int>(key);
    if (!m_PropState[i]) return;
    WorldStatePropFactory::Return(m_PropState[i]);
    m_PropState[i] = nullptr;
    m_PropBitSet.reset(i);
}

void WorldState::Reset() {
    // Taken by reference so that the slots themselves are emptied: a pointer left behind could
    // later return a prop that another state has since taken.
    for (auto& prop : m_PropState) {
        if (prop) WorldStatePropFactory::Return(prop);
        prop = nullptr;
    }
    m_PropBitSet.reset();
}

void WorldState::CopyWorldState(const WorldState& other) {
    // Copying a state onto itself would otherwise lose everything, as Reset empties the source
    // too.
    if (&other == this) return;
    Reset();
    for (int i = 0; i < KeyCount; ++i)
        if (other.m_PropBitSet.test(i)) SetWSProperty(other.m_PropState[i]);
}

// A key set to false still differs from an absent one. With E_ALERTED true and E_IN_WEAPONS_RANGE
// false here, and only E_ALERTED, set to false, in the other state, the count is 2.
int WorldState::GetNumWorldStateDifferences(const WorldState& other) const {
    int count = 0;
    for (int i = 0; i < KeyCount; ++i) {
        bool here = m_PropBitSet.test(i), there = other.m_PropBitSet.test(i);
        if (here != there || (here && !PropsEqual(m_PropState[i], other.m_PropState[i]))) ++count;
    }
    return count;
}

// Keys set only in the other state are ignored, so an empty state gives 0 against any other. For
// the two states of the example above the count is 3: 1 for E_ALERTED, and 2 for
// E_IN_WEAPONS_RANGE, whose null partner also fails PropsEqual.
int WorldState::GetNumUnsatisfiedWorldStateProps(const WorldState& other) const {
    int count = 0;
    for (int i = 0; i < KeyCount; ++i) {
        if (!m_PropBitSet.test(i)) continue;
        if (!other.m_PropBitSet.test(i)) ++count;
        if (!PropsEqual(m_PropState[i], other.m_PropState[i])) ++count;
    }
    return count;
}

std::string WorldState::ToString() const {
    std::string text = "World state : ";
    // Key 0 (idling) is left out of the text.
    for (int i = 1; i < KeyCount; ++i)
        if (m_PropBitSet.test(i) && m_PropState[i]) text += " " + m_PropState[i]->ToString();
    return text;
}
