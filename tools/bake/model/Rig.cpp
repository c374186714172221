#include "Rig.h"

#include "Geometry.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

/// Sample times closer than this (seconds) are one sample.
constexpr float SameTime = 1e-4f;
/// A reached limb never straightens fully: a straight knee has no direction to bend in.
constexpr float ReachSlack = 1e-3f;

Quat FromTo(Vec3 a, Vec3 b) {
    a = glm::normalize(a);
    b = glm::normalize(b);
    float d = glm::dot(a, b);
    if (d < -0.9999f) {
        Vec3 side = std::abs(a.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        return glm::angleAxis(engine::math::Pi, glm::normalize(glm::cross(a, side)));
    }
    Vec3 c = glm::cross(a, b);
    return glm::normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

/// The rotation that turns the frame of direction `a0` and side `p0` into that of `a1` and `p1`
/// (the sides need not be square to the directions).
Quat Align(Vec3 a0, Vec3 p0, Vec3 a1, Vec3 p1) {
    auto frame = [](Vec3 a, Vec3 p) {
        a = glm::normalize(a);
        p -= a * glm::dot(p, a);
        p = glm::normalize(p);
        return glm::mat3(a, p, glm::cross(a, p));
    };
    return glm::normalize(glm::quat_cast(frame(a1, p1) * glm::transpose(frame(a0, p0))));
}

}  // namespace

void Pose::Merge(const Pose& over) {
    for (const auto& [name, key] : over.bones) {
        auto& mine = bones[name];
        if (key.rotation) mine.rotation = key.rotation;
        if (key.offset) mine.offset = key.offset;
    }
    for (const auto& [name, target] : over.reach) reach[name] = target;
}

float ApplyEase(Ease ease, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::InOut:
            return u * u * (3.0f - 2.0f * u);
        case Ease::In:
            return u * u;
        case Ease::Out:
            return 1.0f - (1.0f - u) * (1.0f - u);
    }
    return u;
}

int Rig::Find(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void Rig::World(const std::vector<Quat>& rotations, const std::vector<Vec3>& translations,
                std::vector<Quat>& worldRotations, std::vector<Vec3>& worldPositions) const {
    worldRotations.resize(bones.size());
    worldPositions.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        int p = bones[i].parent;
        if (p < 0) {
            worldRotations[i] = rotations[i];
            worldPositions[i] = translations[i];
        } else {
            worldRotations[i] = worldRotations[p] * rotations[i];
            worldPositions[i] = worldPositions[p] + worldRotations[p] * translations[i];
        }
    }
}

std::vector<Vec3> Rig::WorldPositions(const std::vector<Quat>& rotations,
                                      const std::vector<Vec3>& translations) const {
    std::vector<Quat> wr;
    std::vector<Vec3> wp;
    World(rotations, translations, wr, wp);
    return wp;
}

void Rig::Reach(int end, const Vec3& target, std::vector<Quat>& rotations,
                const std::vector<Vec3>& translations) const {
    const int lower = bones[end].parent;
    const int upper = bones[lower].parent;
    const int above = bones[upper].parent;
    std::vector<Quat> wr;
    std::vector<Vec3> wp;
    World(rotations, translations, wr, wp);

    const Quat aboveRot = above >= 0 ? wr[above] : Quat(1, 0, 0, 0);
    const Quat endWorld = wr[end];
    const Vec3 root = wp[upper];
    const float l1 = glm::length(translations[lower]);
    const float l2 = glm::length(translations[end]);

    Vec3 toTarget = target - root;
    float d = glm::length(toTarget);
    Vec3 dir = d > 1e-6f ? toTarget / d : Vec3(0, -1, 0);
    d = std::clamp(d, std::abs(l1 - l2) + ReachSlack, l1 + l2 - ReachSlack);

    // The joint folds towards its bend direction, carried by whatever is above the limb.
    Vec3 pole = aboveRot * bones[lower].bend;
    pole -= dir * glm::dot(pole, dir);
    if (glm::length(pole) < 1e-5f) pole = glm::cross(dir, Vec3(1, 0, 0));
    pole = glm::normalize(pole);
    float along = (l1 * l1 - l2 * l2 + d * d) / (2.0f * d);
    float out = std::sqrt(std::max(l1 * l1 - along * along, 0.0f));
    Vec3 joint = root + dir * along + pole * out;
    Vec3 reached = root + dir * d;

    // The upper bone turns so that the limb's plane holds the bend, rather than by the
    // shortest arc: that arc twists wildly near a full reversal (an arm raised overhead), and
    // the player blends each bone alone between samples, which would swing the hand about.
    const Vec3 upperDir = wr[upper] * translations[lower];
    const Vec3 restSide = aboveRot * bones[lower].bend;
    Quat upperWorld = glm::length(glm::cross(glm::normalize(upperDir), restSide)) > 1e-4f
                          ? Align(upperDir, restSide, joint - root, pole) * wr[upper]
                          : FromTo(upperDir, joint - root) * wr[upper];
    rotations[upper] = glm::inverse(aboveRot) * upperWorld;
    Quat lowerWorld = upperWorld * rotations[lower];
    lowerWorld = FromTo(lowerWorld * translations[end], reached - joint) * lowerWorld;
    rotations[lower] = glm::inverse(upperWorld) * lowerWorld;
    // The hand or foot keeps the way it was turned: a planted foot stays flat.
    rotations[end] = glm::inverse(lowerWorld) * endWorld;
}

void Rig::Solve(const std::vector<Vec3>& eulers, const std::vector<Vec3>& offsets,
                const std::vector<std::pair<int, Vec3>>& reach, std::vector<Quat>& rotations,
                std::vector<Vec3>& translations) const {
    rotations.resize(bones.size());
    translations.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        int p = bones[i].parent;
        rotations[i] = EulerDegrees(eulers[i]);
        translations[i] = bones[i].rest - (p >= 0 ? bones[p].rest : Vec3(0)) + offsets[i];
    }
    for (const auto& [end, target] : reach) Reach(end, target, rotations, translations);
}

SampledClip Rig::Sample(const Clip& clip, float samplesPerSecond) const {
    SampledClip out;
    out.name = clip.name;
    out.length = clip.length;
    out.loop = clip.loop;
    out.wrap = clip.wrap;

    std::vector<float> times;
    int steps = static_cast<int>(std::floor(clip.length * samplesPerSecond + SameTime));
    for (int i = 0; i <= steps; ++i) times.push_back(static_cast<float>(i) / samplesPerSecond);
    for (const auto& k : clip.keys) times.push_back(k.time);
    times.push_back(clip.length);
    std::sort(times.begin(), times.end());
    for (float t : times) {
        if (t <= clip.length + SameTime && (out.times.empty() || t - out.times.back() > SameTime)) {
            out.times.push_back(std::min(t, clip.length));
        }
    }
    out.times.back() = clip.length;

    const size_t n = bones.size();
    out.rotations.assign(n, {});
    out.translations.assign(n, {});
    out.moves.assign(n, false);
    out.leaves = clip.leaves;
    out.leaves.resize(n, false);

    auto resolve = [&](const Pose& pose, std::vector<Vec3>& eulers, std::vector<Vec3>& offsets,
                       std::vector<Vec3>& targets) {
        eulers.assign(n, Vec3(0));
        offsets.assign(n, Vec3(0));
        for (const auto& [name, key] : pose.bones) {
            int b = Find(name);
            if (key.rotation) eulers[b] = *key.rotation;
            if (key.offset) offsets[b] = *key.offset;
        }
        targets.clear();
        for (const auto& [name, target] : pose.reach) targets.push_back(target);
    };

    std::vector<std::pair<int, Vec3>> reach;
    for (const auto& [name, target] : clip.keys.front().pose.reach)
        reach.emplace_back(Find(name), target);

    std::vector<Vec3> ea, oa, ta, eb, ob, tb, eulers(n), offsets(n);
    std::vector<Quat> rotations;
    std::vector<Vec3> translations;
    for (float t : out.times) {
        // The segment this time falls in; a loop's last key runs on to the first at the end.
        size_t i = 0;
        while (i + 1 < clip.keys.size() && clip.keys[i + 1].time <= t) ++i;
        const Key& from = clip.keys[i];
        const Key* to = nullptr;
        float t1 = 0;
        if (i + 1 < clip.keys.size()) {
            to = &clip.keys[i + 1];
            t1 = to->time;
        } else if (clip.loop) {
            to = &clip.keys.front();
            t1 = clip.length;
        }
        float u = 0;
        if (to && t1 - from.time > SameTime)
            u = ApplyEase(from.ease, (t - from.time) / (t1 - from.time));
        resolve(from.pose, ea, oa, ta);
        if (to)
            resolve(to->pose, eb, ob, tb);
        else
            eb = ea, ob = oa, tb = ta;
        for (size_t b = 0; b < n; ++b) {
            // Angles blend as written, so a swing of more than half a turn goes the way it
            // was keyed rather than the short way round.
            eulers[b] = glm::mix(ea[b], eb[b], u);
            offsets[b] = glm::mix(oa[b], ob[b], u);
        }
        for (size_t r = 0; r < reach.size(); ++r) reach[r].second = glm::mix(ta[r], tb[r], u);
        Solve(eulers, offsets, reach, rotations, translations);
        for (size_t b = 0; b < n; ++b) {
            out.rotations[b].push_back(rotations[b]);
            out.translations[b].push_back(translations[b]);
            Vec3 rest =
                bones[b].rest - (bones[b].parent >= 0 ? bones[bones[b].parent].rest : Vec3(0));
            if (glm::length(translations[b] - rest) > 1e-6f) out.moves[b] = true;
        }
    }
    // Neighbouring samples of one rotation must take the short way for the player's slerp.
    for (auto& track : out.rotations) {
        for (size_t s = 1; s < track.size(); ++s) {
            if (glm::dot(track[s - 1], track[s]) < 0) track[s] = -track[s];
        }
    }
    return out;
}

}  // namespace bake
