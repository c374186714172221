// Each fighter's catalogue of actions and goals, as its role registers it, finds plans for its
// main goals from the state it spawns in.

#include "CatalogueFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace aitest {
namespace {

using A = E_GOAPAction;
using G = E_GOAPGoals;
using K = E_PropKey;
using O = AgentOrder::E_OrderType;
using Ev = E_EventTypes;

// One role's catalogue as plain data. Spawn registers both lists on a new fighter and asserts that
// the agent and its goal manager end up with exactly as many entries, so each entry has to add one
// action or one goal.
struct Kind {
    const char* name;
    std::vector<A> actions;
    std::vector<G> goals;
    // Spawn writes this to E_WEAPON_IN_HANDS, and it decides whether the kill plan must contain
    // weaponShow. The kinds that are true here have no weaponShow in their lists, so starting them
    // unarmed would leave them no step to draw with.
    bool armedAtSpawn;
};

// Of the kinds here, this one alone has the block action and the E_DO_BLOCK goal, so the block
// plan is checked on it.
const Kind kSwordsman{
    "swordsman",
    {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward,
     A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget,
     A::weaponShow, A::weaponHide, A::attackMeleeOnce, A::attackCounter, A::block, A::playAnim,
     A::tount, A::injury, A::knockdown, A::death},
    {G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD,
     G::E_COMBAT_MOVE_BACKWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_DO_BLOCK, G::E_ALERT,
     G::E_CALM, G::E_USE_WORLD_OBJECT, G::E_PLAY_ANIM, G::E_IDLE_ANIM, G::E_REACT_TO_DAMAGE},
    false};
const Kind kPeasant{
    "peasant",
    {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward,
     A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget,
     A::weaponShow, A::weaponHide, A::attackMeleeOnce, A::injury, A::knockdown, A::death},
    {G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD,
     G::E_COMBAT_MOVE_BACKWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_ALERT, G::E_CALM,
     G::E_REACT_TO_DAMAGE},
    false};
// Without combatRunForward the archer walks even from 10 m, which is the exception the approach
// test makes. It still needs gotoMeleeRange, because its bow plan is expected to contain that
// step.
const Kind kArcher{"archer",
                   {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward,
                    A::combatMoveBackward, A::lookatTarget, A::weaponShow, A::attackBow, A::injury,
                    A::knockdown, A::death},
                   {G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD,
                    G::E_COMBAT_MOVE_BACKWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_ALERT,
                    G::E_REACT_TO_DAMAGE},
                   false};
const Kind kDoubleSwordsman{
    "double-swordsman",
    {A::gotoMeleeRange, A::combatMoveRight, A::combatMoveLeft, A::combatMoveForward,
     A::combatMoveBackward, A::combatRunForward, A::combatRunBackward, A::lookatTarget,
     A::weaponShow, A::weaponHide, A::attackMeleeTwoSwords, A::attackWhirl, A::playAnim, A::tount,
     A::injury, A::knockdown, A::death},
    {G::E_COMBAT_MOVE_RIGHT, G::E_COMBAT_MOVE_LEFT, G::E_COMBAT_MOVE_FORWARD,
     G::E_COMBAT_MOVE_BACKWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_ALERT, G::E_CALM,
     G::E_USE_WORLD_OBJECT, G::E_PLAY_ANIM, G::E_IDLE_ANIM, G::E_REACT_TO_DAMAGE},
    false};
// No knockdown action is listed, so a knockdown event must give this kind an empty plan.
const Kind kMiniBoss{"mini-boss",
                     {A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackMeleeOnce,
                      A::attackRoll, A::playAnim, A::injury, A::death},
                     {G::E_COMBAT_MOVE_FORWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET,
                      G::E_PLAY_ANIM, G::E_REACT_TO_DAMAGE},
                     true};
// injuryOrochi stands where the other kinds have injury, and a hit must plan that step instead.
const Kind kSerpent{
    "serpent boss",
    {A::gotoMeleeRange, A::combatMoveForward, A::lookatTarget, A::attackBoss, A::attackMeleeOnce,
     A::playAnim, A::injuryOrochi, A::death},
    {G::E_COMBAT_MOVE_FORWARD, G::E_LOOK_AT_TARGET, G::E_KILL_TARGET, G::E_REACT_TO_DAMAGE},
    true};
const Kind kHero{
    "hero",
    {A::gotoPos, A::move, A::gotoMeleeRange, A::weaponShow, A::weaponHide, A::orderAttack,
     A::orderDodge, A::rollToTarget, A::useLever, A::playAnim, A::teleport, A::injury, A::death},
    {G::E_GOTO, G::E_ORDER_ATTACK, G::E_ORDER_DODGE, G::E_ORDER_USE, G::E_ALERT, G::E_CALM,
     G::E_USE_WORLD_OBJECT, G::E_PLAY_ANIM, G::E_TELEPORT, G::E_REACT_TO_DAMAGE},
    false};

class CataloguePlan : public CatalogueFixture {
public:
    /// A fresh fighter of the kind in its spawn state, its target 10 m ahead.
    void Spawn(const Kind& kind) {
        // A new agent for each call keeps the facts, goals and berserk of one case out of the
        // next. The lists are registered before InitializeGOAP and the spawn facts are written
        // after it.
        FreshAgent();
        for (A a : kind.actions) agent->AddGOAPAction(a);
        for (G g : kind.goals) agent->AddGOAPGoal(g);
        agent->InitializeGOAP();
        // gtest allows fatal assertions only in functions that return void, so this helper has to
        // stay void.
        ASSERT_EQ(agent->GetNumberOfActions(), static_cast<int>(kind.actions.size()));
        ASSERT_EQ(agent->m_GoalManager->m_GoalSet.size(), kind.goals.size());
        Live().SetWSProperty(K::E_WEAPON_IN_HANDS, kind.armedAtSpawn);
        Live().SetWSProperty(K::E_ALERTED, true);
        Engage(10);
    }
    // Hands the goal of this kind straight to BuildPlan without calculating its relevancy, so a
    // test sees what the search finds and not which goal would win. The result lists the step
    // types in plan order; it is empty when the kind is not registered or no plan comes back.
    std::vector<A> Plan(G kind) {
        std::vector<A> steps;
        for (auto& goal : agent->m_GoalManager->m_GoalSet) {
            if (goal->GoalType != kind) continue;
            if (auto plan = agent->m_GoalManager->BuildPlan(goal.get()))
                for (GOAPAction* step : plan->m_Actions) steps.push_back(step->Type);
        }
        return steps;
    }
    // Joins the step names for failure messages, so a failed expectation shows the whole plan.
    static std::string Text(const std::vector<A>& steps) {
        std::string s;
        for (A a : steps) s += std::string(NameOf(a)) + " ";
        return s;
    }
};

TEST_F(CataloguePlan, EveryEnemyKillsItsTargetWithItsOwnBlow) {
    struct Case {
        const Kind* kind;
        A blow;
        float berserk;  ///< of 100
    };
    // Three kinds come twice with the same catalogue and differ only in berserk, 0 or 80 of 100.
    // The change of blow, such as attackMeleeOnce to attackRoll for the mini-boss, therefore comes
    // from berserk alone.
    const Case cases[] = {
        {&kSwordsman, A::attackMeleeOnce, 0},
        {&kPeasant, A::attackMeleeOnce, 0},
        {&kArcher, A::attackBow, 0},
        {&kDoubleSwordsman, A::attackMeleeTwoSwords, 0},
        {&kMiniBoss, A::attackMeleeOnce, 0},
        {&kSerpent, A::attackMeleeOnce, 0},
        // With rage ready the specials are cheaper: they need no run into weapon range.
        {&kDoubleSwordsman, A::attackWhirl, 80},
        {&kMiniBoss, A::attackRoll, 80},
        {&kSerpent, A::attackBoss, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->name) + " " + std::string(NameOf(c.blow)));
        Spawn(*c.kind);
        BB().BerserkMax = 100;
        BB().Berserk = c.berserk;
        // The kill goal counts as reached once this fact is false, so it must start true for the
        // plan to need a blow.
        Live().SetWSProperty(K::E_ATTACK_TARGET, true);
        const std::vector<A> steps = Plan(G::E_KILL_TARGET);
        // Has to be fatal: back() on an empty vector is undefined behaviour.
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.back(), c.blow) << Text(steps);
        auto has = [&](A a) { return std::find(steps.begin(), steps.end(), a) != steps.end(); };
        EXPECT_TRUE(has(A::lookatTarget)) << Text(steps);
        EXPECT_EQ(has(A::weaponShow), !c.kind->armedAtSpawn) << Text(steps);
        // Holds for the archer too: at zero berserk its plan also goes through gotoMeleeRange
        // before attackBow.
        EXPECT_EQ(has(A::gotoMeleeRange), c.berserk == 0) << Text(steps);
    }
}

TEST_F(CataloguePlan, EveryFighterReactsToDamageWithTheStepsOfItsCatalogue) {
    struct Case {
        const Kind* kind;
        Ev event;
        std::vector<A> plan;  ///< empty: no plan
    };
    const Case cases[] = {
        {&kSwordsman, Ev::Hit, {A::injury}},     {&kSwordsman, Ev::Knockdown, {A::knockdown}},
        {&kSwordsman, Ev::Died, {A::death}},     {&kArcher, Ev::Knockdown, {A::knockdown}},
        {&kMiniBoss, Ev::Knockdown, {}},  // no knockdown in its catalogue
        {&kSerpent, Ev::Hit, {A::injuryOrochi}}, {&kSerpent, Ev::Died, {A::death}},
        {&kHero, Ev::Hit, {A::injury}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->name) + " " + std::string(NameOf(c.event)));
        Spawn(*c.kind);
        Live().SetWSProperty(K::E_EVENT, c.event);
        // Compares the whole plan, so an extra step fails as well. The swordsman spawns with his
        // weapon away, yet a hit must give injury alone, with no weaponShow before it.
        EXPECT_EQ(Plan(G::E_REACT_TO_DAMAGE), c.plan);
    }
}

TEST_F(CataloguePlan, EnemiesArmCloseInAndBlock) {
    for (const Kind* kind : {&kSwordsman, &kPeasant, &kArcher, &kDoubleSwordsman}) {
        SCOPED_TRACE(kind->name);
        Spawn(*kind);
        EXPECT_EQ(Plan(G::E_ALERT), std::vector<A>{A::weaponShow});
        // Far off: a run where the kind can run, else a walk; the weapon comes out first.
        const A approach = kind == &kArcher ? A::combatMoveForward : A::combatRunForward;
        EXPECT_EQ(Plan(G::E_COMBAT_MOVE_FORWARD), (std::vector<A>{A::weaponShow, approach}));
        // Only the blackboard distance changes; the target itself still stands 10 m ahead. The
        // switch from running to walking thus follows DistanceToTarget.
        BB().DistanceToTarget = 5;
        EXPECT_EQ(Plan(G::E_COMBAT_MOVE_FORWARD),
                  (std::vector<A>{A::weaponShow, A::combatMoveForward}));
    }
    Spawn(kSwordsman);
    // One step is expected although the weapon is still away, so blocking must not require drawing
    // first.
    EXPECT_EQ(Plan(G::E_DO_BLOCK), std::vector<A>{A::block});
    // Calm is reached with the weapon away, so there is something to plan only once it is in hand.
    // The sidestep below then needs no weaponShow either.
    Live().SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    EXPECT_EQ(Plan(G::E_CALM), std::vector<A>{A::weaponHide});
    EXPECT_EQ(Plan(G::E_COMBAT_MOVE_LEFT), std::vector<A>{A::combatMoveLeft});
}

TEST_F(CataloguePlan, TheHerosOrdersBecomePlans) {
    Spawn(kHero);
    // A far target: draw, roll into range, strike.
    Live().SetWSProperty(K::E_ORDER, O::E_ATTACK);
    // Only the place of the final strike is fixed. The roll and the draw are checked for presence,
    // so their order may change without failing the test.
    const std::vector<A> attack = Plan(G::E_ORDER_ATTACK);
    ASSERT_FALSE(attack.empty());
    EXPECT_EQ(attack.back(), A::orderAttack) << Text(attack);
    EXPECT_NE(std::find(attack.begin(), attack.end(), A::rollToTarget), attack.end())
        << Text(attack);
    EXPECT_NE(std::find(attack.begin(), attack.end(), A::weaponShow), attack.end()) << Text(attack);

    // E_ORDER still says E_ATTACK here, so the dodge plan must not depend on the current order.
    EXPECT_EQ(Plan(G::E_ORDER_DODGE), std::vector<A>{A::orderDodge});

    // A lever can only be worked with the weapon away.
    Live().SetWSProperty(K::E_USE_WORLD_OBJECT, true);
    Live().SetWSProperty(K::E_WEAPON_IN_HANDS, true);
    EXPECT_EQ(Plan(G::E_ORDER_USE), (std::vector<A>{A::weaponHide, A::useLever}));

    // Unmet again, so that E_GOTO has something to reach. The weapon is still in hand from the
    // lever step, and move must do without putting it away.
    Live().SetWSProperty(K::E_AT_TARGET_POS, false);
    Live().SetWSProperty(K::E_USE_WORLD_OBJECT, false);
    EXPECT_EQ(Plan(G::E_GOTO), std::vector<A>{A::move});
    Live().SetWSProperty(K::E_TELEPORT, true);
    EXPECT_EQ(Plan(G::E_TELEPORT), std::vector<A>{A::teleport});
}

}  // namespace
}  // namespace aitest
