#pragma once
// The planner's symbolic picture of one fighter's situation: twenty typed properties keyed by
// E_PropKey, each absent or holding one value. A state owns the props in its slots and hands
// them back to WorldStatePropFactory when a slot is overwritten, reset or the state goes away.

#include "ai/WorldStateProp.h"

#include <array>
#include <bitset>
#include <string>

class WorldState {
public:
    static constexpr int KeyCount = static_cast<int>(E_PropKey::E_COUNT);
    using BitSet = std::bitset<KeyCount>;

    WorldState() = default;
    ~WorldState() { Reset(); }
    // Copies go through CopyWorldState, which never shares props between states.
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    void SetWSProperty(E_PropKey key, bool v);
    void SetWSProperty(E_PropKey key, int32_t v);
    void SetWSProperty(E_PropKey key, float v);
    void SetWSProperty(E_PropKey key, const engine::Vec3& v);
    void SetWSProperty(E_PropKey key, ::Agent* v);
    void SetWSProperty(E_PropKey key, E_EventTypes v);
    void SetWSProperty(E_PropKey key, AgentOrder::E_OrderType v);
    /// Copies a prop of another state into a fresh prop of this one; null does nothing.
    void SetWSProperty(const WorldStateProp* prop);

    /// The prop of the key, or null. Read it at once: the next write of the key recycles it.
    WorldStateProp* GetWSProperty(E_PropKey key) const;
    bool IsWSPropertySet(E_PropKey key) const;
    void ResetWSProperty(E_PropKey key);
    /// Every prop back to the pool, all slots empty.
    void Reset();
    void CopyWorldState(const WorldState& other);

    /// Keys set in exactly one of the two states, plus keys set in both with unequal values.
    int GetNumWorldStateDifferences(const WorldState& other) const;
    /// For each key set here: 1 when `other` lacks it, and 1 when the props differ (so a
    /// missing key counts 2). Callers only ask whether it is 0.
    int GetNumUnsatisfiedWorldStateProps(const WorldState& other) const;

    const BitSet& GetPropBitSet() const { return m_PropBitSet; }
    /// Answers E_BOOL whatever it is given.
    E_PropType GetWSPropertyType(E_PropType) const { return E_PropType::E_BOOL; }

    std::string ToString() const;

private:
    template <class T>
    void Put(E_PropKey key, const T& v);
    static bool ValidKey(E_PropKey key) {
        return static_cast<int>(key) >= 0 && static_cast<int>(key) < KeyCount;
    }

    std::array<WorldStateProp*, KeyCount> m_PropState{};
    BitSet m_PropBitSet;
};
