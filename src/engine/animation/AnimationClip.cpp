/*
 * Stores keys per bone and property, and turns a time into a bone pose. The key-adding calls
 * append through Track, which makes a bone's track on first use, and they stretch the length to
 * the latest key. Sample finds the keys around the time, blends them, and flags only the
 * properties that have keys.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

WrapMode WrapModeFromName(std::string_view name) {
    for (const auto& e : WrapModeNames)
        if (e.name == name) return e.value;
    return WrapMode::Default;
}

BoneTrack& AnimationClip::Track(std::string_view bone) {
    for (auto& t : tracks_)
        if (t.bone == bone) return t;
    // Adding a track can move the vector's storage, so a reference returned earlier must not be
    // used after a new bone is added.
    tracks_.push_back({});
    tracks_.back().bone = std::string(bone);
    return tracks_.back();
}

void AnimationClip::AddPositionKey(std::string_view bone, float time, const Vec3& p) {
    Track(bone).position.Add(time, p);
    length_ = std::max(length_, time);
}

void AnimationClip::AddRotationKey(std::string_view bone, float time, const Quat& q) {
    float len = glm::length(q);
    // A near-zero quaternion has no direction to normalise, so identity is stored instead.
    Track(bone).rotation.Add(time, len > 1e-6f ? q / len : math::Identity());
    length_ = std::max(length_, time);
}

namespace {

/// The key before `time` and the fraction towards the next one.
struct Step {
    size_t i;
    float f;
};

// Needs rising times. An empty list also yields index 0, which has no value behind it, so Sample
// checks Empty first.
Step Find(const std::vector<float>& times, float time) {
    if (times.size() < 2 || time <= times.front()) return {0, 0};
    if (time >= times.back()) return {times.size() - 1, 0};
    // The first key strictly after `time`: with keys at 0, 0.5 and 2, time 1.25 gives hi 2, lo 1
    // and f = 0.75 / 1.5 = 0.5.
    size_t hi =
        static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t lo = hi - 1;
    float span = times[hi] - times[lo];
    return {lo, span > 0 ? (time - times[lo]) / span : 0};
}

Vec3 SampleVec(const Keys<Vec3>& k, float time) {
    Step s = Find(k.times, time);
    if (k.step || s.f <= 0 || s.i + 1 >= k.values.size()) return k.values[s.i];
    return math::Lerp(k.values[s.i], k.values[s.i + 1], s.f);
}

Quat SampleQuat(const Keys<Quat>& k, float time) {
    Step s = Find(k.times, time);
    if (k.step || s.f <= 0 || s.i + 1 >= k.values.size()) return k.values[s.i];
    return math::Slerp(k.values[s.i], k.values[s.i + 1], s.f);
}

}  // namespace

BonePose AnimationClip::Sample(size_t index, float time) const {
    BonePose pose;
    if (index >= tracks_.size()) return pose;
    const BoneTrack& t = tracks_[index];
    if (!t.position.Empty()) {
        pose.position = SampleVec(t.position, time);
        pose.hasPosition = true;
    }
    if (!t.rotation.Empty()) {
        pose.rotation = SampleQuat(t.rotation, time);
        pose.hasRotation = true;
    }
    if (!t.scale.Empty()) {
        pose.scale = SampleVec(t.scale, time);
        pose.hasScale = true;
    }
    return pose;
}

}  // namespace engine
