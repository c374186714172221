/*
 * Drives the melee attack state by posting attack actions and stepping time, then reads the blows
 * the zone recorded, the action's flags and the machine's current state. An ordinary fighter first
 * turns and closes in, then strikes; a hero strikes at once and does both during the wind-up. The
 * later fixtures spawn a hero to check when a blow is critical and when it slows time. Posting
 * acts immediately, so several checks follow it without running a frame, while blows need time to
 * reach the record's hit time.
 */
#include "AnimStateCombatFixture.h"

#include "animation/states/AnimStateAttackMelee.h"
#include "presentation/CameraBehaviour.h"

namespace animtest {
namespace {

using E_Type = AgentActionFactory::E_Type;
constexpr int SwordsmanAttack = 4;
constexpr int SwordsmanIdle = 0;

// Two swordsmen face each other 1.5 m apart, near enough that an attack needs neither a turn nor
// an approach unless a test moves the victim.
class AttackMelee : public CombatStateFixture {
protected:
    AttackMelee() {
        record = Record(0.3f);
        attacker.Set->FirstAttack = record.get();
        Run(Frame);  // start handlers: machines in idle
    }

    AgentActionAttack* Attack(Agent* target) {
        return attacker.Post<AgentActionAttack>(E_Type::E_ATTACK, [&](AgentActionAttack& a) {
            a.Target = target;
            // Left empty on purpose, so the state has to fetch the record from the attacker's set.
            a.Data = nullptr;
            a.AttackType = E_AttackType::X;
        });
    }
    AnimStateAttackMelee* State() const {
        return attacker.StateAt<AnimStateAttackMelee>(SwordsmanAttack);
    }

    std::unique_ptr<AnimAttackData> record;
    Fighter& attacker = Spawn("Attacker", E_AnimFSMTypes::Swordsman, {0, 0, 0});
    Fighter& victim = Spawn("Victim", E_AnimFSMTypes::Swordsman, {0, 0, 1.5f}, {0, 0, -1});
};

TEST_F(AttackMelee, DealsTheBlowOnceAtItsHitTimeAndEndsNearTheEndOfTheClip) {
    // Taken before posting, so the blow's time can be measured from the start of the attack.
    const float start = Now();
    AgentActionAttack* attack = Attack(victim.Agent);
    EXPECT_EQ(attacker.Current(), State());
    EXPECT_EQ(attacker.BB().MotionType, E_MotionType::Attack);
    EXPECT_EQ(attack->Data, record.get()) << "the set's first attack fills a missing record";

    Run(0.25f);
    EXPECT_TRUE(zone->Blows.empty());
    Run(0.1f);
    ASSERT_EQ(zone->Blows.size(), 1u);
    EXPECT_EQ(zone->Blows[0].Attacker, attacker.Agent);
    // Time moves in whole frames, so the blow lands on a frame close to 0.3 s and not exactly on
    // it.
    EXPECT_NEAR(zone->Blows[0].Time - start, 0.3f, 2 * Frame);
    EXPECT_TRUE(attack->Hit);
    EXPECT_FALSE(attack->AttackPhaseDone);

    // The phase ending does not finish the action: at 0.75 s the phase is done but the action is
    // still active until the clip is nearly over.
    Run(0.4f);  // past the attack phase (0.68 s)
    EXPECT_TRUE(attack->AttackPhaseDone);
    EXPECT_TRUE(attack->IsActive());
    Run(0.3f);  // past 0.9 of the clip
    EXPECT_TRUE(attack->IsSuccess()) << static_cast<int>(attack->Status);
    EXPECT_EQ(attacker.Current(), attacker.StateAt<AnimState>(SwordsmanIdle));
    EXPECT_EQ(zone->Blows.size(), 1u);
}

TEST_F(AttackMelee, ClosesInToWeaponRangeAndTurnsAroundToATargetBehind) {
    victim.Object->GetTransform().SetPosition({0, 0, -6});
    Attack(victim.Agent);
    // Half a turn at 720 degrees a second, then 4 m at 20 m/s.
    Run(0.2f);
    // The turn takes 180 / 720 = 0.25 s and the approach 4 / 20 = 0.2 s, so 0.2 s is still
    // preparation, and 0.5 s is past both but short of the blow 0.3 s after the strike begins.
    EXPECT_TRUE(zone->Blows.empty());
    EXPECT_EQ(State()->State, AnimStateAttackMelee::E_State::E_PREPARING);
    Run(0.3f);
    EXPECT_EQ(State()->State, AnimStateAttackMelee::E_State::E_ATTACKING);
    EXPECT_NEAR(engine::math::Angle(attacker.Forward(), {0, 0, -1}), 0, 1);
    EXPECT_NEAR(attacker.Position().z, -6 + attacker.BB().WeaponRange, 0.1f);
}

TEST_F(AttackMelee, TheHerosBlowStartsAtOnceAndTurnsAndClosesInBeforeItLands) {
    // The flag alone switches the behaviour; the fighter keeps its swordsman's machine.
    attacker.BB().IsPlayer = true;
    victim.Object->GetTransform().SetPosition({0, 0, -6});
    Attack(victim.Agent);
    EXPECT_EQ(State()->State, AnimStateAttackMelee::E_State::E_ATTACKING) << "no turn first";
    // Half the wind-up to the hit time at 0.3 s.
    Run(0.15f + 2 * Frame);
    EXPECT_NEAR(engine::math::Angle(attacker.Forward(), {0, 0, -1}), 0, 1);
    EXPECT_NEAR(attacker.Position().z, -6 + attacker.BB().WeaponRange, 0.1f);
    EXPECT_TRUE(zone->Blows.empty());
    // About 0.35 s in total, past the hit time of 0.3 s: the approach did not delay the blow.
    Run(0.2f);
    ASSERT_EQ(zone->Blows.size(), 1u) << "the blow still lands at its hit time";
}

TEST_F(AttackMelee, AChainedAttackEndsTheOldOneAndItsPendingBlowIsNeverDealt) {
    AgentActionAttack* first = Attack(victim.Agent);
    Run(0.1f);
    AgentActionAttack* second = Attack(victim.Agent);
    // The old action is closed by the second post itself, before any frame runs, and counts as a
    // success although its blow never landed.
    EXPECT_TRUE(first->IsSuccess());
    EXPECT_TRUE(first->AttackPhaseDone);
    EXPECT_FALSE(first->Hit);
    EXPECT_EQ(State()->State, AnimStateAttackMelee::E_State::E_PREPARING);
    EXPECT_TRUE(second->IsActive());
    // Reaches 0.6 s, beyond the first attack's hit time at 0.3 s and the second's at about 0.4 s,
    // so a blow left over from the first would show up as a second entry.
    Run(0.5f);
    EXPECT_EQ(zone->Blows.size(), 1u) << "only the second blow lands";
    EXPECT_TRUE(second->Hit);
}

TEST_F(AttackMelee, PausingHoldsTheBlowAndTheStateUntilTimeRunsAgain) {
    AgentActionAttack* attack = Attack(victim.Agent);
    Run(0.2f);
    const engine::Vec3 before = attacker.Position();
    engine::Time::SetScale(0);
    // Two seconds of frames would be ample for the blow if the state counted unscaled time.
    Run(2);
    EXPECT_TRUE(zone->Blows.empty());
    EXPECT_FALSE(attack->Hit);
    EXPECT_EQ(attacker.Current(), State());
    EXPECT_EQ(attacker.Position(), before);
    engine::Time::SetScale(1);
    // Only scaled time counts: 0.2 s before the pause and 0.2 s after it pass the hit time of 0.3
    // s.
    Run(0.2f);
    EXPECT_EQ(zone->Blows.size(), 1u);
}

TEST_F(AttackMelee, AnAttackWithoutARecordFailsWithoutStriking) {
    attacker.Set->FirstAttack = nullptr;
    // Must exist before the attack is posted, because the error is reported during the post.
    ErrorLog log;
    AgentActionAttack* attack = Attack(victim.Agent);
    EXPECT_TRUE(attack->IsFailed());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "AnimAttackData == null");
    Run(1);
    EXPECT_TRUE(zone->Blows.empty());
    EXPECT_EQ(attacker.Current(), attacker.StateAt<AnimState>(SwordsmanIdle));
}

TEST_F(AttackMelee, AnAttackWithoutATargetTurnsToItsDirectionWithoutMoving) {
    attacker.Post<AgentActionAttack>(E_Type::E_ATTACK, [](AgentActionAttack& a) {
        a.Target = nullptr;
        a.Data = nullptr;
        a.AttackDir = {1, 0, 0};
    });
    // A quarter turn at 720 degrees a second takes 0.125 s and the blow comes 0.3 s later, so it
    // has landed by 0.5 s even with no target.
    Run(0.5f);
    EXPECT_NEAR(engine::math::Angle(attacker.Forward(), {1, 0, 0}), 0, 1);
    EXPECT_NEAR(attacker.Position().x, 0, 0.01f);
    EXPECT_NEAR(attacker.Position().z, 0, 0.01f);
    EXPECT_EQ(zone->Blows.size(), 1u);
}

// The hero's blows against a swordsman in front of it.
struct CriticalCase {
    const char* name;
    engine::Vec3 victimFacing;  // away from the hero is "from behind"
    E_MotionType victimMotion;
    bool criticalAllowed;
    bool critical;
};
void PrintTo(const CriticalCase& c, std::ostream* os) {
    *os << c.name;
}

class HeroCritical : public CombatStateFixture,
                     public ::testing::WithParamInterface<CriticalCase> {};

TEST_P(HeroCritical, FromBehindIsAlwaysCriticalUnlessTheTargetCannotTakeIt) {
    const CriticalCase& c = GetParam();
    Fighter& hero = Spawn("Hero", E_AnimFSMTypes::Player, {0, 0, 0});
    Fighter& enemy = Spawn("Enemy", E_AnimFSMTypes::Swordsman, {0, 0, 1.5f}, c.victimFacing);
    auto data = std::make_unique<AnimAttackData>("attackA", nullptr, 0, 0.3f, 0.68f, 7.0f, 20.0f,
                                                 1.0f, E_CriticalHitType::Horizontal, false);
    data->CriticalModificator = 0;  // no luck: only the rules make it critical
    hero.Set->FirstAttack = data.get();
    Run(Frame);
    // Written after the starting frame, so that the machine's start cannot replace the values, and
    // right before the attack, which reads them.
    enemy.BB().MotionType = c.victimMotion;
    enemy.BB().CriticalAllowed = c.criticalAllowed;
    hero.Post<AgentActionAttack>(E_Type::E_ATTACK, [&](AgentActionAttack& a) {
        a.Target = enemy.Agent;
        a.Data = nullptr;
    });
    // The melee state sits at index 3 in the player's machine, not at 4 as in the swordsman's.
    auto* state = hero.StateAt<AnimStateAttackMelee>(3);
    ASSERT_EQ(hero.Current(), state);
    // Whether the blow is critical is settled when the attack begins, so no time has to pass.
    EXPECT_EQ(state->Critical, c.critical);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HeroCritical,
    ::testing::Values(CriticalCase{"FromBehind", {0, 0, 1}, E_MotionType::None, true, true},
                      CriticalCase{"FacingTheHero", {0, 0, -1}, E_MotionType::None, true, false},
                      CriticalCase{"KnockedDown", {0, 0, 1}, E_MotionType::Knockdown, true, false},
                      CriticalCase{"Blocking", {0, 0, 1}, E_MotionType::Block, true, false},
                      CriticalCase{"NotAllowed", {0, 0, 1}, E_MotionType::None, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A decisive blow of the hero eases time and the view and has them restored by name later.
struct SlowMotionCase {
    const char* name;
    E_AttackType attackType;
    engine::Vec3 enemyFacing;  // away from the hero makes the blow critical
    float restoreAfter;        // seconds until the delayed restore
};
void PrintTo(const SlowMotionCase& c, std::ostream* os) {
    *os << c.name;
}

class HeroSlowMotion : public CombatStateFixture,
                       public ::testing::WithParamInterface<SlowMotionCase> {
protected:
    // The static camera pointer must not survive the world that owns the camera, even when an
    // assertion ends the test early.
    ~HeroSlowMotion() override { CameraBehaviour::Instance = nullptr; }
};

TEST_P(HeroSlowMotion, SlowsTimeAndNarrowsTheViewUntilTheRestoreCall) {
    const SlowMotionCase& c = GetParam();
    engine::Object& rig = world.CreateObject("CameraRig");
    rig.SetActive(false);  // no follow; only the easing targets matter
    CameraBehaviour& camera = rig.AddComponent<CameraBehaviour>();
    Fighter& hero = Spawn("Hero", E_AnimFSMTypes::Player, {0, 0, 0});
    Fighter& enemy = Spawn("Enemy", E_AnimFSMTypes::Swordsman, {0, 0, 1.5f}, c.enemyFacing);
    auto data = std::make_unique<AnimAttackData>("attackA", nullptr, 0, 0.3f, 0.68f, 7.0f, 20.0f,
                                                 1.0f, E_CriticalHitType::Horizontal, false);
    data->CriticalModificator = 0;
    hero.Set->FirstAttack = data.get();
    Run(Frame);
    hero.Post<AgentActionAttack>(E_Type::E_ATTACK, [&](AgentActionAttack& a) {
        a.Target = enemy.Agent;
        a.AttackType = c.attackType;
    });
    Run(Frame);  // the blow starts: nothing to turn or close in
    EXPECT_EQ(camera.TimeScaleEnd, 0.25f);
    EXPECT_EQ(camera.FovCameraEnd, 25);
    EXPECT_TRUE(camera.IsInvoking("InterpolateScaleFovBack"));
    // One frame has already run, so this stops one frame before the restore is due, and the four
    // frames after it carry time safely past it.
    Run(c.restoreAfter - 2 * Frame);
    EXPECT_EQ(camera.TimeScaleEnd, 0.25f);
    Run(4 * Frame);
    EXPECT_EQ(camera.TimeScaleEnd, 1);
}

// The fatality case has the enemy facing the hero, so it is the attack type and not a critical hit
// that slows time.
INSTANTIATE_TEST_SUITE_P(
    Blows, HeroSlowMotion,
    ::testing::Values(SlowMotionCase{"Critical", E_AttackType::X, {0, 0, 1}, 0.7f},
                      SlowMotionCase{"Fatality", E_AttackType::Fatality, {0, 0, -1}, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the shared fixture directly, whose destructor knows nothing of this camera, so the test
// clears the static pointer itself at the end.
TEST_F(CombatStateFixture, AnOrdinaryBlowOfTheHeroLeavesTimeAlone) {
    engine::Object& rig = world.CreateObject("CameraRig");
    rig.SetActive(false);
    CameraBehaviour& camera = rig.AddComponent<CameraBehaviour>();
    Fighter& hero = Spawn("Hero", E_AnimFSMTypes::Player, {0, 0, 0});
    Fighter& enemy = Spawn("Enemy", E_AnimFSMTypes::Swordsman, {0, 0, 1.5f}, {0, 0, -1});
    auto data = Record(0.3f);
    hero.Set->FirstAttack = data.get();
    Run(Frame);
    hero.Post<AgentActionAttack>(E_Type::E_ATTACK,
                                 [&](AgentActionAttack& a) { a.Target = enemy.Agent; });
    // Long enough for the blow to land, which shows that time was left alone by a real hit and not
    // by an attack that never struck.
    Run(0.5f);
    EXPECT_EQ(zone->Blows.size(), 1u);
    EXPECT_FALSE(camera.IsInvoking("InterpolateScaleFovBack"));
    EXPECT_EQ(camera.TimeScaleEnd, 1);
    CameraBehaviour::Instance = nullptr;
}

}  // namespace
}  // namespace animtest
