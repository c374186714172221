/*
 * Checks how fighters take injuries: an enemy turns and slides, the hero keeps its facing, and the
 * big boss goes through numbered phases. Victims are spawned inside the tests, each followed by
 * one frame before the first blow. The cases differ in what a second injury does to the first,
 * which shows in the status of the two commands.
 */
#include "AnimStateCombatFixture.h"

#include "animation/states/AnimStateInjury.h"
#include "animation/states/AnimStateInjuryPhased.h"

namespace animtest {
namespace {

using E_Type = AgentActionFactory::E_Type;

class Injury : public CombatStateFixture {
protected:
    Injury() { Run(Frame); }

    static AgentActionInjury* Hurt(Fighter& victim, Agent* attacker, engine::Vec3 impulse) {
        return victim.Post<AgentActionInjury>(E_Type::E_INJURY, [&](AgentActionInjury& a) {
            a.Attacker = attacker;
            a.Impuls = impulse;
        });
    }

    Fighter& attacker = Spawn("Attacker", E_AnimFSMTypes::Swordsman, {0, 0, 3}, {0, 0, -1});
};

TEST_F(Injury, AnEnemyTurnsToItsAttackerAndIsPushedBackByTheBlow) {
    Fighter& enemy = Spawn("Enemy", E_AnimFSMTypes::Swordsman, {0, 0, 0}, {1, 0, 0});
    Run(Frame);
    AgentActionInjury* injury = Hurt(enemy, attacker.Agent, {0, 0, -0.2f});
    auto* state = enemy.StateAt<AnimStateInjury>(6);
    ASSERT_EQ(enemy.Current(), state);
    EXPECT_EQ(enemy.BB().MotionType, E_MotionType::None) << "entering the state shows None";
    // Stops short of the 0.8 s clip, so the turn and the push are seen complete while the command
    // is still active.
    Run(0.75f);
    EXPECT_NEAR(engine::math::Angle(enemy.Forward(), {0, 0, 1}), 0, 2);
    // 2 m/s dying away over 0.4 s: 0.4 m.
    EXPECT_NEAR(enemy.Position().z, -0.4f, 0.05f);
    EXPECT_TRUE(injury->IsActive());
    Run(0.1f);  // the clip is 0.8 s
    EXPECT_TRUE(injury->IsSuccess());
    EXPECT_NE(enemy.Current(), state);
}

TEST_F(Injury, ANewInjuryRestartsTheClipAndTheHeroIsNeverTurned) {
    Fighter& hero = Spawn("Hero", E_AnimFSMTypes::Player, {0, 0, 0}, {1, 0, 0});
    Run(Frame);
    AgentActionInjury* first = Hurt(hero, attacker.Agent, {0, 0, 0});
    Run(0.6f);
    AgentActionInjury* second = Hurt(hero, attacker.Agent, {0, 0, 0});
    // The replaced injury counts as done, not failed.
    EXPECT_TRUE(first->IsSuccess());
    EXPECT_EQ(hero.BB().MotionType, E_MotionType::Injury);
    // 1.2 s after the first blow but 0.6 s after the second: without a restart the 0.8 s clip
    // would be over.
    Run(0.6f);
    EXPECT_TRUE(second->IsActive()) << "the clip started again";
    Run(0.3f);
    EXPECT_TRUE(second->IsSuccess());
    // The attacker stands along z, yet the hero still faces x as spawned.
    EXPECT_NEAR(engine::math::Angle(hero.Forward(), {1, 0, 0}), 0, 0.5f);
    EXPECT_NEAR(engine::math::Length(hero.Position()), 0, 0.01f) << "no impulse, no push";
}

TEST_F(Injury, TheBigBossTakesThreePhasesAndRefusesAFourth) {
    Fighter& boss = Spawn("Boss", E_AnimFSMTypes::BossOrochi, {0, 0, 0});
    Run(Frame);
    auto* state = boss.StateAt<AnimStateInjuryPhased>(6);
    AgentActionInjury* hits[4];
    // Blows land at 0, 0.3, 0.6 and 0.9 s, each before the 0.6 s clip of the phase before it has
    // ended. The first three move the phase on to 0, 1 and 2.
    for (int i = 0; i < 4; ++i) {
        hits[i] = Hurt(boss, attacker.Agent, {0, 0, 0});
        if (i < 3) {
            EXPECT_EQ(state->CurrentPhase, i);
        }
        Run(0.3f);
    }
    EXPECT_EQ(boss.Current(), state);
    EXPECT_TRUE(hits[0]->IsSuccess());
    EXPECT_TRUE(hits[1]->IsSuccess());
    EXPECT_TRUE(hits[2]->IsActive());
    // The refused blow changes neither the phase nor the third command, which runs on to its own
    // end.
    EXPECT_TRUE(hits[3]->IsFailed());
    EXPECT_EQ(state->CurrentPhase, 2);
    Run(0.1f);  // the third phase's clip is over 0.6 s after it began
    EXPECT_TRUE(hits[2]->IsSuccess());
    EXPECT_NE(boss.Current(), state);
}

}  // namespace
}  // namespace animtest
