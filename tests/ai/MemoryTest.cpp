#include "ai/Memory.h"

#include "engine/scene/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using FT = Fact::E_FactType;

// Lets a memory fade once per physics step, as a fighter's AI step does.
class Forgetter : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Forgetter";
    void FixedStep() override { memory.Update(); }
    Memory memory;
};

Fact* HitFact() {
    Fact* fact = FactsFactory::Create(FT::E_EVENT);
    fact->Belief = 1;
    fact->SetEventType(E_EventTypes::Hit);
    return fact;
}

bool Out(Fact* fact) {
    const auto& out = FactsFactory::InAction();
    return std::find(out.begin(), out.end(), fact) != out.end();
}

using MemoryFacts = engine::testing::SceneFixture;

TEST_F(MemoryFacts, AHitFactFadesWithinAFifthOfASecondAndGoesBackToThePool) {
    auto& forgetter = W().CreateObject("Fighter").AddComponent<Forgetter>();
    Memory& memory = forgetter.memory;
    Fact* first = HitFact();
    memory.AddFact(first);
    Frames(1, 0.02f);
    Fact* second = HitFact();
    memory.AddFact(second);

    Fact query(FT::E_EVENT);
    query.SetEventType(E_EventTypes::Hit);
    EXPECT_EQ(memory.GetFact(query), second);  // the newer first

    // Eight more steps of 0.02 s: the first fact has had its 0.2 s, the second not quite.
    Frames(9, 0.02f);
    EXPECT_EQ(memory.GetFact(query), second);
    EXPECT_TRUE(first->Deleted);
    EXPECT_FALSE(Out(first));
    EXPECT_TRUE(Out(second));
    Frames(1, 0.02f);
    EXPECT_EQ(memory.GetFact(query), nullptr);
    EXPECT_FALSE(Out(second));
}

TEST(Memory, QueriesMatchOnTheEventOnlyAndSkipOtherTypes) {
    Memory memory;
    Fact* hit = HitFact();
    memory.AddFact(hit);

    Fact anyEvent(FT::E_EVENT), lost(FT::E_EVENT), enemy(FT::E_ENEMY);
    lost.SetEventType(E_EventTypes::EnemyLost);
    EXPECT_EQ(memory.GetFact(anyEvent), hit);
    EXPECT_EQ(memory.GetFact(lost), nullptr);
    EXPECT_EQ(memory.GetFact(enemy), nullptr);
    EXPECT_EQ(hit->ToString(), "Fact : E_EVENT Hit");
    EXPECT_EQ(anyEvent.ToString(), "Fact : E_EVENT");
}

TEST(Memory, EveryFactAMemoryDropsGoesBackToThePoolOnce) {
    size_t before = FactsFactory::InAction().size();
    {
        Memory memory;
        memory.AddFact(HitFact());
        memory.AddFact(HitFact());
        memory.Reset();
        EXPECT_EQ(FactsFactory::InAction().size(), before);

        memory.AddFact(HitFact());
        // A fact of no list is not kept, and not lost either.
        Fact* stray = FactsFactory::Create(FT::E_FACT_INVALID);
        memory.AddFact(stray);
        EXPECT_FALSE(Out(stray));
    }  // a memory that goes away gives back what it held
    EXPECT_EQ(FactsFactory::InAction().size(), before);

    // Returning a fact twice does not put it on the free queue twice.
    Fact* fact = FactsFactory::Create(FT::E_EVENT);
    uint32_t free = FactsFactory::FreeCount();
    FactsFactory::Return(fact);
    FactsFactory::Return(fact);
    EXPECT_EQ(FactsFactory::FreeCount(), free + 1);
    Fact* a = FactsFactory::Create(FT::E_EVENT);
    Fact* b = FactsFactory::Create(FT::E_EVENT);
    EXPECT_NE(a, b);
    FactsFactory::Return(a);
    FactsFactory::Return(b);
}

}  // namespace
