// Variant picks (which of a sound's takes plays) have a stream of their own: a seeded run
// replays them, and adding a take to some sound never changes how the fight goes.

#include "engine/scene/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

std::vector<int> FightDraws(bool withVariants) {
    engine::Random::Seed(5);
    std::vector<int> draws;
    for (int i = 0; i < 50; ++i) {
        if (withVariants) engine::Random::Variant(4);
        draws.push_back(engine::Random::Range(0, 1000));
    }
    return draws;
}

}  // namespace

TEST(RandomVariant, PicksLeaveTheRunsOtherDrawsAsTheyWere) {
    EXPECT_EQ(FightDraws(true), FightDraws(false));
}

TEST(RandomVariant, ASeedReplaysThePicksAndEveryTakeIsPicked) {
    auto picks = [] {
        engine::Random::Seed(11);
        std::vector<int> v;
        for (int i = 0; i < 200; ++i) v.push_back(engine::Random::Variant(4));
        return v;
    };
    const std::vector<int> first = picks();
    EXPECT_EQ(first, picks());
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(engine::Random::Variant(1), 0);
    EXPECT_EQ(engine::Random::Variant(0), 0);
}
