/*
 * Checks the plan search by itself: which actions it chains, how it breaks ties, what it reports
 * on failure and whether it returns what it borrows. Each test adds actions with preconditions and
 * effects, calls InitializeGOAP and then asks for a plan for one goal, without letting the manager
 * select or run anything. The search starts from the wanted state and works backward to the live
 * world state, so changing that state changes the plan.
 */
#include "PlannerFixture.h"

#include <gtest/gtest.h>

namespace aitest {
namespace {

using A = E_GOAPAction;
using K = E_PropKey;

// Props handed out and not yet returned. The counts are cast before the subtraction, so the result
// is signed.
long PropsInUse() {
    return static_cast<long>(WorldStatePropFactory::TotalCount()) -
           static_cast<long>(WorldStatePropFactory::FreeCount());
}

using PlanSearch = PlannerFixture;

// Blocking needs the weapon in hands, and weaponShow is the one action here that gives it.
// weaponHide touches the same key with the opposite value and must not end up in the plan.
TEST_F(PlanSearch, ChainsBackwardThroughPreconditions) {
    AddAction(A::block, 1, {{K::E_WEAPON_IN_HANDS, true}}, {{K::E_IN_BLOCK, true}});
    AddAction(A::weaponShow, 1, {}, {{K::E_WEAPON_IN_HANDS, true}});
    AddAction(A::weaponHide, 1, {}, {{K::E_WEAPON_IN_HANDS, false}});
    agent->InitializeGOAP();
    TestGoal& goal = AddGoal(E_GOAPGoals::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);

    // A fighter starts with the weapon away: draw it, then block.
    EXPECT_EQ(PlanFor(goal), (std::vector{A::weaponShow, A::block}));

    // The precondition now holds in the live state, so the plan shrinks from two steps to one.
    Live().SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    EXPECT_EQ(PlanFor(goal), (std::vector{A::block}));

    // A step whose context check fails is never planned.
    Live().SetWSProperty(K::E_WEAPON_IN_HANDS, false);
    // The weapon is away again and its only provider is ruled out, which leaves no plan at all,
    // not a shorter one.
    static_cast<TestAction*>(agent->GetAction(A::weaponShow))->ContextOk = false;
    EXPECT_TRUE(PlanFor(goal).empty());
}

TEST_F(PlanSearch, DroppedSearchNodesGiveTheirPropsBack) {
    AddAction(A::block, 1, {{K::E_WEAPON_IN_HANDS, true}}, {{K::E_IN_BLOCK, true}});
    AddAction(A::weaponShow, 1, {{K::E_ALERTED, true}}, {{K::E_WEAPON_IN_HANDS, true}});
    AddAction(A::tount, 2, {}, {{K::E_ALERTED, true}});
    agent->InitializeGOAP();
    TestGoal& goal = AddGoal(E_GOAPGoals::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);
    TestGoal& lost = AddGoal(E_GOAPGoals::E_TELEPORT, K::E_TELEPORT, 0.5f);

    // Measured after the actions and goals exist, so the props they hold are part of the baseline.
    // Both a found plan of three steps and a failed search are repeated, because each must clean
    // up; a single prop lost per round would show as a difference of 50.
    long before = PropsInUse();
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(PlanFor(goal).size(), 3u);
        EXPECT_TRUE(PlanFor(lost).empty());
    }
    EXPECT_EQ(PropsInUse(), before);
    EXPECT_EQ(Manager().Map->NodeCount(), 0u);
}

// The second row shows the order of the rules: block wins with cost 1 against 2, although its
// precedence is 0 against 9. Precedence counts only once the costs are equal, and the kind only
// once both are.
TEST_F(PlanSearch, TiesGoToTheCheaperThenTheHigherPrecedenceThenTheLowerKind) {
    struct Case {
        const char* name;
        float costMelee, costBlock;
        int precMelee, precBlock;
        A expected;
    };
    const Case cases[] = {
        {"cheaper wins over precedence", 1, 2, 9, 0, A::attackMeleeOnce},
        {"cheaper wins over precedence", 2, 1, 9, 0, A::block},
        {"equal cost: higher precedence", 1, 1, 0, 5, A::block},
        {"equal cost: higher precedence", 1, 1, 5, 0, A::attackMeleeOnce},
        {"all equal: lower kind", 1, 1, 3, 3, A::attackMeleeOnce},
    };
    TestGoal& goal = AddGoal(E_GOAPGoals::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);
    for (const auto& c : cases) {
        AddAction(A::attackMeleeOnce, c.costMelee, {}, {{K::E_IN_BLOCK, true}}, c.precMelee);
        AddAction(A::block, c.costBlock, {}, {{K::E_IN_BLOCK, true}}, c.precBlock);
        // Needed in every round, since the costs and precedences have just changed.
        agent->InitializeGOAP();
        EXPECT_EQ(PlanFor(goal), std::vector{c.expected}) << c.name;
    }
}

TEST_F(PlanSearch, RegressionTakesTheGoalsValueButTheFinishRejectsAWrongEffect) {
    // This action's effect names false; the goal wants true. Regression would accept it, the
    // finishing test does not.
    AddAction(A::weaponHide, 1, {}, {{K::E_WEAPON_IN_HANDS, false}});
    agent->InitializeGOAP();
    TestGoal& goal = AddGoal(E_GOAPGoals::E_ALERT, K::E_WEAPON_IN_HANDS, 0.5f);
    EXPECT_TRUE(PlanFor(goal).empty());
    // Stops the test here if nothing was reported, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(EndsWith(errors.back(), " - FAILED , no node ")) << errors.back();
}

TEST_F(PlanSearch, AnActionOnTwoDifferingKeysGivesTwoChildren) {
    AddAction(A::block, 1, {}, {{K::E_IN_BLOCK, true}, {K::E_ALERTED, true}});
    agent->InitializeGOAP();

    struct TwoKeys : TestGoal {
        using TestGoal::TestGoal;
        // Asks for two keys at once, and block's effects cover both.
        void SetWSSatisfactionForPlanning(WorldState& s) override {
            s.SetWSProperty(E_PropKey::E_IN_BLOCK, true);
            s.SetWSProperty(E_PropKey::E_ALERTED, true);
        }
    } goal(E_GOAPGoals::E_ALERT, agent);
    goal.Key = K::E_IN_BLOCK;

    auto plan = Manager().BuildPlan(&goal);
    ASSERT_TRUE(plan);
    // One run of block satisfies both keys, so the plan holds it once even though the search meets
    // it twice.
    EXPECT_EQ(plan->NumberOfSteps(), 1);
    auto* start = dynamic_cast<AStarGOAPNode*>(Manager().Map->CreateANode(-1));
    ASSERT_TRUE(start);
    // Rebuilds the goal's start by hand: two wanted keys that differ from the live state. block is
    // offered once for each of them, hence two neighbours from one action.
    start->GoalState.SetWSProperty(K::E_IN_BLOCK, true);
    start->GoalState.SetWSProperty(K::E_ALERTED, true);
    start->CurrentState.CopyWorldState(Live());
    EXPECT_EQ(Manager().Map->GetNumAStarNeighbours(start), 2);
    // This node was made outside a search, so the test releases the map's nodes itself.
    Manager().Map->ReleaseNodes();
}

TEST_F(PlanSearch, AGoalNoActionCanReachOrThatAlreadyHoldsIsReportedAsNoNode) {
    AddAction(A::block, 1, {}, {{K::E_IN_BLOCK, true}});
    agent->InitializeGOAP();
    TestGoal& unreachable = AddGoal(E_GOAPGoals::E_TELEPORT, K::E_TELEPORT, 0.5f);
    TestGoal& holds = AddGoal(E_GOAPGoals::E_IDLE_ANIM, K::E_IDLING, 0.5f);

    EXPECT_EQ(Manager().BuildPlan(&unreachable), nullptr);
    // E_IDLING already holds at the start, so there is nothing to plan. The result is null, just
    // as for a goal that cannot be reached.
    EXPECT_EQ(Manager().BuildPlan(&holds), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& e : errors) EXPECT_TRUE(EndsWith(e, " - FAILED , no node ")) << e;
    // The message prints the current relevancy, still 0 because no Tick has evaluated the goal,
    // and not the 0.5 it was added with.
    EXPECT_NE(errors[0].find("TestGoal Releavancy: 0 Deactive  Enabled "), std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace aitest
