#include "PlannerFixture.h"

#include <gtest/gtest.h>

namespace aitest {
namespace {

using A = E_GOAPAction;
using G = E_GOAPGoals;
using K = E_PropKey;

// None of the three actions starts with a precondition, so a goal on one of their keys is reached
// in a single step unless the test adds a precondition itself. All three cost 1.
class GoalManager : public PlannerFixture {
protected:
    // Each goal key has one action that makes it true.
    void SetUp() override {
        block = &AddAction(A::block, 1, {}, {{K::E_IN_BLOCK, true}});
        look = &AddAction(A::lookatTarget, 1, {}, {{K::E_LOOKING_AT_TARGET, true}});
        roll = &AddAction(A::rollToTarget, 1, {}, {{K::E_IN_DODGE, true}});
        // Runs once the actions are in place. Tests that change a precondition later call it again
        // before they plan.
        agent->InitializeGOAP();
    }
    TestAction* block = nullptr;
    TestAction* look = nullptr;
    TestAction* roll = nullptr;
};

// Relevancies are 0.6, 0.6 and 0.3: the third loses on value, and the tie between the first two
// goes to the one added first.
TEST_F(GoalManager, PicksTheMostRelevantGoalAndTheFirstOfEqualOnes) {
    TestGoal& first = AddGoal(G::E_DO_BLOCK, K::E_IN_BLOCK, 0.6f);
    TestGoal& second = AddGoal(G::E_LOOK_AT_TARGET, K::E_LOOKING_AT_TARGET, 0.6f);
    AddGoal(G::E_DODGE, K::E_IN_DODGE, 0.3f);

    Tick();
    EXPECT_EQ(Manager().CurrentGoal, &first);
    EXPECT_TRUE(first.Active);
    EXPECT_EQ(block->Activations, 1);

    // The current goal keeps its relevancy; an equal one never takes over.
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_EQ(Manager().CurrentGoal, &first);
    EXPECT_FALSE(second.Active);
    // A UID still at 0 shows that the losing goal was never planned.
    EXPECT_EQ(second.UID, 0);
}

// Taking over needs a strictly higher value: 0.7 beats the running 0.5, whereas a goal capped at
// 0.5 cannot.
TEST_F(GoalManager, AStrictlyMoreRelevantGoalTakesOverBetweenInterruptibleSteps) {
    TestGoal& current = AddGoal(G::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);
    Tick();
    ASSERT_EQ(Manager().CurrentGoal, &current);

    // Its ceiling equals the current relevancy: not even evaluated.
    TestGoal& capped = AddGoal(G::E_LOOK_AT_TARGET, K::E_LOOKING_AT_TARGET, 0.9f);
    capped.MaxRelevancy = 0.5f;
    Tick();
    EXPECT_EQ(Manager().CurrentGoal, &current);
    // Zero evaluations prove that the goal was passed over because of its ceiling, not weighed at
    // 0.9 and then rejected.
    EXPECT_EQ(capped.Calculations, 0);

    TestGoal& better = AddGoal(G::E_DODGE, K::E_IN_DODGE, 0.7f);
    Tick();
    EXPECT_EQ(Manager().CurrentGoal, &better);
    // The dropped goal ended its step and rests.
    EXPECT_EQ(block->Deactivations, 1);
    EXPECT_FALSE(current.Active);
    EXPECT_EQ(current.GoalRelevancy, 0);
    EXPECT_TRUE(current.IsDisabled());
}

// Relevancy does not decide here: 0.9 against 0.2 leaves the locked step running, while a critical
// goal of just 0.1 replaces it.
TEST_F(GoalManager, OnlyACriticalGoalInterruptsAStepThatMayNotBeInterrupted) {
    block->Interruptible = false;
    TestGoal& current = AddGoal(G::E_DO_BLOCK, K::E_IN_BLOCK, 0.2f);
    Tick();
    ASSERT_EQ(Manager().CurrentGoal, &current);

    AddGoal(G::E_LOOK_AT_TARGET, K::E_LOOKING_AT_TARGET, 0.9f);
    Tick();
    EXPECT_EQ(Manager().CurrentGoal, &current);

    TestGoal& critical = AddGoal(G::E_DODGE, K::E_IN_DODGE, 0.1f, true);
    // The switch happens inside this call. With no Tick in between, the new goal is current, its
    // action has started and the old goal rests.
    EXPECT_TRUE(Manager().FindCriticalGoal());
    EXPECT_EQ(Manager().CurrentGoal, &critical);
    EXPECT_EQ(roll->Activations, 1);
    EXPECT_TRUE(current.IsDisabled());

    // Already current: not planned again.
    int uid = critical.UID;
    EXPECT_FALSE(Manager().FindCriticalGoal());
    Tick();
    EXPECT_EQ(critical.UID, uid);
    EXPECT_EQ(roll->Activations, 1);
}

TEST_F(GoalManager, APlanRunsStepByStepAndTheGoalRestsWhenItEnds) {
    // Blocking needs the target faced first.
    agent->m_Actions[A::block]->WorldPreconditions.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    agent->InitializeGOAP();
    TestGoal& goal = AddGoal(G::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);

    Tick();
    ASSERT_EQ(Manager().CurrentGoal, &goal);
    // The plan is found from the goal backward but runs forward: look makes block's precondition
    // true, so it is the first step.
    ASSERT_EQ(goal.Plan->NumberOfSteps(), 2);
    EXPECT_EQ(goal.Plan->CurrentAction(), look);

    look->Complete = true;
    // A single Tick ends the completed step and starts the next one.
    Tick();
    EXPECT_EQ(look->Deactivations, 1);
    EXPECT_EQ(goal.Plan->CurrentAction(), block);
    EXPECT_EQ(block->Activations, 1);

    // The last step completes: the goal is dropped within the same update and rests.
    block->Complete = true;
    // Called directly so that the drop can be seen before a new goal is selected. ManageGoals
    // below then finds the only goal resting and leaves CurrentGoal null.
    Manager().UpdateCurrentGoal();
    EXPECT_EQ(Manager().CurrentGoal, nullptr);
    EXPECT_EQ(block->Deactivations, 1);
    EXPECT_FALSE(goal.Plan);
    EXPECT_TRUE(goal.IsDisabled());
    Manager().ManageGoals();
    EXPECT_EQ(Manager().CurrentGoal, nullptr);

    // After its rest it is chosen again.
    block->Complete = look->Complete = false;
    agent->GetObject().SetActive(false);
    // Fifteen frames of 0.02 s make 0.3 s, enough for the rest to run out.
    Frames(15, 0.02f);
    Tick();
    EXPECT_EQ(Manager().CurrentGoal, &goal);
}

// The context check still passes when the plan is built and fails afterwards, so the failure shows
// up when block's turn comes. The goal is then dropped; the step is neither skipped nor waited
// for.
TEST_F(GoalManager, AStepThatCannotStartEndsThePlan) {
    agent->m_Actions[A::block]->WorldPreconditions.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    agent->InitializeGOAP();
    TestGoal& goal = AddGoal(G::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);
    Tick();
    ASSERT_EQ(goal.Plan->NumberOfSteps(), 2);

    look->Complete = true;
    block->ContextOk = false;
    Manager().UpdateCurrentGoal();
    EXPECT_EQ(Manager().CurrentGoal, nullptr);
    EXPECT_EQ(block->Activations, 0);
}

TEST_F(GoalManager, AnInvalidStepOrASatisfiedGoalMakesWayForAnother) {
    TestGoal& first = AddGoal(G::E_DO_BLOCK, K::E_IN_BLOCK, 0.8f);
    TestGoal& other = AddGoal(G::E_LOOK_AT_TARGET, K::E_LOOKING_AT_TARGET, 0.4f);
    Tick();
    ASSERT_EQ(Manager().CurrentGoal, &first);

    block->Valid = false;
    // One call drops the goal whose step became invalid and picks the next. Since the first goal
    // rests, 0.4 is enough for the other to win.
    Manager().ManageGoals();
    EXPECT_EQ(Manager().CurrentGoal, &other);  // the first rests

    first.Satisfied = false;
    other.Satisfied = true;
    Frames(15, 0.02f);
    // Now the current goal is the satisfied one, and the first has had 0.3 s to rest. Its action
    // is still marked invalid, which does not keep the goal from being chosen.
    Manager().ManageGoals();
    EXPECT_EQ(Manager().CurrentGoal, &first);
}

TEST_F(GoalManager, AnUnreachableGoalIsReportedAndTriedAgainNextTick) {
    TestGoal& lost = AddGoal(G::E_TELEPORT, K::E_TELEPORT, 0.9f);
    Tick();
    EXPECT_EQ(Manager().CurrentGoal, nullptr);
    // One failed attempt leaves two messages: first the search finds no node, then the build of
    // the plan is reported as failed.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(EndsWith(errors[0], " - FAILED , no node ")) << errors[0];
    EXPECT_TRUE(EndsWith(errors[1], " - BUILD PLAN FAILED !!!")) << errors[1];
    // Unlike a goal that ran and was dropped, this one does not rest, so it competes again at
    // once.
    EXPECT_FALSE(lost.IsDisabled());

    // It wins the next scan again, even over a reachable goal, and fails the same way.
    AddGoal(G::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);
    // 0.9 beats 0.5, and the Tick does not fall back to the reachable goal after the failure. Two
    // more messages bring the total to 4.
    Tick();
    EXPECT_EQ(Manager().CurrentGoal, nullptr);
    EXPECT_EQ(errors.size(), 4u);
}

// Reset is called while block is still running, so it has to clear the plan as well as the
// selection.
TEST_F(GoalManager, ResetReturnsEveryGoalToIdle) {
    TestGoal& goal = AddGoal(G::E_DO_BLOCK, K::E_IN_BLOCK, 0.5f);
    Tick();
    ASSERT_TRUE(goal.Active);
    Manager().Reset();
    EXPECT_EQ(Manager().CurrentGoal, nullptr);
    EXPECT_FALSE(goal.Active);
    EXPECT_FALSE(goal.Plan);
    EXPECT_EQ(goal.GoalRelevancy, 0);
}

// --- the factories ---

class FactoryAction : public GOAPAction {
public:
    using GOAPAction::GOAPAction;
    // The test sets no cost itself, so reading 3 back from the created action shows that this hook
    // was called.
    void InitAction() override {
        WorldEffects.SetWSProperty(E_PropKey::E_IN_BLOCK, true);
        Cost = 3;
    }
};

class FactoryGoal : public TestGoal {
public:
    using TestGoal::TestGoal;
    void InitGoal() override { Critical = true; }
};

TEST_F(GoalManager, FactoriesMakeOnlyTheKindsTheyKnow) {
    GOAPActionFactory::Register(A::useLever, MakeGOAPAction<FactoryAction>);
    GOAPGoalFactory::Register(G::E_ORDER_USE, MakeGOAPGoal<FactoryGoal>);
    GOAPGoalFactory::Register(G::E_BOSS_ATTACK, MakeGOAPGoal<FactoryGoal>);

    agent->AddGOAPAction(A::useLever);
    GOAPAction* lever = agent->GetAction(A::useLever);
    ASSERT_TRUE(lever);
    EXPECT_EQ(lever->Type, A::useLever);
    EXPECT_EQ(lever->Cost, 3);  // InitAction ran
    EXPECT_TRUE(lever->Interruptible);

    // Take two kinds out of the game's catalogue for the test; they go back at the end.
    GOAPActionFactory::Unregister(A::playAnim);
    GOAPGoalFactory::Unregister(G::E_CALM);
    // Neither kind has a maker now, so each call gives null and one message. The total of 2 also
    // shows that creating useLever reported nothing.
    EXPECT_EQ(GOAPActionFactory::Create(A::count, agent), nullptr);
    EXPECT_EQ(GOAPActionFactory::Create(A::playAnim, agent), nullptr);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "GOAPActionFactory -  unknow state count");
    EXPECT_EQ(errors[1], "GOAPActionFactory -  unknow state playAnim");

    GOAPGoal* use = Manager().AddGoal(G::E_ORDER_USE);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->GoalType, G::E_ORDER_USE);
    EXPECT_EQ(use->Owner, agent);
    EXPECT_TRUE(use->Critical);  // InitGoal ran
    // A second goal of a kind already in the set is refused. E_BOSS_ATTACK is refused even though
    // its maker was registered above, so a maker alone does not get a goal into the set.
    EXPECT_EQ(Manager().AddGoal(G::E_ORDER_USE), nullptr);
    EXPECT_EQ(Manager().AddGoal(G::E_BOSS_ATTACK), nullptr);
    EXPECT_EQ(Manager().AddGoal(G::E_CALM), nullptr);
    EXPECT_EQ(Manager().m_GoalSet.size(), 1u);
    EXPECT_FALSE(Manager().IsGoalInGoalSet(G::E_CALM));

    // Back to the game's own catalogue for the tests that follow.
    for (const auto& row : GOAPActionCatalogue()) GOAPActionFactory::Register(row.Kind, row.Make);
    for (const auto& row : GOAPGoalCatalogue()) GOAPGoalFactory::Register(row.Kind, row.Make);
    // The loops above register the catalogue's rows but remove nothing, so the maker added for
    // E_BOSS_ATTACK is taken out separately.
    GOAPGoalFactory::Unregister(G::E_BOSS_ATTACK);
}

}  // namespace
}  // namespace aitest
