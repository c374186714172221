// The enemy kinds: the world state a spawn starts with, and how their emotions move.

#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/ComponentEnemy.h"
#include "characters/IActionHandler.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

// The spawned objects carry just an Agent and a kind component, so this handler does the taking of
// posted actions.
struct Taker : IActionHandler {
    void HandleAction(AgentAction* action) override { action->Take(); }
};

class EnemyKindsTest : public ::testing::Test {
protected:
    // The agent is added before the kind that works with it, and the handler must be in place
    // before a test posts an action.
    template <class Kind>
    Agent* Spawn(const char* name) {
        engine::Object& object = world.CreateObject(name);
        Agent* agent = &object.AddComponent<Agent>();
        object.AddComponent<Kind>();
        agent->BlackBoard.DontUpdate = true;
        world.Frame(1.0f / 60);  // registration before the first frame
        agent->BlackBoard.ActionHandlerAdd(&taker);
        return agent;
    }
    // A missing property reads as false, so a false result means either unset or set to false.
    static bool Fact(Agent* a, E_PropKey key) {
        const WorldStateProp* prop = a->WorldState->GetWSProperty(key);
        return prop && prop->GetBool();
    }
    // The tests read the emotions right after this call without running a frame, so they rely on
    // handlers reacting during ActionAdd.
    static void Post(Agent* a, AgentActionFactory::E_Type type) {
        a->BlackBoard.ActionAdd(AgentActionFactory::Create(type));
    }

    engine::World world;
    // Created from world in its initializer, so it must stay declared after world.
    engine::Object& spawnPoint = world.CreateObject("spawn");
    Taker taker;
};

}  // namespace

TEST_F(EnemyKindsTest, ActivateFillsTheSpawnStateAfterTheAgentsReset) {
    Agent* swordsman = Spawn<ComponentEnemySwordsman>("swordsman");
    Agent* miniBoss = Spawn<ComponentEnemyMiniBoss>("miniboss");
    for (Agent* a : {swordsman, miniBoss}) {
        a->BlackBoard.RageMin = 0.3f;
        a->BlackBoard.RageMax = 1;
        // Set to the opposite of the spawn state, so the check below proves that Activate
        // overwrites it. Rage in turn starts at RageMin, here 0.3, and not at zero.
        a->WorldState->SetWSProperty(E_PropKey::E_ALERTED, true);
        a->GetObject().SendMessage("Activate", &spawnPoint.GetTransform());
        EXPECT_FALSE(Fact(a, E_PropKey::E_ALERTED));
        EXPECT_TRUE(Fact(a, E_PropKey::E_IDLING));
        EXPECT_TRUE(Fact(a, E_PropKey::E_AT_TARGET_POS));
        EXPECT_EQ(a->WorldState->GetWSProperty(E_PropKey::E_ORDER)->GetOrder(),
                  AgentOrder::E_OrderType::E_NONE);
        EXPECT_EQ(a->WorldState->GetWSProperty(E_PropKey::E_EVENT)->GetEvent(), E_EventTypes::None);
        EXPECT_FLOAT_EQ(a->BlackBoard.Rage, 0.3f);
    }
    // Kinds without a weapon-show step come armed.
    EXPECT_FALSE(Fact(swordsman, E_PropKey::E_WEAPON_IN_HANDS));
    EXPECT_TRUE(Fact(miniBoss, E_PropKey::E_WEAPON_IN_HANDS));
}

TEST_F(EnemyKindsTest, AnOwnAttackCalmsRageAndOnlyTheSwordsmanDodgesForIt) {
    Agent* swordsman = Spawn<ComponentEnemySwordsman>("swordsman");
    Agent* peasant = Spawn<ComponentEnemyPeasant>("peasant");
    for (Agent* a : {swordsman, peasant}) {
        BlackBoard& bb = a->BlackBoard;
        bb.RageMin = 0.1f;
        bb.RageMax = 1;
        bb.Rage = 0.8f;
        // The upper limits of 1 leave room for the steps of 0.25 and 0.5. The peasant gets the
        // same dodge settings, so its dodge staying at 0 comes from its kind and not from its
        // numbers.
        bb.DodgeMax = bb.FearMax = 1;
        bb.DodgeAttackModificator = 0.25f;
        bb.FearAttackModificator = 0.5f;
        Post(a, AgentActionFactory::E_Type::E_ATTACK);
        // Rage drops from 0.8 to RageMin, while fear rises from 0 by its attack modifier.
        EXPECT_FLOAT_EQ(bb.Rage, 0.1f);
        EXPECT_FLOAT_EQ(bb.Fear, 0.5f);
    }
    EXPECT_FLOAT_EQ(swordsman->BlackBoard.Dodge, 0.25f);
    EXPECT_FLOAT_EQ(peasant->BlackBoard.Dodge, 0);
}

TEST_F(EnemyKindsTest, AnArcherFearsANearTargetOncePerPhysicsStep) {
    Agent* archer = Spawn<ComponentEnemyArcher>("archer");
    Agent* target = &world.CreateObject("hero").AddComponent<Agent>();
    BlackBoard& bb = archer->BlackBoard;
    // Limits far above the expected sums keep clamping out of the results.
    bb.FearMax = bb.RageMax = 10;
    bb.FearModificator = 0.1f;
    bb.RageModificator = 0.05f;
    // The step is called by hand, so the number of physics steps is exact and does not depend on
    // frame timing.
    auto* kind = archer->GetObject().Get<ComponentEnemyArcher>();

    kind->FixedStep();
    EXPECT_FLOAT_EQ(bb.Fear, 0) << "no target, no emotion";
    bb.DesiredTarget = target;
    target->GetTransform().SetPosition({0, 0, 3});
    kind->FixedStep();
    kind->FixedStep();
    // Two steps with the target 3 away add 2 x 0.1 fear and 2 x 0.05 rage.
    EXPECT_FLOAT_EQ(bb.Fear, 0.2f);
    EXPECT_FLOAT_EQ(bb.Rage, 0.1f);
    target->GetTransform().SetPosition({0, 0, 4});
    kind->FixedStep();
    // At a distance of 4 fear neither grows nor fades, while rage still gains 0.05, since it needs
    // a target but not a near one.
    EXPECT_FLOAT_EQ(bb.Fear, 0.2f);
    EXPECT_FLOAT_EQ(bb.Rage, 0.15f);
}
