/*
 * Boxes a typed value behind a key and recycles the props through a pool. Each Create overload
 * picks the value class for its argument, and Take either has the pool make a prop or refits a
 * free one; the typed getters unbox by checking the class at run time. PropType and the class held
 * in PropValue are set together, and Equals relies on their agreement. A prop's key also tells
 * whether it is free, which Return uses to refuse a second return.
 */
#include "ai/WorldStateProp.h"

#include "characters/Agent.h"
#include "core/Pool.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

// --- values ---

std::string ValueBool::ToString() const {
    return Bool ? "True" : "False";
}
std::string ValueInt::ToString() const {
    return std::to_string(Int);
}
std::string ValueFloat::ToString() const {
    std::array<char, 32> text{};
    // to_chars writes the shortest text that reads back as the same float and adds no terminator,
    // so the string runs from the start of the buffer to the returned end.
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), Float).ptr};
}
std::string ValueVector::ToString() const {
    std::array<char, 64> text{};
    const int n =
        std::snprintf(text.data(), text.size(), "(%.1f, %.1f, %.1f)", Vector.x, Vector.y, Vector.z);
    // snprintf answers the length the full text would have, or a negative number on failure. Very
    // large coordinates can need more than 64 bytes, so the length is held between 0 and 63, the
    // last byte being the terminator.
    return {text.data(), static_cast<size_t>(std::clamp(n, 0, int(text.size()) - 1))};
}
std::string ValueAgent::ToString() const {
    return Agent ? Agent->Name() : "null";
}
std::string ValueEvent::ToString() const {
    return NameOf(Event);
}
std::string ValueOrder::ToString() const {
    return NameOf(Order);
}

// --- props ---

WorldStateProp::WorldStateProp(bool v)
    : PropValue(std::make_unique<ValueBool>(v)), PropType(E_PropType::E_BOOL) {}
WorldStateProp::WorldStateProp(int32_t v)
    : PropValue(std::make_unique<ValueInt>(v)), PropType(E_PropType::E_INT) {}
WorldStateProp::WorldStateProp(float v)
    : PropValue(std::make_unique<ValueFloat>(v)), PropType(E_PropType::E_FLOAT) {}
WorldStateProp::WorldStateProp(const engine::Vec3& v)
    : PropValue(std::make_unique<ValueVector>(v)), PropType(E_PropType::E_VECTOR) {}
WorldStateProp::WorldStateProp(::Agent* v)
    : PropValue(std::make_unique<ValueAgent>(v)), PropType(E_PropType::E_AGENT) {}
WorldStateProp::WorldStateProp(E_EventTypes v)
    : PropValue(std::make_unique<ValueEvent>(v)), PropType(E_PropType::E_EVENT) {}
WorldStateProp::WorldStateProp(AgentOrder::E_OrderType v)
    : PropValue(std::make_unique<ValueOrder>(v)), PropType(E_PropType::E_ORDER) {}

namespace {
template <class V>
const V* As(const std::unique_ptr<Value>& v) {
    // Null for an empty box as well as for one of another class, which sends the getters to their
    // neutral values.
    return dynamic_cast<const V*>(v.get());
}
}  // namespace

bool WorldStateProp::GetBool() const {
    const auto* v = As<ValueBool>(PropValue);
    return v ? v->Bool : false;
}
int32_t WorldStateProp::GetInt() const {
    const auto* v = As<ValueInt>(PropValue);
    return v ? v->Int : 0;
}
float WorldStateProp::GetFloat() const {
    const auto* v = As<ValueFloat>(PropValue);
    return v ? v->Float : 0.0f;
}
engine::Vec3 WorldStateProp::GetVector() const {
    const auto* v = As<ValueVector>(PropValue);
    return v ? v->Vector : engine::Vec3(0);
}
::Agent* WorldStateProp::GetAgent() const {
    const auto* v = As<ValueAgent>(PropValue);
    return v ? v->Agent : nullptr;
}
E_EventTypes WorldStateProp::GetEvent() const {
    const auto* v = As<ValueEvent>(PropValue);
    return v ? v->Event : E_EventTypes::None;
}
AgentOrder::E_OrderType WorldStateProp::GetOrder() const {
    const auto* v = As<ValueOrder>(PropValue);
    return v ? v->Order : AgentOrder::E_OrderType::E_NONE;
}

bool WorldStateProp::Equals(const WorldStateProp& other) const {
    // Must come before the getters: GetInt on a bool prop gives 0, which would equal a real int 0.
    // Key and time are not compared.
    if (PropType != other.PropType) return false;
    switch (PropType) {
        case E_PropType::E_BOOL:
            return GetBool() == other.GetBool();
        case E_PropType::E_INT:
            return GetInt() == other.GetInt();
        case E_PropType::E_FLOAT:
            return GetFloat() == other.GetFloat();
        case E_PropType::E_VECTOR:
            // The limit is a squared distance, so vectors less than 0.00001 apart are equal, while
            // plain floats must match exactly.
            return engine::math::SqrLength(GetVector() - other.GetVector()) < 1e-10f;
        case E_PropType::E_AGENT:
            return GetAgent() == other.GetAgent();
        case E_PropType::E_EVENT:
            return GetEvent() == other.GetEvent();
        case E_PropType::E_ORDER:
            return GetOrder() == other.GetOrder();
        default:
            return false;
    }
}

std::string WorldStateProp::ToString() const {
    return PropName() + ": " + (PropValue ? PropValue->ToString() : std::string("null"));
}

bool PropsEqual(const WorldStateProp* a, const WorldStateProp* b) {
    // The pointers can be equal here only when both are null; past this line both can be
    // dereferenced.
    if (!a || !b) return a == b;
    return a->Equals(*b);
}

// --- the pool ---

namespace {
// Made on first use and never destroyed: states that outlive static destruction (a test's or a
// tool's globals) still hand their props back safely.
Pool<WorldStateProp>& ThePool() {
    static auto* pool = new Pool<WorldStateProp>();
    return *pool;
}

template <class T, class V, E_PropType Type>
WorldStateProp* Take(E_PropKey key, const T& v) {
    // Tells whether the callback ran; if it did, the constructor has already set value and type.
    bool made = false;
    WorldStateProp* prop = ThePool().Take([&] {
        made = true;
        return std::make_unique<WorldStateProp>(v);
    });
    if (!made) {
        // A free prop still holds the box of its last use. The box is replaced, not written into,
        // because its class may differ: a prop that last held a bool and now takes 2.5 needs a
        // ValueFloat, or GetFloat would give 0.
        prop->PropValue = std::make_unique<V>(v);
        prop->PropType = Type;
    }
    // Also ends the prop's time as a free one: were E_INVALID left here, Return would ignore the
    // prop and it would not get back to the pool.
    prop->PropKey = key;
    prop->Time = engine::Time::SinceLevelLoad();
    return prop;
}
}  // namespace

// Each overload fixes a matching set of argument type, value class and type tag. A new kind of
// value also needs a constructor, a getter, and a case in both Equals and
// WorldState::SetWSProperty.
WorldStateProp* WorldStatePropFactory::Create(E_PropKey key, bool v) {
    return Take<bool, ValueBool, E_PropType::E_BOOL>(key, v);
}
WorldStateProp* WorldStatePropFactory::Create(E_PropKey key, int32_t v) {
    return Take<int32_t, ValueInt, E_PropType::E_INT>(key, v);
}
WorldStateProp* WorldStatePropFactory::Create(E_PropKey key, float v) {
    return Take<float, ValueFloat, E_PropType::E_FLOAT>(key, v);
}
WorldStateProp* WorldStatePropFactory::Create(E_PropKey key, const engine::Vec3& v) {
    return Take<engine::Vec3, ValueVector, E_PropType::E_VECTOR>(key, v);
}
WorldStateProp* WorldStatePropFactory::Create(E_PropKey key, ::Agent* v) {
    return Take<::Agent*, ValueAgent, E_PropType::E_AGENT>(key, v);
}
WorldStateProp* WorldStatePropFactory::Create(E_PropKey key, E_EventTypes v) {
    return Take<E_EventTypes, ValueEvent, E_PropType::E_EVENT>(key, v);
}
WorldStateProp* WorldStatePropFactory::Create(E_PropKey key, AgentOrder::E_OrderType v) {
    return Take<AgentOrder::E_OrderType, ValueOrder, E_PropType::E_ORDER>(key, v);
}

void WorldStatePropFactory::Return(WorldStateProp* prop) {
    // The key doubles as the mark of a free prop, so a repeated return is caught without a search.
    // The mark goes once the prop is reused, so a holder must drop its pointer after this call.
    if (!prop || prop->PropKey == E_PropKey::E_INVALID) return;
    prop->PropKey = E_PropKey::E_INVALID;
    ThePool().Give(prop);
}

uint32_t WorldStatePropFactory::FreeCount() {
    return ThePool().FreeCount();
}
// TotalCount less FreeCount gives the number of props now handed out.
size_t WorldStatePropFactory::TotalCount() {
    return ThePool().MadeCount();
}
