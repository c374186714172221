/*
 * Checks how WorldState stores, copies, compares and releases its props, and how single props
 * compare and answer their getters. The props come from WorldStatePropFactory, a pool shared by
 * the whole process, so tests that count or drain it compare against a starting count or hand back
 * what they took. The log sink is shared in the same way and is removed by the test that adds it.
 */
#include "ai/WorldState.h"

#include "engine/scene/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Order = AgentOrder::E_OrderType;

// Props currently handed out by the pool.
long PropsInUse() {
    // The total includes the free props. Both counts are made signed before subtracting, so a
    // wrong balance shows as a negative number instead of a huge one.
    return static_cast<long>(WorldStatePropFactory::TotalCount()) -
           static_cast<long>(WorldStatePropFactory::FreeCount());
}

TEST(WorldState, WritingAKeyTwiceRecyclesItsPropThroughThePool) {
    // Empty the pool so the next prop handed out is the one just returned.
    std::vector<WorldStateProp*> drained;
    // Each Create takes one free prop, which is what ends the loop; the pointers are kept so that
    // they can be returned.
    while (WorldStatePropFactory::FreeCount() > 0)
        drained.push_back(WorldStatePropFactory::Create(E_PropKey::E_IDLING, true));

    WorldState ws;
    ws.SetWSProperty(E_PropKey::E_IN_BLOCK, true);
    WorldStateProp* first = ws.GetWSProperty(E_PropKey::E_IN_BLOCK);
    // The old prop goes back and a prop is taken for the new value. With nothing else free it is
    // the same one, so an equal pointer shows the recycling.
    ws.SetWSProperty(E_PropKey::E_IN_BLOCK, false);
    EXPECT_EQ(ws.GetWSProperty(E_PropKey::E_IN_BLOCK), first);
    EXPECT_FALSE(first->GetBool());

    // Reused for another key and type, it carries its new key and type.
    ws.ResetWSProperty(E_PropKey::E_IN_BLOCK);
    EXPECT_FALSE(ws.IsWSPropertySet(E_PropKey::E_IN_BLOCK));
    // Reading through first after the reset relies on the pool keeping returned props allocated; a
    // returned prop is marked with the invalid key.
    EXPECT_EQ(first->PropKey, E_PropKey::E_INVALID);
    ws.SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::Hit);
    EXPECT_EQ(ws.GetWSProperty(E_PropKey::E_EVENT), first);
    EXPECT_EQ(first->PropKey, E_PropKey::E_EVENT);
    EXPECT_EQ(first->PropType, E_PropType::E_EVENT);
    EXPECT_EQ(first->GetEvent(), E_EventTypes::Hit);

    // Without this the drained props would count as in use for the rest of the run. The checks
    // above are all EXPECTs, so a failed one does not skip it.
    for (auto* p : drained) WorldStatePropFactory::Return(p);
}

TEST(WorldState, CopyMakesFreshPropsOfTheSameTypesAndValues) {
    WorldState source;
    // Four different value types, so a copy that handles only some of them is caught.
    source.SetWSProperty(E_PropKey::E_ORDER, Order::E_DODGE);
    source.SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::Knockdown);
    source.SetWSProperty(E_PropKey::E_ALERTED, true);
    source.SetWSProperty(E_PropKey::E_IN_DODGE, engine::Vec3(1, 2, 3));

    WorldState copy;
    copy.SetWSProperty(E_PropKey::E_TELEPORT, true);  // dropped by the copy
    copy.CopyWorldState(source);

    EXPECT_EQ(copy.GetNumWorldStateDifferences(source), 0);
    EXPECT_FALSE(copy.IsWSPropertySet(E_PropKey::E_TELEPORT));
    EXPECT_EQ(copy.GetPropBitSet(), source.GetPropBitSet());
    auto* order = copy.GetWSProperty(E_PropKey::E_ORDER);
    EXPECT_EQ(order->PropType, E_PropType::E_ORDER);
    EXPECT_EQ(order->GetOrder(), Order::E_DODGE);
    EXPECT_EQ(copy.GetWSProperty(E_PropKey::E_EVENT)->PropType, E_PropType::E_EVENT);
    // The props must be distinct objects: each state gives its props back when destroyed, so a
    // shared one would be returned twice.
    for (int k = 0; k < WorldState::KeyCount; ++k) {
        auto key = static_cast<E_PropKey>(k);
        if (source.IsWSPropertySet(key)) {
            EXPECT_NE(copy.GetWSProperty(key), source.GetWSProperty(key)) << NameOf(key);
        }
    }
    // Writing the copy leaves the source alone.
    copy.SetWSProperty(E_PropKey::E_ALERTED, false);
    EXPECT_TRUE(source.GetWSProperty(E_PropKey::E_ALERTED)->GetBool());
}

TEST(WorldState, DifferencesAreSymmetricAndSatisfactionOneSided) {
    WorldState empty, one, other, rich;
    one.SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, true);
    other.SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, false);
    rich.SetWSProperty(E_PropKey::E_WEAPON_IN_HANDS, true);
    rich.SetWSProperty(E_PropKey::E_ALERTED, true);
    rich.SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::Hit);

    struct Case {
        const char* name;
        const WorldState& a;
        const WorldState& b;
        int differences;
        int unsatisfied;  // of a's keys in b
    };
    // A key of a that b lacks adds 2 to unsatisfied, an unequal value adds 1, and extra keys in b
    // add nothing. In the last row the weapon key matches, giving 0 unsatisfied, while the two
    // keys only rich has give 2 differences.
    const Case cases[] = {
        {"empty vs empty", empty, empty, 0, 0},        {"one key vs empty", one, empty, 1, 2},
        {"empty vs one key", empty, one, 1, 0},        {"unequal values", one, other, 1, 1},
        {"subset of a richer state", one, rich, 2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.GetNumWorldStateDifferences(c.b), c.differences) << c.name;
        // Swapping the operands must give the same count; the unsatisfied count is checked in one
        // direction only.
        EXPECT_EQ(c.b.GetNumWorldStateDifferences(c.a), c.differences) << c.name;
        EXPECT_EQ(c.a.GetNumUnsatisfiedWorldStateProps(c.b), c.unsatisfied) << c.name;
    }
}

TEST(WorldState, PropsCompareByTypeAndValue) {
    // Vectors compare with a tolerance: an offset of about 0.000001 in one component is still
    // equal, 0.001 is not.
    WorldStateProp a(engine::Vec3(1, 1, 1)), nearA(engine::Vec3(1, 1, 1.000001f)),
        farA(engine::Vec3(1, 1, 1.001f));
    EXPECT_TRUE(a == nearA);
    EXPECT_FALSE(a == farA);
    // Same number, different type.
    EXPECT_FALSE(WorldStateProp(int32_t{0}) == WorldStateProp(false));
    EXPECT_FALSE(WorldStateProp(E_EventTypes::None) == WorldStateProp(Order::E_NONE));
    EXPECT_TRUE(PropsEqual(nullptr, nullptr));
    EXPECT_FALSE(PropsEqual(&a, nullptr));

    // A getter of another type answers that type's neutral value.
    WorldStateProp b(true);
    // The prop holds true, so a plain conversion would give 1; the getter checks the type and
    // answers 0.
    EXPECT_EQ(b.GetInt(), 0);
    EXPECT_EQ(b.GetFloat(), 0.0f);
    EXPECT_EQ(b.GetVector(), engine::Vec3(0));
    EXPECT_EQ(b.GetAgent(), nullptr);
    EXPECT_EQ(b.GetEvent(), E_EventTypes::None);
    EXPECT_EQ(b.GetOrder(), Order::E_NONE);
    EXPECT_FALSE(WorldStateProp(int32_t{5}).GetBool());
}

TEST(WorldState, ResetAndDestructionGiveEveryPropBack) {
    long before = PropsInUse();
    {
        WorldState ws;
        for (int k = 0; k < WorldState::KeyCount; ++k)
            ws.SetWSProperty(static_cast<E_PropKey>(k), true);
        // Every key from 0 to KeyCount - 1 holds exactly one prop.
        EXPECT_EQ(PropsInUse(), before + WorldState::KeyCount);
        ws.Reset();
        EXPECT_EQ(PropsInUse(), before);
        EXPECT_FALSE(ws.GetPropBitSet().any());
        // Two props are left set on purpose, so the destructor at the end of the block has
        // something to give back.
        ws.SetWSProperty(E_PropKey::E_ALERTED, true);
        ws.SetWSProperty(E_PropKey::E_ORDER, Order::E_ATTACK);
    }
    EXPECT_EQ(PropsInUse(), before);
}

TEST(WorldState, CopyingAPropOfUnknownTypeLogsAndChangesNothing) {
    std::vector<std::string> errors;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    WorldStateProp broken(true);
    broken.PropKey = E_PropKey::E_IN_BLOCK;
    // A type value the copy does not handle. The prop lives on the stack, so it never enters the
    // pool.
    broken.PropType = static_cast<E_PropType>(9);

    WorldState ws;
    ws.SetWSProperty(&broken);
    // A null prop is ignored without a log line, which is why exactly one error is expected below.
    ws.SetWSProperty(nullptr);
    // Removed before the checks, because the lambda refers to the local errors and a failing
    // ASSERT leaves the test early.
    engine::Log::RemoveSink(sink);

    EXPECT_FALSE(ws.IsWSPropertySet(E_PropKey::E_IN_BLOCK));
    // An ASSERT, so that errors[0] is not read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "error in SetWSProperty E_IN_BLOCK");
}

}  // namespace
