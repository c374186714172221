// A fighter taking blows: health by difficulty, the damage record and event, memory, the hero's
// statistics and rewards, blocks, knockdowns, critical cuts, arrows and hazards.

#include "ai/Memory.h"
#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "world/Game.h"
#include "world/Mission.h"

#include <gtest/gtest.h>

namespace {

/// Notes the messages that reach its object.
class MessageProbe : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MessageProbe";
    // Keeps just the name, copied out of the view, and ignores the payload.
    void OnMessage(std::string_view name, const std::any&) override { received.emplace_back(name); }
    std::vector<std::string> received;
};

class DamageTest : public ::testing::Test {
protected:
    // The global Game pointer is aimed at this fixture's game, so hits, score and blocks land in
    // the object the tests read. The hero stays at the origin looking along +z, and the enemy at z
    // = 2 is turned by 180 degrees to look back at him.
    DamageTest() {
        Game::Instance = &game;
        engine::Object& heroObject = world.CreateObject("hero");
        hero = &heroObject.AddComponent<Agent>();
        heroObject.AddComponent<ComponentPlayer>();
        enemy = &world.CreateObject("enemy").AddComponent<Agent>();
        hero->BlackBoard.IsPlayer = true;
        for (Agent* a : {hero, enemy}) a->BlackBoard.Health = 100;
        // The enemy faces the hero.
        enemy->GetTransform().SetPosition({0, 0, 2});
        enemy->GetTransform().SetEulerAngles({0, 180, 0});
    }
    // This body runs before the members are destroyed, so the globals stop pointing at the game
    // and the hero before either goes away.
    ~DamageTest() override {
        Game::Instance = nullptr;
        Player::Instance = nullptr;
    }

    // Valid once the agent's world state holds an E_EVENT property, since the result of the lookup
    // is used directly.
    static E_EventTypes Event(Agent* a) {
        return a->WorldState->GetWSProperty(E_PropKey::E_EVENT)->GetEvent();
    }
    // Counts the remembered facts of the event type, whichever event caused them.
    static size_t HitFacts(Agent* a) {
        return a->Memory->m_Facts[static_cast<int>(Fact::E_FactType::E_EVENT)].size();
    }

    Game game;
    engine::World world;
    Agent* hero = nullptr;
    Agent* enemy = nullptr;
    // A plain blow with no critical cut and no knockdown. The 3 is the strength of the push, which
    // the wound test checks as the hero's forward vector times 3.
    AnimAttackData blow{"attackX", nullptr, 0, 0.2f, 0.5f, 20, 90, 3, E_CriticalHitType::None,
                        false};
};

}  // namespace

TEST_F(DamageTest, DifficultyScalesTheBlowOfEachSide) {
    struct Case {
        E_GameDifficulty difficulty;
        bool heroAttacks;
        float damage;
        float healthLost;
    };
    // A hero's blow is scaled by 1.5 on Easy (20 takes 30), by 1.2 on Normal (12 takes 14.4) and
    // by 1 on Hard. An enemy's blow is scaled by 0.8 on Easy (10 takes 8) and by 1 on Normal. On
    // Hoh even 0.2 takes the full 100, whichever side strikes.
    const Case cases[] = {
        {E_GameDifficulty::Easy, true, 20, 30},    {E_GameDifficulty::Normal, true, 12, 14.4f},
        {E_GameDifficulty::Hard, true, 20, 20},    {E_GameDifficulty::Easy, false, 10, 8},
        {E_GameDifficulty::Normal, false, 10, 10}, {E_GameDifficulty::Hoh, false, 0.2f, 100},
        {E_GameDifficulty::Hoh, true, 0.2f, 100},
    };
    for (const Case& c : cases) {
        game.GameDifficulty = c.difficulty;
        Agent* attacker = c.heroAttacks ? hero : enemy;
        Agent* victim = c.heroAttacks ? enemy : hero;
        // Refilled for every row, as losses would otherwise add up and a victim killed in a Hoh
        // row would ignore the next blow.
        victim->BlackBoard.Health = 100;
        victim->ReceiveDamage(attacker, E_WeaponType::Katana, c.damage, &blow);
        EXPECT_NEAR(100 - victim->BlackBoard.Health, c.healthLost, 1e-3f)
            << static_cast<int>(c.difficulty)
            << (c.heroAttacks ? " hero attacks" : " enemy attacks");
    }
}

TEST_F(DamageTest, AWoundIsRecordedOnBlackboardWorldStateMemoryAndStatistics) {
    game.GameDifficulty = E_GameDifficulty::Hard;
    // Hits and money are checked as differences, so their starting values do not matter.
    const int hits = game.Hits();
    enemy->ReceiveDamage(hero, E_WeaponType::Katana, 20, &blow);
    EXPECT_EQ(enemy->BlackBoard.Attacker, hero);
    EXPECT_EQ(enemy->BlackBoard.DamageType, E_DamageType::Front);
    // The push comes from the attacker's facing, scaled by the strength in the attack record.
    EXPECT_NEAR(engine::math::Distance(enemy->BlackBoard.Impuls, hero->Forward() * 3.0f), 0, 1e-4f);
    EXPECT_EQ(Event(enemy), E_EventTypes::Hit);
    EXPECT_EQ(HitFacts(enemy), 1u);
    EXPECT_EQ(game.Hits(), hits + 1);

    // The killing blow: the event says so and the hero is paid the enemy's experience.
    enemy->Experience = 25;
    const int money = game.Money();
    // On Hard 80 health is left after the first blow of 20. Taking off 500 would give -420, but
    // health stops at 0.
    enemy->ReceiveDamage(hero, E_WeaponType::Katana, 500, &blow);
    EXPECT_EQ(enemy->BlackBoard.Health, 0);
    EXPECT_EQ(Event(enemy), E_EventTypes::Died);
    // The same 25 experience goes to both score and money. The earlier wound paid nothing, so the
    // score is exactly 25.
    EXPECT_EQ(game.Score(), 25);
    EXPECT_EQ(game.Money(), money + 25);
    EXPECT_EQ(game.Hits(), hits + 2);

    // A dead body takes no more blows.
    enemy->ReceiveDamage(hero, E_WeaponType::Katana, 20, &blow);
    EXPECT_EQ(game.Hits(), hits + 2);
    // The two facts are the wound and the killing blow; the blow on the dead body adds neither a
    // fact nor a hit.
    EXPECT_EQ(HitFacts(enemy), 2u);
}

TEST_F(DamageTest, ABlowOnADeadlyKnockdownKillsOutrightWithoutAHitFact) {
    // It takes both the knockdown motion and the deadly flag for a damage of 1 to remove all 100
    // health. The second half of the test clears just the flag and gets a normal hit.
    enemy->BlackBoard.MotionType = E_MotionType::Knockdown;
    enemy->BlackBoard.KnockDownDamageDeadly = true;
    enemy->ReceiveDamage(hero, E_WeaponType::Katana, 1, &blow);
    EXPECT_EQ(enemy->BlackBoard.Health, 0);
    EXPECT_EQ(enemy->BlackBoard.DamageType, E_DamageType::InKnockdown);
    EXPECT_EQ(Event(enemy), E_EventTypes::Died);
    // A kill on this path leaves no fact in memory, unlike a killing blow on a standing fighter.
    EXPECT_EQ(HitFacts(enemy), 0u);

    // Lying down but not deadly: an ordinary blow.
    Agent* other = &world.CreateObject("other").AddComponent<Agent>();
    other->BlackBoard.Health = 100;
    other->BlackBoard.MotionType = E_MotionType::Knockdown;
    other->BlackBoard.KnockDownDamageDeadly = false;
    other->ReceiveDamage(hero, E_WeaponType::Katana, 10, &blow);
    EXPECT_EQ(Event(other), E_EventTypes::Hit);
    EXPECT_EQ(HitFacts(other), 1u);
}

TEST_F(DamageTest, ABlockNeverKillsAndCoversOnlyTheFront) {
    // From behind: the attacker faces the way the victim does.
    hero->GetTransform().SetPosition({0, 0, 4});
    hero->GetTransform().SetEulerAngles({0, 180, 0});
    enemy->BlackBoard.Health = 5;
    enemy->ReceiveBlockedHit(hero, E_WeaponType::Katana, 10, &blow);
    // A blow of 10 on 5 health leaves 1, because damage that gets past a block stops there instead
    // of at 0. The event is still HitBlocked.
    EXPECT_EQ(enemy->BlackBoard.Health, 1);
    EXPECT_EQ(enemy->BlackBoard.DamageType, E_DamageType::BreakBlock);
    EXPECT_EQ(Event(enemy), E_EventTypes::HitBlocked);

    // Face to face: no damage; a block-breaking record breaks it, an ordinary one is counted.
    hero->GetTransform().SetPosition({0, 0, 0});
    hero->GetTransform().SetEulerAngles({0, 0, 0});
    enemy->ReceiveBlockedHit(hero, E_WeaponType::Katana, 10, &blow);
    EXPECT_EQ(enemy->BlackBoard.Health, 1);
    EXPECT_EQ(enemy->BlackBoard.DamageType, E_DamageType::Front);
    // The count is 1, so the earlier blow from behind was not counted as blocked.
    EXPECT_EQ(game.NumberOfBlockedHits, 1);
    // The record belongs to the fixture, which is built anew for each test, so this change does
    // not reach other tests.
    blow.BreakBlock = true;
    enemy->ReceiveBlockedHit(hero, E_WeaponType::Katana, 10, &blow);
    EXPECT_EQ(enemy->BlackBoard.DamageType, E_DamageType::BreakBlock);
    EXPECT_EQ(game.NumberOfBreakBlocks, 1);
    // A blocked blow without its record does not crash.
    enemy->ReceiveBlockedHit(hero, E_WeaponType::Katana, 10, nullptr);
    // The two are the ordinary frontal blow and this one without a record. The block-breaking blow
    // went to its own counter.
    EXPECT_EQ(game.NumberOfBlockedHits, 2);
}

TEST_F(DamageTest, TheCutDecidesTheCorpse) {
    struct Case {
        E_CriticalHitType cut;
        int roll;
        float dot;
        E_DeadBodyType body;
    };
    // The rows sit on the edges of the ranges. For a horizontal cut, rolls 0 to 32 take the legs,
    // 33 to 65 the head and 66 to 99 halve the body. For a vertical cut, a dot of -0.5 or 0.5
    // slices front from back, while -0.49 slices left from right. With no cut, a dot of 1 also
    // gives the front and back slice.
    const Case cases[] = {
        {E_CriticalHitType::Horizontal, 0, 0, E_DeadBodyType::Legs},
        {E_CriticalHitType::Horizontal, 32, 0, E_DeadBodyType::Legs},
        {E_CriticalHitType::Horizontal, 33, 0, E_DeadBodyType::Beheaded},
        {E_CriticalHitType::Horizontal, 65, 0, E_DeadBodyType::Beheaded},
        {E_CriticalHitType::Horizontal, 66, 0, E_DeadBodyType::HalfBody},
        {E_CriticalHitType::Horizontal, 99, -1, E_DeadBodyType::HalfBody},
        {E_CriticalHitType::Vertical, 0, -0.5f, E_DeadBodyType::SliceFrontBack},
        {E_CriticalHitType::Vertical, 0, -0.49f, E_DeadBodyType::SliceLeftRight},
        {E_CriticalHitType::Vertical, 0, 0.5f, E_DeadBodyType::SliceFrontBack},
        {E_CriticalHitType::None, 50, 1, E_DeadBodyType::SliceFrontBack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Agent::DeadBodyFor(c.cut, c.roll, c.dot), c.body)
            << "roll " << c.roll << " dot " << c.dot;
}

TEST_F(DamageTest, ACriticalCutKillsAndPaysTheHero) {
    enemy->Experience = 10;
    const int hits = game.Hits();
    // The call takes no damage amount: the cut brings any of the enemy's 100 health to 0. It
    // counts both as a critical and as a hit.
    enemy->ReceiveCriticalHit(hero, E_CriticalHitType::Horizontal);
    EXPECT_EQ(enemy->BlackBoard.Health, 0);
    EXPECT_TRUE(enemy->BlackBoard.Stop());
    EXPECT_EQ(game.NumberOfCriticals, 1);
    EXPECT_EQ(game.Hits(), hits + 1);
    EXPECT_EQ(game.Score(), 10);
}

TEST_F(DamageTest, AKnockdownNeedsAFighterThatCanFall) {
    const int hits = game.Hits();
    // With this flag off the whole call is ignored: no statistic, no hit and no event.
    enemy->BlackBoard.KnockDown = false;
    enemy->ReceiveKnockDown(hero, {0, 0, 5});
    EXPECT_EQ(game.NumberOfKnockdowns, 0);
    EXPECT_EQ(game.Hits(), hits);
    EXPECT_NE(Event(enemy), E_EventTypes::Knockdown);

    enemy->BlackBoard.KnockDown = true;
    enemy->ReceiveKnockDown(hero, {0, 0, 5});
    EXPECT_EQ(game.NumberOfKnockdowns, 1);
    EXPECT_EQ(Event(enemy), E_EventTypes::Knockdown);
    // A knockdown by itself costs no health, and the push is stored exactly as passed.
    EXPECT_EQ(enemy->BlackBoard.Health, 100);
    EXPECT_EQ(enemy->BlackBoard.Impuls, engine::Vec3(0, 0, 5));
}

TEST_F(DamageTest, ArrowsAndHazardsScaleByDifficultyAndSpareTheDead) {
    game.GameDifficulty = E_GameDifficulty::Easy;
    hero->ReceiveRangeDamage(enemy, 10, {0, 0, -1});
    // On Easy an arrow is scaled by 0.8, so 10 takes 8 and leaves 92. The hazard below is scaled
    // by 0.5, so 10 takes 5 and leaves 87.
    EXPECT_NEAR(hero->BlackBoard.Health, 92, 1e-4f);
    EXPECT_EQ(hero->BlackBoard.AttackerWeapon, E_WeaponType::Bow);
    hero->ReceiveEnviromentDamage(10, {0, 0, -1});
    EXPECT_NEAR(hero->BlackBoard.Health, 87, 1e-4f);
    EXPECT_EQ(hero->BlackBoard.DamageType, E_DamageType::Enviroment);
    // A hazard has no attacker, so it clears the one the arrow had just recorded.
    EXPECT_EQ(hero->BlackBoard.Attacker, nullptr);
    EXPECT_EQ(HitFacts(hero), 2u);

    game.GameDifficulty = E_GameDifficulty::Hoh;
    hero->ReceiveEnviromentDamage(0.1f, {0, 0, -1});
    EXPECT_EQ(hero->BlackBoard.Health, 0);
    EXPECT_EQ(Event(hero), E_EventTypes::Died);
    hero->ReceiveRangeDamage(enemy, 10, {0, 0, -1});
    hero->ReceiveEnviromentDamage(10, {0, 0, -1});
    // The arrow, the first hazard and the deadly hazard left one fact each. The last two calls met
    // a dead hero and added none.
    EXPECT_EQ(HitFacts(hero), 3u);
    EXPECT_EQ(Event(hero), E_EventTypes::Died);
}

TEST_F(DamageTest, AFinishedOffBodyFadesOutAndGoesBackToItsPool) {
    world.CreateObject("level").AddComponent<Mission>();
    engine::Material fade;
    enemy->TransparentMaterial = &fade;
    // The renderer sits on a child object, so the fade has to reach the renderers below the enemy
    // and not just its own object.
    auto& skin = world.CreateObject("skin", &enemy->GetTransform())
                     .AddComponent<engine::SkinnedMeshRenderer>();
    // Placed on the enemy's own object, since that is where the Deactivate message arrives.
    auto& probe = enemy->GetObject().AddComponent<MessageProbe>();

    enemy->BlackBoard.MotionType = E_MotionType::Knockdown;
    enemy->BlackBoard.KnockDownDamageDeadly = true;
    enemy->ReceiveDamage(hero, E_WeaponType::Katana, 1, &blow);
    ASSERT_EQ(enemy->BlackBoard.Health, 0);

    // 170 frames at 60 per second are about 2.83 s, just short of the 3 s wait, so no message may
    // have arrived yet.
    for (int i = 0; i < 170; ++i) world.Frame(1.0f / 60);  // the body lies for 3 s
    EXPECT_TRUE(probe.received.empty());
    // This makes 210 frames, or 3.5 s, which is past the end of the fade at 3.25 s.
    for (int i = 0; i < 40; ++i) world.Frame(1.0f / 60);  // then fades in a quarter second
    EXPECT_EQ(skin.GetMaterial()->GetColor("_Color").a, 0);
    // Comparing the whole list also proves that the message is sent once and not on each later
    // frame.
    EXPECT_EQ(probe.received, std::vector<std::string>{"Deactivate"});
    // The fixture's destructor clears the Game and Player globals but not this one, so the test
    // does it before the world goes away.
    Mission::Instance = nullptr;
}
