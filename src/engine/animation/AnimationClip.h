#pragma once
// A clip: how the bones of a model move over time, keyed by bone name.
//
// Clips come from the .glb files of the bake (see ClipSet) or are built in code. Keys are in our
// left-handed space, in the bone's local space, with linear steps between positions and scales
// and spherical ones between rotations.

#include "engine/math/Math.h"
#include "engine/scene/Fields.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a clip does once its time runs past its length.
enum class WrapMode {
    Default,       ///< Whatever the player's default is (and Once when that is Default too).
    Once,          ///< Plays to its end, then stops and uncovers the layers below.
    Loop,          ///< Starts over.
    PingPong,      ///< Runs back and forth.
    ClampForever,  ///< Holds its last pose and keeps playing (and covering what lies below).
};

inline constexpr EnumEntry<WrapMode> WrapModeNames[] = {
    {"Default", WrapMode::Default},
    {"Once", WrapMode::Once},
    {"Loop", WrapMode::Loop},
    {"PingPong", WrapMode::PingPong},
    {"ClampForever", WrapMode::ClampForever},
};
constexpr std::span<const EnumEntry<WrapMode>> EnumTable(WrapMode) {
    return WrapModeNames;
}

/// A wrap mode by its data name; Default for an unknown one.
WrapMode WrapModeFromName(std::string_view name);

/// Keys of one property of one bone. `times` rise; `values` has one entry per time.
template <class T>
struct Keys {
    std::vector<float> times;
    std::vector<T> values;
    /// Jumps from key to key instead of moving between them.
    bool step = false;

    bool Empty() const { return times.empty(); }
    void Add(float time, const T& value) {
        times.push_back(time);
        values.push_back(value);
    }
};

/// Everything a clip does to one bone; a property without keys is left alone.
struct BoneTrack {
    std::string bone;
    Keys<Vec3> position;
    Keys<Quat> rotation;
    Keys<Vec3> scale;
};

/// One bone's local pose at some time; `has*` tell which parts the clip sets.
struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool hasPosition = false, hasRotation = false, hasScale = false;
};

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// Seconds; the last key of any track unless set otherwise.
    float Length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds < 0 ? 0 : seconds; }

    /// The clip's own wrap mode; beats the player's default unless it is Default.
    engine::WrapMode Wrap() const { return wrap_; }
    void SetWrap(engine::WrapMode mode) { wrap_ = mode; }

    const std::vector<BoneTrack>& Tracks() const { return tracks_; }
    /// The track of `bone`, made empty when new.
    BoneTrack& Track(std::string_view bone);

    // Building in code: keys must come in rising time per property. The length grows to cover
    // the last key.
    void AddPositionKey(std::string_view bone, float time, const Vec3& p);
    void AddRotationKey(std::string_view bone, float time, const Quat& q);

    /// The pose of track `index` at `time` seconds (clamped to the keys).
    BonePose Sample(size_t index, float time) const;

private:
    std::string name_;
    float length_ = 0;
    engine::WrapMode wrap_ = engine::WrapMode::Default;
    std::vector<BoneTrack> tracks_;
};

}  // namespace engine
