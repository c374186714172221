#pragma once
// Bones, key poses and clips, and the sampling of clips into per-bone tracks.
//
// Bones rest unrotated at a position given in model space, so a bone's rest transform is a
// pure translation. A pose turns bones (Euler degrees, relative to rest, in the parent's frame),
// moves them (an offset in the parent's frame) and may ask for a hand or foot to reach a point
// in model space, which two-bone reach solves by bending the two bones above it.

#include "engine/math/Math.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

using engine::Quat;
using engine::Vec3;

struct Bone {
    std::string name;
    int parent = -1;     ///< index of a bone earlier in the list, or -1
    Vec3 rest{0};        ///< model space
    Vec3 bend{0, 0, 1};  ///< which way this joint points when its limb folds (parent's frame)
};

/// Either field may be left out: then the pose below it (or the rest) shows through.
struct BoneKey {
    std::optional<Vec3> rotation;  ///< Euler degrees
    std::optional<Vec3> offset;    ///< metres
};

struct Pose {
    std::map<std::string, BoneKey> bones;
    std::map<std::string, Vec3> reach;  ///< end bone -> target in model space

    /// Lays `over` on top of this pose, field by field.
    void Merge(const Pose& over);
};

enum class Ease { Linear, InOut, In, Out };
/// Shapes a 0..1 fraction of a segment.
float ApplyEase(Ease ease, float u);

struct Key {
    float time = 0;
    Pose pose;
    Ease ease = Ease::Linear;  ///< towards the next key
};

struct Clip {
    std::string name;
    float length = 0;  ///< seconds
    bool loop = false;
    std::string wrap;       ///< how the player wraps it: "Loop", "Once", "ClampForever", ...
    std::vector<Key> keys;  ///< by time, the first at 0
    /// Bones the clip leaves to whatever plays beneath it: they get no channels at all.
    std::vector<bool> leaves;
};

/// A clip as tracks: every bone's local rotation and translation at each time.
struct SampledClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string wrap;
    std::vector<float> times;
    std::vector<std::vector<Quat>> rotations;     ///< [bone][sample]
    std::vector<std::vector<Vec3>> translations;  ///< [bone][sample]
    std::vector<bool> moves;                      ///< bone's translation ever leaves rest
    std::vector<bool> leaves;                     ///< bone has no channels in this clip
};

class Rig {
public:
    std::vector<Bone> bones;

    int Find(const std::string& name) const;
    bool Empty() const { return bones.empty(); }

    /// Local rotation and translation of every bone in `pose`, reach solved.
    void Solve(const std::vector<Vec3>& eulers, const std::vector<Vec3>& offsets,
               const std::vector<std::pair<int, Vec3>>& reach, std::vector<Quat>& rotations,
               std::vector<Vec3>& translations) const;
    /// Model-space positions of every bone for the given locals.
    std::vector<Vec3> WorldPositions(const std::vector<Quat>& rotations,
                                     const std::vector<Vec3>& translations) const;

    /// Samples `samplesPerSecond` times a second, and at every key, and at the clip's end.
    SampledClip Sample(const Clip& clip, float samplesPerSecond) const;

private:
    void World(const std::vector<Quat>& rotations, const std::vector<Vec3>& translations,
               std::vector<Quat>& worldRotations, std::vector<Vec3>& worldPositions) const;
    void Reach(int end, const Vec3& target, std::vector<Quat>& rotations,
               const std::vector<Vec3>& translations) const;
};

}  // namespace bake
