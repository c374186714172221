/*
 * Plays small made-up clips on a three-object skeleton and reads the result from the arm's local
 * x. Each clip slides a bone between two known values, so one number tells which clips pose it,
 * with what weight and at what time. The tests set up states through the player, step the world in
 * fixed frames, then check both the pose and the player's own record. They cover layers, fades,
 * queues, wrap modes, pausing, direct sampling and additive blending.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float Frame = 0.02f;

/// A clip that slides `bone` along x from `from` to `to` over `length` seconds, so the bone's
/// x shows which clips pose it, how strongly and at what time.
AnimationClip Slide(std::string name, float from, float to, float length = 1,
                    WrapMode wrap = WrapMode::Default, std::string bone = "arm") {
    // The two keys give linear motion, so a slide from 3 to 5 over 0.5 s stands at 3 + 2 * 0.8 =
    // 4.6 after 0.4 s.
    AnimationClip clip(std::move(name));
    clip.AddPositionKey(bone, 0, {from, 0, 0});
    clip.AddPositionKey(bone, length, {to, 0, 0});
    clip.SetWrap(wrap);
    return clip;
}

/// A fighter with a small skeleton under it and a clip player on it.
struct Fighter : ::testing::Test {
    // The world is declared first because the system and the objects are built from it; members
    // are destroyed in reverse, so it also goes last.
    World world;
    AnimationSystem system{world};
    Object& body = world.CreateObject("Fighter");
    Object& hips = world.CreateObject("hips", &body.GetTransform());
    Object& arm = world.CreateObject("arm", &hips.GetTransform());
    Animation& anim = body.AddComponent<Animation>();

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame. Without it a quotient just under a whole number,
        // such as 4.9999, would be cut down and lose a frame.
        int frames = static_cast<int>(seconds / Frame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Frame(Frame);
    }
    float ArmX() const { return arm.GetTransform().LocalPosition().x; }
};

/// Collects error lines while alive.
struct ErrorLog {
    std::vector<std::string> lines;
    // Members are initialised in order, so lines exists before the sink can write to it. The sink
    // holds this object's address, so the object must stay where it was built.
    int id = Log::AddSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) lines.emplace_back(text);
    });
    ~ErrorLog() { Log::RemoveSink(id); }
};

TEST_F(Fighter, HigherLayerTakesItsWeightFirst) {
    anim.AddClip(Slide("base", 1, 1, 1, WrapMode::Loop));
    anim.AddClip(Slide("over", 3, 3, 1, WrapMode::Loop)).Layer = 1;
    anim.Play("base");
    anim.Play("over");
    Run(0.1f);
    EXPECT_NEAR(ArmX(), 3, 1e-4);
    EXPECT_TRUE(anim.IsPlaying("base")) << "a higher layer must not stop a lower one";

    // The upper layer now takes 0.25 and leaves 0.75 for the base: 0.75 + 0.75 = 1.5.
    anim.State("over")->Weight = 0.25f;
    Run(Frame);
    EXPECT_NEAR(ArmX(), 0.25f * 3 + 0.75f * 1, 1e-4);
}

TEST_F(Fighter, OnceClipUncoversTheLayerBelowAtItsEndAndAClampedOneHolds) {
    struct Case {
        WrapMode wrap;
        bool playingAfterEnd;
        float armXAfterEnd;
    };
    for (Case c : {Case{WrapMode::Once, false, 1}, Case{WrapMode::ClampForever, true, 5}}) {
        anim.AddClip(Slide("idle", 1, 1, 1, WrapMode::Loop));
        anim.AddClip(Slide("attack", 3, 5, 0.5f, c.wrap)).Layer = 1;
        anim.Play("idle");
        anim.Play("attack");
        Run(0.4f);
        EXPECT_TRUE(anim.IsPlaying("attack"));
        EXPECT_NEAR(ArmX(), 3 + 2 * 0.8f, 1e-3);

        // The first 0.1 s brings the clip to its end at 0.5 s; the rest covers the end fade and
        // one spare frame. By then the Once clip has given the arm back to idle at 1, while the
        // clamped one still holds 5.
        Run(0.1f + Animation::EndFadeSeconds + 0.02f);
        EXPECT_EQ(anim.IsPlaying("attack"), c.playingAfterEnd) << static_cast<int>(c.wrap);
        EXPECT_NEAR(ArmX(), c.armXAfterEnd, 1e-3) << static_cast<int>(c.wrap);
        // Nothing may play on into the next case, which adds clips under the same two names.
        anim.Stop();
    }
}

TEST_F(Fighter, OnceClipAloneKeepsItsLastPose) {
    anim.AddClip(Slide("lever", 0, 2, 0.3f, WrapMode::Once));
    anim.Play("lever");
    // Runs well past the 0.3 s clip. No other clip covers the arm, so it must stay at 2 instead of
    // returning to its rest position of 0.
    Run(1);
    EXPECT_FALSE(anim.IsPlaying());
    EXPECT_NEAR(ArmX(), 2, 1e-4);
}

TEST_F(Fighter, CrossFadeFadesOnlyItsOwnLayer) {
    anim.AddClip(Slide("idle", 1, 1, 1, WrapMode::Loop));
    anim.AddClip(Slide("walk", 2, 2, 1, WrapMode::Loop));
    AnimationState& block = anim.AddClip(Slide("block", 9, 9, 1, WrapMode::Loop));
    block.Layer = 1;
    anim.Play("idle");
    anim.Play("block");
    anim.State("block")->Weight = 0;  // present on its layer but not covering the pose

    anim.CrossFade("walk", 0.2f);
    Run(0.1f);
    // Half of the 0.2 s fade has passed, so idle and walk share the layer evenly: 0.5 * 1 + 0.5 *
    // 2 = 1.5.
    EXPECT_NEAR(anim.State("idle")->Weight, 0.5f, 0.02f);
    EXPECT_NEAR(ArmX(), 1.5f, 0.03f);
    Run(0.2f);
    EXPECT_FALSE(anim.IsPlaying("idle"));
    EXPECT_EQ(anim.State("idle")->Time, 0) << "a clip that faded out is rewound";
    EXPECT_TRUE(anim.IsPlaying("walk"));
    EXPECT_TRUE(anim.IsPlaying("block")) << "the fade must leave layer 1 alone";
    EXPECT_NEAR(ArmX(), 2, 1e-4);

    // StopAll reaches across layers, unlike the fade above, so block ends although idle plays on
    // layer 0.
    anim.Play("idle", PlayMode::StopAll);
    EXPECT_FALSE(anim.IsPlaying("block"));
}

TEST_F(Fighter, QueuedCopyKeepsItsClipsLayerAndSpeed) {
    anim.AddClip(Slide("idle", 1, 1, 1, WrapMode::Loop));
    AnimationState& whirl = anim.AddClip(Slide("whirl", 0, 10, 1, WrapMode::Loop));
    whirl.Layer = 1;
    whirl.Speed = 2;
    anim.Play("idle");
    anim.Play("whirl");
    Run(0.2f);
    ASSERT_NEAR(whirl.Time, 0.4f, 1e-3);

    // Fading to a clip that already plays restarts it as a fresh copy.
    AnimationState* copy = anim.CrossFadeQueued("whirl", 0.1f, QueueMode::PlayNow);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Layer, 1);
    EXPECT_EQ(copy->Speed, 2);
    Run(0.1f);
    // The 0.1 s fade is complete here. Had the copy landed on layer 0, it would have faded idle
    // out.
    EXPECT_TRUE(anim.IsPlaying("idle")) << "the copy must stay on its clip's layer";
    Run(0.1f);
    // The original has faded out; its state now follows the copy, 0.2 s in at double speed.
    EXPECT_TRUE(anim.IsPlaying("whirl"));
    EXPECT_NEAR(anim.State("whirl")->Time, 0.4f, 1e-3);
    // 0.2 s at speed 2 is clip time 0.4, which is 4 on a slide from 0 to 10.
    EXPECT_NEAR(ArmX(), 4, 1e-2);
}

TEST_F(Fighter, PlayQueuedWaitsForTheOthersOfItsLayerToFinish) {
    anim.AddClip(Slide("first", 1, 1, 0.5f, WrapMode::Once));
    anim.AddClip(Slide("second", 2, 2, 1, WrapMode::Loop));
    anim.Play("first");
    anim.PlayQueued("second");
    Run(0.3f);
    EXPECT_FALSE(anim.IsPlaying("second"));
    EXPECT_NEAR(ArmX(), 1, 1e-4);
    // This brings the total to 0.6 s, past the end of first at 0.5 s, so the queued clip must have
    // taken over.
    Run(0.3f);
    EXPECT_TRUE(anim.IsPlaying("second"));
    EXPECT_FALSE(anim.IsPlaying("first"));
    EXPECT_NEAR(ArmX(), 2, 1e-4);
}

TEST_F(Fighter, ClipsOwnWrapModeBeatsThePlayersDefault) {
    struct Case {
        WrapMode player, clip;
        bool playingAfterLength;
    };
    // A clip set to Default takes the player's mode. When the player is on Default too, the clip
    // ends as a Once clip does.
    const Case cases[] = {
        {WrapMode::Loop, WrapMode::Once, false},
        {WrapMode::Loop, WrapMode::Default, true},
        {WrapMode::Once, WrapMode::Loop, true},
        {WrapMode::Default, WrapMode::Default, false},
    };
    for (const Case& c : cases) {
        anim.WrapMode = c.player;
        anim.AddClip(Slide("clip", 0, 1, 0.2f, c.clip));
        anim.Play("clip");
        Run(0.5f);
        EXPECT_EQ(anim.IsPlaying("clip"), c.playingAfterLength)
            << static_cast<int>(c.player) << " " << static_cast<int>(c.clip);
        anim.Stop();
    }
}

TEST_F(Fighter, LengthIgnoresSpeed) {
    anim.AddClip(Slide("run", 0, 1, 1.5f, WrapMode::Loop)).Speed = 3;
    anim.Play("run");
    Run(0.24f);
    EXPECT_FLOAT_EQ(anim.State("run")->Length(), 1.5f);
    EXPECT_FLOAT_EQ(anim.Length("run"), 1.5f);
    // 0.24 s at speed 3 gives 0.72 s of clip time, while the length stays 1.5.
    EXPECT_NEAR(anim.State("run")->Time, 0.72f, 1e-3) << "time runs at the clip's speed";
}

TEST_F(Fighter, AbsentOrUnknownNamesPlayNothingAndOnlyUnknownOnesAreLogged) {
    anim.AddClip(Slide("idle", 1, 1, 1, WrapMode::Loop));
    anim.Play("idle");
    ErrorLog log;
    // The unknown name goes through six calls, yet only one error line may come of it.
    for (std::string_view name : {"", "nosuchclip"}) {
        EXPECT_FALSE(anim.Play(name));
        anim.CrossFade(name);
        EXPECT_EQ(anim.PlayQueued(name), nullptr);
        EXPECT_EQ(anim.Length(name), 0);
        // State must return something that can be dereferenced even when no clip has the name; its
        // length is then 0.
        EXPECT_EQ(anim.State(name)->Length(), 0);
        EXPECT_FALSE(anim.IsPlaying(name));
    }
    Run(0.1f);
    EXPECT_TRUE(anim.IsPlaying("idle"));
    EXPECT_NEAR(ArmX(), 1, 1e-4);
    ASSERT_EQ(log.lines.size(), 1u) << "one error per unknown name, none for an empty one";
    EXPECT_NE(log.lines[0].find("Fighter"), std::string::npos);
    EXPECT_NE(log.lines[0].find("nosuchclip"), std::string::npos);
}

TEST_F(Fighter, ClipsMoveTheBonesButNeverTheObjectItself) {
    body.GetTransform().SetLocalPosition({5, 0, 5});
    AnimationClip clip = Slide("walk", 0, 4, 1, WrapMode::Loop);
    // This track bears the name of the object that carries the player. By default it must have no
    // effect, or the clip would drag the fighter back from where the game put it.
    clip.AddPositionKey("Fighter", 0, {0, 0, 0});
    clip.AddPositionKey("Fighter", 1, {0, 0, 8});
    clip.AddRotationKey("hips", 0, math::Identity());
    clip.AddRotationKey("hips", 1, math::Euler(0, 90, 0));
    anim.AddClip(std::move(clip));
    anim.Play("walk");
    // Half way through the clip the arm is at 2 of 4 and the hips at 45 of 90 degrees.
    Run(0.5f);
    EXPECT_EQ(body.GetTransform().LocalPosition(), Vec3(5, 0, 5));
    EXPECT_NEAR(ArmX(), 2, 1e-3);
    EXPECT_NEAR(math::Angle(hips.GetTransform().LocalRotation(), math::Euler(0, 45, 0)), 0, 0.1f);

    // A prop or camera may ask for it.
    anim.AnimateOwnTransform = true;
    anim.Rebind();
    Run(0.1f);
    // The clip is now 0.6 s in, so the object's own track has reached 4.8 of 8.
    EXPECT_NEAR(body.GetTransform().LocalPosition().z, 8 * 0.6f, 1e-3);
}

TEST_F(Fighter, PauseFreezesClipsAndFades) {
    anim.AddClip(Slide("idle", 1, 1, 1, WrapMode::Loop));
    anim.AddClip(Slide("walk", 0, 2, 1, WrapMode::Loop));
    anim.Play("idle");
    anim.CrossFade("walk", 0.4f);
    Run(0.2f);
    float time = anim.State("walk")->Time;
    float weight = anim.State("walk")->Weight;
    world.SetTimeScale(0);
    Run(1);
    // Compared exactly, because frames at time scale 0 must add nothing at all, not merely very
    // little.
    EXPECT_EQ(anim.State("walk")->Time, time);
    EXPECT_EQ(anim.State("walk")->Weight, weight);
    world.SetTimeScale(1);
    Run(0.2f);
    EXPECT_NEAR(anim.State("walk")->Time, time + 0.2f, 1e-3);
}

TEST_F(Fighter, SamplingPosesAtOnce) {
    anim.AddClip(Slide("open", 0, 2, 1, WrapMode::Once));
    anim.Play("open");
    anim.State("open")->Time = 0.75f;
    // Sample applies the pose without a world frame: three quarters of the slide from 0 to 2 is
    // 1.5.
    anim.Sample();
    EXPECT_NEAR(ArmX(), 1.5f, 1e-4);

    // A stopped prop is put back in its rest pose.
    anim.Stop();
    // Names a clip and a time directly, so a stopped clip can pose the bone without starting to
    // play.
    anim.Sample("open", 0);
    EXPECT_NEAR(ArmX(), 0, 1e-4);
    EXPECT_FALSE(anim.IsPlaying());
}

TEST_F(Fighter, AdditiveClipAddsItsMotionOnTop) {
    anim.AddClip(Slide("idle", 1, 1, 1, WrapMode::Loop));
    // The slide starts at 10, not 0, so a blend that added the clip's absolute values would be far
    // off.
    AnimationState& shake = anim.AddClip(Slide("shake", 10, 12, 1, WrapMode::ClampForever));
    shake.BlendMode = AnimationBlendMode::Additive;
    anim.Play("idle");
    // A fade time of 0 gives full weight at once, and Blend leaves idle playing. At 0.5 s the
    // shake is at 11, which is 1 past its first key.
    anim.Blend("shake", 1, 0);
    Run(0.5f);
    EXPECT_NEAR(ArmX(), 1 + 1, 1e-3) << "idle plus the shake's motion since its first key";
    EXPECT_TRUE(anim.IsPlaying("idle"));

    // Alone, it moves the bone from its rest pose, without creeping frame by frame.
    anim.Stop("idle");
    Run(0.2f);
    // At 0.7 s the shake is at 11.4, so the offset is 1.4 from a rest position of 0. Adding each
    // frame to the last pose would let the value grow.
    EXPECT_NEAR(ArmX(), 0 + 1.4f, 1e-3);
}

}  // namespace
}  // namespace engine
