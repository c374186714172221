/*
 * Exercises the camera rig that follows the hero: slow motion with a narrowed view, pauses, camera
 * points, shakes and scripted clips. The fixture builds the scene, then each test calls the rig or
 * messages the hero and checks the result, stepping frames where time matters. Frame steps are
 * given in real seconds while the easings run on scaled time, so the two drift apart once the rig
 * slows time. The time scale and the Game and Player instances are global, so the fixture resets
 * them when it is torn down.
 */
#include "engine/scene/SceneFixture.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "presentation/CameraBehaviour.h"
#include "presentation/CameraOffsetBehaviour.h"
#include "ui/NewUIManager.h"
#include "world/Game.h"

#include <memory>

namespace {

using engine::Vec3;

void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

/// The hero at the origin, the rig following it and the main camera below the rig with a field
/// of view of 60 degrees; the game state is Game.
class CameraRig : public engine::testing::SceneFixture {
protected:
    // Cameras, clips and the offset exist before CameraBehaviour is added, and one frame runs
    // before any test body. The first test relies on this when it expects the rig to hold the
    // offset from the hero, the shakes from the camera and the clips from its own object.
    CameraRig() {
        W().AddSystem(physics);
        Game::Instance = &game;
        game.SetGameState(E_GameState::Game);
        player->Owner = agent.get();
        Player::Instance = player.get();

        hero = &W().CreateObject("hero");
        offset = &hero->AddComponent<CameraOffsetBehaviour>();
        auto& rigObject = W().CreateObject("rig");
        rigClips = &rigObject.AddComponent<engine::Animation>();
        auto& cameraObject = W().CreateObject("camera", &rigObject.GetTransform());
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->IsMain = true;
        camera->FieldOfView = 60;
        shakes = &cameraObject.AddComponent<engine::Animation>();
        rig = &rigObject.AddComponent<CameraBehaviour>();
        rig->Target = hero;
        Frames(1);
    }
    ~CameraRig() override {
        // The scale is static and would carry a slowed or stopped clock into the next test. The
        // two instances point at members that die right after this body.
        engine::Time::SetScale(1);
        Player::Instance = nullptr;
        Game::Instance = nullptr;
    }

    /// Runs frames of 0.02 s real time until `seconds` of scaled time have passed.
    void RunScaled(float seconds) {
        // At a scale of 0.25 a frame adds only 0.005 s, so 0.1 s takes 20 frames. The frame cap
        // ends the loop when the scale is 0 and time stands still; the 1e-5 keeps rounding from
        // adding a frame.
        const float end = engine::Time::Now() + seconds;
        for (int i = 0; i < 10000 && engine::Time::Now() < end - 1e-5f; ++i) Frames(1, 0.02f);
    }
    void RestoreAfter(float seconds) {
        // The string is the key under which IsInvoking finds the pending call, so it must match
        // the name the tests ask for.
        rig->Invoke("InterpolateScaleFovBack", seconds,
                    [r = rig] { r->InterpolateScaleFovBack(); });
    }
    bool Invulnerable() const { return agent->BlackBoard.Invulnerable; }

    engine::PhysicsSystem physics;
    Game game;
    // Declared before the player, which keeps a raw pointer to it, so the agent is destroyed after
    // the player.
    std::unique_ptr<Agent> agent = std::make_unique<Agent>();
    std::unique_ptr<ComponentPlayer> player = std::make_unique<ComponentPlayer>();
    engine::Object* hero = nullptr;
    CameraOffsetBehaviour* offset = nullptr;
    CameraBehaviour* rig = nullptr;
    engine::Camera* camera = nullptr;
    engine::Animation* rigClips = nullptr;
    engine::Animation* shakes = nullptr;
};

}  // namespace

TEST_F(CameraRig, ACriticalBlowSlowsTimeNarrowsTheViewAndRestoresBoth) {
    ASSERT_EQ(CameraBehaviour::Instance, rig);
    EXPECT_EQ(rig->BaseFov, 60);
    EXPECT_EQ(rig->Offset, offset);
    EXPECT_EQ(rig->Animation, shakes);
    EXPECT_EQ(rig->ParentAnimation, rigClips);

    rig->InterpolateTimeScale(0.25f, 0.5f);
    rig->InterpolateFov(25, 0.5f);
    RestoreAfter(0.7f);
    EXPECT_TRUE(Invulnerable());
    const float realStart = engine::Time::RealNow();
    RunScaled(0.3f);
    // Both easings run on slowed time: 0.3 s of it took longer than that.
    EXPECT_GT(engine::Time::RealNow() - realStart, 0.32f);
    EXPECT_FALSE(rig->ShiftOk);
    EXPECT_GT(engine::Time::Scale(), 0.25f);
    EXPECT_LT(engine::Time::Scale(), 1.0f);
    EXPECT_LT(camera->FieldOfView, 60);
    EXPECT_GT(camera->FieldOfView, 25);

    // About 0.55 s in, both easings have ended exactly on their targets, but the restore is not
    // due until 0.7 s, so the hero stays invulnerable.
    RunScaled(0.25f);  // past 0.5 s
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.25f);
    EXPECT_FLOAT_EQ(camera->FieldOfView, 25);
    EXPECT_TRUE(Invulnerable());

    // Invulnerability ends as the restore begins, while the time scale is still easing back to 1.
    RunScaled(0.2f);  // the restore came at 0.7 s
    EXPECT_FALSE(Invulnerable());
    EXPECT_LT(engine::Time::Scale(), 1.0f);
    RunScaled(0.45f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    EXPECT_FLOAT_EQ(camera->FieldOfView, 60);
}

TEST_F(CameraRig, OnlyTheRestoreAskedForLastRuns) {
    rig->InterpolateTimeScale(0.25f, 0.5f);
    rig->InterpolateFov(25, 0.5f);
    RestoreAfter(0.7f);
    RunScaled(0.5f);
    // The cancelling is done by InterpolateTimeScale itself, so RestoreAfter has to come after it;
    // the other way round the new restore would be dropped.
    rig->InterpolateTimeScale(0.25f, 0.5f);  // a second critical cancels the pending restore
    EXPECT_FALSE(rig->IsInvoking("InterpolateScaleFovBack"));
    rig->InterpolateFov(25, 0.5f);
    RestoreAfter(0.7f);
    // Now at 1.0 s: the first restore was due at 0.7 s, the second is due at 0.5 + 0.7 = 1.2 s.
    RunScaled(0.5f);  // the first restore would have come by now
    EXPECT_TRUE(Invulnerable());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.25f);
    RunScaled(0.3f);
    EXPECT_FALSE(Invulnerable());
}

TEST_F(CameraRig, APauseOutsideTheGameStateKeepsTheTimeScaleTheRigLeavesItElse) {
    struct Case {
        E_GameState state;
        float scaleAfter;
    };
    // Only in the Game state does the rig bring a zero scale back to 1; in the menu and the shop
    // the zero must survive the three frames.
    const Case cases[] = {
        {E_GameState::Game, 1}, {E_GameState::IngameMenu, 0}, {E_GameState::Shop, 0}};
    for (const auto& c : cases) {
        game.SetGameState(c.state);
        engine::Time::SetScale(0);
        Frames(3);
        EXPECT_EQ(engine::Time::Scale(), c.scaleAfter) << static_cast<int>(c.state);
        engine::Time::SetScale(1);
    }

    // A pause in the middle of the slow motion freezes the easing where it is.
    game.SetGameState(E_GameState::Game);
    rig->InterpolateFov(25, 0.5f);
    Frames(10, 0.02f);
    const float fov = camera->FieldOfView;
    // The state changes before the scale, because in the Game state the rig would undo the zero.
    // The 0.2 s already run leave the 0.5 s easing unfinished, and the 50 frames would be ample to
    // finish it if it ran on real time.
    game.SetGameState(E_GameState::IngameMenu);
    engine::Time::SetScale(0);
    Frames(50, 0.02f);
    EXPECT_EQ(camera->FieldOfView, fov);
    EXPECT_FALSE(rig->FovCameraOk);
}

TEST_F(CameraRig, ASpawnTurnsTheOffsetAndTheCameraSnapsToIt) {
    auto& spawn = W().CreateObject("spawn").GetTransform();
    spawn.SetRotation(engine::math::Euler(0, 90, 0));
    // No frame runs between the message and the checks, so both must be in place at once. The
    // quarter turn takes the default offset (0, 8, -4) to (-4, 8, 0), and the camera stands at
    // nine tenths of it: (-3.6, 7.2, 0).
    hero->SendMessage("Activate", &spawn);
    ExpectNear(offset->OffsetTransform->Position(), {-4, 8, 0});
    ExpectNear(rig->GetTransform().Position(), {-3.6f, 7.2f, 0});
    // It looks at a point 0.7 ahead of the hero along its flat forward direction.
    const Vec3 forward = rig->GetTransform().Forward();
    EXPECT_GT(forward.x, 0);
    EXPECT_LT(forward.y, 0);

    // After a teleport the rig is placed and aimed at once.
    rig->Activate({0, 5, -5}, {0, 0, 0});
    ExpectNear(rig->GetTransform().Position(), {0, 5, -5});
    // The second argument is the point to look at: (0, 0, 0) - (0, 5, -5) gives the direction (0,
    // -5, 5).
    ExpectNear(rig->GetTransform().Forward(), engine::math::Normalized(Vec3(0, -5, 5)));
}

TEST_F(CameraRig, TriggersMoveTheCameraPointAndTheCameraEasesAfterIt) {
    hero->SendMessage("Activate", &W().CreateObject("spawn").GetTransform());
    const Vec3 before = rig->GetTransform().Position();
    ExpectNear(before, {0, 7.2f, -3.6f});

    auto& target = W().CreateObject("point").GetTransform();
    target.SetLocalPosition({0, 5, -10});
    auto& volume = W().CreateObject("volume");
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.IsTrigger = true;
    auto& trigger = volume.AddComponent<TriggerCamera>();
    trigger.CameraOffset = &target;
    // With a time of 0 the offset jumps to the new point within the call, without a frame.
    trigger.Time = 0;

    offset->OnTriggerEnter(box);
    ExpectNear(offset->OffsetTransform->Position(), {0, 5, -10});
    // The camera's goal is nine tenths of the new offset, (0, 4.5, -9). From (0, 7.2, -3.6) one
    // step of 0.08 leads to (0, 6.984, -4.032).
    Frames(1, 0.02f);
    // One frame closes frame time x 4 of the way.
    ExpectNear(rig->GetTransform().Position(), before + 0.08f * (Vec3(0, 4.5f, -9) - before));

    trigger.CameraOffset = nullptr;  // back to the default, over the trigger's time
    trigger.Time = 0.4f;
    offset->OnTriggerEnter(box);
    // 0.1 s of the 0.4 s move: still under way. The 20 frames after it bring the total to 0.5 s,
    // past the end.
    Frames(5, 0.02f);
    EXPECT_NE(offset->OffsetTransform->Position(), Vec3(0, 8, -4));
    Frames(20, 0.02f);
    ExpectNear(offset->OffsetTransform->Position(), {0, 8, -4});
}

TEST_F(CameraRig, ShakesPlayOnlyClipsThatExistAndOnlyThreeComboLevels) {
    engine::AnimationClip clip("shakeCombo2");
    clip.SetLength(0.5f);
    shakes->AddClip(std::move(clip));
    // Levels count from 0 and clip names from 1, so level 1 plays shakeCombo2. Levels 0 and 2 are
    // valid but their clips were not added; -1, 3 and 100 are out of range.
    for (int level : {-1, 0, 2, 3, 100}) rig->ComboShake(level);
    rig->BigInjuryShake();
    EXPECT_FALSE(shakes->IsPlaying());
    rig->ComboShake(1);
    EXPECT_TRUE(shakes->IsPlaying("shakeCombo2"));
    rig->PlayCameraAnim("nothing", true, false);
    EXPECT_EQ(rig->RoutineCount(), 0);
}

TEST_F(CameraRig, AScriptedClipStopsTheFollowForItsLengthBehindHudFades) {
    auto& hud = W().CreateObject("hud").AddComponent<NewUIManager>();
    engine::AnimationClip clip("lever");
    // The clip gets a length but no curves, so while it plays the rig should not move at all.
    clip.SetLength(3);
    rigClips->AddClip(std::move(clip));
    // Far above the place the follow would choose, so that its return shows as a drop in height.
    rig->GetTransform().SetPosition({0, 20, 0});

    rig->PlayCameraAnim("lever", true, false);
    EXPECT_EQ(hud.fadeDirection, 1);
    RunScaled(0.21f);  // the cross-fade has started
    const float start = engine::Time::SinceLevelLoad();
    // The start is read up to a frame or so after the cross-fade began; the tolerance covers that.
    EXPECT_NEAR(rig->DisabledTime, start + 3, 0.03f);
    const Vec3 held = rig->GetTransform().Position();
    RunScaled(0.2f);
    EXPECT_EQ(hud.fadeDirection, -1);
    RunScaled(2.2f);
    EXPECT_EQ(hud.fadeDirection, -1);
    RunScaled(0.2f);  // 2.5 s after the cross-fade started: dark again
    EXPECT_EQ(hud.fadeDirection, 1);
    EXPECT_EQ(rig->GetTransform().Position(), held);  // the clip still owns the camera
    // About 3.2 s after the cross-fade started, past DisabledTime: the HUD clears again and the
    // follow pulls the rig down.
    RunScaled(0.6f);
    EXPECT_EQ(hud.fadeDirection, -1);
    EXPECT_LT(rig->GetTransform().Position().y, held.y);
}
