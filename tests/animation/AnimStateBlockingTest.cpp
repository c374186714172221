/*
 * Checks the course of a block: the guard goes up, follows the attacker, takes held or breaking
 * blows and comes down. Two commands are in play, the block itself and the blow that lands on it,
 * and the tests follow the status of both beside the inner state and the motion type. A blow is
 * posted after the start clip has ended, so that it meets a raised guard.
 */
#include "AnimStateCombatFixture.h"

#include "animation/states/AnimStateBlocking.h"

namespace animtest {
namespace {

using E_Type = AgentActionFactory::E_Type;
using E_State = AnimStateBlocking::E_State;
constexpr int SwordsmanBlock = 9;

class Blocking : public CombatStateFixture {
protected:
    Blocking() { Run(Frame); }

    // The time counts from the start of the block and includes the raising of the guard.
    AgentActionBlock* Block(float time) {
        return defender.Post<AgentActionBlock>(E_Type::E_BLOCK, [&](AgentActionBlock& a) {
            a.Attacker = attacker.Agent;
            a.Time = time;
        });
    }
    AgentActionDamageBlocked* Blow(bool breaks) {
        return defender.Post<AgentActionDamageBlocked>(E_Type::E_DAMAGE_BLOCKED,
                                                       [&](AgentActionDamageBlocked& a) {
                                                           a.Attacker = attacker.Agent;
                                                           a.BreakBlock = breaks;
                                                       });
    }
    AnimStateBlocking* State() const { return defender.StateAt<AnimStateBlocking>(SwordsmanBlock); }

    // Faces x while the attacker stands along z: 90 degrees to turn, about 0.9 s at 100 degrees a
    // second.
    Fighter& defender = Spawn("Defender", E_AnimFSMTypes::Swordsman, {0, 0, 0}, {1, 0, 0});
    Fighter& attacker = Spawn("Attacker", E_AnimFSMTypes::Swordsman, {0, 0, 2}, {0, 0, -1});
};

TEST_F(Blocking, RaisesTheGuardTowardTheAttackerHoldsItAndLowersIt) {
    AgentActionBlock* block = Block(1.5f);
    ASSERT_EQ(defender.Current(), State());
    EXPECT_EQ(defender.BB().MotionType, E_MotionType::Block);
    Run(0.4f);  // the start clip, 0.4 s x 0.9
    EXPECT_EQ(State()->State, E_State::E_BLOCK);
    Run(0.6f);  // the guard follows the attacker at about 100 degrees a second
    EXPECT_NEAR(engine::math::Angle(defender.Forward(), {0, 0, 1}), 0, 2);
    EXPECT_TRUE(defender.Agent->IsBlocking());
    // 1.6 s in all. The motion type drops to None when the guard starts to come down, while the
    // command stays active until the end clip is over.
    Run(0.6f);  // held until 1.5 s
    EXPECT_EQ(State()->State, E_State::E_END);
    EXPECT_EQ(defender.BB().MotionType, E_MotionType::None);
    EXPECT_TRUE(block->IsActive());
    Run(0.4f);
    EXPECT_TRUE(block->IsSuccess());
    EXPECT_NE(defender.Current(), State());
}

TEST_F(Blocking, AHeldBlowPushesBackALittleAndReturnsToTheGuard) {
    AgentActionBlock* block = Block(3);
    Run(0.5f);
    AgentActionDamageBlocked* blow = Blow(false);
    EXPECT_EQ(State()->State, E_State::E_BLOCK_HIT);
    EXPECT_EQ(defender.BB().MotionType, E_MotionType::BlockingAttack);
    Run(0.2f);
    // Pushed along negative z, away from the attacker; the push is over well before the hit clip.
    EXPECT_NEAR(defender.Position().z, -0.75f, 0.05f);
    Run(0.3f);  // the hit clip, 0.5 s x 0.9
    EXPECT_EQ(State()->State, E_State::E_BLOCK);
    EXPECT_EQ(defender.BB().MotionType, E_MotionType::Block);
    EXPECT_TRUE(blow->IsActive()) << "kept until the block ends";

    // Created only now, so it collects just what the repeated block reports.
    ErrorLog log;
    AgentActionBlock* again = Block(3);
    EXPECT_TRUE(again->IsFailed());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "obsolete AgentActionBlock arrived");
    EXPECT_TRUE(block->IsActive());
}

TEST_F(Blocking, AHeldBlowAfterTheBlockTimeEndsTheBlockAfterItsClip) {
    Block(0.5f);
    // The blow lands just before the 0.5 s are up. Its clip takes 0.45 s, so the time has run out
    // when it ends, and the state goes to the end phase instead of back to the guard.
    Run(0.45f);
    AgentActionDamageBlocked* blow = Blow(false);
    Run(0.5f);
    EXPECT_EQ(State()->State, E_State::E_END);
    EXPECT_TRUE(blow->IsSuccess());
}

TEST_F(Blocking, ABrokenBlockThrowsTheFighterBackAndEndsTheBlock) {
    AgentActionBlock* block = Block(3);
    Run(0.5f);
    AgentActionDamageBlocked* blow = Blow(true);
    // A broken block goes to the end phase within the post, but shows Injury there instead of
    // None.
    EXPECT_EQ(State()->State, E_State::E_END);
    EXPECT_EQ(defender.BB().MotionType, E_MotionType::Injury);
    EXPECT_FALSE(defender.Agent->IsBlocking());
    Run(0.85f);  // the slide takes 0.8 of the one-second clip
    EXPECT_NEAR(defender.Position().z, -2, 0.05f);
    Run(0.1f);
    EXPECT_TRUE(block->IsSuccess());
    EXPECT_TRUE(blow->IsSuccess());
    EXPECT_EQ(defender.BB().MotionType, E_MotionType::None);
}

TEST_F(Blocking, ANewBlowCutsShortTheOneBeingTaken) {
    Block(3);
    Run(0.5f);
    AgentActionDamageBlocked* first = Blow(false);
    // Only 0.1 s of the 0.45 s the first blow needs, so it is still being taken when the second
    // arrives.
    Run(0.1f);
    AgentActionDamageBlocked* second = Blow(false);
    EXPECT_TRUE(first->IsFailed());
    EXPECT_TRUE(second->IsActive());
}

}  // namespace
}  // namespace animtest
