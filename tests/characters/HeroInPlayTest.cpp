// The hero under the player's hands: the template and clips from the baked content, keys through
// the input system and the HUD's key reader, a camera, and every system that moves and animates
// her, played frame by frame.

#include "ai/WorldState.h"
#include "animation/sets/AnimSetPlayer.h"
#include "characters/Agent.h"
#include "characters/AgentOrder.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "ui/NewUIManager.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/ProjectileManager.h"

#include "support/FighterWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60;
/// Metres of floor on each side: room for her runs and rolls.
constexpr float FloorSize = 80;
/// Frames from a key going down to her blow's clip starting.
constexpr int MostFramesToAnswer = 3;

class HeroInPlayTest : public ::testing::Test {
protected:
    HeroInPlayTest() {
        Game::Instance = &game;
        engine::World& w = *world;
        w.onContentError = [this](const engine::ContentError& e) { errors.push_back(e.Message()); };
        w.AddSystem(input);
        spawn = &fighter_world::Furnish(w, physics, FloorSize);
        camera = &w.CreateObject("camera").AddComponent<engine::Camera>();
        camera->IsMain = true;
        camera->GetTransform().SetPosition({0, 10, -6});
        w.CreateObject("hud").AddComponent<NewUIManager>();
    }
    ~HeroInPlayTest() override {
        world.reset();
        Player::Instance = nullptr;
        Game::Instance = nullptr;
    }

    engine::Object& SpawnHero() {
        const auto* prefab = world->GetResources().Load<engine::Template>("Characters/Hero");
        if (!prefab) {
            ADD_FAILURE() << "Characters/Hero is missing from the baked content";
            std::abort();
        }
        hero = world->Instantiate(*prefab);
        Frames(1);
        hero->SendMessage("Activate", spawn);
        Frames(30);
        agent = hero->Get<Agent>();
        player = hero->Get<ComponentPlayer>();
        anims = hero->GetInChildren<engine::Animation>();
        if (!agent || !player || !anims) std::abort();
        return *hero;
    }
    /// Her sword drawn by a first press, and the blow it may bring played out.
    void DrawSword() {
        Tap(engine::KeyCode::J);
        Frames(150);
        ASSERT_TRUE(agent->BlackBoard.WeaponState == E_WeaponState::Ready);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(Frame);
    }
    void Tap(engine::KeyCode key) {
        input.KeyEvent(key, true);
        Frames(1);
        input.KeyEvent(key, false);
    }
    /// Looks along `yaw` degrees about the vertical, from above and behind.
    void CameraYaw(float yaw) {
        camera->GetTransform().SetRotation(engine::math::Euler({55, yaw, 0}));
    }
    /// Frames from now until `clip` starts, at most `limit`; `limit + 1` when it never does.
    int FramesUntilClip(const std::string& clip, int limit) {
        for (int n = 0; n <= limit; ++n) {
            if (anims->IsPlaying(clip) && anims->State(clip)->Time < (n + 1) * Frame) return n;
            Frames(1);
        }
        return limit + 1;
    }
    /// The clip of her first X blow.
    std::string FirstBlowX() const {
        return player->PlayerComboAttacks[0].ComboSteps[0].Data->AnimName;
    }

    Game game;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(
        engine::WorldOptions{std::string(SG_BUILD_DIR) + "/content"});
    engine::InputSystem input;
    engine::PhysicsSystem physics;
    engine::RenderSystem render{*world};
    engine::AnimationSystem animation{*world};
    engine::ParticleSystemManager particles{*world};
    engine::Camera* camera = nullptr;
    engine::Transform* spawn = nullptr;
    engine::Object* hero = nullptr;
    Agent* agent = nullptr;
    ComponentPlayer* player = nullptr;
    engine::Animation* anims = nullptr;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(HeroInPlayTest, KeysMoveHerAlongTheCamerasScreenWhicheverWaySheFaces) {
    SpawnHero();
    struct Case {
        float cameraYaw;
        engine::KeyCode key;
        engine::Vec3 way;  // on the ground
    };
    using K = engine::KeyCode;
    const Case cases[] = {
        {0, K::W, {0, 0, 1}},   {90, K::W, {1, 0, 0}},
        {90, K::D, {0, 0, -1}}, {225, K::S, {0.7071f, 0, 0.7071f}},
        {180, K::A, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera " << c.cameraYaw << ", key " << int(c.key));
        CameraYaw(c.cameraYaw);
        Frames(2);
        const engine::Vec3 start = hero->GetTransform().Position();
        input.KeyEvent(c.key, true);
        Frames(45);
        input.KeyEvent(c.key, false);
        const engine::Vec3 moved = hero->GetTransform().Position() - start;
        const float along = engine::math::Dot(moved, c.way);
        EXPECT_GT(along, 1.0f);
        EXPECT_LT(std::abs(moved.x * c.way.z - moved.z * c.way.x), 0.15f * along)
            << "off the camera's line";
        EXPECT_GT(engine::math::Dot(agent->Forward(), c.way), 0.95f);
        // Let go, she stops, facing the way she went: the next case starts from there.
        Frames(30);
        const engine::Vec3 stopped = hero->GetTransform().Position();
        Frames(30);
        EXPECT_LT(engine::math::Length(hero->GetTransform().Position() - stopped), 0.01f)
            << "she runs on after the key is let go";
    }
}

TEST_F(HeroInPlayTest, WithHerSwordDrawnABlowStartsWithinThreeFramesStandingOrRunning) {
    SpawnHero();
    DrawSword();
    const std::string clip = FirstBlowX();

    // Standing.
    input.KeyEvent(engine::KeyCode::J, true);
    const int standing = FramesUntilClip(clip, 20);
    input.KeyEvent(engine::KeyCode::J, false);
    EXPECT_LE(standing, MostFramesToAnswer);
    Frames(120);

    // Running, with no enemy about: her blow goes along the run.
    input.KeyEvent(engine::KeyCode::W, true);
    Frames(60);
    ASSERT_EQ(agent->BlackBoard.MotionType, E_MotionType::Run);
    input.KeyEvent(engine::KeyCode::J, true);
    const int running = FramesUntilClip(clip, 20);
    input.KeyEvent(engine::KeyCode::J, false);
    input.KeyEvent(engine::KeyCode::W, false);
    EXPECT_LE(running, MostFramesToAnswer);
    RecordProperty("FramesToAnswerStanding", standing);
    RecordProperty("FramesToAnswerRunning", running);
    std::printf("frames to answer: standing %d, running %d\n", standing, running);
}

TEST_F(HeroInPlayTest, APressDuringABlowIsHandedOverInTheFirstFrameAnOrderMayBeAdded) {
    game.SwordLevel = E_SwordLevel::Five;
    game.ComboLevel.fill(E_ComboLevel::Three);
    SpawnHero();
    DrawSword();
    Tap(engine::KeyCode::J);
    ASSERT_LE(FramesUntilClip(FirstBlowX(), 5), MostFramesToAnswer);
    Frames(3);
    Tap(engine::KeyCode::J);  // early in the blow: kept, not lost
    ASSERT_FALSE(player->BufferedOrders.IsEmpty());
    // The press waits while the blow holds orders off, and goes out in the first frame the
    // gate stands open at the hero's step.
    int held = 0, openAndStillHeld = 0;
    while (!player->BufferedOrders.IsEmpty() && held < 120) {
        if (player->CouldAddnewOrder()) ++openAndStillHeld;
        Frames(1);
        ++held;
    }
    ASSERT_LT(held, 120) << "the buffered press never went out";
    EXPECT_LE(openAndStillHeld, 1) << "handed over late";
    EXPECT_GT(held, 10) << "handed over before the blow let orders in";
    const std::string second = player->PlayerComboAttacks[0].ComboSteps[1].Data->AnimName;
    const int started = FramesUntilClip(second, 30);
    EXPECT_LE(started, 30);
    std::printf("buffered press: held %d frames, second blow %d frames after the handover\n", held,
                started);
}

TEST_F(HeroInPlayTest, EachOfTheSixCombosPlaysToItsFifthBlow) {
    game.SwordLevel = E_SwordLevel::Five;
    game.ComboLevel.fill(E_ComboLevel::Three);
    SpawnHero();
    DrawSword();
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(testing::Message() << "combo " << c);
        const auto& steps = player->PlayerComboAttacks[c].ComboSteps;
        for (int s = 0; s < 5; ++s) {
            SCOPED_TRACE(testing::Message() << "step " << s);
            ASSERT_NE(steps[s].Data, nullptr);
            // Pressed early in the previous blow: the press waits its turn.
            Tap(steps[s].AttackType == E_AttackType::X ? engine::KeyCode::J : engine::KeyCode::K);
            ASSERT_LE(FramesUntilClip(steps[s].Data->AnimName, 90), 90);
            Frames(2);
        }
        EXPECT_TRUE(steps[4].Data->FullCombo);
        EXPECT_EQ(player->ComboProgress.size(), 5u);
        Frames(150);  // the combo ends with no press following
        EXPECT_TRUE(player->ComboProgress.empty());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HeroInPlayTest, WhileSheRollsNeitherABlowNorAnArrowHurtsHer) {
    SpawnHero();
    DrawSword();
    GameZoneBaze& zone = world->CreateObject("zone").AddComponent<GameZoneBaze>();
    engine::Object& foe = world->CreateObject("foe");
    Agent& attacker = foe.AddComponent<Agent>();
    attacker.BlackBoard.WeaponRange = 3;
    // A light blow that reaches all round: only the roll may keep it off.
    AnimAttackData blow("attack", nullptr, 0, 0.3f, 0.6f, 1, -1, 0, E_CriticalHitType::None, false);
    ArrowProjectile arrow(world->CreateObject("arrow"));
    const float full = agent->BlackBoard.Health;

    // Each test is tried on her standing first: there it must hurt.
    struct Threat {
        const char* name;
        std::function<void()> launch;
        std::function<void()> frame;
    };
    auto placeFoe = [&] {
        const engine::Vec3 ahead = agent->Position() + agent->Forward() * 1.0f;
        foe.GetTransform().SetPosition(ahead);
        foe.GetTransform().SetForward(-agent->Forward());
    };
    const Threat threats[] = {
        {"blow", placeFoe,
         [&] {
             zone.DoMeleeDamage(&attacker, nullptr, E_WeaponType::Katana, &blow, false, false);
         }},
        {"arrow",
         [&] {
             const engine::Vec3 from = agent->Position() + agent->Forward() * 2.0f;
             arrow.Init(&attacker, from + engine::Vec3{0, 1, 0}, -agent->Forward(), 20, 5);
         },
         [&] { arrow.Update(); }},
    };
    for (const Threat& t : threats) {
        SCOPED_TRACE(t.name);
        agent->BlackBoard.Health = full;
        t.launch();
        for (int i = 0; i < 12; ++i) {
            t.frame();
            Frames(1);
        }
        EXPECT_LT(agent->BlackBoard.Health, full) << "standing, the threat lands";
        Frames(120);
        agent->BlackBoard.Health = full;

        Tap(engine::KeyCode::Space);
        int rollFrames = 0;
        for (int i = 0; i < 60 && agent->BlackBoard.MotionType != E_MotionType::Roll; ++i)
            Frames(1);
        ASSERT_EQ(agent->BlackBoard.MotionType, E_MotionType::Roll);
        t.launch();
        while (agent->BlackBoard.MotionType == E_MotionType::Roll && rollFrames < 120) {
            t.frame();
            Frames(1);
            ++rollFrames;
        }
        EXPECT_EQ(agent->BlackBoard.Health, full) << "hurt during a roll of " << rollFrames;
        EXPECT_GT(rollFrames, 5);
        Frames(120);
    }
}
