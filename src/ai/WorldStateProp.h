#pragma once
// One property of a world state: a key and a boxed value. Props are pooled for the whole run by
// WorldStatePropFactory, because the planner copies states many times per search.

#include "ai/PlannerEnums.h"
#include "characters/AgentOrder.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <vector>

class Agent;

/// The boxed value of a prop; each kind holds one field.
class Value {
public:
    virtual ~Value() = default;
    virtual std::string ToString() const = 0;
};

class ValueBool : public Value {
public:
    explicit ValueBool(bool v) : Bool(v) {}
    std::string ToString() const override;
    bool Bool;
};

class ValueInt : public Value {
public:
    explicit ValueInt(int32_t v) : Int(v) {}
    std::string ToString() const override;
    int32_t Int;
};

class ValueFloat : public Value {
public:
    explicit ValueFloat(float v) : Float(v) {}
    std::string ToString() const override;
    float Float;
};

class ValueVector : public Value {
public:
    explicit ValueVector(const engine::Vec3& v) : Vector(v) {}
    std::string ToString() const override;
    engine::Vec3 Vector;
};

class ValueAgent : public Value {
public:
    explicit ValueAgent(::Agent* v) : Agent(v) {}
    std::string ToString() const override;
    ::Agent* Agent;  ///< Not owned.
};

class ValueEvent : public Value {
public:
    explicit ValueEvent(E_EventTypes v) : Event(v) {}
    std::string ToString() const override;
    E_EventTypes Event;
};

class ValueOrder : public Value {
public:
    explicit ValueOrder(AgentOrder::E_OrderType v) : Order(v) {}
    std::string ToString() const override;
    AgentOrder::E_OrderType Order;
};

class WorldStateProp {
public:
    explicit WorldStateProp(bool v);
    explicit WorldStateProp(int32_t v);
    explicit WorldStateProp(float v);
    explicit WorldStateProp(const engine::Vec3& v);
    explicit WorldStateProp(::Agent* v);
    explicit WorldStateProp(E_EventTypes v);
    explicit WorldStateProp(AgentOrder::E_OrderType v);

    /// Each typed getter answers the type's neutral value when the prop holds another type.
    bool GetBool() const;
    int32_t GetInt() const;
    float GetFloat() const;
    engine::Vec3 GetVector() const;
    ::Agent* GetAgent() const;
    E_EventTypes GetEvent() const;
    AgentOrder::E_OrderType GetOrder() const;

    std::string PropName() const { return NameOf(PropKey); }
    /// Same type and equal values; vectors within 1e-10 squared distance, agents by identity.
    bool Equals(const WorldStateProp& other) const;
    std::string ToString() const;

    /// E_INVALID while the prop lies in the pool.
    E_PropKey PropKey = E_PropKey::E_INVALID;
    std::unique_ptr<Value> PropValue;
    E_PropType PropType = E_PropType::E_INVALID;
    /// Level time when the prop was made or taken from the pool.
    float Time = 0;
};

inline bool operator==(const WorldStateProp& a, const WorldStateProp& b) {
    return a.Equals(b);
}
/// For slots: absent props (null) are equal to each other and unequal to a present one.
bool PropsEqual(const WorldStateProp* a, const WorldStateProp* b);

/// The process-wide pool of props. It owns every prop ever made; a world state holds the props
/// in its slots until it hands them back with Return.
class WorldStatePropFactory {
public:
    static WorldStateProp* Create(E_PropKey key, bool v);
    static WorldStateProp* Create(E_PropKey key, int32_t v);
    static WorldStateProp* Create(E_PropKey key, float v);
    static WorldStateProp* Create(E_PropKey key, const engine::Vec3& v);
    static WorldStateProp* Create(E_PropKey key, ::Agent* v);
    static WorldStateProp* Create(E_PropKey key, E_EventTypes v);
    static WorldStateProp* Create(E_PropKey key, AgentOrder::E_OrderType v);
    /// The prop keeps its old value until it is reused. A null prop, or one already in the pool,
    /// is ignored, so no prop is ever handed out twice.
    static void Return(WorldStateProp* prop);

    /// Props waiting in the pool, and all props ever made.
    static uint32_t FreeCount();
    static size_t TotalCount();
};
