// The hero controller: the one-order buffer, combos gated by the bought levels, target choice,
// healing, and the input model's stick and touches.

#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentPlayer.h"
#include "characters/IActionHandler.h"
#include "characters/InputComponent.h"
#include "characters/Player.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Order = AgentOrder::E_OrderType;
constexpr E_AttackType X = E_AttackType::X;
constexpr E_AttackType O = E_AttackType::O;

/// Stands in for the hero's animation machine: takes on every action it is posted.
struct Taker : IActionHandler {
    void HandleAction(AgentAction* action) override { action->Take(); }
};

// The hero is built by hand from two components in a bare world, so there is no template, clip or
// planner behind her. Tests drive her through her own calls, step time with Frames and read
// results from the agent's world state. game is declared before world, so it is destroyed after it
// and outlives the components that use it.
class HeroControllerTest : public ::testing::Test {
protected:
    HeroControllerTest() {
        // Set before any component is added, so code that looks up the game through the static
        // pointer finds this one from the start.
        Game::Instance = &game;
        engine::Object& object = world.CreateObject("hero");
        // The agent goes on before the player component, which works on the agent of its own
        // object.
        agent = &object.AddComponent<Agent>();
        hero = &object.AddComponent<ComponentPlayer>();
        // The planner stays out of these tests: orders are read straight off the world state.
        agent->BlackBoard.DontUpdate = true;
        world.Frame(1.0f / 60);  // start-up
        agent->BlackBoard.ActionHandlerAdd(&taker);
        agent->BlackBoard.Health = 100;
    }
    // These pointers are static and would outlive the fixture, leaving the next test with
    // addresses of destroyed objects. Mission is cleared here too, although only TargetTest
    // creates one.
    ~HeroControllerTest() override {
        Game::Instance = nullptr;
        Player::Instance = nullptr;
        Mission::Instance = nullptr;
    }

    // With the default step 60 frames make one second, and the healing test counts its times that
    // way.
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) world.Frame(dt);
    }
    // With the planner off nothing consumes an order, so the last one written stays readable here
    // until StartAttack clears it or the hero writes another.
    Order CurrentOrder() const {
        return agent->WorldState->GetWSProperty(E_PropKey::E_ORDER)->GetOrder();
    }
    /// What the planner does with an attack order: starts the attack and forgets the order.
    AgentActionAttack* StartAttack() {
        // The order has to be gone before the attack runs: while it is still pending, a further
        // press is dropped instead of buffered.
        agent->WorldState->SetWSProperty(E_PropKey::E_ORDER, Order::E_NONE);
        // The cast is unchecked and relies on the factory making an AgentActionAttack for
        // E_ATTACK.
        auto* attack = static_cast<AgentActionAttack*>(
            AgentActionFactory::Create(AgentActionFactory::E_Type::E_ATTACK));
        // Adding the action posts it to the Taker, which takes it at once. The caller keeps the
        // pointer to move the blow on by hand, with AttackPhaseDone or SetSuccess.
        agent->BlackBoard.ActionAdd(attack);
        return attack;
    }

    Game game;
    engine::World world;
    Agent* agent = nullptr;
    ComponentPlayer* hero = nullptr;
    Taker taker;
};

}  // namespace

TEST_F(HeroControllerTest, APressDuringABlowIsHandedOverWhenTheHitPhaseIsDone) {
    game.SwordLevel = E_SwordLevel::Three;  // X then O goes on as one combo
    hero->CreateOrderAttack(X);
    EXPECT_EQ(CurrentOrder(), Order::E_ATTACK) << "no attack running: the order goes out at once";

    // Between the order and the start of its attack, a press is dropped.
    hero->CreateOrderAttack(X);
    // A dropped press leaves no trace in the combo either, so the count stays at the one press
    // that went out.
    EXPECT_EQ(hero->ComboProgress.size(), 1u);

    AgentActionAttack* attack = StartAttack();
    hero->CreateOrderAttack(O);
    EXPECT_EQ(hero->BufferedOrders.Count(), 1u);
    hero->CreateOrderAttack(X);  // one is held already
    EXPECT_EQ(hero->BufferedOrders.Count(), 1u);
    // The buffered O already counts as the second step, while the X refused after it does not.
    // Progress therefore runs ahead of the blows actually started.
    EXPECT_EQ(hero->ComboProgress.size(), 2u);

    Frames(3);
    EXPECT_EQ(CurrentOrder(), Order::E_NONE) << "held while the blow is still being dealt";

    // Setting the flag alone sends nothing. The hero hands the buffered order over in her own
    // step, so one frame has to pass.
    attack->AttackPhaseDone = true;
    Frames(1);
    EXPECT_EQ(CurrentOrder(), Order::E_ATTACK);
    // O shows that the press sent is the buffered one, not the X that came after it.
    EXPECT_EQ(agent->BlackBoard.DesiredAttackType, O);
    EXPECT_TRUE(hero->BufferedOrders.IsEmpty());
}

TEST_F(HeroControllerTest, ADodgeOrAnInjuryEndsTheCombo) {
    hero->CreateOrderAttack(X);
    // The attack must be running here, or the second X would be dropped and the dodge would have
    // no buffered order to clear.
    StartAttack();
    hero->CreateOrderAttack(X);
    ASSERT_EQ(hero->BufferedOrders.Count(), 1u);
    hero->CreateOrderDodge();
    EXPECT_TRUE(hero->ComboProgress.empty());
    EXPECT_TRUE(hero->BufferedOrders.IsEmpty());

    hero->CreateOrderAttack(X);
    // A count above zero makes the reset visible. No frame runs between adding the injury and the
    // checks, so the hero reacts while the action is being added.
    game.SetHits(4);
    agent->BlackBoard.ActionAdd(AgentActionFactory::Create(AgentActionFactory::E_Type::E_INJURY));
    EXPECT_TRUE(hero->ComboProgress.empty());
    EXPECT_EQ(CurrentOrder(), Order::E_NONE);
    EXPECT_EQ(game.Hits(), 0);
    EXPECT_EQ(game.NumberOfInjuries, 1);
}

TEST_F(HeroControllerTest, TheComboEndsWithAnAttackNoPressFollowed) {
    hero->CreateOrderAttack(X);
    AgentActionAttack* attack = StartAttack();
    // The attack finishes with nothing buffered, and the next frame clears the combo.
    attack->SetSuccess();
    Frames(1);
    EXPECT_TRUE(hero->ComboProgress.empty());
}

TEST_F(HeroControllerTest, WhileStoppedAStopOrderGoesOutEveryFrameAndNoComboSurvives) {
    hero->CreateOrderAttack(X);
    StartAttack();
    hero->CreateOrderAttack(X);
    agent->BlackBoard.SetStop(true);
    Frames(1);
    EXPECT_TRUE(hero->ComboProgress.empty());
    EXPECT_TRUE(hero->BufferedOrders.IsEmpty());
    EXPECT_EQ(CurrentOrder(), Order::E_STOPMOVE);
}

TEST_F(HeroControllerTest, DeathsAreCountedAndTheFiftiethAndHundredthReported) {
    std::vector<std::string> reports;
    const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view text) {
        // The first 13 characters are the word, a space and one digit, as in "achievement 1".
        // Whatever follows in the log line is cut off before comparing.
        if (text.starts_with("achievement")) reports.emplace_back(text.substr(0, 13));
    });
    struct Case {
        int deathsBefore;
        std::vector<std::string> reported;
    };
    // Each case starts one below the death it tests: 48 gives death 49 and no report, 49 gives the
    // fiftieth. Reports repeat on later deaths, so the 99th still gives the first one. From the
    // hundredth on only the second is given, as the 151st shows.
    const Case cases[] = {{48, {}},
                          {49, {"achievement 1"}},
                          {98, {"achievement 1"}},
                          {99, {"achievement 2"}},
                          {150, {"achievement 2"}}};
    for (const Case& c : cases) {
        reports.clear();
        game.SetNumberOfDeath(c.deathsBefore);
        game.SetHits(7);
        agent->BlackBoard.ActionAdd(
            AgentActionFactory::Create(AgentActionFactory::E_Type::E_DEATH));
        EXPECT_EQ(game.NumberOfDeath(), c.deathsBefore + 1);
        EXPECT_EQ(game.Hits(), 0);
        EXPECT_EQ(reports, c.reported) << "death number " << c.deathsBefore + 1;
    }
    // The sink holds a reference to the local reports, so it must be removed before the function
    // returns.
    engine::Log::RemoveSink(sink);
}

// --- combos ---

namespace {

struct ComboCase {
    const char* name;
    E_SwordLevel sword;
    E_ComboLevel level;  ///< every combo bought to this level
    std::vector<E_AttackType> presses;
    int record;  ///< index in the attack table of the last press's record
    int comboIndex;
    int comboStep;
    // The table expects an opening press to give step 1 with first unset, but a press that
    // restarts a combo to give step 0 with first set. last marks the step where the bought level
    // ends the combo, and full marks its fifth step.
    bool first, last, full;
};

/// The hero's 24 attack records, each named by its index.
class ComboFixture : public HeroControllerTest {
protected:
    ComboFixture() {
        for (int i = 0; i < 24; ++i) {
            records.push_back(std::make_unique<AnimAttackData>("r" + std::to_string(i), nullptr, 0,
                                                               0.2f, 0.5f, 10, 90, 1,
                                                               E_CriticalHitType::None, false));
            table.push_back(records.back().get());
        }
        hero->BuildComboTable(table);
    }
    // Compares addresses, not names. A record from outside the table gives -1, which no case
    // expects.
    int IndexOf(const AnimAttackData* r) const {
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i] == r) return static_cast<int>(i);
        return -1;
    }

    // Owns the records. Each sits in its own allocation, so the raw pointers in table stay valid
    // while this vector grows.
    std::vector<std::unique_ptr<AnimAttackData>> records;
    std::vector<AnimAttackData*> table;
};

// Only this class takes parameters, so ComboFixture stays usable by plain TEST_F tests.
class ComboTest : public ComboFixture, public ::testing::WithParamInterface<ComboCase> {};

}  // namespace

TEST_P(ComboTest, PressesResolveToTheRecordOfTheMatchingCombo) {
    const ComboCase& c = GetParam();
    game.SwordLevel = c.sword;
    game.ComboLevel.fill(c.level);
    AnimAttackData* r = nullptr;
    // Calls the combo logic directly, past orders and buffer, so no attack has to run between
    // presses. Earlier presses only build up progress, and the last one's record is checked.
    for (E_AttackType press : c.presses) r = hero->ProcessCombo(press);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(IndexOf(r), c.record);
    EXPECT_EQ(r->ComboIndex, c.comboIndex);
    // Index, step and flags describe the press just resolved. In X X X X the first and fourth
    // press both give record 0, first with step 1, then with step 0, so these fields must be read
    // before the next call.
    EXPECT_EQ(r->ComboStep, c.comboStep);
    EXPECT_EQ(r->FirstAttackInCombo, c.first);
    EXPECT_EQ(r->LastAttackInCombo, c.last);
    EXPECT_EQ(r->FullCombo, c.full);
}

using S = E_SwordLevel;
using L = E_ComboLevel;
// The two X O cases differ only in sword level. At Three the O continues combo 3 and gives record
// 10. At Two no open combo continues that way, so O begins combo 1 afresh with record 5. In O O X
// the third press moves to combo 2 and gives record 17, where level One also ends the combo.
INSTANTIATE_TEST_SUITE_P(
    Table, ComboTest,
    ::testing::Values(
        ComboCase{"FirstPress", S::One, L::One, {X}, 0, 0, 1, false, false, false},
        ComboCase{
            "ThirdStepEndsALevelOneCombo", S::One, L::One, {X, X, X}, 2, 0, 3, false, true, false},
        ComboCase{"FourthPressRestarts", S::One, L::One, {X, X, X, X}, 0, 0, 0, true, false, false},
        ComboCase{"FullCombo", S::One, L::Three, {X, X, X, X, O}, 4, 0, 5, false, true, true},
        ComboCase{"SixthPressStartsOver",
                  S::One,
                  L::Three,
                  {X, X, X, X, O, X},
                  0,
                  0,
                  0,
                  true,
                  false,
                  false},
        ComboCase{"SwordThreeOpensCombo3", S::Three, L::One, {X, O}, 10, 3, 2, false, false, false},
        ComboCase{"SwordTwoRestartsWithO", S::Two, L::One, {X, O}, 5, 1, 0, true, false, false},
        ComboCase{"LaterComboTakesOverAtStepThree",
                  S::Two,
                  L::One,
                  {O, O, X},
                  17,
                  2,
                  3,
                  false,
                  true,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboFixture, NoFurtherPressAfterFiveAndOtherTypesChangeNothing) {
    game.ComboLevel.fill(E_ComboLevel::Three);
    for (E_AttackType p : {X, X, X, X, O}) hero->ProcessCombo(p);
    // The refusal comes from this query. ProcessCombo itself would accept a sixth press and start
    // over, as the SixthPressStartsOver case shows.
    EXPECT_FALSE(hero->NextAttackIsAvailable(X));
    EXPECT_FALSE(hero->NextAttackIsAvailable(O));
    EXPECT_EQ(hero->ProcessCombo(E_AttackType::Fatality), nullptr);
    EXPECT_EQ(hero->ComboProgress.size(), 5u);
}

// --- targets ---

namespace {

class TargetTest : public HeroControllerTest {
protected:
    TargetTest() {
        engine::Object& level = world.CreateObject("level");
        level.AddComponent<Mission>();
        zone = &world.CreateObject("zone").AddComponent<GameZoneBaze>();
        // The mission must exist first, since adding the component is what sets Mission::Instance.
        // The hero's target search then sees the enemies of this zone.
        Mission::Instance->CurrentGameZone = zone;
    }
    // The order of these calls matters, because an equal score goes to the enemy added first.
    Agent* Enemy(engine::Vec3 at) {
        Agent* a = &world.CreateObject("enemy").AddComponent<Agent>();
        a->GetTransform().SetPosition(at);
        zone->AddEnemy(a);
        return a;
    }
    GameZoneBaze* zone = nullptr;
};

}  // namespace

TEST_F(TargetTest, TiesGoToTheEarlierEnemyAndNoneBeyondReach) {
    EXPECT_EQ(hero->GetBestTarget(false), nullptr);
    // The hero stands at the origin facing +z. A score of 0 is not enough to be chosen, so this
    // enemy is never the target even when alone.
    Agent* behind = Enemy({0, 0, -5});  // exactly behind at exactly 5 m scores 0
    EXPECT_EQ(hero->GetBestTarget(false), nullptr);
    Agent* left = Enemy({-2, 0, 0});
    Enemy({2, 0, 0});  // the same score on the right
    EXPECT_EQ(hero->GetBestTarget(false), left);
    Enemy({0, 0, 6});  // out of reach though straight ahead
    EXPECT_EQ(hero->GetBestTarget(false), left);
    (void)behind;
}

TEST_F(TargetTest, TheStickOutweighsFacingAndNearness) {
    Agent* ahead = Enemy({0, 0, 1});
    Agent* right = Enemy({4, 0, 0});
    EXPECT_EQ(hero->GetBestTarget(false), ahead);
    // Sets the direction directly, bypassing SetJoystick and its dead zone. The enemy 4 m to the
    // right now beats the one 1 m ahead.
    hero->Controls.Joystick.Direction = {1, 0, 0};
    EXPECT_EQ(hero->GetBestTarget(false), right);
    right->BlackBoard.Invulnerable = true;
    EXPECT_EQ(hero->GetBestTarget(false), ahead);
    EXPECT_EQ(hero->GetBestTarget(true), nullptr) << "nobody lies knocked down";
}

// --- healing ---

TEST_F(HeroControllerTest, HealingFillsUpAfterADelayButNeverRaisesTheDead) {
    // After 1.5 s health is still 10, and at 2.5 s it is 10 + 33 = 43, so healing starts about 1.5
    // s after the call. At 4.5 s the sum would be 10 + 99 = 109, which is held at MaxHealth.
    agent->BlackBoard.MaxHealth = 100;
    agent->BlackBoard.Health = 10;
    hero->HealToFullHealth();
    Frames(90);  // 1.5 s
    EXPECT_NEAR(agent->BlackBoard.Health, 10, 1.0f);
    Frames(60);
    EXPECT_NEAR(agent->BlackBoard.Health, 43, 1.0f) << "33 points per second";
    Frames(120);
    EXPECT_EQ(agent->BlackBoard.Health, 100);

    agent->BlackBoard.Health = 0;
    hero->HealToFullHealth();
    Frames(300);
    EXPECT_EQ(agent->BlackBoard.Health, 0);
}

// --- the input model ---

TEST_F(HeroControllerTest, TheStickHasADeadZoneAndFollowsTheCameraYaw) {
    PlayerControls& c = hero->Controls;
    // A push of exactly 1 still lies in the dead zone. Beyond it the force is the push divided by
    // 100 with no upper limit at 1, so 250 gives 2.5.
    c.SetJoystick(1, 0);
    EXPECT_EQ(c.Joystick.Force, 0);
    EXPECT_EQ(c.Joystick.Direction, engine::Vec3(0));
    c.SetJoystick(1.01f, 0);
    EXPECT_NEAR(c.Joystick.Force, 0.0101f, 1e-6f);
    c.SetJoystick(250, 0);
    EXPECT_NEAR(c.Joystick.Force, 2.5f, 1e-6f);
    // With no camera set, up on the stick means world +x. The camera's 90 degree yaw below turns
    // that into -z, and turns left on the stick from +z into +x.
    c.SetJoystick(0, 10);
    EXPECT_NEAR(engine::math::Distance(c.Joystick.Direction, {1, 0, 0}), 0, 1e-4f);

    engine::Object& cam = world.CreateObject("camera");
    cam.AddComponent<engine::Camera>().IsMain = true;
    cam.GetTransform().SetEulerAngles({0, 90, 0});
    c.MainCameraTransfom = &cam.GetTransform();
    c.SetJoystick(0, 10);
    EXPECT_NEAR(engine::math::Distance(c.Joystick.Direction, {0, 0, -1}), 0, 1e-4f);
    c.SetJoystick(-10, 0);
    EXPECT_NEAR(engine::math::Distance(c.Joystick.Direction, {1, 0, 0}), 0, 1e-4f);
}

TEST_F(HeroControllerTest, OnlyTheActionButtonsLetGoATenthOfASecondAfterTheirPress) {
    using B = PlayerControls::E_ButtonsName;
    using S = PlayerControls::E_ButtonStatus;
    PlayerControls& c = hero->Controls;
    auto status = [&c](B b) { return c.GetButton(b).Status; };
    c.PressButton(static_cast<int>(B::Roll));
    c.PressButton(static_cast<int>(B::Shop));
    EXPECT_EQ(status(B::Roll), S::DownFirst);
    // The hero runs the per-frame step of her controls every frame.
    const S roll[] = {S::Down, S::Down, S::UpFirst, S::Up};
    // The frames end at 0.04, 0.08, 0.12 and 0.16 s. The third is the first past 0.1 s, so it
    // shows UpFirst, which lasts one frame before Up. Shop gets no such release and stays down.
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1, 0.04f);
        EXPECT_EQ(status(B::Roll), roll[frame]) << "frame " << frame + 1;
        EXPECT_EQ(status(B::Shop), S::Down) << "frame " << frame + 1;
    }
    // -1 means that no press is being timed.
    EXPECT_EQ(c.GetButton(B::Roll).PressTime, -1);
}

TEST_F(HeroControllerTest, EachModeSwitchesItsOwnControlsOn) {
    PlayerControls& c = hero->Controls;
    // Writes one digit per button in array order, then a bar and the stick, so a single comparison
    // also catches a button left on by mistake.
    auto onSet = [&c] {
        std::string on;
        for (const PlayerControls::Button& b : c.Buttons) on += b.On ? '1' : '0';
        return on + (c.Joystick.On ? "|stick" : "|");
    };
    // The stick is pushed first, so that the shop mode has a direction and force to clear.
    c.SetJoystick(0, 50);
    c.SwitchToUseMode();
    EXPECT_EQ(onSet(), "000111000000000000|stick");
    c.SwitchToShopMode();
    EXPECT_EQ(onSet(), "000000111111111100|");
    EXPECT_EQ(c.Joystick.Direction, engine::Vec3(0)) << "the shop lets go of the stick";
    EXPECT_EQ(c.Joystick.Force, 0);
    // The modes follow each other without a reset, so each must also switch off what the last one
    // had on. The argument decides only the button before the last.
    c.SwitchToShopBuyMode(false);
    EXPECT_EQ(onSet(), "000000000000000001|");
    c.SwitchToShopBuyMode(true);
    EXPECT_EQ(onSet(), "000000000000000011|");
    c.DisableInput();
    EXPECT_EQ(onSet(), "000000000000000000|");
    c.EnableInput();
    // Input comes back as a fixed set, not as the mode left earlier: the fourth button, on in use
    // mode, stays off here.
    EXPECT_EQ(onSet(), "111011000000000000|stick");
}

TEST(InputComponentTest, ACancelledTouchIsReleasedLikeAnEndedOne) {
    engine::World world;
    auto& input = world.CreateObject("input").AddComponent<InputComponent>();
    // Goes one finger past MaxTouches, so a cancelled touch that kept its place would leave the
    // last finger without one.
    for (int finger = 0; finger < InputComponent::MaxTouches + 1; ++finger) {
        engine::Touch t{finger, engine::TouchPhase::Began, {10, 10}, {0, 0}};
        input.ProcessTouch(t);
        ASSERT_EQ(input.TouchEvents.size(), 1u) << "touch " << finger << " is tracked";
        t.phase = engine::TouchPhase::Canceled;
        input.ProcessTouch(t);
        EXPECT_TRUE(input.TouchEvents.empty());
    }
    // The static pointer is cleared while the world still exists, so it never points at a
    // destroyed component.
    InputComponent::Instance = nullptr;
}
