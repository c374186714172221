// A fighter's body through its life: placed on the ground when spawned, faded in, and a
// dismembered corpse that stays without its fade material.

#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "characters/ComponentChoppedBody.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class AgentLifeTest : public engine::testing::PhysicsFixture {
protected:
    AgentLifeTest() {
        // The ground's top at y = 0.
        Box("ground", {0, -0.5f, 0}, {20, 1, 20});
        agent = &world.CreateObject("fighter").AddComponent<Agent>();
        Frames(1);
    }
    engine::Vec3 SpawnAt(engine::Vec3 point) {
        spawn.GetTransform().SetPosition(point);
        agent->GetObject().SendMessage("Activate", &spawn.GetTransform());
        return agent->Position();
    }

    Agent* agent = nullptr;
    engine::Object& spawn = world.CreateObject("spawn");
};

}  // namespace

TEST_F(AgentLifeTest, ASpawnIsPutOnTheGroundWithinReachOfItsRay) {
    struct Case {
        float height;  ///< of the spawn point above the ground
        float standsAt;
    };
    // The ray starts 1 m above the point and is 5 m long.
    for (const Case& c : {Case{0.5f, 0}, Case{-0.9f, 0}, Case{3.9f, 0}, Case{4.2f, 4.2f}}) {
        const engine::Vec3 at = SpawnAt({1, c.height, 2});
        EXPECT_NEAR(at.y, c.standsAt, 1e-3f) << "spawned " << c.height << " m up";
        EXPECT_NEAR(at.x, 1, 1e-4f);
    }
}

TEST_F(AgentLifeTest, AFadeInTakesAQuarterSecondAtAnyFrameRate) {
    engine::Material fade, diffuse;
    agent->TransparentMaterial = &fade;
    agent->DiffuseMaterial = &diffuse;
    auto& skin = world.CreateObject("skin", &agent->GetTransform())
                     .AddComponent<engine::SkinnedMeshRenderer>();
    auto alpha = [&skin] { return skin.GetMaterial()->GetColor("_Color").a; };
    for (float dt : {1.0f / 30, 1.0f / 120}) {
        SpawnAt({0, 0, 0});
        const int frames = static_cast<int>(std::ceil(0.25f / dt - 1e-3f));
        Frames(frames - 1, dt);
        EXPECT_LT(alpha(), 1) << "still fading at " << 1 / dt << " fps";
        Frames(1, dt);
        EXPECT_EQ(alpha(), 1) << "opaque after a quarter second at " << 1 / dt << " fps";
        Frames(1, dt);
        EXPECT_EQ(skin.GetMaterial(), &diffuse);
    }
}

TEST_F(AgentLifeTest, ACorpseWithoutItsFadeMaterialStays) {
    engine::Object& corpse = world.CreateObject("corpse");
    corpse.AddComponent<ComponentChoppedBody>();
    agent->GetTransform().SetPosition({3, 0, 1});
    corpse.SendMessage("Activate", &agent->GetTransform());
    EXPECT_NEAR(engine::math::Distance(corpse.GetTransform().Position(), {3, 0, 1}), 0, 1e-4f);
    Frames(60 * 7);
    EXPECT_TRUE(corpse.ActiveSelf());
}

TEST_F(AgentLifeTest, AnEnemyWithNoGoalCountsAsIdleEvenWhileItDoesNotThink) {
    agent->BlackBoard.DontUpdate = true;  // not spawned yet, or dead
    agent->WorldState->SetWSProperty(E_PropKey::E_IDLING, false);
    Frames(3);  // at least one physics step
    EXPECT_TRUE(agent->WorldState->GetWSProperty(E_PropKey::E_IDLING)->GetBool());
}
