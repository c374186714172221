#include "ai/SensorEyes.h"
#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"

#include <gtest/gtest.h>

namespace {

using K = E_PropKey;

// An enemy 10 m in front of the camera with a body the camera sees, and the hero placed by hand.
struct SightScene {
    SightScene(engine::Vec3 heroAt, float heroYaw) {
        mesh.SetData(test::BoxData());
        engine::Object& e = scene.world.CreateObject("Enemy");
        e.GetTransform().SetPosition({0, 0, 10});
        enemy = &e.AddComponent<Agent>();
        eyes = &e.AddComponent<SensorEyes>();
        engine::Object& body = scene.world.CreateObject("Body", &e.GetTransform());
        body.AddComponent<engine::SkinnedMeshRenderer>().SetMesh(&mesh);

        engine::Object& h = scene.world.CreateObject("Hero");
        h.GetTransform().SetPosition(heroAt);
        h.GetTransform().SetRotation(engine::math::Euler(0, heroYaw, 0));
        hero = &h.AddComponent<Agent>();
        for (Agent* a : {enemy, hero}) a->BlackBoard.Health = 100;
        // Only the sensor writes the perception keys in this scene.
        enemy->BlackBoard.DontUpdate = true;
        hero->BlackBoard.DontUpdate = true;
    }
    void Run(int frames) {
        scene.Frame();  // starts: the sensor fixes its enemy (none yet) and sees
        eyes->MyEnemy = hero;
        for (int i = 0; i < frames; ++i) scene.Frame();
    }
    bool Key(K key) const {
        auto* p = enemy->WorldState->GetWSProperty(key);
        return p && p->GetBool();
    }

    test::RenderScene scene;
    engine::Mesh mesh;
    Agent* enemy = nullptr;
    Agent* hero = nullptr;
    SensorEyes* eyes = nullptr;
};

TEST(SensorEyes, NoticesTheHeroInsideItsRangeAndFieldOfView) {
    // The enemy faces +z; the hero stands behind it along -z, so the angle is 180 degrees
    // unless the field of view is widened.
    struct Case {
        const char* what;
        float distance;
        float fieldOfView;
        bool alerted;
    };
    const Case cases[] = {
        {"at exactly the eye range", 6.0f, 181, false},
        {"just inside the eye range", 5.99f, 181, true},
        {"inside the range, outside the field of view", 3, 120, false},
    };
    for (const auto& c : cases) {
        SightScene s({0, 0, 10 - c.distance}, 0);
        s.eyes->FieldOfView = c.fieldOfView;
        s.Run(3);
        ASSERT_TRUE(s.enemy->IsVisible()) << c.what;
        EXPECT_EQ(s.Key(K::E_ALERTED), c.alerted) << c.what;
        EXPECT_EQ(s.Key(K::E_ATTACK_TARGET), c.alerted) << c.what;
        EXPECT_EQ(s.enemy->BlackBoard.DesiredTarget, c.alerted ? s.hero : nullptr) << c.what;
        EXPECT_NEAR(s.enemy->BlackBoard.DistanceToTarget, c.distance, 1e-3f) << c.what;
    }
}

TEST(SensorEyes, TellsWhetherTheHeroFacesItOrTurnsItsBack) {
    // The hero stands 3 m in front of the enemy (further along +z). Yaw 180 faces the enemy.
    struct Case {
        const char* what;
        float heroYaw;
        bool ahead, behind;
    };
    const Case cases[] = {
        {"hero faces the enemy", 180, true, false},
        {"hero turned 90 degrees away", 90, false, false},
        {"hero's back to the enemy", 10, false, true},
    };
    for (const auto& c : cases) {
        SightScene s({0, 0, 13}, c.heroYaw);
        s.Run(2);
        EXPECT_EQ(s.Key(K::E_AHEAD_OF_ENEMY), c.ahead) << c.what;
        EXPECT_EQ(s.Key(K::E_BEHIND_ENEMY), c.behind) << c.what;
        EXPECT_TRUE(s.Key(K::E_IN_COMBAT_RANGE)) << c.what;
        EXPECT_FALSE(s.Key(K::E_IN_WEAPONS_RANGE)) << c.what;
    }
}

TEST(PlayerSensorEyes, AlertsNearAnEnemyAndStaysAlertWhileTheZoneHasEnemies) {
    test::RenderScene scene;
    engine::Mesh mesh;
    mesh.SetData(test::BoxData());
    engine::Object& h = scene.world.CreateObject("Hero");
    h.GetTransform().SetPosition({0, 0, 10});
    Agent& hero = h.AddComponent<Agent>();
    PlayerSensorEyes& eyes = h.AddComponent<PlayerSensorEyes>();
    scene.world.CreateObject("Body", &h.GetTransform())
        .AddComponent<engine::SkinnedMeshRenderer>()
        .SetMesh(&mesh);
    hero.BlackBoard.Health = 100;
    hero.BlackBoard.DontUpdate = true;
    scene.Frame();
    ASSERT_TRUE(hero.IsVisible());
    auto alerted = [&] {
        auto* p = hero.WorldState->GetWSProperty(K::E_ALERTED);
        return p && p->GetBool();
    };

    // Without a current zone there is nobody to fight.
    hero.WorldState->SetWSProperty(K::E_ALERTED, true);
    eyes.FixedStep();
    EXPECT_FALSE(alerted());

    // The level is set up by hand, and the sensor stepped by hand, so that the level's own
    // start never runs.
    engine::Object& level = scene.world.CreateObject("Level");
    Mission& mission = level.AddComponent<Mission>();
    GameZoneBaze& zone = level.AddComponent<GameZoneBaze>();
    GameZoneBaze& cleared = level.AddComponent<GameZoneBaze>();
    mission.CurrentGameZone = &zone;
    Mission::Instance = &mission;
    auto enemyAt = [&](engine::Vec3 at) -> Agent& {
        engine::Object& e = scene.world.CreateObject("Enemy");
        e.GetTransform().SetPosition(at);
        return e.AddComponent<Agent>();
    };
    zone.AddEnemy(&enemyAt({0, 0, 30}));
    eyes.FixedStep();
    EXPECT_FALSE(alerted()) << "only an enemy far away";

    Agent& near = enemyAt({0, 0, 13});
    zone.AddEnemy(&near);
    eyes.FixedStep();
    EXPECT_TRUE(alerted()) << "an enemy within eye range";

    near.GetTransform().SetPosition({0, 0, 40});
    eyes.FixedStep();
    EXPECT_TRUE(alerted()) << "stays alert while the zone has enemies, however far";

    mission.CurrentGameZone = &cleared;
    eyes.FixedStep();
    EXPECT_FALSE(alerted()) << "the zone has no enemies left";
    Mission::Instance = nullptr;
}

}  // namespace
