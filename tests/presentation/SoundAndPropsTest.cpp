/*
 * Runs small scene components in a bare test world and reads back what they leave behind: clip
 * pointers, a transform, a quit request or log lines. A component is set up after it is added and
 * before the next frame. Two pieces of state outlive a test, the static Game::Instance and the
 * log's list of sinks, so the tests that set them also undo them.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/audio/SoundClip.h"
#include "engine/input/InputSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"
#include "presentation/Achievements.h"
#include "presentation/AppHelpers.h"
#include "presentation/SceneProps.h"
#include "presentation/SoundDataManager.h"
#include "world/Game.h"

#include <set>

namespace {

// The samples are all zero, since the tests compare clips by address and never listen to them.
std::unique_ptr<engine::SoundClip> Clip() {
    return engine::SoundClip::FromSamples(std::vector<float>(200, 0.0f), 1, 8000);
}

class Scene : public engine::testing::SceneFixture {};

}  // namespace

TEST_F(Scene, SoundRegistryPicksClicksFromItsListAndLoadsBothTracks) {
    auto& resources = W().GetResources();
    resources.Add(engine::SoundClip::Kind, "Music/action1", Clip());
    resources.Add(engine::SoundClip::Kind, "Music/ambi_quiet1", Clip());
    auto a = Clip(), b = Clip(), c = Clip();

    auto& sounds = W().CreateObject("sounds").AddComponent<SoundDataManager>();
    EXPECT_EQ(SoundDataManager::Instance, &sounds);
    EXPECT_EQ(sounds.ControlSound(), nullptr);  // no clicks given: no clip, no crash

    sounds.ControlSounds = {a.get(), b.get()};
    std::set<engine::SoundClip*> picked;
    // With an even pick between two clips, the chance that 200 draws miss one of them is 2 in
    // 2^200, so the comparison with the full set does not fail by bad luck.
    for (int i = 0; i < 200; ++i) picked.insert(sounds.ControlSound());
    EXPECT_EQ(picked, (std::set<engine::SoundClip*>{a.get(), b.get()}));

    Frames(1);
    EXPECT_EQ(sounds.ActionMusic, resources.Load<engine::SoundClip>("Music/action1"));
    EXPECT_EQ(sounds.CalmMusic, resources.Load<engine::SoundClip>("Music/ambi_quiet1"));
    EXPECT_NE(sounds.ActionMusic, nullptr);
}

TEST_F(Scene, SoundRegistryLeavesAMissingTrackNullAndClearsItselfWhenDestroyed) {
    auto& object = W().CreateObject("sounds");
    auto& sounds = object.AddComponent<SoundDataManager>();
    // Set before the first frame, because the tracks are checked as loaded once that frame has
    // run.
    sounds.CalmFilename = "nothing_here";
    Frames(1);
    EXPECT_EQ(sounds.CalmMusic, nullptr);
    object.Destroy();
    // Destroying is carried out by the frame, so the static pointer is read after it.
    Frames(1);
    EXPECT_EQ(SoundDataManager::Instance, nullptr);
}

TEST_F(Scene, TrapsTurnFasterAboutZOnHarderDifficulties) {
    Game game;
    // Points at a local object, so it has to be cleared before the test returns or the static
    // would dangle into later tests.
    Game::Instance = &game;
    struct Case {
        bool trap;
        E_GameDifficulty difficulty;
        float degreesPerSecond;
    };
    // At a base speed of 90 the trap factors are 1, 1.2 and 1.4; the last row shows that a prop
    // that is no trap ignores the difficulty.
    const Case cases[] = {
        {true, E_GameDifficulty::Normal, 90},
        {true, E_GameDifficulty::Hard, 108},
        {true, E_GameDifficulty::Hoh, 126},
        {false, E_GameDifficulty::Hoh, 90},
    };
    for (const auto& c : cases) {
        game.GameDifficulty = c.difficulty;
        auto& prop = W().CreateObject("fan").AddComponent<RotateObject>();
        prop.RotationSpeedZ = 90;
        prop.isTrap = c.trap;
        Frames(1);  // start
        // Measured after the start frame, so whatever that frame turned does not count.
        const float before = prop.GetTransform().LocalEulerAngles().z;
        Frames(10, 0.01f);
        // Ten frames of 0.01 s make 0.1 s, so the expected turns are 9, 10.8 and 12.6 degrees. The
        // tolerance is far below the 1.8 degrees between them.
        EXPECT_NEAR(prop.GetTransform().LocalEulerAngles().z - before, c.degreesPerSecond * 0.1f,
                    0.05f)
            << static_cast<int>(c.difficulty) << " trap " << c.trap;
        prop.GetObject().Destroy();
    }
    Game::Instance = nullptr;
}

TEST_F(Scene, PulseSwingsAboutTheCreatedScale) {
    auto& prop = W().CreateObject("lantern").AddComponent<ScaleAnimationOnObject>();
    // Runs on from the time already passed, so the second call below ends at 1.5 s. Adding 0.5
    // before the cast rounds to the nearest step instead of cutting one off.
    auto scaleAfter = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) W().Frame(0.01f);
        return prop.GetTransform().LocalScale().x;
    };
    // A frame of zero length lets the component start without moving its phase. The readings that
    // follow, 3 and -1, lie 2 to either side of the created scale of 1.
    Frames(1, 0);  // start; ScaleTime 0
    EXPECT_NEAR(scaleAfter(0.5f), 3, 1e-3f);
    EXPECT_NEAR(scaleAfter(1.0f), -1, 1e-3f);
}

TEST_F(Scene, PropsThatNoCameraSeesKeepTheirPoseAndTheirPhase) {
    // A renderer that no camera has seen: neither prop moves, and the pulse keeps its time.
    auto& fan = W().CreateObject("fan");
    fan.AddComponent<engine::MeshRenderer>();
    auto& turning = fan.AddComponent<RotateObject>();
    turning.RotationSpeedZ = 90;
    auto& lantern = W().CreateObject("lantern");
    lantern.AddComponent<engine::MeshRenderer>();
    auto& pulse = lantern.AddComponent<ScaleAnimationOnObject>();
    // This is 0.6 s, in which a fan that did turn would reach 54 degrees.
    Frames(30, 0.02f);
    EXPECT_EQ(fan.GetTransform().LocalEulerAngles(), engine::Vec3(0));
    EXPECT_EQ(lantern.GetTransform().LocalScale(), engine::Vec3(1));
    EXPECT_EQ(pulse.ScaleTime, 0);
}

TEST_F(Scene, QuitKeyActsOnReleaseNotPress) {
    engine::InputSystem input;
    W().AddSystem(input);
    W().CreateObject("quit").AddComponent<Quit>();
    input.KeyEvent(engine::KeyCode::Escape, true);
    Frames(2);
    EXPECT_FALSE(W().QuitRequested());
    input.KeyEvent(engine::KeyCode::Escape, false);
    Frames(2);
    EXPECT_TRUE(W().QuitRequested());
    // The input system is a local that dies before the fixture's world, so the world must let go
    // of it here.
    W().RemoveSystem(input);
}

TEST(AchievementHook, NumbersOutsideTheTableAreHarmless) {
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink(
        [&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    const auto before = Achievements::achievements;
    for (int index : {30, 24, -1}) Achievements::UnlockAchievement(index);
    Achievements::UnlockAchievement(23);
    // Removed before the assertions, because a failing ASSERT returns at once and would leave a
    // sink that writes to a dead vector.
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(Achievements::achievements, before);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "achievement 30 is not in the table");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the rest of the message is free.
    EXPECT_EQ(lines[3].rfind("achievement 23 unlocked", 0), 0u);
}
