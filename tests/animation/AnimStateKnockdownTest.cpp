/*
 * Follows a knocked-down fighter through falling, lying and getting up, and checks what a death
 * does at each point. Collisions are the thread through the tests: they are on during the fall,
 * off while the fighter lies and on again as it rises. A death that comes during a knockdown is
 * handled by the knockdown state itself, while a death on a standing fighter goes to a state of
 * its own.
 */
#include "AnimStateCombatFixture.h"

#include "animation/states/AnimStateDeath.h"
#include "animation/states/AnimStateKnockdown.h"

namespace animtest {
namespace {

using E_Type = AgentActionFactory::E_Type;
using E_State = AnimStateKnockdown::E_State;
constexpr int SwordsmanKnockdown = 7;
constexpr int SwordsmanDeath = 8;

class Knockdown : public CombatStateFixture {
protected:
    Knockdown() { Run(Frame); }

    AgentActionKnockdown* KnockDown(float lyingTime) {
        return victim.Post<AgentActionKnockdown>(E_Type::E_KNOCKDOWN, [&](AgentActionKnockdown& a) {
            a.Attacker = attacker.Agent;
            // Points away from the attacker at z 2; the fighter ends up 1 m back.
            a.Impuls = {0, 0, -1};
            a.Time = lyingTime;
        });
    }
    AgentActionDeath* Kill() {
        return victim.Post<AgentActionDeath>(E_Type::E_DEATH, [&](AgentActionDeath& a) {
            a.Attacker = attacker.Agent;
            // No push, so a body that moves after death would be noticed.
            a.Impuls = {0, 0, 0};
        });
    }
    AnimStateKnockdown* State() const {
        return victim.StateAt<AnimStateKnockdown>(SwordsmanKnockdown);
    }
    bool Collides() const { return victim.Agent->CharacterController->DetectCollisions(); }

    Fighter& victim = Spawn("Victim", E_AnimFSMTypes::Swordsman, {0, 0, 0}, {1, 0, 0});
    Fighter& attacker = Spawn("Attacker", E_AnimFSMTypes::Swordsman, {0, 0, 2}, {0, 0, -1});
};

TEST_F(Knockdown, FallsLiesWithoutCollisionsAndStandsUpAgain) {
    AgentActionKnockdown* knockdown = KnockDown(1);
    ASSERT_EQ(victim.Current(), State());
    EXPECT_EQ(victim.BB().MotionType, E_MotionType::Knockdown);
    Run(0.5f);
    EXPECT_NEAR(engine::math::Angle(victim.Forward(), {0, 0, 1}), 0, 2)
        << "falls facing the attacker";
    EXPECT_NEAR(victim.Position().z, -1, 0.05f);
    Run(0.45f);  // the fall clip, 1 s x 0.9
    EXPECT_EQ(State()->State, E_State::Loop);
    EXPECT_FALSE(Collides());
    // The lying time runs from the end of the fall: 0.9 + 1 = 1.9 s, and the clock now stands at
    // 1.95 s.
    Run(1);
    EXPECT_EQ(State()->State, E_State::End);
    EXPECT_TRUE(Collides());
    EXPECT_TRUE(knockdown->IsActive());
    // Getting up takes 0.9 s of its one-second clip, from 1.9 to 2.8 s.
    Run(0.95f);
    EXPECT_TRUE(knockdown->IsSuccess());
    EXPECT_NE(victim.Current(), State());
    EXPECT_EQ(victim.BB().MotionType, E_MotionType::None);
}

TEST_F(Knockdown, WithoutLyingTimeItStandsUpRightAfterTheFall) {
    KnockDown(0);
    // The fall ends at 0.9 s. Even with no lying time the state passes through Loop, and moves on
    // within the next two frames.
    Run(0.92f);
    EXPECT_EQ(State()->State, E_State::Loop);
    Run(0.04f);
    EXPECT_EQ(State()->State, E_State::End);
}

TEST_F(Knockdown, ADeathWhileLyingFinishesTheFighterWhereItLies) {
    AgentActionKnockdown* knockdown = KnockDown(2);
    // 0.3 s into the lying phase, so collisions are already off when the death arrives.
    Run(1.2f);
    AgentActionKnockdown* second = KnockDown(2);
    EXPECT_TRUE(second->IsFailed());
    const engine::Vec3 lying = victim.Position();
    AgentActionDeath* death = Kill();
    // The killing command is done at once, whereas the knockdown stays active because its state is
    // never left.
    EXPECT_TRUE(death->IsSuccess());
    EXPECT_EQ(State()->State, E_State::Death);
    EXPECT_EQ(victim.BB().MotionType, E_MotionType::Death);
    Run(5);
    EXPECT_EQ(victim.Current(), State()) << "a finished-off fighter stays down";
    EXPECT_FALSE(Collides());
    EXPECT_EQ(victim.Position(), lying);
    EXPECT_TRUE(knockdown->IsActive());
}

TEST_F(Knockdown, ADeathWhileStillFallingKeepsTheCollisionsOn) {
    KnockDown(2);
    // A third of the way into the fall. Collisions go off only when the lying phase starts, and
    // the death keeps that phase from coming.
    Run(0.3f);
    Kill();
    Run(2);
    EXPECT_EQ(State()->State, E_State::Death);
    EXPECT_TRUE(Collides());
}

// Reuses the victim, the attacker and Kill; the separate name puts its tests in a suite of their
// own.
class Death : public Knockdown {};

TEST_F(Death, TheBodyTurnsToFaceTheAttackerAndNeverGetsUp) {
    attacker.Object->GetTransform().SetRotation(engine::math::LookRotation({0, 0, -1}));
    AgentActionDeath* death = Kill();
    auto* state = victim.StateAt<AnimStateDeath>(SwordsmanDeath);
    ASSERT_EQ(victim.Current(), state);
    // Off as soon as the state is entered, unlike in a knockdown.
    EXPECT_FALSE(Collides());
    Run(3);
    EXPECT_EQ(victim.Current(), state);
    EXPECT_NEAR(engine::math::Angle(victim.Forward(), {0, 0, 1}), 0, 2);
    // A death on a standing fighter holds its command for as long as the body lies there, and a
    // second one is refused.
    EXPECT_TRUE(death->IsActive());
    AgentActionDeath* again = Kill();
    EXPECT_TRUE(again->IsFailed());

    // Back to the pool: the command does not outlive this life.
    victim.Anim->FSM->Reset();
    EXPECT_TRUE(death->IsFailed());
}

}  // namespace
}  // namespace animtest
