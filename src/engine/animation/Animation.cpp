/*
 * Plays named clips on a bone hierarchy, mixing those that run together by weight and layer. Clip
 * sets become states on demand, and queued clips run as separate copies of a state. Starting,
 * stopping and blending change a state's time, weight and fade but move no bone. Advance then
 * moves the states on, halts what is over, starts queued copies that are due, writes the pose and
 * tidies the copies, in that order. Tracks reach transforms through a shared bone table that lasts
 * until Rebind.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float Infinite = std::numeric_limits<float>::infinity();
const std::string NoName;

}  // namespace

// ------------------------------------------------------------------------- AnimationState

const std::string& AnimationState::Name() const {
    return clip_ ? clip_->Name() : NoName;
}

// Fades linearly from the present weight, so a fade that replaces another does not jump: 0.25 to 1
// in 0.3 seconds gives a rate of 2.5. With no time or no distance to cover it settles at once and
// leaves fading_ false, which Blend and Advance test to halt the state themselves.
void AnimationState::FadeTo(float target, float seconds, bool stopAtZero) {
    target = math::Clamp01(target);
    stopAtZero_ = stopAtZero && target == 0;
    if (seconds <= 0 || Weight == target) {
        Weight = target;
        fading_ = false;
        return;
    }
    fading_ = true;
    fadeTarget_ = target;
    fadeRate_ = std::abs(target - Weight) / seconds;
}

// Clears progress but keeps settings such as Speed, Layer and Wrap for the next start. Clearing
// waiting_ also cancels a queued copy, which Tidy then removes.
void AnimationState::Halt() {
    Enabled = false;
    Weight = 0;
    Time = 0;
    fading_ = false;
    stopAtZero_ = false;
    atEnd_ = false;
    waiting_ = false;
}

// ------------------------------------------------------------------------------ Animation

Animation::Animation() = default;

Animation::~Animation() {
    if (system_) system_->Remove(*this);
}

void Animation::Attached() {
    if (auto* system = GetWorld().GetSystem<AnimationSystem>()) system->Add(*this);
}

void Animation::Loaded() {
    EnsureStates();
}

void Animation::OnEnable() {
    if (PlayAutomatically && !DefaultClip.empty()) Play(DefaultClip);
}

// A clip with a known name takes over that name's state, so pointers to the state stay good. A
// clip added here earlier is kept in ownClips_ even when replaced, since queued copies may still
// point at it.
AnimationState& Animation::AddClip(AnimationClip clip) {
    EnsureStates();
    ownClips_.push_back(std::make_unique<AnimationClip>(std::move(clip)));
    const AnimationClip* c = ownClips_.back().get();
    if (AnimationState* s = Find(c->Name())) {
        s->Halt();
        s->clip_ = c;
        s->Wrap = c->Wrap();
        // The bone indices run parallel to the old clip's tracks and do not fit the new one.
        s->bound_ = false;
        return *s;
    }
    auto s = std::make_unique<AnimationState>();
    s->clip_ = c;
    s->Wrap = c->Wrap();
    states_.push_back(std::move(s));
    return *states_.back();
}

// The first clip to bring a name keeps it. States stay when their set is taken out of Clips and
// still point into it, so the set must outlive them.
void Animation::EnsureStates() {
    // Clip files may be assigned after the player was made; offer what is new.
    if (offeredSets_.size() == Clips.size() &&
        std::equal(offeredSets_.begin(), offeredSets_.end(), Clips.begin()))
        return;
    for (const ClipSet* set : Clips) {
        if (!set || std::find(offeredSets_.begin(), offeredSets_.end(), set) != offeredSets_.end())
            continue;
        for (const AnimationClip& clip : set->Clips()) {
            if (Find(clip.Name())) continue;
            auto s = std::make_unique<AnimationState>();
            s->clip_ = &clip;
            s->Wrap = clip.Wrap();
            states_.push_back(std::move(s));
        }
    }
    offeredSets_.assign(Clips.begin(), Clips.end());
}

AnimationState* Animation::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    for (auto& s : states_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
    return const_cast<Animation*>(this)->Find(name);
}

// Takes in newly assigned clip sets before searching. A missing name is logged once for this
// player, not on every call.
AnimationState* Animation::Lookup(std::string_view name) {
    EnsureStates();
    if (AnimationState* s = Find(name)) return s;
    if (!name.empty() && std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
        reported_.emplace_back(name);
        Log::Error("{}: no clip named \"{}\"", GetObject().Name(), name);
    }
    return nullptr;
}

bool Animation::Has(std::string_view name) const {
    const_cast<Animation*>(this)->EnsureStates();
    return Find(name) != nullptr;
}

AnimationState* Animation::State(std::string_view name) {
    if (AnimationState* s = Lookup(name)) return s;
    standIn_ = AnimationState{};
    return &standIn_;
}

float Animation::Length(std::string_view name) {
    return State(name)->Length();
}

size_t Animation::StateCount() const {
    const_cast<Animation*>(this)->EnsureStates();
    return states_.size();
}

AnimationState* Animation::StateAt(size_t index) {
    EnsureStates();
    return index < states_.size() ? states_[index].get() : nullptr;
}

// Visits the named states, then the copies in queueing order. The callback must not add or remove
// either, since the loops run over the live lists.
template <class F>
void Animation::ForEachState(F&& f) {
    for (auto& s : states_) f(*s);
    for (auto& s : copies_) f(*s);
}

engine::WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.Wrap != engine::WrapMode::Default) return s.Wrap;
    if (WrapMode != engine::WrapMode::Default) return WrapMode;
    return engine::WrapMode::Once;
}

// Folds Time into the clip. With a length of 2, a Loop at 5 reads 1 and at -0.5 reads 1.5; a
// PingPong at 3 is on its way back and reads 1. A length of 0 returns early, as fmod cannot divide
// by it.
float Animation::PoseTime(const AnimationState& s) const {
    float length = s.Length();
    if (length <= 0) return 0;
    switch (EffectiveWrap(s)) {
        case engine::WrapMode::Loop: {
            float t = std::fmod(s.Time, length);
            return t < 0 ? t + length : t;
        }
        case engine::WrapMode::PingPong: {
            float t = std::fmod(s.Time, 2 * length);
            if (t < 0) t += 2 * length;
            return t > length ? 2 * length - t : t;
        }
        default:
            return std::clamp(s.Time, 0.0f, length);
    }
}

float Animation::Remaining(const AnimationState& s) const {
    if (!s.IsPlaying()) return 0;  // stopped, or a once-clip fading out after its end
    if (s.fading_ && s.stopAtZero_) return s.fadeRate_ > 0 ? s.Weight / s.fadeRate_ : 0;
    if (EffectiveWrap(s) != engine::WrapMode::Once) return Infinite;
    if (s.Speed > 0) return (s.Length() - s.Time) / s.Speed;
    if (s.Speed < 0) return s.Time / -s.Speed;
    return Infinite;
}

// Halts or fades out the others in reach, then raises s. Queued starts pass dropQueue as false, or
// the first copy to start would cancel those waiting behind it.
void Animation::StartState(AnimationState& s, float fade, PlayMode mode, bool dropQueue) {
    ForEachState([&](AnimationState& other) {
        if (&other == &s) return;
        if (mode == PlayMode::StopSameLayer && other.Layer != s.Layer) return;
        if (other.waiting_) {
            // Clips queued behind this one keep waiting unless the caller started afresh.
            if (dropQueue) other.Halt();
            return;
        }
        if (!other.Enabled) return;
        if (fade > 0)
            other.FadeTo(0, fade, true);
        else
            other.Halt();
    });
    s.waiting_ = false;
    if (s.atEnd_) {
        // Played again while its last pose fades: from the start.
        s.atEnd_ = false;
        s.Time = s.Speed >= 0 ? 0 : s.Length();
    }
    // A running state keeps its weight and time, so playing it again every frame does not restart
    // it. A stopped one keeps its Time too, so a Time set beforehand is where it begins.
    if (!s.Enabled) {
        s.Enabled = true;
        s.Weight = 0;
    }
    s.FadeTo(1, fade, false);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = Lookup(name);
    if (!s) return false;
    StartState(*s, 0, mode, true);
    return true;
}

bool Animation::Play(PlayMode mode) {
    return Play(DefaultClip, mode);
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    if (AnimationState* s = Lookup(name)) StartState(*s, std::max(fadeLength, 0.0f), mode, true);
}

// A copy lets a clip fade in while its own state still fades out. It takes the state's present
// settings, and Halt strips the progress. The returned pointer lasts only until the copy is
// dropped or Tidy folds it into the state.
AnimationState* Animation::Queue(std::string_view name, float fade, QueueMode queue,
                                 PlayMode mode) {
    AnimationState* s = Lookup(name);
    if (!s) return nullptr;
    auto copy = std::make_unique<AnimationState>(*s);
    copy->Halt();
    copy->original_ = s;
    copy->waiting_ = true;
    copy->queueMode_ = queue;
    copy->queuePlayMode_ = mode;
    copy->queueFade_ = std::max(fade, 0.0f);
    AnimationState* c = copy.get();
    copies_.push_back(std::move(copy));
    if (queue == QueueMode::PlayNow) StartState(*c, c->queueFade_, mode, false);
    return c;
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue,
                                           PlayMode mode) {
    return Queue(name, fadeLength, queue, mode);
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    return Queue(name, 0, queue, mode);
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* s = Lookup(name);
    if (!s) return;
    if (!s->Enabled) {
        s->Enabled = true;
        s->Weight = 0;
    }
    s->FadeTo(targetWeight, fadeLength, true);
    // With no fade to run, Advance would not see the weight reach 0, so the stop happens here.
    if (!s->fading_ && s->stopAtZero_) s->Halt();
}

void Animation::Stop() {
    EnsureStates();
    ForEachState([](AnimationState& s) { s.Halt(); });
    copies_.clear();
}

void Animation::Stop(std::string_view name) {
    AnimationState* s = Lookup(name);
    if (!s) return;
    s->Halt();
    // The copies must stop too, or Tidy would put a playing one in the stopped state's place and
    // the clip would go on.
    for (auto& c : copies_)
        if (c->original_ == s) c->Halt();
    Tidy();
}

void Animation::Rewind() {
    EnsureStates();
    ForEachState([](AnimationState& s) { s.Time = 0; });
}

void Animation::Rewind(std::string_view name) {
    AnimationState* s = Lookup(name);
    if (!s) return;
    s->Time = 0;
    for (auto& c : copies_)
        if (c->original_ == s) c->Time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = const_cast<Animation*>(this)->Lookup(name);
    if (!s) return false;
    if (s->IsPlaying()) return true;
    for (const auto& c : copies_)
        if (c->original_ == s && c->IsPlaying()) return true;
    return false;
}

bool Animation::IsPlaying() const {
    for (const auto& s : states_)
        if (s->IsPlaying()) return true;
    for (const auto& s : copies_)
        if (s->IsPlaying()) return true;
    return false;
}

// Both go together, because states hold indices into bones_. The next Bind fills the table again
// and takes the transforms as they then stand for the rest pose.
void Animation::Rebind() {
    bones_.clear();
    ForEachState([](AnimationState& s) { s.bound_ = false; });
}

// A missing bone is stored too, with a null transform, so the hierarchy is searched once for each
// name until Rebind. Entries are only appended, which keeps the indices other states hold valid.
int Animation::BoneIndex(const std::string& name) {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return bones_[i].transform ? static_cast<int>(i) : -1;
    Bone bone{name, nullptr};
    // Only below the object: the object's own transform belongs to its controller.
    if (name != GetObject().Name())
        bone.transform = GetTransform().FindDeep(name);
    else if (AnimateOwnTransform)
        bone.transform = &GetTransform();
    if (bone.transform) {
        bone.rest.position = bone.transform->LocalPosition();
        bone.rest.rotation = bone.transform->LocalRotation();
        bone.rest.scale = bone.transform->LocalScale();
    }
    bones_.push_back(bone);
    return bone.transform ? static_cast<int>(bones_.size() - 1) : -1;
}

void Animation::Bind(AnimationState& s) {
    if (s.bound_) return;
    s.bound_ = true;
    s.bones_.clear();
    if (!s.clip_) return;
    // Entry i belongs to track i of the clip, so a bone that was not found keeps its place as -1.
    for (const BoneTrack& t : s.clip_->Tracks()) s.bones_.push_back(BoneIndex(t.bone));
}

void Animation::RunQueue() {
    // In order of queueing: a copy started here counts as playing for those behind it.
    for (size_t i = 0; i < copies_.size(); ++i) {
        AnimationState& c = *copies_[i];
        if (!c.waiting_) continue;
        float longest = 0;
        ForEachState([&](AnimationState& other) {
            if (&other == &c || other.waiting_ || other.Layer != c.Layer) return;
            longest = std::max(longest, Remaining(other));
        });
        // Starts once the longest remaining time in the layer fits into the fade, so the two
        // overlap: with a fade of 0.3, a clip 0.25 seconds from its end lets the copy in. An idle
        // layer gives 0 and starts it at once; a looping clip holds it back until stopped.
        if (longest <= c.queueFade_) StartState(c, c.queueFade_, c.queuePlayMode_, false);
    }
}

void Animation::Tidy() {
    std::erase_if(copies_, [](const std::unique_ptr<AnimationState>& c) {
        return !c->Enabled && !c->waiting_;
    });
    // A copy whose clip's own state has stopped takes that state's place, so State(name)
    // follows what plays. The state keeps its own settings; the copy gives its progress.
    for (size_t i = 0; i < copies_.size(); ++i) {
        AnimationState& c = *copies_[i];
        AnimationState& o = *c.original_;
        if (c.waiting_ || o.Enabled) continue;
        o.atEnd_ = c.atEnd_;
        o.Time = c.Time;
        o.Weight = c.Weight;
        o.Enabled = true;
        o.fading_ = c.fading_;
        o.fadeTarget_ = c.fadeTarget_;
        o.fadeRate_ = c.fadeRate_;
        o.stopAtZero_ = c.stopAtZero_;
        copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(i));
        // The erase moved the next copy to i. At 0 the unsigned index wraps round, and ++i brings
        // it back to 0.
        --i;
    }
}

void Animation::Advance(float seconds) {
    EnsureStates();
    std::vector<AnimationState*> ended;
    ForEachState([&](AnimationState& s) {
        if (!s.Live()) return;
        if (!s.atEnd_) s.Time += seconds * s.Speed;
        if (!s.atEnd_ && EffectiveWrap(s) == engine::WrapMode::Once) {
            float length = s.Length();
            // Backward play ends at 0. With a length of 1, a Time of 0.98 moved on by 0.05 is
            // clamped from 1.03 to 1, so the very last pose is held.
            if (s.Speed >= 0 ? s.Time >= length : s.Time <= 0) {
                s.Time = std::clamp(s.Time, 0.0f, length);
                s.atEnd_ = true;
                // Hold the last pose while fading out, unless it is fading out already.
                if (!(s.fading_ && s.stopAtZero_)) s.FadeTo(0, EndFadeSeconds, true);
                // FadeTo settles at once when the weight is already 0, and the fade step below
                // would then miss it.
                if (!s.fading_) ended.push_back(&s);
            }
        }
        if (s.fading_) {
            float step = s.fadeRate_ * seconds;
            if (std::abs(s.fadeTarget_ - s.Weight) <= step) {
                s.Weight = s.fadeTarget_;
                s.fading_ = false;
                if (s.Weight == 0 && s.stopAtZero_) ended.push_back(&s);
            } else {
                s.Weight += s.Weight < s.fadeTarget_ ? step : -step;
            }
        }
    });
    for (AnimationState* s : ended) s->Halt();
    RunQueue();
    Sample();
    Tidy();
}

void Animation::Sample() {
    EnsureStates();
    std::vector<AnimationState*> live;
    ForEachState([&](AnimationState& s) {
        if (s.Live() && s.Weight > 0 && s.clip_) live.push_back(&s);
    });
    Pose(live);
}

// The probe is a copy, so the clip's own playback is untouched. Full weight and Blend let it alone
// decide the bones it animates.
void Animation::Sample(std::string_view name, float time) {
    AnimationState* s = Lookup(name);
    if (!s) return;
    AnimationState probe = *s;
    probe.Enabled = true;
    probe.waiting_ = false;
    probe.Weight = 1;
    probe.BlendMode = AnimationBlendMode::Blend;
    probe.Time = time;
    Bind(probe);
    AnimationState* one[] = {&probe};
    Pose(one);
}

namespace {

/// The blend of one property of one bone, gathered layer by layer.
struct Mix {
    float remaining = 1;  ///< weight the higher layers have left
    float layerSum = 0;   ///< weights of the current layer
    float taken = 0;
    Vec4 sum{0};
    Quat first{1, 0, 0, 0};

    void Add(const Vec3& v, float w) {
        sum += Vec4(v, 0) * w;
        taken += w;
    }
    void Add(const Quat& q, float w) {
        if (taken == 0) first = q;
        // Keep every rotation on the same side as the first, or the mean folds over.
        float sign = glm::dot(first, q) < 0 ? -1.0f : 1.0f;
        sum += Vec4(q.x, q.y, q.z, q.w) * (w * sign);
        taken += w;
    }
    // Dividing by taken makes a whole value of weights below 1 in total: one clip at 0.3 still
    // gives its own position. It needs taken above 0.
    Vec3 Vector() const { return Vec3(sum) / taken; }
    // The sum is stored as x, y, z, w, but Quat takes w first. Rotations that cancel out leave no
    // length to divide by, so the first one stands in.
    Quat Rotation() const {
        float len = glm::length(sum);
        return len > 1e-6f ? Quat(sum.w / len, sum.x / len, sum.y / len, sum.z / len) : first;
    }
};

}  // namespace

void Animation::Pose(std::span<AnimationState* const> states) {
    if (states.empty()) return;
    // Bind may append to bones_, so all states are bound before the mixes are sized by it.
    for (AnimationState* s : states) Bind(*s);
    std::vector<AnimationState*> order(states.begin(), states.end());
    std::stable_sort(
        order.begin(), order.end(),
        [](const AnimationState* a, const AnimationState* b) { return a->Layer > b->Layer; });

    // Three mixes per bone: position, rotation, scale.
    std::vector<Mix> mix(bones_.size() * 3);
    auto each = [&](AnimationState& s, auto&& f) {
        float t = PoseTime(s);
        for (size_t i = 0; i < s.bones_.size(); ++i)
            if (s.bones_[i] >= 0) f(static_cast<size_t>(s.bones_[i]), s.clip_->Sample(i, t), i);
    };

    for (size_t start = 0; start < order.size();) {
        size_t end = start;
        while (end < order.size() && order[end]->Layer == order[start]->Layer) ++end;
        auto layer = std::span(order).subspan(start, end - start);
        // Sums come first, as a share depends on the whole layer's weight. They are kept for each
        // property, so a clip without scale keys takes nothing from scale.
        for (AnimationState* s : layer) {
            if (s->BlendMode != AnimationBlendMode::Blend) continue;
            const AnimationClip& clip = *s->clip_;
            for (size_t i = 0; i < s->bones_.size(); ++i) {
                if (s->bones_[i] < 0) continue;
                const BoneTrack& t = clip.Tracks()[i];
                size_t b = static_cast<size_t>(s->bones_[i]) * 3;
                if (!t.position.Empty()) mix[b].layerSum += s->Weight;
                if (!t.rotation.Empty()) mix[b + 1].layerSum += s->Weight;
                if (!t.scale.Empty()) mix[b + 2].layerSum += s->Weight;
            }
        }
        for (AnimationState* s : layer) {
            if (s->BlendMode != AnimationBlendMode::Blend) continue;
            each(*s, [&](size_t bone, const BonePose& p, size_t) {
                auto share = [&](Mix& m) {
                    // Totals above 1 are scaled down; smaller ones are used as they are and leave
                    // the rest to lower layers.
                    return m.remaining * (m.layerSum > 1 ? s->Weight / m.layerSum : s->Weight);
                };
                Mix* m = &mix[bone * 3];
                if (p.hasPosition) m[0].Add(p.position, share(m[0]));
                if (p.hasRotation) m[1].Add(p.rotation, share(m[1]));
                if (p.hasScale) m[2].Add(p.scale, share(m[2]));
            });
        }
        for (Mix& m : mix) {
            m.remaining *= 1 - std::min(m.layerSum, 1.0f);
            m.layerSum = 0;
        }
        start = end;
    }

    // What no layer claimed is shared out among those that did, so weights below 1 in total
    // still give a whole pose.
    std::vector<BonePose> result(bones_.size());
    for (size_t b = 0; b < bones_.size(); ++b) {
        if (!bones_[b].transform) continue;
        BonePose& r = result[b];
        // Starting from rest, not from the live transform, keeps additive motion from piling up
        // frame after frame.
        r = bones_[b].rest;
        const Mix* m = &mix[b * 3];
        r.hasPosition = m[0].taken > 0;
        r.hasRotation = m[1].taken > 0;
        r.hasScale = m[2].taken > 0;
        if (r.hasPosition) r.position = m[0].Vector();
        if (r.hasRotation) r.rotation = m[1].Rotation();
        if (r.hasScale) r.scale = m[2].Vector();
    }

    // Additive clips add their motion since their first key on top.
    for (AnimationState* s : order) {
        if (s->BlendMode != AnimationBlendMode::Additive) continue;
        float w = math::Clamp01(s->Weight);
        each(*s, [&](size_t bone, const BonePose& p, size_t track) {
            BonePose base = s->clip_->Sample(track, 0);
            BonePose& r = result[bone];
            if (p.hasPosition) {
                r.position += (p.position - base.position) * w;
                r.hasPosition = true;
            }
            if (p.hasRotation) {
                // The turn since the first key goes on top of the blended rotation; a weight of
                // 0.5 adds half of it.
                Quat delta = p.rotation * math::Inverse(base.rotation);
                r.rotation = glm::normalize(math::Slerp(math::Identity(), delta, w) * r.rotation);
                r.hasRotation = true;
            }
            if (p.hasScale) {
                // Scale adds by ratio: a key going from 2 to 3 is 1.5, which at weight 0.5
                // multiplies the bone's scale by 1.25. The floor keeps the divisor above 0.
                Vec3 ratio = p.scale / glm::max(base.scale, Vec3(math::Epsilon));
                r.scale *= Vec3(1) + (ratio - Vec3(1)) * w;
                r.hasScale = true;
            }
        });
    }

    for (size_t b = 0; b < bones_.size(); ++b) {
        Transform* t = bones_[b].transform;
        if (!t) continue;
        const BonePose& r = result[b];
        // Only properties some clip animated are written, so the others stay free for other code
        // to set.
        if (r.hasPosition && !math::IsBad(r.position)) t->SetLocalPosition(r.position);
        if (r.hasRotation && !math::IsBad(r.rotation)) t->SetLocalRotation(r.rotation);
        if (r.hasScale && !math::IsBad(r.scale)) t->SetLocalScale(r.scale);
    }
}

}  // namespace engine
