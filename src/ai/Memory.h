#pragma once
// An agent's short-term memory: facts that fade within a fraction of a second. A hit adds a
// fact; the AI step lets them fade; the look-at goal and action query them. Facts are pooled by
// FactsFactory for the whole run.

#include "ai/PlannerEnums.h"
#include "engine/math/Math.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

class Agent;

class Fact {
public:
    enum class E_DataTypes : int32_t {
        E_EVENT = 0,
        E_POS = 1,
        E_DIR = 2,
        E_AGENT = 3,
        E_COUNT = 4
    };
    enum class E_FactType : int32_t { E_FACT_INVALID = -1, E_EVENT = 0, E_ENEMY = 1, E_COUNT = 2 };
    SG_NESTED_ENUM_TABLE(E_FactType, {"E_FACT_INVALID", E_FactType::E_FACT_INVALID},
                         {"E_EVENT", E_FactType::E_EVENT}, {"E_ENEMY", E_FactType::E_ENEMY},
                         {"E_COUNT", E_FactType::E_COUNT})

    explicit Fact(E_FactType type);

    /// Seconds a fact of belief 1 survives.
    static inline float LiveTime = 0.2f;
    /// Facts ever constructed.
    static inline int m_TotalNumberOfFacts = 0;

    E_EventTypes EventType() const { return _Event; }
    void SetEventType(E_EventTypes v);
    engine::Vec3 Position() const { return _Pos; }
    void SetPosition(const engine::Vec3& v);
    engine::Vec3 Direction() const { return _Dir; }
    void SetDirection(const engine::Vec3& v);
    ::Agent* Agent() const { return _Agent; }
    void SetAgent(::Agent* v);

    /// Not deleted, and either the query names no event or both events are equal.
    bool MatchesQuery(const Fact& query) const;
    /// Belief falls by the update's time step over LiveTime, down to 0.
    void DecreaseBelief();
    void Reset(E_FactType type);
    std::string ToString() const;

    std::bitset<static_cast<int>(E_DataTypes::E_COUNT)> m_DataTypesSet;
    ::Agent* Causer = nullptr;  ///< Never set.
    E_FactType FactType;
    float Belief = 0;  ///< 0 to 1; a fact at 0 is forgotten.
    E_EventTypes _Event = E_EventTypes::None;
    engine::Vec3 _Pos{0};
    engine::Vec3 _Dir{0};
    ::Agent* _Agent = nullptr;
    bool Deleted = false;
};

/// The process-wide pool of facts. It owns every fact ever made and lists those handed out.
class FactsFactory {
public:
    /// A free fact (only its type changes: a reused fact keeps its old data and belief), else a
    /// new one.
    static Fact* Create(Fact::E_FactType type);
    /// Back to the free queue. A fact that is not out (returned already, or never made here)
    /// is ignored, so no fact is ever handed out twice.
    static void Return(Fact* fact);
    static void Report();

    static const std::vector<Fact*>& InAction();
    static uint32_t FreeCount();
};

class Memory {
public:
    Memory() = default;
    /// Whatever the memory still holds goes back to the pool.
    ~Memory() { Reset(); }
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;

    /// Takes the fact into the list of its type; a fact without a valid type goes straight
    /// back to the pool.
    void AddFact(Fact* fact);
    /// Out of its list, marked deleted and back to the pool.
    void RemoveFact(Fact* fact);
    /// The newest fact of the query's type that matches it, or null.
    Fact* GetFact(const Fact& query) const;
    /// Facts fade; those that reach belief 0 are removed.
    void Update();
    void Reset();
    void CleanupFacts() {}

    /// Per fact type, the facts in arrival order.
    std::array<std::vector<Fact*>, static_cast<int>(Fact::E_FactType::E_COUNT)> m_Facts;
};
