// Combat zones: a fight that shuts its gates, brings out its waves and opens the way on, the
// checkpoint moving with the hero, and the gates' own timing.

#include "LevelFixture.h"

#include "engine/animation/AnimationClip.h"
#include "engine/storage/Preferences.h"
#include "world/GameZone.h"
#include "world/PadLock.h"
#include "world/SpawnPoint.h"
#include "world/SpawnZone.h"
#include "world/WaveSpawner.h"

#include <gtest/gtest.h>

using worldtest::HeroJson;
using worldtest::LevelFixture;
using worldtest::ZoneJson;

namespace {

/// A gate with a blocking body, on the level's top (outside the zones).
std::string GateJson(const std::string& id, const std::string& fields = "") {
    return R"({"id": ")" + id + R"(", "name": ")" + id +
           R"(", "components": [{"type": "Animation"}, {"type": "AudioSource", "PlayOnAwake": false},
             {"type": "PadLock", "Collision": "@)" +
           id + R"(/body")" + fields + R"(}], "children": [{"name": "body"}]})";
}

class ZoneTest : public LevelFixture {
protected:
    void Level() {
        // Zone 0 holds one fight: two swordsmen, then one more once both are down (or 5 s on).
        const std::string fight =
            R"(, {"id": "fight", "name": "fight", "components": [{"type": "SpawnZone",
            "SpawnPoints": ["@z0/p1"], "LockIn": "@gateIn", "LockOut": "@gateOut",
            "SpawnRounds": [
              {"Spawns": [{"EnemyType": "SwordsMan"}, {"EnemyType": "SwordsMan"}], "SpawnDelay": 0},
              {"Spawns": [{"EnemyType": "SwordsMan"}], "SpawnDelay": 5, "MinEnemiesFomLastRound": 0}]}]},
            {"name": "p1", "position": [7, 0, 0], "components": [{"type": "SpawnPointEnemy"}]})";
        LoadLevel(
            R"([{"name": "mission", "components": [{"type": "Mission", "GameZones": ["@z0", "@z1"],
                        "HumansCache": [{"EnemyType": "SwordsMan", "MaxCount": 4}]}]},)" +
            ZoneJson("z0", 0, R"(, "SpawnZones": ["@z0/fight"])", fight) + "," +
            ZoneJson("z1", 20) + "," + GateJson("gateIn") + "," + GateJson("gateOut") + "," +
            HeroJson() + "]");
        Seconds(0.2f);
        mission = Mission::Instance;
        zone0 = dynamic_cast<GameZone*>(mission->GameZones[0]);
        zone1 = dynamic_cast<GameZone*>(mission->GameZones[1]);
        fight_ = zone0->SpawnZones.at(0);
        gateIn = fight_->LockIn;
        gateOut = fight_->LockOut;
        hero = HeroAgentIn();
    }

    static void KillAll(const std::vector<Agent*>& enemies) {
        for (Agent* e : enemies) e->BlackBoard.Health = 0;
    }
    static bool Shut(PadLock* gate) {
        auto* body = gate->GetObject().GetTransform().Find("body");
        return gate->State == PadLock::E_State::E_ON && gate->GetObject().ActiveSelf() &&
               body->GetObject().ActiveSelf();
    }

    Mission* mission = nullptr;
    GameZone* zone0 = nullptr;
    GameZone* zone1 = nullptr;
    SpawnZone* fight_ = nullptr;
    Agent* hero = nullptr;
    PadLock* gateIn = nullptr;
    PadLock* gateOut = nullptr;
};

}  // namespace

TEST_F(ZoneTest, AFightLocksTheHeroInRunsItsWavesThenOpensTheWayOnAndTheNextZone) {
    Level();
    ASSERT_NE(gateIn, nullptr);
    ASSERT_NE(gateOut, nullptr);
    EXPECT_FALSE(gateIn->GetObject().ActiveSelf());  // open gates are hidden
    EXPECT_FALSE(zone1->GetObject().ActiveSelf());

    // Walking into the zone writes the checkpoint, as often as the hero enters before the fight.
    zone0->OnTriggerEnter(HeroController());
    EXPECT_EQ(mission->CurrentGameZone, zone0);

    fight_->OnTriggerEnter(HeroController());
    EXPECT_EQ(zone0->State, GameZone::E_State::E_IN_PROGRESS);
    EXPECT_EQ(fight_->State, SpawnZone::E_State::E_SPAWNING_ENEMIES);
    EXPECT_TRUE(Shut(gateIn));
    EXPECT_TRUE(Shut(gateOut));
    fight_->OnTriggerEnter(HeroController());  // a fight starts once

    Seconds(0.5f);
    ASSERT_EQ(fight_->EnemiesAlive.size(), 2u);
    EXPECT_EQ(zone0->Enemies(), fight_->EnemiesAlive);
    const std::vector<Agent*> firstWave = fight_->EnemiesAlive;
    // Both came out of the one spawn point, turned towards the hero.
    EXPECT_NEAR(engine::math::Distance(firstWave[0]->Position(), {7, 0, 0}), 0, 1e-3f);
    EXPECT_NEAR(firstWave[0]->Forward().x, -1, 1e-3f);

    // The second wave waits for the first to fall.
    Seconds(2);
    EXPECT_EQ(fight_->EnemiesAlive.size(), 2u);
    KillAll(firstWave);
    Seconds(0.7f);
    ASSERT_EQ(fight_->EnemiesAlive.size(), 1u);
    EXPECT_EQ(zone0->Enemies().size(), 1u);
    EXPECT_EQ(fight_->State, SpawnZone::E_State::E_IN_PROGRESS);
    EXPECT_TRUE(Shut(gateOut));

    hero->BlackBoard.Health = 10;
    KillAll(fight_->EnemiesAlive);
    Seconds(0.1f);
    EXPECT_EQ(fight_->State, SpawnZone::E_State::E_FINISHED);
    EXPECT_EQ(zone0->State, GameZone::E_State::E_ACCOMPLISHED);
    EXPECT_TRUE(zone1->GetObject().ActiveSelf());
    Seconds(0.4f);
    EXPECT_EQ(gateOut->State, PadLock::E_State::E_OFF);
    EXPECT_FALSE(gateOut->GetObject().ActiveSelf());
    EXPECT_TRUE(Shut(gateIn));  // the way back stays shut
    Seconds(4.5f);              // healing starts after 1.5 s and restores 33 a second
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, hero->BlackBoard.RealMaxHealth());

    // The next zone becomes the checkpoint when the hero walks in; the one behind closes.
    zone1->OnTriggerEnter(HeroController());
    EXPECT_EQ(mission->CurrentGameZone, zone1);
    EXPECT_EQ(engine::Preferences::GetInt(NameOf(Game::Instance->GameType()) + "GameZone"), 1);
    EXPECT_FALSE(zone0->GetObject().ActiveSelf());
}

TEST_F(ZoneTest, ARetryReturnsTheFightsEnemiesAndResetsItsGates) {
    Level();
    fight_->OnTriggerEnter(HeroController());
    Seconds(0.5f);
    ASSERT_EQ(zone0->Enemies().size(), 2u);
    zone0->Reset();
    EXPECT_TRUE(zone0->Enemies().empty());
    EXPECT_EQ(fight_->State, SpawnZone::E_State::E_WAITING_FOR_START);
    EXPECT_EQ(gateIn->State, PadLock::E_State::E_OFF);
    Seconds(3);  // the stopped spawner brings out nobody more
    EXPECT_TRUE(zone0->Enemies().empty());
    EXPECT_NE(mission->HumansCache[0].Get(), nullptr);  // back in the pool
}

TEST_F(ZoneTest, AGateLockedOrResetWhileOpeningStaysShut) {
    Level();
    for (bool hideWhenUnlock : {true, false}) {
        SCOPED_TRACE(hideWhenUnlock);
        gateIn->HideWhenUnlock = hideWhenUnlock;
        gateIn->SoundOff = Clip(1);
        gateIn->Lock();
        gateIn->Unlock();
        Seconds(0.2f);
        gateIn->Lock();  // a fight starts again before the gate has opened
        Seconds(2);
        EXPECT_TRUE(Shut(gateIn));

        gateIn->Unlock();
        Seconds(0.4f);
        gateIn->Reset();  // a retry in the middle of the opening
        gateIn->Lock();
        Seconds(2);
        EXPECT_TRUE(Shut(gateIn));
        gateIn->Reset();
    }
}

TEST_F(ZoneTest, AGateOpensWithItsClipAndHidesWhenItsSoundHasEnded) {
    Level();
    engine::AnimationClip open("open");
    open.SetLength(1);
    gateOut->GetObject().Get<engine::Animation>()->AddClip(std::move(open));
    gateOut->AnimOFF = "open";
    gateOut->SoundOff = Clip(2);
    gateOut->Lock();
    gateOut->Unlock();
    auto* body = &gateOut->GetObject().GetTransform().Find("body")->GetObject();
    Seconds(1.26f);
    EXPECT_TRUE(body->ActiveSelf());
    Seconds(0.08f);
    EXPECT_FALSE(body->ActiveSelf());  // the way is free after 0.3 + 1 s
    EXPECT_TRUE(gateOut->GetObject().ActiveSelf());
    Seconds(0.9f);
    EXPECT_TRUE(gateOut->GetObject().ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(gateOut->GetObject().ActiveSelf());  // hidden at 2.3 s
}

TEST_F(ZoneTest, SpawnersPreferAFreePointAboutSevenMetresFromTheHero) {
    Level();
    std::vector<SpawnPointEnemy*> points;
    for (float d : {3.0f, 7.0f, 12.0f}) {
        engine::Object& o = W().CreateObject("point");
        o.GetTransform().SetPosition({0, 0, d});
        points.push_back(&o.AddComponent<SpawnPointEnemy>());
    }
    EXPECT_EQ(GetAvailableSpawnPoint(points, zone0), 1);

    // An enemy standing within 2 m of the best point moves the spawn to the next best.
    engine::Object* obj = mission->GetHuman(E_EnemyType::SwordsMan, &points[1]->GetTransform());
    ASSERT_NE(obj, nullptr);
    obj->GetTransform().SetPosition({0, 0, 7.5f});
    zone0->AddEnemy(obj->Get<Agent>());
    EXPECT_EQ(GetAvailableSpawnPoint(points, zone0), 0);
}

TEST_F(ZoneTest, WithoutWavesAFightBringsOneEnemyPerPointAllowedAtTheRunsDifficulty) {
    Level();
    Game::Instance->GameDifficulty = E_GameDifficulty::Normal;
    fight_->SpawnRounds.clear();
    fight_->SpawnPoints.clear();
    for (E_GameDifficulty d :
         {E_GameDifficulty::Normal, E_GameDifficulty::Hard, E_GameDifficulty::Hoh}) {
        engine::Object& o = W().CreateObject("point");
        o.GetTransform().SetPosition({4, 0, 4});
        auto& point = o.AddComponent<SpawnPointEnemy>();
        point.EnemyType = E_EnemyType::SwordsMan;
        point.Difficulty = d;
        fight_->SpawnPoints.push_back(&point);
    }
    fight_->OnTriggerEnter(HeroController());
    Seconds(1.5f);
    EXPECT_EQ(fight_->EnemiesAlive.size(), 1u);
    EXPECT_EQ(fight_->State, SpawnZone::E_State::E_SPAWNING_ENEMIES);
    Seconds(4);  // 4 s after the last point the fight is under way
    EXPECT_EQ(fight_->State, SpawnZone::E_State::E_IN_PROGRESS);
    EXPECT_EQ(zone0->Enemies().size(), 1u);
}
