// The planner actions: the commands they post with their fields, when their steps count as done
// or failed, and what they write back when they end.

#include "CatalogueFixture.h"

#include "ai/actions/GOAPActionAttackMeleeTwoSwords.h"
#include "ai/actions/GOAPActionOrderAttack.h"
#include "engine/render/Material.h"
#include "engine/scene/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace aitest {
namespace {

using A = E_GOAPAction;
using K = E_PropKey;
using O = AgentOrder::E_OrderType;
using Ev = E_EventTypes;

// Adds nothing to the fixture; it gives the suite its name and is the base of OrderAttack.
class ActionCatalogue : public CatalogueFixture {};

/// Counts the "Deactivate" messages its object receives: the pool's return.
class Returned : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Returned";
    // Other message names are ignored, and so is the payload, so the count reflects "Deactivate"
    // alone.
    void OnMessage(std::string_view name, const std::any&) override {
        if (name == "Deactivate") ++count;
    }
    int count = 0;
};

// Walks the enumeration from 0 up to count, so a kind added before count without a factory entry
// fails here by name. The null check is an ASSERT because the next line dereferences the action.
TEST_F(ActionCatalogue, EveryKindHasAClass) {
    for (int i = 0; i < static_cast<int>(A::count); ++i) {
        const auto kind = static_cast<A>(i);
        auto action = GOAPActionFactory::Create(kind, agent);
        ASSERT_NE(action, nullptr) << NameOf(kind);
        EXPECT_EQ(action->Type, kind);
    }
}

// Each row gives the range the step length must fall in; equal ends, as in 6.8 to 6.8, pin it
// exactly. The last column says whether starting the move clears E_AT_TARGET_POS, which the two
// strafes do not.
TEST_F(ActionCatalogue, CombatMovesAimAtTheTargetWithTheirStepsAndDistances) {
    struct Case {
        A kind;
        E_MoveType move;
        E_MotionType motion;
        float minDistance, maxDistance, minToTarget;
        bool leavesTargetPos;
    };
    // Target 10 m away, combat range 4.
    const Case cases[] = {
        {A::combatMoveRight, E_MoveType::StrafeRight, E_MotionType::Walk, 2, 4, 7, false},
        {A::combatMoveLeft, E_MoveType::StrafeLeft, E_MotionType::Walk, 2, 4, 7, false},
        {A::combatMoveForward, E_MoveType::Forward, E_MotionType::Walk, 4, 8, 3, true},
        {A::combatMoveBackward, E_MoveType::Backward, E_MotionType::Walk, 2, 5, 0, true},
        {A::combatRunForward, E_MoveType::Forward, E_MotionType::Run, 6.8f, 6.8f, 3, true},
        {A::combatRunBackward, E_MoveType::Backward, E_MotionType::Run, 4, 5, 0, true},
    };
    Engage(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        GOAPAction& action = Action(c.kind);
        EXPECT_TRUE(action.WorldPreconditions.GetWSProperty(K::E_WEAPON_IN_HANDS)->GetBool());
        // Raised before every move, so a false value after Activate can come from nothing but the
        // action itself.
        Live().SetWSProperty(K::E_AT_TARGET_POS, true);
        action.Activate();
        // The cast gives null for any other command type, and the ASSERT then stops the test
        // before the fields are read.
        auto* move = dynamic_cast<AgentActioCombatMove*>(body.Last());
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->Target, target);
        EXPECT_EQ(move->MoveType, c.move);
        EXPECT_EQ(move->MotionType, c.motion);
        EXPECT_GE(move->DistanceToMove, c.minDistance - 1e-4f);
        EXPECT_LE(move->DistanceToMove, c.maxDistance + 1e-4f);
        EXPECT_FLOAT_EQ(move->MinDistanceToTarget, c.minToTarget);
        EXPECT_EQ(Holds(K::E_AT_TARGET_POS), !c.leavesTargetPos);

        EXPECT_FALSE(action.IsActionComplete());
        // Completion follows the posted command: the same question is answered no while it runs
        // and yes once it has succeeded.
        move->SetSuccess();
        EXPECT_TRUE(action.IsActionComplete());
        action.Deactivate();
        // Deactivate writes true for every row, including those that cleared the property at the
        // start.
        EXPECT_TRUE(Holds(K::E_AT_TARGET_POS));
    }
}

TEST_F(ActionCatalogue, RunsAreOnlyPlannedAtTheirDistancesAndMovesEndWhenTheTargetIsTooClose) {
    GOAPAction& runForward = Action(A::combatRunForward);
    GOAPAction& runBackward = Action(A::combatRunBackward);
    struct Case {
        float distance;
        bool forward, backward;
    };
    // The distances sit on both sides of each limit. Forward is refused at 5.9 and allowed from 6;
    // backward is allowed at 3 and refused at 3.1. Between the limits neither run may be planned.
    for (Case c : {Case{5.9f, false, false}, Case{6, true, false}, Case{3, false, true},
                   Case{3.1f, false, false}}) {
        // The distance is written straight to the blackboard, so the target need not move.
        BB().DistanceToTarget = c.distance;
        EXPECT_EQ(runForward.ValidateContextPreconditions(agent), c.forward) << c.distance;
        EXPECT_EQ(runBackward.ValidateContextPreconditions(agent), c.backward) << c.distance;
    }

    Engage(6);
    GOAPAction& forward = Action(A::combatMoveForward);
    forward.Activate();
    EXPECT_TRUE(forward.ValidateAction());
    BB().DistanceToTarget = 1.9f;
    EXPECT_FALSE(forward.ValidateAction());
    // The distance goes back up to 2 before the command is failed, so the last check covers a
    // failed command and not the 1.9 m case above.
    BB().DistanceToTarget = 2;
    body.Last()->SetFailed();
    EXPECT_FALSE(forward.ValidateAction());
}

TEST_F(ActionCatalogue, GoToMeleeRangeStopsAtWeaponRangeAndCountsAsDoneWithinHalfOfIt) {
    GOAPAction& go = Action(A::gotoMeleeRange);
    // No target: nothing to run to, and the step is not valid.
    go.Activate();
    // With no command posted the step must not count as done, or the plan would go on as if the
    // fighter had arrived.
    EXPECT_TRUE(body.posted.empty());
    EXPECT_FALSE(go.IsActionComplete());
    EXPECT_FALSE(go.ValidateAction());

    Engage(10);
    BB().WeaponRange = 2;
    go.Activate();
    auto* cmd = dynamic_cast<AgentActionGoTo*>(body.Last());
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->Motion, E_MotionType::Sprint);
    // The target stands 10 m ahead and the weapon reaches 2 m, so the run ends at 10 - 2 = 8.
    EXPECT_NEAR(cmd->FinalPosition.z, 8, 1e-4f);
    EXPECT_TRUE(go.ValidateAction());
    EXPECT_FALSE(go.IsActionComplete());
    // Half of the weapon range of 2 is 1 m, and 0.9 lies inside it. The command itself is still
    // unfinished, so it is the distance that completes the step.
    BB().DistanceToTarget = 0.9f;
    EXPECT_TRUE(go.IsActionComplete());
    go.Deactivate();
    EXPECT_TRUE(Holds(K::E_IN_WEAPONS_RANGE));

    // A target that died meanwhile makes the step invalid.
    target->BlackBoard.Health = 0;
    // The same check passed above with the target alive, so the lost health is what turns it.
    EXPECT_FALSE(go.ValidateAction());
}

TEST_F(ActionCatalogue, PostureAndScriptedStepsWriteTheirOutcomeAndPairTheirStop) {
    GOAPAction& show = Action(A::weaponShow);
    show.Activate();
    EXPECT_EQ(BB().WeaponState, E_WeaponState::Ready);
    EXPECT_TRUE(dynamic_cast<AgentActionWeaponShow*>(body.Last())->Show);
    EXPECT_FALSE(show.IsActionComplete());
    // A failed command still ends the step: completion here means that the command is over, not
    // that it went well.
    body.Last()->SetFailed();
    EXPECT_TRUE(show.IsActionComplete());
    EXPECT_TRUE(show.ValidateAction());  // always valid
    show.Deactivate();
    EXPECT_TRUE(Holds(K::E_WEAPON_IN_HANDS));

    GOAPAction& hide = Action(A::weaponHide);
    hide.Activate();
    EXPECT_EQ(BB().WeaponState, E_WeaponState::NotInHands);
    EXPECT_FALSE(dynamic_cast<AgentActionWeaponShow*>(body.Last())->Show);
    hide.Deactivate();
    EXPECT_FALSE(Holds(K::E_WEAPON_IN_HANDS));

    // Both steps must hold the Stop flag from Activate to Deactivate; without the second half the
    // fighter would stay stopped. The property is lowered first so that the final true is the
    // step's own doing. The teleport comes last because the check after the loop reads the last
    // posted command.
    for (A kind : {A::useLever, A::teleport}) {
        SCOPED_TRACE(NameOf(kind));
        GOAPAction& step = Action(kind);
        Live().SetWSProperty(K::E_AT_TARGET_POS, false);
        step.Activate();
        EXPECT_TRUE(BB().Stop());
        step.Deactivate();
        EXPECT_FALSE(BB().Stop());
        EXPECT_TRUE(Holds(K::E_AT_TARGET_POS));
    }
    EXPECT_TRUE(dynamic_cast<AgentActionTeleport*>(body.Last())->FadeGui);

    BB().DesiredAnimation = "wave";
    GOAPAction& play = Action(A::playAnim);
    // The property is the request to play; Deactivate must lower it, or the finished clip would
    // still be wanted.
    Live().SetWSProperty(K::E_PLAY_ANIM, true);
    play.Activate();
    EXPECT_EQ(dynamic_cast<AgentActionPlayAnim*>(body.Last())->AnimName, "wave");
    play.Deactivate();
    EXPECT_FALSE(Holds(K::E_PLAY_ANIM));
}

TEST_F(ActionCatalogue, ADodgeOrderDuringARollChainsAnotherRollInTheSameStep) {
    GOAPAction& dodge = Action(A::orderDodge);
    BB().DesiredDirection = {1, 0, 0};
    Live().SetWSProperty(K::E_ORDER, O::E_DODGE);
    dodge.Activate();
    EXPECT_TRUE(Holds(K::E_IN_DODGE));
    // The order is consumed as the roll starts, so an E_DODGE seen later has to be a new press.
    EXPECT_EQ(Order(), O::E_NONE);
    ASSERT_EQ(body.Of<AgentActionRoll>().size(), 1u);
    EXPECT_EQ(body.Of<AgentActionRoll>()[0]->Direction, engine::Vec3(1, 0, 0));

    // A new order while rolling: the next roll starts as this one ends.
    Live().SetWSProperty(K::E_ORDER, O::E_DODGE);
    // The first roll is still running, so the waiting order must not post a second one yet.
    dodge.Update();
    EXPECT_EQ(body.Of<AgentActionRoll>().size(), 1u);
    FinishAll();
    // The first roll is over and an order is waiting, so this update posts roll two and consumes
    // the order. The step stays open without being planned again.
    dodge.Update();
    EXPECT_FALSE(dodge.IsActionComplete());
    EXPECT_EQ(body.Of<AgentActionRoll>().size(), 2u);
    EXPECT_EQ(Order(), O::E_NONE);

    FinishAll();
    // This time no order is waiting, so the end of the roll ends the step.
    dodge.Update();
    EXPECT_TRUE(dodge.IsActionComplete());
    dodge.Deactivate();
    EXPECT_FALSE(Holds(K::E_IN_DODGE));
}

TEST_F(ActionCatalogue, RollToTargetOnlyForFarTargetsAndFailsWhenTheTargetIsGone) {
    GOAPAction& roll = Action(A::rollToTarget);
    // The first refusal is for having no target at all, the second for one at 4.9 m; 5 m is the
    // first distance tried that is accepted.
    EXPECT_FALSE(roll.ValidateContextPreconditions(agent));
    Engage(4.9f);
    EXPECT_FALSE(roll.ValidateContextPreconditions(agent));
    Engage(5);
    EXPECT_TRUE(roll.ValidateContextPreconditions(agent));
    roll.Activate();
    auto* cmd = dynamic_cast<AgentActionRoll*>(body.Last());
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->ToTarget, target);
    EXPECT_NEAR(cmd->Direction.z, 1, 1e-5f);

    // Activating without a target must leave the step invalid, so that it is given up instead of
    // waiting for a roll.
    BB().DesiredTarget = nullptr;
    roll.Activate();
    EXPECT_FALSE(roll.ValidateAction());
    roll.Deactivate();
}

TEST_F(ActionCatalogue, LookAtTurnsToTheLostEnemyFirstThenTheTarget) {
    GOAPAction& look = Action(A::lookatTarget);
    EXPECT_FALSE(look.ValidateContextPreconditions(agent));
    // Neither a target nor a lost enemy is known, so there is nothing to turn to and no command
    // may be posted.
    look.Activate();
    EXPECT_TRUE(body.posted.empty());

    Engage(3);
    look.Activate();
    auto* turn = dynamic_cast<AgentActionRotate*>(body.Last());
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->Target, target);
    EXPECT_FLOAT_EQ(turn->RotationModifier, 0.5f);

    // Stands to the side, while the target set by Engage stays in place, so the two candidates
    // compete.
    Agent& lostOne = Enemy({-3, 0, 0});
    Fact* lost = FactsFactory::Create(Fact::E_FactType::E_EVENT);
    // The fact is filled in by hand as a live one with belief 1 before it goes into memory.
    lost->Deleted = false;
    lost->Belief = 1;
    lost->SetEventType(Ev::EnemyLost);
    lost->SetAgent(&lostOne);
    agent->Memory->AddFact(lost);
    look.Activate();
    turn = dynamic_cast<AgentActionRotate*>(body.Last());
    EXPECT_EQ(turn->Target, &lostOne);
    // The modifier differs as well, 0.8 against 0.5 for the ordinary target, which shows that the
    // lost enemy has its own branch.
    EXPECT_FLOAT_EQ(turn->RotationModifier, 0.8f);
    look.Deactivate();
    EXPECT_TRUE(Holds(K::E_LOOKING_AT_TARGET));
}

TEST_F(ActionCatalogue, MeleeBlowsFaceALivingTargetAndGoWithoutOneWhenItIsDead) {
    GOAPAction& once = Action(A::attackMeleeOnce);
    once.Activate();  // no target at all: straight ahead
    auto* blow = dynamic_cast<AgentActionAttack*>(body.Last());
    ASSERT_NE(blow, nullptr);
    EXPECT_EQ(blow->Target, nullptr);
    EXPECT_EQ(blow->AttackType, E_AttackType::X);
    EXPECT_NEAR(blow->AttackDir.z, 1, 1e-5f);

    Engage(3);
    // Moved to the side so that the direction to the target differs from straight ahead. From the
    // origin, (3, 0, 0) normalizes to (1, 0, 0), and the blow must also store that in
    // DesiredDirection.
    target->GetTransform().SetPosition({3, 0, 0});
    once.Activate();
    blow = dynamic_cast<AgentActionAttack*>(body.Last());
    EXPECT_NEAR(blow->AttackDir.x, 1, 1e-5f);
    EXPECT_NEAR(BB().DesiredDirection.x, 1, 1e-5f);

    GOAPAction& bow = Action(A::attackBow);
    bow.Activate();
    EXPECT_EQ(dynamic_cast<AgentActionAttack*>(body.Last())->Target, target);
    // The same action is started twice and just the health changes between, so the missing target
    // in the second blow comes from its death.
    target->BlackBoard.Health = 0;
    bow.Activate();
    EXPECT_EQ(dynamic_cast<AgentActionAttack*>(body.Last())->Target, nullptr);

    // The counter-blow: invulnerable while it lasts, and it spends the rage.
    BB().BerserkMin = 1;
    // Spending means falling back to BerserkMin, not to zero: 9 becomes 1 at Deactivate.
    BB().Berserk = 9;
    GOAPAction& counter = Action(A::attackCounter);
    counter.Activate();
    EXPECT_TRUE(BB().Invulnerable);
    EXPECT_EQ(dynamic_cast<AgentActionAttack*>(body.Last())->AttackType, E_AttackType::Counter);
    // The target is still dead from the bow check, so a null target is expected here.
    EXPECT_EQ(dynamic_cast<AgentActionAttack*>(body.Last())->Target, nullptr);
    counter.Deactivate();
    EXPECT_FALSE(BB().Invulnerable);
    EXPECT_EQ(BB().Berserk, 1);
}

TEST_F(ActionCatalogue, SpecialAttacksWaitForRageAndHoldInvulnerabilityWhileTheyRun) {
    BB().BerserkMax = 100;
    BB().BerserkMin = 5;
    struct Case {
        A kind;
        bool spendsRage;
    };
    for (Case c :
         {Case{A::attackWhirl, false}, Case{A::attackRoll, false}, Case{A::attackBerserk, true}}) {
        SCOPED_TRACE(NameOf(c.kind));
        GOAPAction& special = Action(c.kind);
        // With a maximum of 100 the attacks need more than 75: exactly 75 is refused and 76 is
        // accepted.
        BB().Berserk = 75;
        EXPECT_FALSE(special.ValidateContextPreconditions(agent));
        BB().Berserk = 76;
        EXPECT_TRUE(special.ValidateContextPreconditions(agent));
        special.Activate();
        EXPECT_TRUE(BB().Invulnerable);
        special.Deactivate();
        EXPECT_FALSE(BB().Invulnerable);
        // Of the three, just the berserk blow drops the rage, to the minimum of 5; the other two
        // must leave 76 untouched.
        EXPECT_EQ(BB().Berserk, c.spendsRage ? 5 : 76);
    }
    // Addresses are compared, so the command must point at the set's own record. Index 0 is enough
    // because each of these command types was posted once.
    EXPECT_EQ(body.Of<AgentActionAttackWhirl>()[0]->Data, &set->whirl);
    EXPECT_EQ(body.Of<AgentActionAttackRoll>()[0]->Data, &set->roll);
    EXPECT_EQ(body.Of<AgentActionAttack>()[0]->Data,
              set->GetFirstAttackAnim(E_WeaponType::Katana, E_AttackType::Berserk));

    // The counter needs a raised guard as well.
    GOAPAction& counter = Action(A::attackCounter);
    // 80 is enough rage, so this refusal can come from the missing guard alone; changing
    // MotionType to Block lifts it.
    BB().Berserk = 80;
    EXPECT_FALSE(counter.ValidateContextPreconditions(agent));
    BB().MotionType = E_MotionType::Block;
    EXPECT_TRUE(counter.ValidateContextPreconditions(agent));
}

TEST_F(ActionCatalogue, TheDoubleSwordsmansSeriesAlternatesSwordsAndStopsAfterTwoOrThree) {
    Engage(2);
    std::set<int> lengths;
    // The length of a series is drawn at random. Fixed seeds make the eight draws repeatable, and
    // together they must show both lengths.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::Seed(seed);
        // Commands of the previous seed must go, because the blows are counted below.
        body.posted.clear();
        auto& series =
            static_cast<GOAPActionAttackMeleeTwoSwords&>(Action(A::attackMeleeTwoSwords));
        series.Activate();
        // The cap of 10 keeps a series that does not end from hanging the test.
        for (int step = 0; step < 10 && !series.IsActionComplete(); ++step) {
            auto* blow = dynamic_cast<AgentActionAttack*>(body.Last());
            blow->AttackPhaseDone = true;
            // The update runs while the blow is past its attack phase but not yet finished, which
            // is when the next blow is posted. Only then is the old one closed, through the
            // pointer taken before.
            series.Update();
            blow->SetSuccess();
        }
        FinishAll();
        series.Update();
        EXPECT_TRUE(series.IsActionComplete());
        const auto blows = body.Of<AgentActionAttack>();
        lengths.insert(static_cast<int>(blows.size()));
        // Even places are X and odd ones O, so a series of three reads X, O, X.
        for (size_t i = 0; i < blows.size(); ++i)
            EXPECT_EQ(blows[i]->AttackType, i % 2 ? E_AttackType::O : E_AttackType::X);
    }
    // Comparing whole sets demands that both lengths turn up and that no other does.
    EXPECT_EQ(lengths, (std::set<int>{2, 3}));
}

TEST_F(ActionCatalogue, ASeriesGoesOnWhenABlowEndedAndWentBackBeforeItsPhaseWasSeen) {
    Engage(2);
    auto& series = static_cast<GOAPActionAttackMeleeTwoSwords&>(Action(A::attackMeleeTwoSwords));
    series.Activate();
    // The blow ends between two steps and the blackboard hands it back to the pool at once.
    body.Last()->SetSuccess();
    BB().Update();
    series.Update();
    // AttackPhaseDone was not set on the first blow, so a series waiting for that flag alone would
    // stop after one.
    EXPECT_EQ(body.Of<AgentActionAttack>().size(), 2u);
    EXPECT_EQ(body.Of<AgentActionAttack>().back()->AttackType, E_AttackType::O);
}

TEST_F(ActionCatalogue, TheBossTauntsThenStrikesAndShrugsOffHitsOnlyUntilTheBlowLands) {
    BB().BerserkMin = 2;
    BB().Berserk = 50;
    GOAPAction& boss = Action(A::attackBoss);
    boss.Activate();
    // Hits are shrugged off from the taunt on, before any blow exists.
    EXPECT_FALSE(BB().ReactOnHits);
    ASSERT_EQ(body.Of<AgentActionPlayIdleAnim>().size(), 1u);
    // The taunt is still playing, so an update must neither strike nor finish the step.
    boss.Update();
    EXPECT_TRUE(body.Of<AgentActionAttack>().empty());
    EXPECT_FALSE(boss.IsActionComplete());

    FinishAll();
    boss.Update();
    ASSERT_EQ(body.Of<AgentActionAttack>().size(), 1u);
    AgentActionAttack* blow = body.Of<AgentActionAttack>()[0];
    EXPECT_EQ(blow->Data, set->GetFirstAttackAnim(E_WeaponType::Katana, E_AttackType::Berserk));
    EXPECT_FALSE(BB().ReactOnHits);
    EXPECT_FALSE(boss.IsActionComplete());
    // Reacting to hits returns at the end of the attack phase, while the blow itself still runs;
    // the step completes later, when the blow succeeds.
    blow->AttackPhaseDone = true;
    boss.Update();
    EXPECT_TRUE(BB().ReactOnHits);
    blow->SetSuccess();
    EXPECT_TRUE(boss.IsActionComplete());
    boss.Deactivate();
    EXPECT_EQ(BB().Berserk, 2);

    // A blow that ended and went back to the pool before any step saw its attack phase still
    // lets the boss react to hits again.
    body.posted.clear();
    // The second run starts with an empty record, so the single blow counted below belongs to it.
    boss.Activate();
    FinishAll();
    boss.Update();
    ASSERT_EQ(body.Of<AgentActionAttack>().size(), 1u);
    body.Of<AgentActionAttack>()[0]->SetSuccess();
    for (int i = 0; i < 4; ++i) BB().Update();
    // The phase flag was not set in this run, so the end of the blow has to restore ReactOnHits;
    // otherwise the boss would ignore hits from here on.
    boss.Update();
    EXPECT_TRUE(BB().ReactOnHits);
    EXPECT_TRUE(boss.IsActionComplete());
}

// Keeps the action under its concrete type, because the tests call GetBestTarget and read or set
// LastAttacketTarget, which they cannot reach through a GOAPAction reference.
class OrderAttack : public ActionCatalogue {
public:
    void SetUp() override { hero = &static_cast<GOAPActionOrderAttack&>(Action(A::orderAttack)); }
    GOAPActionOrderAttack* hero = nullptr;
};

TEST_F(OrderAttack, BestTargetWeighsFacingDesiredDirectionAndDistance) {
    BB().DesiredDirection = {0, 0, 1};
    EXPECT_EQ(hero->GetBestTarget(false), nullptr);  // no zone

    Agent& ahead = Enemy({0, 0, 2});
    Agent& aside = Enemy({1, 0, 0});
    // Set at 5.01 m, so that it drops out by distance even though it stands in the desired
    // direction.
    Agent& far = Enemy({0, 0, 5.01f});
    Agent& shielded = Enemy({0, 0, 1});
    shielded.BlackBoard.Invulnerable = true;
    Zone({&aside, &far, &shielded, &ahead});
    // The winner is neither the nearest nor the first in the zone. The shielded one at 1 m is
    // invulnerable, and the one at the side, also 1 m away, is off the desired direction.
    EXPECT_EQ(hero->GetBestTarget(false), &ahead);
    // Passing true restricts the choice to knocked-down enemies, so the same zone yields nobody
    // until one of them falls.
    EXPECT_EQ(hero->GetBestTarget(true), nullptr);  // nobody lies knocked down
    aside.BlackBoard.MotionType = E_MotionType::Knockdown;
    EXPECT_EQ(hero->GetBestTarget(true), &aside);

    // The one attacked last wins a near tie: 0.1 outweighs a small distance difference.
    ahead.GetTransform().SetPosition({0, 0, 2.5f});
    // Both now stand straight ahead, at 2 and 2.5 m, so distance alone separates them. The nearer
    // one wins once the memory of the last target is cleared.
    far.GetTransform().SetPosition({0, 0, 2});
    hero->LastAttacketTarget = &ahead;
    EXPECT_EQ(hero->GetBestTarget(false), &ahead);
    hero->LastAttacketTarget = nullptr;
    EXPECT_EQ(hero->GetBestTarget(false), &far);
}

TEST_F(OrderAttack, PostsTheChosenComboStepAtTheBestTargetAndTurnsAKnockedDownOneIntoAFatality) {
    // The blackboard and the posted command hold the address of this local record, so it must live
    // until the checks are done.
    AnimAttackData step{"attackX1", nullptr, 1, 0.2f, 0.5f, 10, 90, 1, E_CriticalHitType::None,
                        false};
    Agent& enemy = Enemy({0, 0, 1.5f});
    Zone({&enemy});
    BB().DesiredDirection = {0, 0, 1};
    BB().DesiredAttackType = E_AttackType::O;
    BB().DesiredAttackPhase = &step;
    Live().SetWSProperty(K::E_ORDER, O::E_ATTACK);
    hero->Activate();
    auto* blow = dynamic_cast<AgentActionAttack*>(body.Last());
    ASSERT_NE(blow, nullptr);
    EXPECT_EQ(blow->Target, &enemy);
    EXPECT_EQ(BB().DesiredTarget, &enemy);
    EXPECT_EQ(blow->AttackType, E_AttackType::O);
    EXPECT_EQ(blow->Data, &step);
    // The order is used up by the blow, so the next E_ATTACK below counts as a new press.
    EXPECT_EQ(Order(), O::E_NONE);
    EXPECT_EQ(hero->LastAttacketTarget, &enemy);

    // A next press that continues the combo ends this step once the attack phase is over.
    AnimAttackData next{"attackX2", nullptr, 1, 0.2f, 0.5f, 10, 90, 1, E_CriticalHitType::None,
                        false};
    // The flag decides how a waiting order is treated: false continues the running combo and may
    // cut the blow short after its attack phase, true starts a new combo.
    next.FirstAttackInCombo = false;
    BB().DesiredAttackPhase = &next;
    Live().SetWSProperty(K::E_ORDER, O::E_ATTACK);
    // The order is waiting, but the attack phase is not over, so the blow may not be cut yet.
    EXPECT_FALSE(hero->IsActionComplete());
    blow->AttackPhaseDone = true;
    EXPECT_TRUE(hero->IsActionComplete());
    next.FirstAttackInCombo = true;  // a new combo waits for the blow to end
    EXPECT_FALSE(hero->IsActionComplete());
    blow->SetSuccess();
    EXPECT_TRUE(hero->IsActionComplete());
    hero->Deactivate();
    // The remembered target lasts for one run of the step; forgetting it keeps its bonus out of a
    // later fight.
    EXPECT_EQ(hero->LastAttacketTarget, nullptr);

    enemy.BlackBoard.MotionType = E_MotionType::Knockdown;
    hero->Activate();
    blow = dynamic_cast<AgentActionAttack*>(body.Last());
    // The desired type is still O and the desired phase still points at next. A victim on the
    // ground overrides both, and the data comes from the animation set instead.
    EXPECT_EQ(blow->AttackType, E_AttackType::Fatality);
    EXPECT_EQ(blow->Data, set->GetFirstAttackAnim(E_WeaponType::Katana, E_AttackType::Fatality));
}

TEST_F(ActionCatalogue, ABlockingSwordsmanActsOutEachBlockedHitOnce) {
    GOAPAction& block = Action(A::block);
    // Without a target it raises no guard but stays valid while nobody is near.
    block.Activate();
    // The block property is raised even though no guard command could be posted.
    EXPECT_TRUE(Holds(K::E_IN_BLOCK));
    EXPECT_TRUE(body.posted.empty());
    EXPECT_FALSE(block.IsActionComplete());

    Engage(2);
    block.Activate();
    auto* guard = dynamic_cast<AgentActionBlock*>(body.Last());
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->Attacker, target);
    EXPECT_FLOAT_EQ(guard->Time, 3);

    // The blocked hit is described on the blackboard first and then announced by the event; the
    // action copies these values into its command.
    BB().Attacker = target;
    BB().AttackerWeapon = E_WeaponType::Body;
    BB().DamageType = E_DamageType::BreakBlock;
    Live().SetWSProperty(K::E_EVENT, Ev::HitBlocked);
    block.Update();
    // The first update clears the event, so this one finds nothing new and must not act out the
    // same hit again.
    block.Update();
    ASSERT_EQ(body.Of<AgentActionDamageBlocked>().size(), 1u);
    AgentActionDamageBlocked* blocked = body.Of<AgentActionDamageBlocked>()[0];
    EXPECT_EQ(blocked->Attacker, target);
    EXPECT_EQ(blocked->AttackerWeapon, E_WeaponType::Body);
    // The command carries a plain flag, which is true here because the damage type is BreakBlock.
    EXPECT_TRUE(blocked->BreakBlock);
    EXPECT_EQ(Event(), Ev::None);

    // A target that has moved 4.1 m away makes the guard pointless, so the step turns invalid;
    // Deactivate then takes the block property down.
    BB().DistanceToTarget = 4.1f;
    EXPECT_FALSE(block.ValidateAction());
    block.Deactivate();
    EXPECT_FALSE(Holds(K::E_IN_BLOCK));
}

TEST_F(ActionCatalogue, AnInjuryActsOutEachHitAndClearsItsOwnPainOnly) {
    GOAPAction& injury = Action(A::injury);
    // Without a Hit event there is no injury to plan; the same question is answered yes once the
    // event is set.
    EXPECT_FALSE(injury.ValidateContextPreconditions(agent));
    BB().Attacker = target;
    BB().DamageType = E_DamageType::Back;
    BB().Impuls = {0, 0, 2};
    Live().SetWSProperty(K::E_EVENT, Ev::Hit);
    EXPECT_TRUE(injury.ValidateContextPreconditions(agent));
    injury.Activate();
    EXPECT_FALSE(injury.Interruptible);
    ASSERT_EQ(body.Of<AgentActionInjury>().size(), 1u);
    AgentActionInjury* hurt = body.Of<AgentActionInjury>()[0];
    EXPECT_EQ(hurt->Attacker, target);
    EXPECT_EQ(hurt->DamageType, E_DamageType::Back);
    EXPECT_EQ(hurt->Impuls, engine::Vec3(0, 0, 2));
    // Activate replaces Hit by ImInPain. This both marks the hit as handled and lets a later Hit
    // be recognized as new.
    EXPECT_EQ(Event(), Ev::ImInPain);

    // The event still reads ImInPain, so no second injury may come from this update.
    injury.Update();
    EXPECT_EQ(body.Of<AgentActionInjury>().size(), 1u);
    Live().SetWSProperty(K::E_EVENT, Ev::Hit);
    injury.Update();
    EXPECT_EQ(body.Of<AgentActionInjury>().size(), 2u);
    FinishAll();
    EXPECT_TRUE(injury.IsActionComplete());
    injury.Deactivate();
    EXPECT_EQ(Event(), Ev::None);

    // A later event is not this reaction's to clear.
    Live().SetWSProperty(K::E_EVENT, Ev::Hit);
    injury.Activate();
    // Both pains carry the same value, so the action has to tell them apart by when they were set.
    // The frame in between makes the second one later, and Deactivate must leave it alone.
    Frames(1);
    Live().SetWSProperty(K::E_EVENT, Ev::ImInPain);
    injury.Deactivate();
    EXPECT_EQ(Event(), Ev::ImInPain);

    BB().Health = 0;
    EXPECT_FALSE(injury.ValidateAction());
    // A dead fighter must not finish its pain first: the step turns invalid, and the update lifts
    // the ban on interruption set at the start.
    injury.Update();
    EXPECT_TRUE(injury.Interruptible);
}

TEST_F(ActionCatalogue, TwoMoreHitsDuringTheSerpentsInjuryBringACounterBlow) {
    GOAPAction& injury = Action(A::injuryOrochi);
    Live().SetWSProperty(K::E_EVENT, Ev::Hit);
    injury.Activate();
    // Activate acted out the first hit, so these two bring the total to three, the most this
    // injury plays.
    for (int hit = 0; hit < 2; ++hit) {
        Live().SetWSProperty(K::E_EVENT, Ev::Hit);
        injury.Update();
    }
    Live().SetWSProperty(K::E_EVENT, Ev::Hit);  // a fourth is not acted out
    injury.Update();
    EXPECT_EQ(body.Of<AgentActionInjury>().size(), 3u);
    // The counter-blow has been earned but must wait until the injuries have finished.
    EXPECT_TRUE(body.Of<AgentActionAttack>().empty());

    FinishAll();
    // With the injuries over, this update posts the blow and makes the fighter invulnerable; the
    // step stays open until the blow ends.
    injury.Update();
    ASSERT_EQ(body.Of<AgentActionAttack>().size(), 1u);
    EXPECT_TRUE(BB().Invulnerable);
    EXPECT_EQ(body.Of<AgentActionAttack>()[0]->Data,
              set->GetFirstAttackAnim(E_WeaponType::Katana, E_AttackType::O));
    EXPECT_FALSE(injury.IsActionComplete());
    // A further update during the blow must not post another one.
    injury.Update();
    EXPECT_EQ(body.Of<AgentActionAttack>().size(), 1u);
    FinishAll();
    EXPECT_TRUE(injury.IsActionComplete());
    injury.Deactivate();
    // Invulnerability was raised for the counter-blow, so the end of the step has to take it away
    // again.
    EXPECT_FALSE(BB().Invulnerable);
    EXPECT_EQ(Event(), Ev::None);
}

TEST_F(ActionCatalogue, DeathPostsTheDamageRecordAndStopsTheFightersThinking) {
    // Cleared by hand, so that the true value at the end can come from the death action alone.
    BB().DontUpdate = false;
    BB().Attacker = target;
    BB().AttackerWeapon = E_WeaponType::Bow;
    BB().DamageType = E_DamageType::Back;
    Live().SetWSProperty(K::E_EVENT, Ev::Died);
    GOAPAction& death = Action(A::death);
    EXPECT_TRUE(death.ValidateContextPreconditions(agent));
    death.Activate();
    auto* dying = dynamic_cast<AgentActionDeath*>(body.Last());
    ASSERT_NE(dying, nullptr);
    EXPECT_EQ(dying->Attacker, target);
    EXPECT_EQ(dying->FromWeapon, E_WeaponType::Bow);
    EXPECT_EQ(dying->DamageType, E_DamageType::Back);
    // The event is consumed, so the same death cannot be planned a second time.
    EXPECT_EQ(Event(), Ev::None);
    EXPECT_TRUE(BB().DontUpdate);
}

TEST_F(ActionCatalogue, AKnockedDownFighterHitAgainIsReallyDeadWhateverItsHealth) {
    Zone({});
    // The agent keeps a pointer to this local material, so it must outlive the frames run at the
    // end of the test.
    engine::Material fade(engine::ShaderKind::Sprite);
    agent->TransparentMaterial = &fade;
    BB().DontUpdate = false;
    BB().Health = 80;
    BB().MaxKnockdownTime = 4;
    BB().Attacker = target;
    GOAPAction& knockdown = Action(A::knockdown);
    Live().SetWSProperty(K::E_EVENT, Ev::Knockdown);
    EXPECT_TRUE(knockdown.ValidateContextPreconditions(agent));
    knockdown.Activate();
    auto* down = dynamic_cast<AgentActionKnockdown*>(body.Last());
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->Attacker, target);
    // The time on the ground lies between half of MaxKnockdownTime and all of it: 2 to 4 s for a
    // maximum of 4.
    EXPECT_GE(down->Time, 2);
    EXPECT_LE(down->Time, 4);
    // Unlike Hit in the injury actions, the Knockdown event stays in place, and the update that
    // follows must not take it for another blow.
    EXPECT_EQ(Event(), Ev::Knockdown);
    knockdown.Update();
    EXPECT_TRUE(body.Of<AgentActionDeath>().empty());

    // An ordinary blow that left health.
    Live().SetWSProperty(K::E_EVENT, Ev::Hit);
    knockdown.Update();
    ASSERT_EQ(body.Of<AgentActionDeath>().size(), 1u);
    EXPECT_EQ(body.Of<AgentActionDeath>()[0]->Attacker, target);
    EXPECT_EQ(Event(), Ev::None);
    EXPECT_TRUE(BB().DontUpdate);
    // The fighter still had 80 health; the second hit sets it to 0, so IsAlive agrees with the
    // death just posted.
    EXPECT_EQ(BB().Health, 0);
    EXPECT_FALSE(agent->IsAlive());

    // The body fades out after the usual delay and goes back to its pool.
    auto& returned = agent->GetObject().AddComponent<Returned>();
    // Twenty steps of 0.1 s make 2 s, which is too early for the return; after 4 s in all it must
    // have happened exactly once.
    Frames(20, 0.1f);
    EXPECT_EQ(returned.count, 0);
    Frames(20, 0.1f);
    EXPECT_EQ(returned.count, 1);
}

}  // namespace
}  // namespace aitest
