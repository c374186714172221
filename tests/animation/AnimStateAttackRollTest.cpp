/*
 * Posts charge and whirl commands to single fighters and checks, in fixed time steps, how the two
 * states move them and finish the commands. Each fixture spawns its fighters through member
 * initialisers, so they exist before the constructor body adds the rest of the scene and runs one
 * frame. A posted command takes effect within the call, and Run then moves the clock on. The
 * expected times follow from the clip lengths in the shared clip table.
 */
#include "AnimStateCombatFixture.h"

#include "animation/states/AnimStateAttackRoll.h"
#include "animation/states/AnimStateAttackWhirl.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"

namespace animtest {
namespace {

using E_Type = AgentActionFactory::E_Type;
using E_State = AnimStateAttackRoll::E_State;
// Positions in each machine's own state list; StateAt yields null if another type of state sits
// there.
constexpr int MiniBossRoll = 5;
constexpr int TwoSwordWhirl = 9;

class AttackRoll : public CombatStateFixture {
protected:
    AttackRoll() {
        engine::Object& wall = world.CreateObject("Wall");
        wall.SetLayer(GroundLayer);
        wall.GetTransform().SetPosition({0, 1, 8});
        // One metre deep around z 8, so the near face is at 7.5.
        wall.AddComponent<engine::BoxCollider>().Size = {10, 2, 1};
        Run(Frame);
    }

    AgentActionAttackRoll* Charge() {
        return boss.Post<AgentActionAttackRoll>(E_Type::E_ATTACK_ROLL,
                                                [&](AgentActionAttackRoll& a) {
                                                    a.Target = nullptr;
                                                    a.Data = record.get();
                                                });
    }
    AnimStateAttackRoll* State() const { return boss.StateAt<AnimStateAttackRoll>(MiniBossRoll); }

    // The command gets a bare pointer to this record, so the fixture owns it for the whole test.
    std::unique_ptr<AnimAttackData> record = std::make_unique<AnimAttackData>(
        "", nullptr, 0.0f, 0.5f, 1.5f, 30.0f, 20.0f, 3.0f, E_CriticalHitType::None, false);
    Fighter& boss = Spawn("MiniBoss", E_AnimFSMTypes::MiniBoss01, {0, 0, 0});
};

TEST_F(AttackRoll, RollsStraightAheadUntilBlockedThenStandsUp) {
    AgentActionAttackRoll* charge = Charge();
    ASSERT_EQ(boss.Current(), State());
    AgentActionAttackRoll* second = Charge();
    EXPECT_TRUE(second->IsFailed());
    Run(0.5f);  // the wind-up, 0.5 s x 0.95
    EXPECT_EQ(State()->State, E_State::Roll);
    EXPECT_EQ(boss.BB().MotionType, E_MotionType::Roll);
    // Ten frames at 15 m/s make 3 m; the tolerance of 0.4 covers one frame more or less, which is
    // 0.3 m.
    Run(0.2f);
    EXPECT_NEAR(boss.Position().z, 15 * 0.2f, 0.4f) << "15 m/s";
    // An open run would have passed 9 m by now.
    Run(0.4f);  // the wall stops it
    EXPECT_EQ(State()->State, E_State::End);
    EXPECT_LT(boss.Position().z, 7.5f);
    Run(0.6f);
    EXPECT_TRUE(charge->IsSuccess());
    EXPECT_NE(boss.Current(), State());
}

TEST_F(AttackRoll, APauseHoldsTheChargeWhereItIs) {
    Charge();
    // The wind-up takes 0.475 s, so the boss has rolled for about 0.12 s and is still far from the
    // wall.
    Run(0.6f);
    ASSERT_EQ(State()->State, E_State::Roll);
    const engine::Vec3 before = boss.Position();
    engine::Time::SetScale(0);
    // Fifty frames are still stepped; only the scaled time stands still.
    Run(1);
    EXPECT_EQ(State()->State, E_State::Roll);
    EXPECT_EQ(boss.Position(), before);
    engine::Time::SetScale(1);
    Run(0.1f);
    EXPECT_GT(boss.Position().z, before.z);
}

class AttackWhirl : public CombatStateFixture {
protected:
    AttackWhirl() {
        // The hero the whirl turns to; only its body matters here.
        engine::Object& marker = world.CreateObject("HeroController");
        // Made inactive before the component is added, so the component never sits on an active
        // object.
        marker.SetActive(false);
        marker.AddComponent<ComponentPlayer>().Owner = hero.Agent;
        Run(Frame);
    }
    // The static pointer outlives the fixture and must not carry this test's player into the next
    // one.
    ~AttackWhirl() override { Player::Instance = nullptr; }

    AgentActionAttackWhirl* Whirl(AnimAttackData* data) {
        return fighter.Post<AgentActionAttackWhirl>(
            E_Type::E_ATTACK_WHIRL, [&](AgentActionAttackWhirl& a) { a.Data = data; });
    }

    std::unique_ptr<AnimAttackData> record =
        std::make_unique<AnimAttackData>("attackWhirl", nullptr, 1.0f, 0.25f, 0.4f, 7.0f, 10.0f,
                                         1.0f, E_CriticalHitType::None, false);
    Fighter& fighter = Spawn("TwoSwords", E_AnimFSMTypes::DoubleSwordsman, {0, 0, 0});
    // The fighter starts facing z and the hero stands along x, so the whirl has a quarter turn to
    // make.
    Fighter& hero = Spawn("Hero", E_AnimFSMTypes::Player, {6, 0, 0});
};

TEST_F(AttackWhirl, AdvancesTurningTowardTheHeroUntilNearTheEndOfItsClip) {
    AgentActionAttackWhirl* whirl = Whirl(record.get());
    auto* state = fighter.StateAt<AnimStateAttackWhirl>(TwoSwordWhirl);
    ASSERT_EQ(fighter.Current(), state);
    Run(1.5f);
    EXPECT_NEAR(engine::math::Angle(fighter.Forward(), {1, 0, 0}), 0, 5);
    EXPECT_GT(fighter.Position().x, 0.1f);
    // 3.7 s in all, just past 0.9 x 4 = 3.6 s.
    Run(2.2f);  // 0.9 of the four-second clip
    EXPECT_TRUE(whirl->IsSuccess());
    EXPECT_NE(fighter.Current(), state);
    EXPECT_EQ(fighter.BB().Speed, 0);
}

TEST_F(AttackWhirl, AWhirlWithoutItsRecordFailsAtOnce) {
    AgentActionAttackWhirl* whirl = Whirl(nullptr);
    // No frame has run yet: the refusal happens while the command is being posted.
    EXPECT_TRUE(whirl->IsFailed());
    Run(0.1f);
    EXPECT_EQ(fighter.Current(), fighter.StateAt<AnimState>(0));
}

}  // namespace
}  // namespace animtest
