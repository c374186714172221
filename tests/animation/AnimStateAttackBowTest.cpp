/*
 * Follows an archer's shot from the posted attack action to its end, and checks what leaving it
 * early does to the time scale. The fixture hands the archer's set one record, so an action posted
 * without data takes its timing from there. Time advances only through Run, and the expected
 * moments are sums of those calls.
 */
#include "AnimStateCombatFixture.h"

#include "animation/states/AnimStateAttackBow.h"
#include "world/Game.h"

namespace animtest {
namespace {

using E_Type = AgentActionFactory::E_Type;
constexpr int ArcherAttack = 4;

class AttackBow : public CombatStateFixture {
protected:
    // The fighters are members and exist by now. One frame lets their machines start before an
    // action is posted.
    AttackBow() {
        archer.Set->FirstAttack = record.get();
        Run(Frame);
    }

    AgentActionAttack* Shoot() {
        return archer.Post<AgentActionAttack>(E_Type::E_ATTACK, [&](AgentActionAttack& a) {
            a.Target = target.Agent;
            a.Data = nullptr;
        });
    }

    // The archer's record: "bowFire" (3.2 s), arrow at 2.95 s, attack phase over at 3 s.
    std::unique_ptr<AnimAttackData> record = std::make_unique<AnimAttackData>(
        "bowFire", nullptr, -1.0f, 2.95f, 3.0f, 10.0f, 20.0f, 1.0f, E_CriticalHitType::None, false);
    Fighter& archer = Spawn("Archer", E_AnimFSMTypes::Archer, {0, 0, 0});
    Fighter& target = Spawn("Target", E_AnimFSMTypes::Swordsman, {6, 0, 0});
};

TEST_F(AttackBow, TracksTheTargetAndLoosesOneArrowAtTheHitTime) {
    AgentActionAttack* shot = Shoot();
    ASSERT_EQ(archer.Current(), archer.StateAt<AnimStateAttackBow>(ArcherAttack));
    EXPECT_EQ(archer.BB().MotionType, E_MotionType::Attack);
    Run(0.5f);
    // The target stands 90 degrees to the side, so the angle still left is subtracted from 90 to
    // get the angle already turned.
    const float turned = 90 - engine::math::Angle(archer.Forward(), {1, 0, 0});
    EXPECT_NEAR(turned, 50, 5) << "about 100 degrees a second";
    // Now at 2.9 s, just short of the arrow at 2.95 s; the next 0.1 s crosses it.
    Run(2.4f);
    EXPECT_NEAR(engine::math::Angle(archer.Forward(), {1, 0, 0}), 0, 1);
    EXPECT_FALSE(shot->Hit);
    Run(0.1f);
    EXPECT_TRUE(shot->Hit);
    EXPECT_TRUE(shot->IsActive());
    Run(0.25f);  // the clip is longer than the attack phase
    EXPECT_TRUE(shot->IsSuccess());
    EXPECT_FALSE(shot->AttackPhaseDone);
}

// Leaving the shot ends slow motion, but must not resume a paused game.
struct LeaveCase {
    const char* name;
    E_GameState gameState;
    float scaleBefore;
    float scaleAfter;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class AttackBowLeave : public AttackBow, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(AttackBowLeave, SetsTheTimeScaleOnlyWhileTheGameRuns) {
    const LeaveCase& c = GetParam();
    engine::Object& gameObject = world.CreateObject("Game");
    gameObject.SetActive(false);
    // Cleared first, so the assertion below proves that the new component registered itself.
    Game::Instance = nullptr;
    gameObject.AddComponent<Game>();
    ASSERT_NE(Game::Instance, nullptr);
    Shoot();
    Run(0.5f);
    Game::Instance->SetGameState(c.gameState);
    engine::Time::SetScale(c.scaleBefore);
    // The injury interrupts the shot inside Post: the checks follow without a frame in between.
    archer.Post<AgentActionInjury>(E_Type::E_INJURY, [](AgentActionInjury&) {});
    EXPECT_NE(archer.Current(), archer.StateAt<AnimState>(ArcherAttack));
    EXPECT_EQ(engine::Time::Scale(), c.scaleAfter);
    // The pointer is static and would outlive this test's world.
    Game::Instance = nullptr;
}

INSTANTIATE_TEST_SUITE_P(States, AttackBowLeave,
                         ::testing::Values(LeaveCase{"InPlay", E_GameState::Game, 0.25f, 1},
                                           LeaveCase{"Paused", E_GameState::IngameMenu, 0, 0},
                                           LeaveCase{"InTheShop", E_GameState::Shop, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace animtest
