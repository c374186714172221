/*
 * Drives the linked queue through filling, emptying, refilling and clearing, then the pool through
 * lending and return. The queue tests hold it to arrival order and to default values when empty.
 * The pool test counts calls to its factory, which shows whether an object was made or reused.
 */
#include "core/Pool.h"
#include "core/Queue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Item {
    std::string name;
    std::string ToString() const { return name; }
};

/// A value element whose default has both fields null.
struct Pair {
    const char* first = nullptr;
    const char* second = nullptr;
};

}  // namespace

TEST(QueueTest, HandsValuesOutInArrivalOrder) {
    Item a{"A"}, b{"B"}, c{"C"};
    Queue<Item*> q;
    q.Enqueue(&a);
    q.Enqueue(&b);
    q.Enqueue(&c);
    EXPECT_EQ(q.Count(), 3u);
    EXPECT_EQ(q.ToString(), "(A, B, C)");
    EXPECT_EQ(q.Peek(), &a);
    EXPECT_EQ(q.Dequeue(), &a);
    EXPECT_EQ(q.Dequeue(), &b);
    q.Enqueue(&a);
    EXPECT_EQ(q.Dequeue(), &c);
    EXPECT_EQ(q.Dequeue(), &a);
    EXPECT_TRUE(q.IsEmpty());
}

TEST(QueueTest, EmptyQueueGivesTheDefaultValueAndStaysEmpty) {
    Queue<Item*> pointers;
    EXPECT_EQ(pointers.Dequeue(), nullptr);
    EXPECT_EQ(pointers.Peek(), nullptr);
    EXPECT_EQ(pointers.Count(), 0u);
    EXPECT_EQ(pointers.ToString(), "()");

    Queue<Pair> values;
    Pair p = values.Dequeue();
    EXPECT_EQ(p.first, nullptr);
    EXPECT_EQ(p.second, nullptr);
    EXPECT_EQ(values.Count(), 0u);
}

TEST(QueueTest, RefillAfterEmptyingMakesTheNewNodeHeadAndTail) {
    Item a{"A"}, b{"B"};
    Queue<Item*> q;
    q.Enqueue(&a);
    EXPECT_EQ(q.Dequeue(), &a);
    q.Enqueue(&b);
    ASSERT_NE(q.Head(), nullptr);
    // Emptying must reset both ends; a tail still pointing at the removed node would leave the new
    // one unreachable from the head.
    EXPECT_EQ(q.Head(), q.Tail());
    EXPECT_EQ(q.Head()->Value, &b);
    EXPECT_EQ(q.Count(), 1u);
}

TEST(QueueTest, ClearDropsALongChainWithoutDeepRecursion) {
    Queue<int> q;
    // Long enough that freeing the nodes through nested destructor calls, one stack frame or more
    // per node, could exhaust the stack.
    for (int i = 0; i < 200000; ++i) q.Enqueue(i);
    q.Clear();
    EXPECT_EQ(q.Count(), 0u);
    EXPECT_EQ(q.Dequeue(), 0);
    q.Enqueue(7);
    EXPECT_EQ(q.ToString(), "(7)");
}

TEST(PoolTest, ReusesTheObjectReturnedFirstAndTracksLoans) {
    TrackedPool<Item> pool;
    int made = 0;
    auto make = [&] {
        ++made;
        return std::make_unique<Item>();
    };
    Item* a = pool.Take(make);
    Item* b = pool.Take(make);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.InAction().size(), 2u);

    pool.Give(b);
    pool.Give(a);
    EXPECT_EQ(pool.InAction().size(), 0u);
    EXPECT_EQ(pool.Take(make), b);  // returned first, reused first
    EXPECT_EQ(pool.Take(make), a);
    // Both returned objects are out on loan again, so this call has to run the factory and raises
    // made from 2 to 3.
    EXPECT_EQ(pool.Take(make) != nullptr, true);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.MadeCount(), 3u);
}
