#pragma once
// The clip player of a model: plays, cross-fades, queues and layers named clips on the bones
// found below its object.
//
// Rules a caller can rely on:
// - Each clip has one state (State(name)) with its own time, speed, layer, wrap mode and weight.
// - A higher layer takes its weight first; what it leaves goes to the layers below. Within a
//   layer, weights above 1 in total are shared out in proportion.
// - Play and CrossFade stop or fade out only the clips of the named clip's own layer (unless
//   asked to stop all).
// - A clip that plays once stops playing at its end; its last pose fades out within
//   EndFadeSeconds, uncovering the layers below (or staying put when nothing lies below). A clamped
//   one (ClampForever) holds and keeps playing.
// - A state's wrap mode beats the player's default; a Default state follows the player.
// - Length is the clip's length in seconds, whatever the speed.
// - A queued copy keeps its clip's layer, speed, wrap and blend mode. Once its clip's own state
//   has stopped, the copy merges back into that state, so State(name) follows what plays.
// - An absent or empty name has length 0 and plays nothing; an unknown one is also logged as an
//   error (once per name and player).
// - Clips move the bones below the object, never the object's own transform: a track on a bone
//   named like the object itself is ignored (unless AnimateOwnTransform is set).
// - Time advances by scaled time (the AnimationSystem calls Advance at the clips stage), so a
//   paused game freezes every clip and fade.

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipSet.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationSystem;

/// What happens to the other clips when one starts.
enum class PlayMode { StopSameLayer, StopAll };
/// When a queued clip starts.
enum class QueueMode {
    CompleteOthers,  ///< Once every other clip of its layer has finished (never after a loop).
    PlayNow,         ///< At once, as a fresh copy that starts from the beginning.
};
/// How a state meets the others.
enum class AnimationBlendMode {
    Blend,     ///< Shares the pose by weight.
    Additive,  ///< Adds its motion since its first key on top of whatever the others give.
};

inline constexpr EnumEntry<AnimationBlendMode> AnimationBlendModeNames[] = {
    {"Blend", AnimationBlendMode::Blend}, {"Additive", AnimationBlendMode::Additive}};
constexpr std::span<const EnumEntry<AnimationBlendMode>> EnumTable(AnimationBlendMode) {
    return AnimationBlendModeNames;
}

/// One clip on one player. Owned by the player; a pointer from State() stays valid as long as
/// the player. A queued copy's pointer is valid until it stops or merges into its clip's state.
class AnimationState {
public:
    /// The clip's name ("" for the stand-in of an unknown name).
    const std::string& Name() const;
    /// Null for the stand-in of an unknown name.
    const AnimationClip* Clip() const { return clip_; }
    /// Seconds of the clip, whatever the speed; 0 without a clip.
    float Length() const { return clip_ ? clip_->Length() : 0; }
    /// Playing: enabled, not waiting in the queue and not past the end of a clip that plays
    /// once (whose last pose may still be fading out).
    bool IsPlaying() const { return Live() && !atEnd_; }

    /// Seconds into the clip. Grows without bound for looping clips (posed modulo the length).
    float Time = 0;
    /// 1 is as authored; 0 holds; negative plays backwards.
    float Speed = 1;
    /// Higher layers take their weight first.
    int Layer = 0;
    /// Default follows the player's WrapMode.
    engine::WrapMode Wrap = engine::WrapMode::Default;
    AnimationBlendMode BlendMode = AnimationBlendMode::Blend;
    /// 0..1; fades move it. A state with weight 0 poses nothing.
    float Weight = 0;
    /// Advances and poses while set. Setting it, a weight and a time by hand and calling
    /// Animation::Sample poses that moment at once.
    bool Enabled = false;

private:
    friend class Animation;

    bool Live() const { return Enabled && !waiting_; }
    void FadeTo(float target, float seconds, bool stopAtZero);
    void Halt();

    const AnimationClip* clip_ = nullptr;
    // A fade moves Weight towards fadeTarget_ at fadeRate_ per second.
    bool fading_ = false;
    float fadeTarget_ = 0;
    float fadeRate_ = 0;
    bool stopAtZero_ = false;
    /// A clip that plays once has reached its end and holds its last pose while it fades.
    bool atEnd_ = false;
    // Queued copies only.
    AnimationState* original_ = nullptr;
    bool waiting_ = false;
    QueueMode queueMode_ = QueueMode::CompleteOthers;
    PlayMode queuePlayMode_ = PlayMode::StopSameLayer;
    float queueFade_ = 0;
    // Per track of the clip: the player's bone index, or -1 when the bone is absent.
    std::vector<int> bones_;
    bool bound_ = false;
};

class Animation : public Component {
public:
    static constexpr std::string_view TypeName = "Animation";
    /// How long a clip that plays once takes to fade out at its end.
    static constexpr float EndFadeSeconds = 0.1f;

    /// The clip files whose clips this player offers; the first of a name wins.
    std::vector<ClipSet*> Clips;
    /// Played when the object is switched on, with PlayAutomatically; also what Play() plays.
    std::string DefaultClip;
    /// The wrap mode of every state left at Default (Default itself plays once).
    engine::WrapMode WrapMode = engine::WrapMode::Default;
    bool PlayAutomatically = true;
    /// Lets a track named like the object move the object itself (props, cameras). Fighters
    /// leave it off: their own transform belongs to their controller.
    bool AnimateOwnTransform = false;

    Animation();
    ~Animation() override;

    void Describe(Fields& fields) override {
        fields("Clips", Clips);
        fields("DefaultClip", DefaultClip);
        fields("WrapMode", WrapMode);
        fields("PlayAutomatically", PlayAutomatically);
        fields("AnimateOwnTransform", AnimateOwnTransform);
    }

    /// Offers a clip made in code (tests, tools); it replaces an offered clip of the same name.
    AnimationState& AddClip(AnimationClip clip);

    /// Starts the clip at full weight and stops the others of its layer (or all). A clip that
    /// is already playing goes on from where it is. False for an absent or unknown name.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    /// Plays DefaultClip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    /// Fades the clip in and the others of its layer (or all) out over `fadeLength` seconds.
    void CrossFade(std::string_view name, float fadeLength = 0.3f,
                   PlayMode mode = PlayMode::StopSameLayer);
    /// Queues a fresh copy of the clip that cross-fades in when `queue` says. Null for an
    /// absent or unknown name.
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    /// The same without a fade.
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);
    /// Fades one clip's weight to `targetWeight`, leaving the others alone. At 0 it stops.
    void Blend(std::string_view name, float targetWeight = 1, float fadeLength = 0.3f);

    /// Stops every clip and rewinds it; queued copies are dropped.
    void Stop();
    void Stop(std::string_view name);
    /// Sets clip times back to 0 (playing ones go on from there).
    void Rewind();
    void Rewind(std::string_view name);

    /// The clip, or a queued copy of it, is playing.
    bool IsPlaying(std::string_view name) const;
    /// Any clip is playing.
    bool IsPlaying() const;

    /// Poses the bones from the states as they are now, without moving time.
    void Sample();
    /// Poses one clip alone at `time` seconds, whatever plays (rest poses of stopped props).
    void Sample(std::string_view name, float time);

    /// Never null: for an absent or unknown name, a stand-in with length 0 that plays nothing.
    AnimationState* State(std::string_view name);
    /// Is there a clip of that name? (Does not log.)
    bool Has(std::string_view name) const;
    /// The clip's length in seconds; 0 for an absent or unknown name.
    float Length(std::string_view name);

    size_t StateCount() const;
    /// The clip states in the order offered (no queued copies).
    AnimationState* StateAt(size_t index);

    /// Moves time by `seconds`, runs fades and the queue, and poses. The AnimationSystem calls
    /// this with the frame's scaled time.
    void Advance(float seconds);
    /// Finds the bones again (after the model below was rebuilt).
    void Rebind();

protected:
    void Attached() override;
    void Loaded() override;
    void OnEnable() override;

private:
    friend class AnimationSystem;
    struct Bone {
        std::string name;
        Transform* transform = nullptr;
        /// The local pose the bone had when found: what additive clips add to when no other
        /// clip poses it.
        BonePose rest;
    };

    void EnsureStates();
    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;
    /// As Find, logging an unknown, non-empty name.
    AnimationState* Lookup(std::string_view name);
    void Bind(AnimationState& s);
    int BoneIndex(const std::string& name);
    engine::WrapMode EffectiveWrap(const AnimationState& s) const;
    float PoseTime(const AnimationState& s) const;
    /// Seconds until a playing state is done; infinite for a loop or a clamp.
    float Remaining(const AnimationState& s) const;
    void StartState(AnimationState& s, float fade, PlayMode mode, bool dropQueue);
    AnimationState* Queue(std::string_view name, float fade, QueueMode queue, PlayMode mode);
    void RunQueue();
    template <class F>
    void ForEachState(F&& f);
    void Pose(std::span<AnimationState* const> states);
    void Tidy();

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<std::unique_ptr<AnimationState>> copies_;
    std::vector<std::unique_ptr<AnimationClip>> ownClips_;
    std::vector<const ClipSet*> offeredSets_;
    std::vector<Bone> bones_;
    std::vector<std::string> reported_;
    AnimationState standIn_;
    AnimationSystem* system_ = nullptr;
};

}  // namespace engine
