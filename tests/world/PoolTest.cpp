// The level's pools of enemies and corpses, and the archers' arrows.

#include "LevelFixture.h"

#include "world/HumanCache.h"

#include <gtest/gtest.h>

using worldtest::HeroJson;
using worldtest::LevelFixture;

namespace {

// Checks the limits of the level's pools: what they hold at the start, when they run dry, and how
// objects come back. Level builds a scene around the JSON of the pools, and ArrowTest adds an
// arrow manager and a hero to it. An object's layer tells whether it is free or in use. Enemies
// taken with a null second argument appear at the point below, and returned ones become available
// only after a delay, so tests must let frames pass before asking again.
const engine::Vec3 kParking{0, 0, 10000};

class PoolTest : public LevelFixture {
protected:
    // `extra` is pasted right after the mission object, so it must begin with a comma when it
    // isn't empty.
    Mission& Level(const std::string& humans, const std::string& dead = "[]",
                   const std::string& extra = "") {
        LoadLevel(R"([{"name": "mission", "components": [{"type": "Mission", "GameZones": [],
            "HumansCache": )" +
                  humans + R"(, "DeadBodies": )" + dead + "}]}" + extra + "]");
        Seconds(0.02f);  // the level starts before its first frame
        return *Mission::Instance;
    }
};

}  // namespace

TEST_F(PoolTest, APoolHandsOutItsEnemiesThenNothingAndTakesOneBackHalfASecondLater) {
    Mission& mission = Level(R"([{"EnemyType": "SwordsMan", "MaxCount": 2}])");
    // The pool is filled when the level starts, before anything is asked of it.
    ASSERT_EQ(mission.HumansCache[0].Cache.size(), 2u);
    for (engine::Object* o : mission.HumansCache[0].Cache) {
        EXPECT_FALSE(o->ActiveSelf());
        EXPECT_EQ(o->Layer(), cache_free);
        EXPECT_EQ(o->Get<Agent>()->EnemyType, E_EnemyType::SwordsMan);
    }

    engine::Object* first = mission.GetHuman(E_EnemyType::SwordsMan, nullptr);
    engine::Object* second = mission.GetHuman(E_EnemyType::SwordsMan, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Layer(), cache_inuse);
    EXPECT_EQ(first->GetTransform().Position(), kParking);
    // An empty pool gives null and doesn't grow, so callers have to cope with getting no enemy.
    EXPECT_EQ(mission.GetHuman(E_EnemyType::SwordsMan, nullptr), nullptr);
    EXPECT_EQ(mission.GetHuman(E_EnemyType::Peasant, nullptr), nullptr);  // no pool of that kind

    // The object is switched off at once but not yet free: after 0.44 s the pool still refuses,
    // after 0.54 s it hands it out.
    mission.ReturnHuman(first);
    EXPECT_FALSE(first->ActiveSelf());
    Seconds(0.44f);
    EXPECT_EQ(mission.GetHuman(E_EnemyType::SwordsMan, nullptr), nullptr);
    Seconds(0.1f);
    // Must be the same object, since the second one was never returned.
    EXPECT_EQ(mission.GetHuman(E_EnemyType::SwordsMan, nullptr), first);

    // An object no pool knows is not taken in.
    engine::Object& stranger = W().CreateObject("stranger");
    mission.ReturnHuman(&stranger);
    EXPECT_TRUE(stranger.ActiveSelf());
    // Returning null is allowed and does nothing.
    mission.ReturnHuman(nullptr);
}

TEST_F(PoolTest, OnlyTheFirstPoolOfAKindIsAsked) {
    Mission& mission = Level(
        R"([{"EnemyType": "SwordsMan", "MaxCount": 1}, {"EnemyType": "SwordsMan", "MaxCount": 1}])");
    EXPECT_NE(mission.GetHuman(E_EnemyType::SwordsMan, nullptr), nullptr);
    // The second pool still has a free swordsman, but the search stops at the first pool of the
    // kind, even when that one is used up.
    EXPECT_EQ(mission.GetHuman(E_EnemyType::SwordsMan, nullptr), nullptr);
    EXPECT_EQ(mission.HumansCache[1].Cache[0]->Layer(), cache_free);
}

TEST_F(PoolTest, CorpsePoolsServeOnlyKindsThatHaveCorpses) {
    Mission& mission = Level("[]", R"([{"EnemyType": "MiniBoss01", "MaxCount": 2},
                                       {"EnemyType": "SwordsMan", "MaxCount": 1}])");
    // Five messages although MaxCount is 2: the refusal is logged once for each kind of cut, not
    // for each body.
    EXPECT_EQ(CountLogs("DeadHumanCache Enemytype (MiniBoss01) is not allowed"), 5);
    for (const auto& list : mission.DeadBodies[0].Cache) EXPECT_TRUE(list.empty());

    Agent& boss = W().CreateObject("boss").AddComponent<Agent>();
    boss.EnemyType = E_EnemyType::MiniBoss01;
    EXPECT_EQ(mission.GetDeadBody(&boss, E_DeadBodyType::Beheaded), nullptr);

    Agent& swordsman = W().CreateObject("swordsman").AddComponent<Agent>();
    swordsman.EnemyType = E_EnemyType::SwordsMan;
    swordsman.GetTransform().SetPosition({3, 0, 4});
    engine::Object* body = mission.GetDeadBody(&swordsman, E_DeadBodyType::Beheaded);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Layer(), cache_inuse);
    // MaxCount is 1, so a second beheaded body isn't available while the first is in use.
    EXPECT_EQ(mission.GetDeadBody(&swordsman, E_DeadBodyType::Beheaded), nullptr);
    EXPECT_EQ(mission.GetDeadBody(nullptr, E_DeadBodyType::Beheaded), nullptr);
    mission.ReturnDeadBody(body);
    // Like an enemy, a corpse is switched off as soon as it is returned.
    EXPECT_FALSE(body->ActiveSelf());
}

// ------------------------------------------------------------------------------------ arrows

namespace {

// Puts the hero 5 m down the z axis from where Shoot launches. The level has no zones, so no spawn
// moves him. An arrow flies 10 m/s and reaches him after about half a second, or never when shot
// towards -z.
class ArrowTest : public PoolTest {
protected:
    ArrowTest() {
        // The template must be on disk before Level loads the scene, because the manager fills its
        // pool of arrows from it.
        WriteFile("Props/Arrow.json", R"({"components": []})");
        Level(
            "[]", "[]",
            R"(, {"name": "arrows", "components": [{"type": "ProjectileManager", "Arrow": "Props/Arrow"}]},)" +
                HeroJson(0, 5));
        hero = HeroAgentIn();
        hero->BlackBoard.Health = 100;
        arrows = ProjectileManager::Instance;
    }

    void Shoot(const engine::Vec3& direction = {0, 0, 1}) {
        arrows->SpawnArrow(nullptr, {0, 1, 0}, direction, 10, 10);
    }

    Agent* hero = nullptr;
    ProjectileManager* arrows = nullptr;
};

}  // namespace

TEST_F(ArrowTest, AnArrowHitsAStandingHeroOnceAndPassesThroughARollingOne) {
    ASSERT_NE(arrows, nullptr);
    ASSERT_EQ(arrows->Cache.Cache.size(), 10u);
    Shoot();
    // Taken while the arrow is in flight, so that its Hit flag can be read later.
    ArrowProjectile* arrow = arrows->ArrowsInAir.at(0);
    Seconds(0.3f);  // 3 m flown: far from the hero
    EXPECT_EQ(hero->BlackBoard.Health, 100);
    // 0.7 s in all, or 7 m of flight: enough to have passed the hero.
    Seconds(0.4f);  // through the hero at 5 m
    EXPECT_TRUE(arrow->Hit);
    EXPECT_FALSE(arrow->GameObject->ActiveSelf());
    const float afterHit = hero->BlackBoard.Health;
    EXPECT_LT(afterHit, 100);
    Seconds(0.5f);
    // The damage must not repeat on later frames; its exact amount is left open.
    EXPECT_EQ(hero->BlackBoard.Health, afterHit);

    hero->BlackBoard.Health = 100;
    hero->BlackBoard.MotionType = E_MotionType::Roll;
    Shoot();
    // The newest arrow is last in the list, whatever has become of the first.
    ArrowProjectile* second = arrows->ArrowsInAir.back();
    Seconds(1);
    EXPECT_FALSE(second->Hit);
    // Beyond 6 m shows that it flew through the hero rather than stopping short of him.
    EXPECT_GT(second->Transform->Position().z, 6);
    EXPECT_EQ(hero->BlackBoard.Health, 100);
}

TEST_F(ArrowTest, MissedArrowsRetireAfterThreeSecondsOneAStep) {
    // Shot away from the hero, so only age can end them.
    for (int i = 0; i < 3; ++i) Shoot({0, 0, -1});
    Seconds(2.9f);
    // The three were launched together and expire together, yet just one is removed in a frame;
    // the list therefore empties over three frames, which the single-frame waits below follow.
    EXPECT_EQ(arrows->ArrowsInAir.size(), 3u);
    while (arrows->ArrowsInAir.size() == 3) Seconds(0.02f);
    EXPECT_EQ(arrows->ArrowsInAir.size(), 2u);
    Seconds(0.02f);
    EXPECT_EQ(arrows->ArrowsInAir.size(), 1u);
    Seconds(0.02f);
    EXPECT_TRUE(arrows->ArrowsInAir.empty());
}

TEST_F(ArrowTest, AnEleventhArrowIsNotLaunched) {
    // No frame runs between the shots, so no arrow can return to the pool of ten. The eleventh
    // call is simply dropped.
    for (int i = 0; i < 11; ++i) Shoot({0, 0, -1});
    EXPECT_EQ(arrows->ArrowsInAir.size(), 10u);
}
