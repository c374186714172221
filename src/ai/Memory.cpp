/*
 * Facts are taken from a pool, filled by setters that also flag which data is present, and handed
 * to a Memory, which keeps one list per fact type. Memory::Update lowers their belief and gives
 * faded facts back, while GetFact searches the list of the query's type. A removed fact may be
 * handed out again with new content, so its pointer must not be used after RemoveFact.
 */
#include "ai/Memory.h"

#include "core/Pool.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>

// --- facts ---

Fact::Fact(E_FactType type) : FactType(type) {
    ++m_TotalNumberOfFacts;
}

void Fact::SetEventType(E_EventTypes v) {
    _Event = v;
    m_DataTypesSet.set(static_cast<int>(E_DataTypes::E_EVENT));
}
void Fact::SetPosition(const engine::Vec3& v) {
    _Pos = v;
    m_DataTypesSet.set(static_cast<int>(E_DataTypes::E_POS));
}
void Fact::SetDirection(const engine::Vec3& v) {
    _Dir = v;
    m_DataTypesSet.set(static_cast<int>(E_DataTypes::E_DIR));
}
void Fact::SetAgent(::Agent* v) {
    _Agent = v;
    m_DataTypesSet.set(static_cast<int>(E_DataTypes::E_AGENT));
}

bool Fact::MatchesQuery(const Fact& query) const {
    if (Deleted) return false;
    // The flag of the query is tested, not this fact's; position, direction and agent play no part
    // in the match.
    if (!query.m_DataTypesSet.test(static_cast<int>(E_DataTypes::E_EVENT))) return true;
    return _Event == query._Event;
}

void Fact::DecreaseBelief() {
    // With LiveTime 0.2 and a step of 0.02 s each call takes off 0.1, so a belief of 1 lasts about
    // ten updates. The clamp lands on exactly 0, the value Memory::Update tests for.
    if (Belief > 0) Belief = std::max(0.0f, Belief - engine::Time::Delta() / LiveTime);
}

void Fact::Reset(E_FactType type) {
    FactType = type;
    Belief = 0;
    _Pos = engine::Vec3(0);
    _Dir = engine::Vec3(0);
    _Agent = nullptr;
    Deleted = false;
    m_DataTypesSet.reset();
}

std::string Fact::ToString() const {
    std::string text = "Fact : " + NameOf(FactType);
    if (m_DataTypesSet.test(static_cast<int>(E_DataTypes::E_EVENT))) text += " " + NameOf(_Event);
    return text;
}

// --- the pool ---

namespace {
// Made on first use and never destroyed, so a memory torn down late can still give back.
TrackedPool<Fact>& ThePool() {
    static auto* pool = new TrackedPool<Fact>();
    return *pool;
}
}  // namespace

Fact* FactsFactory::Create(Fact::E_FactType type) {
    Fact* fact = ThePool().Take([type] { return std::make_unique<Fact>(type); });
    // A reused fact still carries the type of its last use, and the type decides which list
    // AddFact picks.
    fact->FactType = type;
    return fact;
}

void FactsFactory::Return(Fact* fact) {
    const auto& out = ThePool().InAction();
    if (!fact || std::find(out.begin(), out.end(), fact) == out.end()) return;
    ThePool().Give(fact);
}

void FactsFactory::Report() {
    engine::Log::Info("Fact Factory in action {}", ThePool().InAction().size());
}

const std::vector<Fact*>& FactsFactory::InAction() {
    return ThePool().InAction();
}

uint32_t FactsFactory::FreeCount() {
    return ThePool().FreeCount();
}

// --- memory ---

namespace {
// The index into m_Facts, or -1 for E_FACT_INVALID, E_COUNT and other values without a list.
int ListOf(const Fact& fact) {
    int i = static_cast<int>(fact.FactType);
    return i >= 0 && i < static_cast<int>(Fact::E_FactType::E_COUNT) ? i : -1;
}
}  // namespace

void Memory::AddFact(Fact* fact) {
    if (!fact) return;
    int list = ListOf(*fact);
    if (list < 0) {
        fact->Deleted = true;
        FactsFactory::Return(fact);
        return;
    }
    // A reused fact can still bear the mark RemoveFact left on it, and MatchesQuery would refuse
    // it.
    fact->Deleted = false;
    m_Facts[list].push_back(fact);
}

void Memory::RemoveFact(Fact* fact) {
    if (!fact) return;
    for (auto& list : m_Facts) {
        if (auto it = std::find(list.begin(), list.end(), fact); it != list.end()) {
            list.erase(it);
            break;
        }
    }
    fact->Deleted = true;
    FactsFactory::Return(fact);
}

Fact* Memory::GetFact(const Fact& query) const {
    int list = ListOf(query);
    if (list < 0) return nullptr;
    const auto& facts = m_Facts[list];
    for (auto it = facts.rbegin(); it != facts.rend(); ++it)
        if ((*it)->MatchesQuery(query)) return *it;
    return nullptr;
}

void Memory::Update() {
    for (auto& list : m_Facts) {
        // Runs backwards because RemoveFact erases from this very list: only entries already
        // visited shift down.
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            Fact* fact = list[i];
            fact->DecreaseBelief();
            if (fact->Belief == 0) RemoveFact(fact);
        }
    }
}

void Memory::Reset() {
    for (auto& list : m_Facts)
        while (!list.empty()) RemoveFact(list.front());
}
