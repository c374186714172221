// A fighter's blackboard: posting and retiring actions, hero orders, reset and emotions.

#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AgentOrderFactory.h"
#include "characters/IActionHandler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "world/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Kind = AgentActionFactory::E_Type;
using Order = AgentOrder::E_OrderType;

/// Stands in for the animation bridge: takes on every action it gets (or none) and notes it.
struct Recorder : IActionHandler {
    // Inside the parentheses log and name mean the parameters, which hide the members of the same
    // name.
    Recorder(std::vector<std::string>& log, std::string name, bool takes)
        : log(log), name(std::move(name)), takes(takes) {}
    void HandleAction(AgentAction* action) override {
        log.push_back(name);
        // Taking an action is what keeps ActionAdd from failing it, so a recorder that doesn't
        // take stands for a fighter with no state for the command.
        if (takes) action->Take();
    }
    // A reference, so that several recorders can write to one list and show the order in which
    // they were called. The list must outlive them.
    std::vector<std::string>& log;
    std::string name;
    bool takes;
};

// Looks the pointer up without dereferencing it, so it can be asked about an order that has
// already been handed back.
bool OrderInUse(AgentOrder* o) {
    auto& list = AgentOrderFactory::m_InAction;
    return std::find(list.begin(), list.end(), o) != list.end();
}

// A hero and an enemy in a bare world, both reset so that tests begin from the state a reset
// leaves. No handler is registered beforehand; a test adds bridge or role itself, and an action
// posted without one that takes it fails.
class BlackBoardTest : public ::testing::Test {
protected:
    BlackBoardTest() {
        hero = &world.CreateObject("hero").AddComponent<Agent>();
        enemy = &world.CreateObject("enemy").AddComponent<Agent>();
        bb().Reset();
        enemy->BlackBoard.Reset();
    }
    // Some tests point Game::Instance at a local of their own body, which is gone by now. Clearing
    // it here, before the members are destroyed, means the world is torn down with no stale game
    // behind the pointer.
    ~BlackBoardTest() override { Game::Instance = nullptr; }

    BlackBoard& bb() { return hero->BlackBoard; }
    WorldState& ws() { return *hero->WorldState; }
    bool Fact(E_PropKey key) { return ws().GetWSProperty(key)->GetBool(); }
    Order CurrentOrder() { return ws().GetWSProperty(E_PropKey::E_ORDER)->GetOrder(); }
    void PlaceEnemy(float z) { enemy->GetTransform().SetPosition({0, 0, z}); }
    // The pointer stays readable after the action is retired, since the tests go on to ask it
    // IsUnused().
    AgentAction* Post(Kind kind) {
        AgentAction* a = AgentActionFactory::Create(kind);
        bb().ActionAdd(a);
        return a;
    }
    // Goes through OrderAdd like a real order. The check for the return to the pool covers refused
    // orders as well as accepted ones, so neither may be kept by the blackboard.
    void Give(Order type, Agent* target = nullptr, engine::Vec3 position = engine::Vec3{0}) {
        AgentOrder* o = AgentOrderFactory::Create(type);
        o->Target = target;
        o->Position = position;
        bb().OrderAdd(o);
        EXPECT_FALSE(OrderInUse(o)) << "every order goes back to its pool";
    }

    engine::World world;
    Agent* hero = nullptr;
    Agent* enemy = nullptr;
    // Declared before the two recorders because they bind to it when they are constructed.
    std::vector<std::string> calls;
    Recorder bridge{calls, "bridge", true};
    Recorder role{calls, "role", false};
};

}  // namespace

// Role never takes the action, yet it stays active, since one taker among the handlers is enough.
// The second registration of bridge must not add a second call.
TEST_F(BlackBoardTest, ActionAddPostsToEveryHandlerOnceInRegistrationOrder) {
    bb().ActionHandlerAdd(&bridge);
    bb().ActionHandlerAdd(&role);
    bb().ActionHandlerAdd(&bridge);  // already there
    bb().IdleTimer = 5;
    AgentAction* a = Post(Kind::E_MOVE);
    EXPECT_EQ(calls, (std::vector<std::string>{"bridge", "role"}));
    EXPECT_EQ(bb().IdleTimer, 0);
    ASSERT_EQ(bb().ActionCount(), 1);
    EXPECT_EQ(bb().ActionGet(0), a);
    EXPECT_TRUE(a->IsActive());
}

TEST_F(BlackBoardTest, AnActionNoStateTakesOnFailsAndIsRetired) {
    // An idle command that reaches no moving state, say: nothing will ever finish it.
    bb().ActionHandlerAdd(&role);
    AgentAction* idle = Post(Kind::E_IDLE);
    EXPECT_TRUE(idle->IsFailed());
    // Failing happens inside ActionAdd, but the action is held until an update retires it.
    bb().Update();
    EXPECT_TRUE(idle->IsUnused());
    EXPECT_EQ(bb().ActionCount(), 0);
}

// Three actions are held, two of them finished, so it takes two updates to clear them and a third
// to reach the range check.
TEST_F(BlackBoardTest, UpdateRetiresOneFinishedActionPerStepAndThenRefreshesRange) {
    bb().ActionHandlerAdd(&bridge);
    bb().WeaponRange = 2;
    PlaceEnemy(2.1f);
    bb().DesiredTarget = enemy;
    AgentAction* running = Post(Kind::E_MOVE);
    AgentAction* first = Post(Kind::E_ATTACK);
    AgentAction* second = Post(Kind::E_ROLL);
    first->SetSuccess();
    second->SetFailed();
    // Set to false by hand although the enemy is in range, so that a refresh shows up as a change
    // to true.
    ws().SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, false);

    bb().Update();
    EXPECT_TRUE(first->IsUnused());
    EXPECT_FALSE(second->IsUnused());
    EXPECT_FALSE(Fact(E_PropKey::E_IN_WEAPONS_RANGE)) << "not refreshed in a retiring step";
    bb().Update();
    EXPECT_TRUE(second->IsUnused());
    EXPECT_EQ(bb().ActionCount(), 1);
    bb().Update();
    EXPECT_TRUE(Fact(E_PropKey::E_IN_WEAPONS_RANGE));  // 2.1 m is within 2 + 0.2
    EXPECT_EQ(bb().ActionGet(0), running);

    // 2.3 m is beyond the 2 + 0.2 m limit, so the same check now has to turn the fact off.
    PlaceEnemy(2.3f);
    bb().Update();
    EXPECT_FALSE(Fact(E_PropKey::E_IN_WEAPONS_RANGE));
    // A target without health is dropped by the next update, which leaves nobody to be out of
    // range of.
    enemy->BlackBoard.Health = 0;
    bb().Update();
    EXPECT_EQ(bb().DesiredTarget, nullptr);
    EXPECT_TRUE(Fact(E_PropKey::E_IN_WEAPONS_RANGE)) << "no target counts as in range";
}

TEST_F(BlackBoardTest, ResetGivesBackEveryHeldActionAndRestoresSpawnState) {
    bb().ActionHandlerAdd(&bridge);
    // The reference turns empty once its action goes back to the pool, which is how the reset of
    // an action that was still running is observed.
    AgentActionRef<> running = Post(Kind::E_GOTO);
    AgentAction* finished = Post(Kind::E_BLOCK);
    finished->SetSuccess();
    // Reset fills Health from MaxHealth and Rage from RageMin, so both sources are given values
    // that differ from the current ones.
    bb().MaxHealth = 80;
    bb().Health = 3;
    bb().RageMin = 0.5f;
    bb().Berserk = 0.7f;
    bb().DesiredAttackType = E_AttackType::O;
    bb().DesiredAnimation = "taunt";
    bb().DontUpdate = true;
    bb().Reset();
    EXPECT_EQ(bb().ActionCount(), 0);
    EXPECT_FALSE(running) << "the running action went back to the pool";
    EXPECT_TRUE(finished->IsUnused());
    EXPECT_EQ(bb().Health, 80);
    EXPECT_EQ(bb().Rage, 0.5f);
    EXPECT_EQ(bb().Berserk, 0.7f) << "berserk is not reset";
    EXPECT_EQ(bb().DesiredAttackType, E_AttackType::None);
    EXPECT_TRUE(bb().DesiredAnimation.empty());
    EXPECT_FALSE(bb().DontUpdate);
}

// This board has no owner and no handlers, so giving the action back depends on the destructor
// alone and not on an update or a reset.
TEST(BlackBoard, ABlackBoardThatGoesAwayGivesBackItsActions) {
    AgentAction* held = AgentActionFactory::Create(Kind::E_PLAY_ANIM);
    {
        BlackBoard board;
        board.ActionAdd(held);
    }
    EXPECT_TRUE(held->IsUnused());
}

// Each row writes the current order straight into the world state, past the admission rules, and
// then offers the incoming one. A refused order must leave the current one in place, so a dodge
// during E_USE still reads E_USE.
TEST_F(BlackBoardTest, OrdersAreAdmittedByTheCurrentOrder) {
    struct Row {
        Order current, incoming;
        bool accepted;
    };
    const Row rows[] = {
        {Order::E_GOTO, Order::E_ATTACK, true},  {Order::E_ATTACK, Order::E_ATTACK, false},
        {Order::E_ATTACK, Order::E_DODGE, true}, {Order::E_USE, Order::E_DODGE, false},
        {Order::E_DODGE, Order::E_DODGE, false}, {Order::E_STOPMOVE, Order::E_USE, true},
        {Order::E_NONE, Order::E_GOTO, true},    {Order::E_DODGE, Order::E_GOTO, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(NameOf(row.current) + " then " + NameOf(row.incoming));
        ws().SetWSProperty(E_PropKey::E_ORDER, row.current);
        // Asked before Give, because an accepted order becomes the current one and would change
        // the answer.
        EXPECT_EQ(bb().IsOrderAddPossible(row.incoming), row.accepted);
        Give(row.incoming, nullptr, hero->Position());
        EXPECT_EQ(CurrentOrder(), row.accepted ? row.incoming : row.current);
    }
}

TEST_F(BlackBoardTest, AnAttackOrderSetsTheTargetAndWhetherItIsInReach) {
    PlaceEnemy(5);
    Give(Order::E_ATTACK, enemy);
    EXPECT_EQ(bb().DesiredTarget, enemy);
    EXPECT_FALSE(Fact(E_PropKey::E_IN_WEAPONS_RANGE));

    // An attack is refused while another attack is current, so the order is cleared before the
    // second one.
    ws().SetWSProperty(E_PropKey::E_ORDER, Order::E_NONE);
    // Built by hand because Give sets only the target and position, and this case needs an attack
    // type and direction.
    AgentOrder* o = AgentOrderFactory::Create(Order::E_ATTACK);
    o->Target = nullptr;
    o->AttackType = E_AttackType::O;
    o->Direction = {1, 0, 0};
    bb().OrderAdd(o);
    EXPECT_TRUE(Fact(E_PropKey::E_IN_WEAPONS_RANGE)) << "no target counts as in reach";
    EXPECT_EQ(bb().DesiredTarget, nullptr);
    EXPECT_EQ(bb().DesiredAttackType, E_AttackType::O);
    EXPECT_EQ(bb().DesiredDirection, engine::Vec3(1, 0, 0));
}

TEST_F(BlackBoardTest, UseGoToAndStopOrdersWriteWhereTheHeroShouldBe) {
    // The two distances lie on either side of the 1 m within which an object counts as reached.
    for (float distance : {0.9f, 1.1f}) {
        ws().SetWSProperty(E_PropKey::E_ORDER, Order::E_NONE);
        Give(Order::E_USE, nullptr, {distance, 0, 0});
        EXPECT_TRUE(Fact(E_PropKey::E_USE_WORLD_OBJECT));
        EXPECT_EQ(Fact(E_PropKey::E_AT_TARGET_POS), distance < 1) << distance;
        EXPECT_EQ(bb().DesiredPosition, engine::Vec3(distance, 0, 0));
    }
    ws().SetWSProperty(E_PropKey::E_ORDER, Order::E_NONE);
    Give(Order::E_GOTO, nullptr, {4, 0, 4});
    EXPECT_FALSE(Fact(E_PropKey::E_AT_TARGET_POS));
    EXPECT_EQ(bb().DesiredPosition, engine::Vec3(4, 0, 4));

    // The stop order carries no position of its own, so the wanted place must come from where the
    // hero stands. It is accepted on top of the go-to order without clearing that first.
    hero->GetTransform().SetPosition({1, 0, 2});
    Give(Order::E_STOPMOVE);
    EXPECT_TRUE(Fact(E_PropKey::E_AT_TARGET_POS));
    EXPECT_EQ(bb().DesiredPosition, engine::Vec3(1, 0, 2));
    EXPECT_EQ(CurrentOrder(), Order::E_STOPMOVE);
}

TEST_F(BlackBoardTest, EmotionsStayWithinTheTemplatesLimits) {
    bb().RageMin = 0.2f;
    bb().RageMax = 0.8f;
    bb().SetRage(2);
    EXPECT_EQ(bb().Rage, 0.8f);
    bb().SetRage(-1);
    EXPECT_EQ(bb().Rage, 0.2f);

    // An own attack brings rage down to its floor, or to the ceiling when that is lower.
    bb().RageMin = 0.6f;
    bb().RageMax = 0.4f;
    auto* attack = AgentActionFactory::Create(Kind::E_ATTACK);
    // The action is handed over directly and never posted, so the blackboard doesn't hold it and
    // the test has to return it to the pool itself.
    bb().UpdateCombatSetting(attack);
    EXPECT_EQ(bb().Rage, 0.4f);
    AgentActionFactory::Return(attack);

    bb().FearMax = 1;
    // Two injuries would add up to 1.4, so the second one has to stop at the limit of 1.
    bb().FearInjuryModificator = 0.7f;
    auto* injury = AgentActionFactory::Create(Kind::E_INJURY);
    bb().UpdateCombatSetting(injury);
    bb().UpdateCombatSetting(injury);
    EXPECT_EQ(bb().Fear, 1);
    AgentActionFactory::Return(injury);
}

TEST_F(BlackBoardTest, HardQuickensEnemyEmotionsButNotTheHerosAndFearFallsWithoutAFoe) {
    Game game;
    Game::Instance = &game;
    // Gives the difficulty's factor on its own: the rage gained in one step divided by the 10 x dt
    // a plain step would add. At 0.02 s and a factor of 1.2 the gain is 0.24, far below the
    // ceiling of 100, so clamping can't distort the result.
    auto rageAfterOneStep = [&](Agent* who, E_GameDifficulty difficulty) {
        game.GameDifficulty = difficulty;
        BlackBoard& b = who->BlackBoard;
        b.RageMax = 100;
        b.RageModificator = 10;
        b.Rage = 0;
        world.Frame(0.02f);  // sets the frame time the step reads
        const float dt = engine::Time::Delta();
        b.UpdateCombatSetting();
        return b.Rage / (10 * dt);
    };
    enemy->BlackBoard.IsPlayer = false;
    hero->BlackBoard.IsPlayer = true;
    EXPECT_NEAR(rageAfterOneStep(enemy, E_GameDifficulty::Hard), 1.2f, 1e-4f);
    EXPECT_NEAR(rageAfterOneStep(enemy, E_GameDifficulty::Easy), 0.8f, 1e-4f);
    EXPECT_NEAR(rageAfterOneStep(enemy, E_GameDifficulty::Normal), 1.0f, 1e-4f);
    EXPECT_NEAR(rageAfterOneStep(hero, E_GameDifficulty::Hard), 1.0f, 1e-4f);

    BlackBoard& e = enemy->BlackBoard;
    e.FearMax = 1;
    e.FearModificator = 1;
    e.Fear = 0.5f;
    // With no target, fear drains by its own rate instead of rising, here from 0.5.
    e.DesiredTarget = nullptr;
    e.UpdateCombatSetting();
    EXPECT_LT(e.Fear, 0.5f);
}

TEST_F(BlackBoardTest, TheHerosHealthGrowsWithItsHealthLevel) {
    Game game;
    Game::Instance = &game;
    game.HealthLevel = E_HealthLevel::Three;
    // Has to be set before Reset, which decides there whether the health level applies. Level
    // three makes the hero's 100 into 150.
    bb().IsPlayer = true;
    bb().MaxHealth = 100;
    bb().Reset();
    EXPECT_EQ(bb().Health, 150);
    enemy->BlackBoard.MaxHealth = 100;
    enemy->BlackBoard.Reset();
    EXPECT_EQ(enemy->BlackBoard.Health, 100) << "only the hero's health grows";
}
