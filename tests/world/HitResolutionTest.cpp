// Who a blow strikes and how: the hero's sword against the zone's enemies, an enemy's blow
// against the hero, pushes and the nearest-enemy query.

#include "LevelFixture.h"

#include "ai/WorldState.h"
#include "characters/AnimAttackData.h"
#include "world/GameZone.h"

#include <gtest/gtest.h>

using worldtest::HeroJson;
using worldtest::LevelFixture;
using worldtest::ZoneJson;

namespace {

// Drives the zone's melee code directly with hand-placed agents and hand-edited blackboards. The
// constructor loads one zone, a hero and three agents; a test puts agents into the zone with
// Place, adjusts the shared blow record, strikes, then reads back health, impulse, the world-state
// event and the counters in Game. The hero's blows land over the frames that follow, so they need
// HeroBlow or explicit frames before a check, while an enemy's blow shows in the hero's health as
// soon as the call returns.
class HitResolutionTest : public LevelFixture {
protected:
    HitResolutionTest() {
        LoadLevel(
            R"([{"name": "mission", "components": [{"type": "Mission", "GameZones": ["@z0"]}]},)" +
            ZoneJson("z0", 0) +
            R"(, {"name": "e0", "components": [{"type": "Agent"}]},
                     {"name": "e1", "components": [{"type": "Agent"}]},
                     {"name": "e2", "components": [{"type": "Agent"}]},)" +
            HeroJson() + "]");
        // The wait must come before the first blow: the controller moves the hero to the spawn a
        // tenth of a second into the level, and the positions in the tests count on him standing
        // at the origin.
        Seconds(0.2f);  // the hero is at the zone's spawn, facing +z
        zone = Mission::Instance->CurrentGameZone;
        hero = HeroAgentIn();
        // The yardstick for the distances below: 1.5 lies within this reach, 2.3 to 2.9 beyond it.
        hero->BlackBoard.WeaponRange = 2;
        hero->BlackBoard.IsPlayer = true;
        for (const char* name : {"e0", "e1", "e2"}) enemies.push_back(Find<Agent>(name));
        // Fixed here because difficulty scales the damage done to the hero.
        Game::Instance->GameDifficulty = E_GameDifficulty::Hard;
    }

    /// Places enemy `i` at `at` facing along `facing` (degrees of yaw), whole and idle.
    Agent* Place(int i, const engine::Vec3& at, float facing) {
        Agent* e = enemies[i];
        e->GetTransform().SetPosition(at);
        e->GetTransform().SetEulerAngles({0, facing, 0});
        e->BlackBoard.Health = 100;
        e->BlackBoard.MotionType = E_MotionType::None;
        e->BlackBoard.Invulnerable = false;
        e->BlackBoard.Impuls = engine::Vec3{0};
        // Clears what an earlier blow left, so that Event reports only the next one.
        e->WorldState->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::None);
        zone->AddEnemy(e);
        return e;
    }
    static E_EventTypes Event(Agent* a) {
        return a->WorldState->GetWSProperty(E_PropKey::E_EVENT)->GetEvent();
    }
    // Enemies are struck one a frame, so three frames are enough for a blow to get through all
    // three agents.
    void HeroBlow(bool critical = false, bool knockdown = false) {
        zone->DoMeleeDamage(hero, nullptr, E_WeaponType::Katana, &blow, critical, knockdown);
        Frames(3, 0.02f);
    }

    GameZoneBaze* zone = nullptr;
    Agent* hero = nullptr;
    std::vector<Agent*> enemies;
    // Tests edit this record in place. GoogleTest builds a new fixture for each test, which
    // restores it, but cases looped inside one test must set every field they vary. The 10 is the
    // damage and the 3 the momentum, as the sums further down show.
    AnimAttackData blow{"attackX", nullptr, 0, 0.2f, 0.5f, 10, 60, 3, E_CriticalHitType::None,
                        false};
};

}  // namespace

TEST_F(HitResolutionTest, TheHerosBlowStrikesBlocksOrMissesByPlaceFacingAndStance) {
    struct Case {
        const char* what;
        engine::Vec3 at;
        float facing;  // 180: towards the hero; 0: turned away
        E_MotionType motion;
        bool invulnerable;
        E_CriticalHitType cut;
        bool useImpuls;
        E_EventTypes event;
        bool critical;
        bool pushed;
    };
    using M = E_MotionType;
    using C = E_CriticalHitType;
    using Ev = E_EventTypes;
    // The rows probe limits in pairs. Straight to the side at 1.5 a plain blow misses, but at 0.4
    // direction no longer matters. With UseImpuls the blow also pushes those it can't cut, to the
    // side or at 2.5, yet no longer at 2.9. A block holds only from the front: from behind, the
    // blow counts as a critical and leaves neither an event nor lost health.
    const Case cases[] = {
        {"ahead in reach",
         {0, 0, 1.5f},
         180,
         M::None,
         false,
         C::None,
         false,
         Ev::Hit,
         false,
         false},
        {"aside in reach",
         {1.5f, 0, 0},
         180,
         M::None,
         false,
         C::None,
         false,
         Ev::None,
         false,
         false},
        {"aside, pushed", {1.5f, 0, 0}, 180, M::None, false, C::None, true, Ev::Hit, false, true},
        {"aside, point blank",
         {0.4f, 0, 0},
         180,
         M::None,
         false,
         C::None,
         false,
         Ev::Hit,
         false,
         false},
        {"blocking in front",
         {0, 0, 1.5f},
         180,
         M::Block,
         false,
         C::None,
         false,
         Ev::HitBlocked,
         false,
         false},
        {"blocking, from behind",
         {0, 0, 1.5f},
         0,
         M::Block,
         false,
         C::Vertical,
         false,
         Ev::None,
         true,
         false},
        {"out of reach", {0, 0, 2.5f}, 180, M::None, false, C::None, false, Ev::None, false, false},
        {"out of reach, pushed",
         {0, 0, 2.5f},
         180,
         M::None,
         false,
         C::None,
         true,
         Ev::Hit,
         false,
         true},
        {"far beyond", {0, 0, 2.9f}, 180, M::None, false, C::None, true, Ev::None, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same agent serves every case and Place adds it again, so the zone is reset first.
        zone->Reset();
        Agent* e = Place(0, c.at, c.facing);
        e->BlackBoard.MotionType = c.motion;
        blow.HitCriticalType = c.cut;
        blow.UseImpuls = c.useImpuls;
        // The counter runs on across the cases, so each one compares against its own starting
        // value.
        const int criticals = Game::Instance->NumberOfCriticals;
        HeroBlow();
        EXPECT_EQ(Event(e), c.event);
        EXPECT_EQ(Game::Instance->NumberOfCriticals, criticals + (c.critical ? 1 : 0));
        // A push sends the Hit event without costing health, so here the event alone doesn't mean
        // damage.
        if (c.event == Ev::None || c.pushed) {
            EXPECT_EQ(e->BlackBoard.Health, 100);
        }
        if (c.pushed) {
            EXPECT_GT(engine::math::SqrLength(e->BlackBoard.Impuls), 0);
        }
    }
}

TEST_F(HitResolutionTest, AnInvulnerableEnemyAnywhereTurnsTheBlowAway) {
    // Ten times the hero's reach: distance plays no part in this rule.
    Agent* e = Place(0, {0, 0, 20}, 180);
    e->BlackBoard.Invulnerable = true;
    const int blocked = Game::Instance->NumberOfBlockedHits;
    HeroBlow();
    EXPECT_EQ(Game::Instance->NumberOfBlockedHits, blocked + 1);
    EXPECT_EQ(e->BlackBoard.Health, 100);
}

TEST_F(HitResolutionTest, AreaKnockdownsReachBeyondTheBlade) {
    blow.HitAreaKnockdown = true;
    blow.UseImpuls = true;
    Agent* near = Place(0, {0, 0, 1}, 180);
    Agent* beyond = Place(1, {0, 0, 2.3f}, 180);
    Agent* pushed = Place(2, {0, 0, 2.5f}, 180);
    // All three can be knocked down, so the different outcomes come from distance alone.
    for (Agent* a : {near, beyond, pushed}) a->BlackBoard.KnockDown = true;
    HeroBlow(false, true);
    EXPECT_EQ(Event(near), E_EventTypes::Knockdown);
    // With d = 1, R = 2 and momentum 3 this is 1 - 0.5 + 3 = 3.5.
    EXPECT_NEAR(near->BlackBoard.Impuls.z, 0.5f + 3, 1e-4f);  // (1 - d / R + momentum) along u
    EXPECT_EQ(Event(beyond), E_EventTypes::Knockdown);
    // At 2.3 the distance term would be 1 - 1.15, below zero; it counts as zero, which leaves the
    // bare momentum.
    EXPECT_NEAR(beyond->BlackBoard.Impuls.z, 3, 1e-4f);
    EXPECT_EQ(Event(pushed), E_EventTypes::Hit);
}

TEST_F(HitResolutionTest, EnemiesInReachAreStruckOneAFrameInListOrder) {
    // The farthest of the three at 1.5, against about 1.24 for the others, yet struck first
    // because it was added first.
    Agent* a = Place(0, {0, 0, 1.5f}, 180);
    Agent* b = Place(1, {0.3f, 0, 1.2f}, 180);
    Agent* c = Place(2, {-0.3f, 0, 1.2f}, 180);
    // Called without HeroBlow, whose three frames would hide the order of the strikes.
    zone->DoMeleeDamage(hero, nullptr, E_WeaponType::Katana, &blow, false, false);
    Frames(1, 0.02f);
    EXPECT_LT(a->BlackBoard.Health, 100);
    EXPECT_EQ(b->BlackBoard.Health, 100);
    Frames(1, 0.02f);
    EXPECT_LT(b->BlackBoard.Health, 100);
    EXPECT_EQ(c->BlackBoard.Health, 100);
    Frames(1, 0.02f);
    EXPECT_LT(c->BlackBoard.Health, 100);
}

TEST_F(HitResolutionTest, AnEnemysBlowOnTheHero) {
    Agent* e = Place(0, {0, 0, 1.5f}, 180);
    e->BlackBoard.WeaponRange = 2;
    hero->BlackBoard.Health = 100;
    zone->DoMeleeDamage(e, nullptr, E_WeaponType::Katana, &blow, false, false);
    // No frame has run since the blow. 10 * 1.2 = 12, so 100 becomes 88.
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 88);  // Hard adds a fifth

    // Turned away it misses, unless its blow has no angle limit; a rolling hero is never hit.
    e->GetTransform().SetEulerAngles({0, 0, 0});
    zone->DoMeleeDamage(e, nullptr, E_WeaponType::Katana, &blow, false, false);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 88);
    blow.HitAngle = -1;
    zone->DoMeleeDamage(e, nullptr, E_WeaponType::Katana, &blow, false, false);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 76);
    hero->BlackBoard.MotionType = E_MotionType::Roll;
    zone->DoMeleeDamage(e, nullptr, E_WeaponType::Katana, &blow, false, false);
    // The direct damage call respects the roll as well, not just the melee path.
    zone->DoDamageToPlayer(e, &blow, 5);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 76);

    // No attacker, no record or no hero: nothing happens.
    zone->DoMeleeDamage(nullptr, nullptr, E_WeaponType::Katana, &blow, false, false);
    zone->DoMeleeDamage(e, nullptr, E_WeaponType::Katana, nullptr, false, false);
    // Comes last because nothing after it may rely on a hero. The calls around it have no result
    // to compare and pass by returning; only the query yields a value to check.
    Player::Instance = nullptr;
    zone->DoMeleeDamage(e, nullptr, E_WeaponType::Katana, &blow, false, false);
    zone->DoDamageToPlayer(e, &blow, 5);
    zone->EnemiesRecvImpuls(nullptr, 45, 2.5f, 2);
    EXPECT_EQ(zone->GetNearestAliveEnemy(nullptr, E_Direction::Forward, 5), nullptr);
}

TEST_F(HitResolutionTest, TheRollingChargePushesOnlyWhatIsAheadAndNearby) {
    Agent* charger = Place(0, {0, 0, 0}, 0);
    Agent* ahead = Place(1, {0, 0, 2}, 180);
    // About 2.06 away and so within 2.5, but some 76 degrees off the charger's heading, outside
    // the 45 allowed.
    Agent* aside = Place(2, {2, 0, 0.5f}, 180);
    zone->EnemiesRecvImpuls(charger, 45, 2.5f, 2);
    // The full strength of 2 at a distance of 2: this push doesn't weaken with distance.
    EXPECT_NEAR(ahead->BlackBoard.Impuls.z, 2, 1e-4f);
    EXPECT_EQ(aside->BlackBoard.Impuls, engine::Vec3(0));
    // The charger is in the zone's enemy list too and must not push itself.
    EXPECT_EQ(charger->BlackBoard.Impuls, engine::Vec3(0));
    // Two other enemies stand within 5, so the null comes from the direction.
    EXPECT_EQ(zone->GetNearestAliveEnemy(charger, E_Direction::Up, 5), nullptr);
}
