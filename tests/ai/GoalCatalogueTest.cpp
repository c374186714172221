// The goal kinds: when each is relevant and how much, what its plans must reach, how long it
// rests after it is dropped, and the kinds that act when they start or end.

#include "CatalogueFixture.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace aitest {
namespace {

using G = E_GOAPGoals;
using K = E_PropKey;
using O = AgentOrder::E_OrderType;
using Ev = E_EventTypes;

// Gives the general goal tests a suite name of their own, and is the base for the relevancy tests
// below.
class GoalCatalogue : public CatalogueFixture {};

TEST_F(GoalCatalogue, EveryKindButTheBossAttackHasAClassAndOnlyTheDamageReactionIsCritical) {
    // Walks the whole enum up to E_COUNT, so a newly added kind fails here until the factory can
    // create it or it is named as an exception.
    for (int i = 0; i < static_cast<int>(G::E_COUNT); ++i) {
        const auto kind = static_cast<G>(i);
        auto goal = Goal(kind);
        if (kind == G::E_BOSS_ATTACK) {
            EXPECT_EQ(goal, nullptr);
            continue;
        }
        ASSERT_NE(goal, nullptr) << NameOf(kind);
        EXPECT_EQ(goal->GoalType, kind);
        EXPECT_EQ(goal->Critical, kind == G::E_REACT_TO_DAMAGE) << NameOf(kind);
    }
}

// Each case sets the live state and blackboard by hand from the fighter's spawn state (all
// facts false, no order, no event) and names the relevancy it expects.
struct RelevancyCase {
    const char* name;
    G kind;
    // Runs after Check has reset the facts and before the goal is created. The fixture is passed
    // in for cases that need Engage, the target or the agent.
    std::function<void(CatalogueFixture&, WorldState&, BlackBoard&)> setUp;
    float expected;
};

class GoalRelevancy : public GoalCatalogue {
protected:
    // Evaluates one goal on a new agent, so blackboard changes end with the case. The scene, the
    // level clock, the mission board and the target's position carry over from one call to the
    // next, so a case that depends on them must set them itself.
    void Check(const RelevancyCase& c) {
        SCOPED_TRACE(c.name);
        FreshAgent();
        // Reset alone is not enough: the facts are then written as false, because a goal may treat
        // an absent key differently from a false one.
        Live().Reset();
        for (K key : {K::E_IDLING, K::E_AT_TARGET_POS, K::E_IN_DODGE, K::E_ALERTED,
                      K::E_ATTACK_TARGET, K::E_LOOKING_AT_TARGET, K::E_IN_WEAPONS_RANGE,
                      K::E_WEAPON_IN_HANDS, K::E_USE_WORLD_OBJECT, K::E_PLAY_ANIM, K::E_IN_BLOCK,
                      K::E_IN_COMBAT_RANGE, K::E_AHEAD_OF_ENEMY, K::E_TELEPORT})
            Live().SetWSProperty(key, false);
        Live().SetWSProperty(K::E_ORDER, O::E_NONE);
        Live().SetWSProperty(K::E_EVENT, Ev::None);
        c.setUp(*this, Live(), BB());
        auto goal = Goal(c.kind);
        goal->CalculateGoalRelevancy();
        EXPECT_NEAR(goal->GoalRelevancy, c.expected, 1e-5f);
    }
};

TEST_F(GoalRelevancy, FollowsEachKindsConditions) {
    // Leaves the reset state as it is, for goals whose relevancy follows from that state alone.
    auto none = [](CatalogueFixture&, WorldState&, BlackBoard&) {};
    // Blackboard defaults: KillTarget 0.8, Dodge 0.9, UseWorlObject 0.9, GoTo 0.5, Alert 0.8,
    // PlayAnim 0.95, IdleAction 0.4, ReactToDamage 1, Teleport 0.9, Block 0.7, forward 0.75,
    // look-at 0.7.
    const RelevancyCase cases[] = {
        {"attack order", G::E_ORDER_ATTACK,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_ORDER, O::E_ATTACK); }, 0.8f},
        {"no attack order", G::E_ORDER_ATTACK, none, 0},
        {"dodge order is 0.9 whatever the tuning", G::E_ORDER_DODGE,
         [](auto&, WorldState& ws, BlackBoard& bb) {
             ws.SetWSProperty(K::E_ORDER, O::E_DODGE);
             // Lowered to show that the order ignores it: the result must stay 0.9, not drop to
             // 0.3.
             bb.GOAP_DodgeRelevancy = 0.3f;
         },
         0.9f},
        {"use order", G::E_ORDER_USE,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_ORDER, O::E_USE); }, 0.9f},
        {"go to, standing and away from the spot", G::E_GOTO, none, 0.5f},
        {"go to, already moving", G::E_GOTO,
         [](auto&, auto&, BlackBoard& bb) { bb.MotionType = E_MotionType::Run; }, 0},
        {"go to, already there", G::E_GOTO,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_AT_TARGET_POS, true); }, 0},
        {"alert with the weapon away", G::E_ALERT,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_ALERTED, true); }, 0.8f},
        {"alert with the weapon drawn", G::E_ALERT,
         [](auto&, WorldState& ws, auto&) {
             ws.SetWSProperty(K::E_ALERTED, true);
             ws.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
         },
         0},
        {"use world object", G::E_USE_WORLD_OBJECT,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_USE_WORLD_OBJECT, true); }, 0.9f},
        {"play anim", G::E_PLAY_ANIM,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_PLAY_ANIM, true); }, 0.95f},
        {"teleport", G::E_TELEPORT,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_TELEPORT, true); }, 0.9f},
        {"idle taunt, weapon in hand after 5 s", G::E_IDLE_ANIM,
         [](auto&, WorldState& ws, BlackBoard& bb) {
             ws.SetWSProperty(K::E_IDLING, true);
             ws.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
             // Just over the 5 s limit; the exact limit is not pinned by a case.
             bb.IdleTimer = 5.1f;
         },
         0.4f},
        {"idle taunt needs the weapon in hand", G::E_IDLE_ANIM,
         [](auto&, WorldState& ws, BlackBoard& bb) {
             ws.SetWSProperty(K::E_IDLING, true);
             bb.IdleTimer = 6;
         },
         0},
        {"death always", G::E_REACT_TO_DAMAGE,
         [](auto&, WorldState& ws, BlackBoard& bb) {
             ws.SetWSProperty(K::E_EVENT, Ev::Died);
             // Set to false to show that death gets through where a knockdown, two cases further
             // on, does not.
             bb.ReactOnHits = false;
         },
         1},
        {"a hit while reacting to hits", G::E_REACT_TO_DAMAGE,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_EVENT, Ev::Hit); }, 1},
        {"a knockdown while not reacting to hits", G::E_REACT_TO_DAMAGE,
         [](auto&, WorldState& ws, BlackBoard& bb) {
             ws.SetWSProperty(K::E_EVENT, Ev::Knockdown);
             bb.ReactOnHits = false;
         },
         0},
        {"a blocked hit is no damage", G::E_REACT_TO_DAMAGE,
         [](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_EVENT, Ev::HitBlocked); }, 0},
        {"dodge when not dodging", G::E_DODGE, none, 0.9f},
        {"block: close, in front, half the dodge urge", G::E_DO_BLOCK,
         [](CatalogueFixture& f, WorldState& ws, BlackBoard& bb) {
             // 3.5 m still counts as close, while 3.6 m below gives 0. With 50 of 100 the urge is
             // a half, and 0.5 times the block tuning of 0.7 gives 0.35.
             f.Engage(3.5f);
             bb.DodgeMax = 100;
             bb.Dodge = 50;
             for (K k : {K::E_LOOKING_AT_TARGET, K::E_IN_COMBAT_RANGE, K::E_AHEAD_OF_ENEMY})
                 ws.SetWSProperty(k, true);
         },
         0.35f},
        {"block: urge below a quarter", G::E_DO_BLOCK,
         [](CatalogueFixture& f, WorldState& ws, BlackBoard& bb) {
             f.Engage(2);
             bb.DodgeMax = 100;
             // 24 of 100 is 0.24, just under the quarter. Distance and facts are all favourable,
             // so the zero comes from the urge alone.
             bb.Dodge = 24;
             for (K k : {K::E_LOOKING_AT_TARGET, K::E_IN_COMBAT_RANGE, K::E_AHEAD_OF_ENEMY})
                 ws.SetWSProperty(k, true);
         },
         0},
        {"block: target too far", G::E_DO_BLOCK,
         [](CatalogueFixture& f, WorldState& ws, BlackBoard& bb) {
             f.Engage(3.6f);
             bb.DodgeMax = 100;
             bb.Dodge = 50;
             for (K k : {K::E_LOOKING_AT_TARGET, K::E_IN_COMBAT_RANGE, K::E_AHEAD_OF_ENEMY})
                 ws.SetWSProperty(k, true);
         },
         0},
        {"close in from far: capped", G::E_COMBAT_MOVE_FORWARD,
         [](CatalogueFixture& f, WorldState& ws, auto&) {
             // At 9 m the result sits at the tuning of 0.75, while the next case, at 5 m, gives
             // 0.2. Together they show that relevancy grows with distance up to a ceiling.
             f.Engage(9);
             ws.SetWSProperty(K::E_ALERTED, true);
         },
         0.75f},
        {"close in from a metre out of range", G::E_COMBAT_MOVE_FORWARD,
         [](CatalogueFixture& f, WorldState& ws, auto&) {
             f.Engage(5);
             ws.SetWSProperty(K::E_ALERTED, true);
         },
         0.2f},
        {"close in: already in combat range", G::E_COMBAT_MOVE_FORWARD,
         [](CatalogueFixture& f, WorldState& ws, auto&) {
             // The same 9 m that gave 0.75 above now gives 0, so the E_IN_COMBAT_RANGE fact
             // outweighs the stored distance.
             f.Engage(9);
             ws.SetWSProperty(K::E_ALERTED, true);
             ws.SetWSProperty(K::E_IN_COMBAT_RANGE, true);
         },
         0},
        {"look at a target 90 degrees aside", G::E_LOOK_AT_TARGET,
         [](CatalogueFixture& f, WorldState& ws, BlackBoard& bb) {
             f.Engage(3);
             // Moved after Engage, which would place it straight ahead. The fighter faces +z and
             // the target now stands on +x, still 3 m away, so the stored distance remains right.
             f.target->GetTransform().SetPosition({3, 0, 0});
             // Raised from the default 0.7 so that the 0.9 for this angle lies below the tuning
             // and can be seen.
             bb.GOAP_LookAtTargetRelevancy = 1;
             ws.SetWSProperty(K::E_AT_TARGET_POS, true);
         },
         0.9f},
        {"look at: already looking", G::E_LOOK_AT_TARGET,
         [](CatalogueFixture& f, WorldState& ws, auto&) {
             f.Engage(3);
             f.target->GetTransform().SetPosition({3, 0, 0});
             ws.SetWSProperty(K::E_AT_TARGET_POS, true);
             ws.SetWSProperty(K::E_LOOKING_AT_TARGET, true);
         },
         0},
        {"look at whoever was just lost", G::E_LOOK_AT_TARGET,
         [](CatalogueFixture& f, auto&, auto&) {
             // No target is engaged in this case, so the remembered event is the only thing to
             // look at. Deleted is cleared by hand before the fact goes into memory.
             Fact* lost = FactsFactory::Create(Fact::E_FactType::E_EVENT);
             lost->Deleted = false;
             lost->SetEventType(Ev::EnemyLost);
             // The result is still the full 0.7, so belief does not scale the relevancy.
             lost->Belief = 0.5f;
             f.agent->Memory->AddFact(lost);
         },
         0.7f},
        {"look at: nothing to look at", G::E_LOOK_AT_TARGET, none, 0},
    };
    for (const RelevancyCase& c : cases) Check(c);
}

TEST_F(GoalRelevancy, KillTargetWaitsItsTurnThenFollowsRage) {
    // The baseline that passes every condition: 50 of 100 rage is 0.5, times the kill tuning of
    // 0.8 gives 0.4. Each failing case below changes one thing in it.
    auto ready = [](CatalogueFixture&, WorldState& ws, BlackBoard& bb) {
        ws.SetWSProperty(K::E_IN_COMBAT_RANGE, true);
        ws.SetWSProperty(K::E_ATTACK_TARGET, true);
        bb.RageMax = 100;
        bb.Rage = 50;
        bb.DontAttackTimer = 2;
    };
    // Applies the baseline first and the case's change second, so the change wins. Both functions
    // are captured by value because the returned lambda runs later, inside Check.
    auto with = [ready](std::function<void(CatalogueFixture&, WorldState&, BlackBoard&)> more) {
        return [ready, more](CatalogueFixture& f, WorldState& ws, BlackBoard& bb) {
            ready(f, ws, bb);
            more(f, ws, bb);
        };
    };
    Frames(10, 0.1f);  // a second of level time
    const RelevancyCase cases[] = {
        {"half rage", G::E_KILL_TARGET, ready, 0.4f},
        {"berserk counts when higher", G::E_KILL_TARGET, with([](auto&, auto&, BlackBoard& bb) {
             // Berserk is 10 of 10 and rage 50 of 100. The higher share counts and they are not
             // added: 1.0 times 0.8 gives 0.8.
             bb.BerserkMax = 10;
             bb.Berserk = 10;
         }),
         0.8f},
        {"rage below a quarter", G::E_KILL_TARGET,
         with([](auto&, auto&, BlackBoard& bb) { bb.Rage = 24; }), 0},
        {"no rage limit", G::E_KILL_TARGET,
         with([](auto&, auto&, BlackBoard& bb) { bb.RageMax = 0; }), 0},
        {"out of combat range", G::E_KILL_TARGET,
         with([](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_IN_COMBAT_RANGE, false); }),
         0},
        {"nothing to attack", G::E_KILL_TARGET,
         with([](auto&, WorldState& ws, auto&) { ws.SetWSProperty(K::E_ATTACK_TARGET, false); }),
         0},
    };
    for (const RelevancyCase& c : cases) Check(c);

    // Someone's attack began 1.5 s ago: wait 2 s, or 3 s on Easy.
    auto& board = W().CreateObject("Board").AddComponent<MissionBlackBoard>();
    // Together with the earlier second this makes about 2.5 s of level time, enough to place an
    // attack 2.5 s in the past.
    Frames(15, 0.1f);
    // The wait comes from DontAttackTimer, which the baseline sets to 2. An attack 1.5 s old is
    // too recent, and one 2.5 s old is not.
    board.LastAttackTime = engine::Time::SinceLevelLoad() - 1.5f;
    Check({"waiting for the others' attack", G::E_KILL_TARGET, ready, 0});
    board.LastAttackTime = engine::Time::SinceLevelLoad() - 2.5f;
    Check({"waited long enough", G::E_KILL_TARGET, ready, 0.4f});
    Game game;
    game.GameDifficulty = E_GameDifficulty::Easy;
    // Easy stretches the wait from 2 s to 3 s, so the same attack, 2.5 s old, holds the goal back
    // again. The fixture's destructor clears this pointer for the next test.
    Game::Instance = &game;
    Check({"on Easy half as long again", G::E_KILL_TARGET, ready, 0});
}

TEST_F(GoalRelevancy, StepBackNeedsAQuarterOfTheMaximumFearAndGroundBehind) {
    // The slab is 100 m deep and centred on the origin, so it ends at z = -50. The positions used
    // at the end of this test are measured from that edge.
    Ground();
    // Builds a set-up from fear, distance to the target and the fighter's own place along z, which
    // defaults to the middle of the slab.
    auto afraid = [](float fear, float distance, float z = 0) {
        return [fear, distance, z](CatalogueFixture& f, WorldState& ws, BlackBoard& bb) {
            // Writes the stored distance before the fighter is moved. At z = -47 the target is
            // really 50 m away, but DistanceToTarget still reads 3, so only the ground behind
            // differs between cases.
            f.Engage(distance);
            f.agent->GetTransform().SetPosition({0, 0, z});
            bb.FearMax = 100;
            bb.Fear = fear;
            // With a tuning of 1 the result reads directly as the fear share. 25 of 100 gives
            // 0.25, being under 2 m makes that 0.45, and full fear at 1.5 m would reach 1.2 but is
            // held at 1.
            bb.GOAP_CombatMoveBackwardRelevancy = 1;
            ws.SetWSProperty(K::E_ALERTED, true);
            ws.SetWSProperty(K::E_IN_COMBAT_RANGE, true);
            ws.SetWSProperty(K::E_AHEAD_OF_ENEMY, true);
        };
    };
    const RelevancyCase cases[] = {
        {"exactly a quarter", G::E_COMBAT_MOVE_BACKWARD, afraid(25, 3), 0.25f},
        {"just below a quarter", G::E_COMBAT_MOVE_BACKWARD, afraid(24.9f, 3), 0},
        {"very close adds 0.2", G::E_COMBAT_MOVE_BACKWARD, afraid(25, 1.5f), 0.45f},
        {"capped at the maximum", G::E_COMBAT_MOVE_BACKWARD, afraid(100, 1.5f), 1},
        {"not ahead of the enemy halves it", G::E_COMBAT_MOVE_BACKWARD,
         [afraid](CatalogueFixture& f, WorldState& ws, BlackBoard& bb) {
             // Fear of 50 gives 0.5; clearing the fact afterwards halves it to 0.25.
             afraid(50, 3)(f, ws, bb);
             ws.SetWSProperty(K::E_AHEAD_OF_ENEMY, false);
         },
         0.25f},
    };
    for (const RelevancyCase& c : cases) Check(c);

    // Ground ends 3 m behind: 2 m back is fine, 4 m is not, which halves it.
    Check({"short way back", G::E_COMBAT_MOVE_BACKWARD, afraid(50, 3, -47), 0.25f});
    // Only 1 m of ground is left behind the fighter, so even the short way back is gone. Fear is
    // at its maximum to show that it cannot make up for that.
    Check({"no way back", G::E_COMBAT_MOVE_BACKWARD, afraid(100, 3, -49), 0});
}

TEST_F(GoalRelevancy, CalmIsAFivePercentChanceDrawnOncePerRest) {
    // A fixed seed makes the draws repeat from run to run, so the counts below do not vary.
    engine::Random::Seed(7);
    auto calm = [](bool alerted) {
        return [alerted](CatalogueFixture&, WorldState& ws, BlackBoard& bb) {
            ws.SetWSProperty(K::E_WEAPON_IN_HANDS, true);
            ws.SetWSProperty(K::E_ALERTED, alerted);
            bb.IdleTimer = 2;
        };
    };
    int chosen = 0;
    for (int i = 0; i < 400; ++i) {
        agent->BlackBoard.DontUpdate = true;
        calm(false)(*this, Live(), BB());
        // A new goal for every draw, because one evaluation puts the goal to rest whether or not
        // it was chosen. Evaluating the same goal again would not be a fresh chance.
        auto goal = Goal(G::E_CALM);
        goal->CalculateGoalRelevancy();
        EXPECT_TRUE(goal->IsDisabled());
        if (goal->GoalRelevancy > 0) ++chosen;
    }
    // 5 percent of 400 draws is 20 on average. The bounds accept 6 to 44, wide enough for chance
    // but narrow enough to catch a rate that is far off.
    EXPECT_GT(chosen, 5);
    EXPECT_LT(chosen, 45);
    // Repeated because a single zero proves little for a rare event. At 5 percent a draw, 50 zeros
    // in a row would still turn up about 8 times in 100.
    for (int i = 0; i < 50; ++i) Check({"alerted: never", G::E_CALM, calm(true), 0});
}

// What a plan must reach: each kind's target written into an empty state satisfies the kind, and
// the cases below show where a missing key counts as reached and where it does not.
TEST_F(GoalCatalogue, SearchTargetsAreReachedExactlyByTheirOwnValues) {
    struct Case {
        G kind;
        K key;
        bool value;
        // Whether a state without the key counts as reached. No goal that wants true accepts
        // absence, but those that want false differ: E_TELEPORT accepts it, while E_KILL_TARGET
        // and E_PLAY_ANIM need the key to be present.
        bool absentSatisfies;
    };
    const Case cases[] = {
        {G::E_ORDER_ATTACK, K::E_ATTACK_TARGET, true, false},
        {G::E_ORDER_DODGE, K::E_IN_DODGE, true, false},
        {G::E_ORDER_USE, K::E_USE_WORLD_OBJECT, false, true},
        {G::E_GOTO, K::E_AT_TARGET_POS, true, false},
        {G::E_COMBAT_MOVE_LEFT, K::MoveToLeft, true, false},
        {G::E_COMBAT_MOVE_RIGHT, K::MoveToRight, true, false},
        {G::E_LOOK_AT_TARGET, K::E_LOOKING_AT_TARGET, true, false},
        {G::E_KILL_TARGET, K::E_ATTACK_TARGET, false, false},
        {G::E_DODGE, K::E_IN_DODGE, true, false},
        {G::E_DO_BLOCK, K::E_IN_BLOCK, true, false},
        {G::E_ALERT, K::E_WEAPON_IN_HANDS, true, false},
        {G::E_CALM, K::E_WEAPON_IN_HANDS, false, true},
        {G::E_USE_WORLD_OBJECT, K::E_USE_WORLD_OBJECT, false, true},
        {G::E_PLAY_ANIM, K::E_PLAY_ANIM, false, false},
        {G::E_IDLE_ANIM, K::E_IDLING, false, true},
        {G::E_TELEPORT, K::E_TELEPORT, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        auto goal = Goal(c.kind);
        WorldState target;
        goal->SetWSSatisfactionForPlanning(target);
        // Fatal, since the next line dereferences the property.
        ASSERT_NE(target.GetWSProperty(c.key), nullptr);
        EXPECT_EQ(target.GetWSProperty(c.key)->GetBool(), c.value);
        EXPECT_TRUE(goal->IsWSSatisfiedForPlanning(target));

        // The opposite value must fail for each kind, including those that accept an absent key.
        WorldState other;
        other.SetWSProperty(c.key, !c.value);
        EXPECT_FALSE(goal->IsWSSatisfiedForPlanning(other));
        WorldState empty;
        EXPECT_EQ(goal->IsWSSatisfiedForPlanning(empty), c.absentSatisfies);
    }

    // Two keys each for the combat moves, one event for the damage reaction.
    struct Pair {
        G kind;
        // The range fact the move must end with: closing in wants it true, stepping back wants it
        // false. Both also want E_AT_TARGET_POS to be true.
        bool inRange;
    };
    for (Pair p : {Pair{G::E_COMBAT_MOVE_FORWARD, true}, Pair{G::E_COMBAT_MOVE_BACKWARD, false}}) {
        auto goal = Goal(p.kind);
        WorldState ws;
        goal->SetWSSatisfactionForPlanning(ws);
        EXPECT_TRUE(goal->IsWSSatisfiedForPlanning(ws));
        ws.SetWSProperty(K::E_AT_TARGET_POS, false);
        EXPECT_FALSE(goal->IsWSSatisfiedForPlanning(ws));
        // Restored first, so that the failure below can come only from the range fact.
        ws.SetWSProperty(K::E_AT_TARGET_POS, true);
        ws.SetWSProperty(K::E_IN_COMBAT_RANGE, !p.inRange);
        EXPECT_FALSE(goal->IsWSSatisfiedForPlanning(ws));
    }
    auto react = Goal(G::E_REACT_TO_DAMAGE);
    WorldState ws;
    react->SetWSSatisfactionForPlanning(ws);
    EXPECT_EQ(ws.GetWSProperty(K::E_EVENT)->GetEvent(), Ev::None);
    EXPECT_TRUE(react->IsWSSatisfiedForPlanning(ws));
    // Any event still pending leaves the goal unreached; ImInPain stands in for one that is
    // neither a hit nor a death.
    ws.SetWSProperty(K::E_EVENT, Ev::ImInPain);
    EXPECT_FALSE(react->IsWSSatisfiedForPlanning(ws));
}

TEST_F(GoalCatalogue, ADroppedGoalRestsForItsDelayButTheDamageReactionNever) {
    // Level time must be above 0. Otherwise a next evaluation time of 0, expected for the damage
    // reaction, would look the same as one set to the current time.
    Frames(5, 0.1f);
    const float now = engine::Time::SinceLevelLoad();
    // Shared by the kill goal and the attack order, so both cases expect 2.8.
    BB().GOAP_KillTargetDelay = 2.8f;
    struct Case {
        G kind;
        // Seconds from now to the next evaluation. For the damage reaction it is -now, which makes
        // the expected time now - now = 0, already past, so the goal is not disabled.
        float rest;
    };
    const Case cases[] = {
        {G::E_KILL_TARGET, 2.8f},         {G::E_ORDER_ATTACK, 2.8f},
        {G::E_ORDER_DODGE, 0.5f},         {G::E_COMBAT_MOVE_LEFT, BB().GOAP_CombatMoveLeftDelay},
        {G::E_CALM, BB().GOAP_CalmDelay}, {G::E_IDLE_ANIM, BB().GOAP_IdleActionDelay},
        {G::E_REACT_TO_DAMAGE, -now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind));
        auto goal = Goal(c.kind);
        goal->Deactivate();
        EXPECT_NEAR(goal->NextEvaluationTime, now + c.rest, 1e-4f);
        EXPECT_EQ(goal->IsDisabled(), c.rest > 0);
    }
}

TEST_F(GoalCatalogue, OrderGoalsClearTheirOrderWhenDroppedAndAttackOrdersReplanAtOnce) {
    struct Case {
        G kind;
        O order;
    };
    for (Case c : {Case{G::E_ORDER_ATTACK, O::E_ATTACK}, Case{G::E_ORDER_DODGE, O::E_DODGE},
                   Case{G::E_ORDER_USE, O::E_USE}}) {
        SCOPED_TRACE(NameOf(c.kind));
        auto goal = Goal(c.kind);
        Live().SetWSProperty(K::E_ORDER, c.order);
        // Asked while the goal's own order is still set; of the three only the attack order wants
        // a new plan at once.
        EXPECT_EQ(goal->ReplanRequired(), c.kind == G::E_ORDER_ATTACK);
        goal->Deactivate();
        EXPECT_EQ(Order(), O::E_NONE);
        // Another order survives.
        Live().SetWSProperty(K::E_ORDER, O::E_GOTO);
        goal->Deactivate();
        EXPECT_EQ(Order(), O::E_GOTO);
    }
}

TEST_F(GoalCatalogue, OneEnemyStartingAnAttackHoldsBackEveryEnemysKillGoal) {
    auto& board = W().CreateObject("Board").AddComponent<MissionBlackBoard>();
    // Lets 3 s pass so that the other fighter is not waiting when it is first evaluated.
    Frames(30, 0.1f);
    Agent& other = Enemy({2, 0, 0});
    for (Agent* a : {agent, &other}) {
        a->WorldState->SetWSProperty(K::E_IN_COMBAT_RANGE, true);
        a->WorldState->SetWSProperty(K::E_ATTACK_TARGET, true);
        a->BlackBoard.RageMax = 10;
        a->BlackBoard.Rage = 10;
    }
    auto mine = Goal(G::E_KILL_TARGET);
    // Created through the factory because the Goal helper binds goals to the fixture's own
    // fighter. The two goals share nothing but the mission board.
    auto theirs = GOAPGoalFactory::Create(G::E_KILL_TARGET, &other);
    theirs->CalculateGoalRelevancy();
    // Full rage, 10 of 10, times the tuning of 0.8.
    EXPECT_FLOAT_EQ(theirs->GoalRelevancy, 0.8f);

    // Starting the goal stamps the board's LastAttackTime with the current level time, which is
    // what holds the other fighter back. No relevancy was calculated for this goal before, so its
    // 0.8 is set by Activate itself.
    mine->Activate(nullptr);
    EXPECT_FLOAT_EQ(mine->GoalRelevancy, 0.8f);
    EXPECT_FLOAT_EQ(board.LastAttackTime, engine::Time::SinceLevelLoad());
    theirs->CalculateGoalRelevancy();
    EXPECT_EQ(theirs->GoalRelevancy, 0);
    // 2.1 s later the wait is over and the other fighter's goal is back at its full value.
    Frames(21, 0.1f);
    theirs->CalculateGoalRelevancy();
    EXPECT_FLOAT_EQ(theirs->GoalRelevancy, 0.8f);
}

TEST_F(GoalCatalogue, LookAtAndBlockPrepareTheFighterWhenTheyStart) {
    auto look = Goal(G::E_LOOK_AT_TARGET);
    // Set to true first, so that the check below can show that Activate cleared it. If the fact
    // stayed true, the goal would already count as reached.
    Live().SetWSProperty(K::E_LOOKING_AT_TARGET, true);
    look->Activate(nullptr);
    EXPECT_FALSE(Holds(K::E_LOOKING_AT_TARGET));
    EXPECT_FALSE(look->ReplanRequired());

    // Supplies the DesiredTarget that the block goal takes over as DesiredAttacker when it starts.
    Engage(2);
    auto block = Goal(G::E_DO_BLOCK);
    block->Activate(nullptr);
    EXPECT_EQ(BB().DesiredAttacker, target);
    // Starting the goal gives it the full block tuning, not the share scaled by the dodge urge
    // that the relevancy calculation yields.
    EXPECT_FLOAT_EQ(block->GoalRelevancy, BB().GOAP_BlockRelevancy);
}

}  // namespace
}  // namespace aitest
