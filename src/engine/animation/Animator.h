#pragma once
// A state animator for interface effects: named states, each a short timeline of keys that move,
// scale, turn (about z) and fade an object and its children, or switch them on and off.
//
// States are data:
//
//     {"type": "Animator", "DefaultState": "idle", "States": [
//         {"Name": "idle", "Length": 0},
//         {"Name": "saveanim", "Length": 1.2, "Loop": false, "Tracks": [
//             {"Alpha": [{"Time": 0, "Value": 0}, {"Time": 0.2, "Value": 1}]},
//             {"Target": "Icon", "RotationZ": [{"Time": 0, "Value": 0}, {"Time": 1.2, "Value":
//             360}]}
//         ]}
//     ]}
//
// Key times are seconds; between keys values move linearly, before the first and after the last
// they hold. Alpha goes to every AlphaTarget component on the track's object; Active switches
// the object on at 0.5 and above. Each layer has one current state; a state that does not loop
// holds its last keys at its end (its normalised time keeps growing past 1), then goes on to
// its Next state if it names one. The default state plays whenever the animator is switched on
// without a state having been asked for since it was switched off.

#include "engine/scene/Component.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorKey {
    float Time = 0;  ///< seconds into the state
    float Value = 0;

    void Describe(Fields& fields) {
        fields("Time", Time);
        fields("Value", Value);
    }
};

struct AnimatorVectorKey {
    float Time = 0;  ///< seconds into the state
    Vec3 Value{0};

    void Describe(Fields& fields) {
        fields("Time", Time);
        fields("Value", Value);
    }
};

/// The keys for one object: the animator's own (empty Target) or one below it.
struct AnimatorTrack {
    /// A slash-separated path below the animator's object ("Panel/Icon"); empty: the object.
    std::string Target;
    std::vector<AnimatorVectorKey> Position;  ///< local position
    std::vector<AnimatorVectorKey> Scale;     ///< local scale
    std::vector<AnimatorKey> RotationZ;       ///< local rotation about z, degrees
    std::vector<AnimatorKey> Alpha;           ///< 0..1
    std::vector<AnimatorKey> Active;          ///< on at 0.5 and above (no blending)

    void Describe(Fields& fields) {
        fields("Target", Target);
        fields("Position", Position);
        fields("Scale", Scale);
        fields("RotationZ", RotationZ);
        fields("Alpha", Alpha);
        fields("Active", Active);
    }
};

struct AnimatorState {
    std::string Name;
    int Layer = 0;
    float Length = 1;  ///< seconds
    bool Loop = false;
    float Speed = 1;
    /// Played when a state that does not loop reaches its end; empty: it holds.
    std::string Next;
    std::vector<AnimatorTrack> Tracks;

    void Describe(Fields& fields) {
        fields("Name", Name);
        fields("Layer", Layer);
        fields("Length", Length);
        fields("Loop", Loop);
        fields("Speed", Speed);
        fields("Next", Next);
        fields("Tracks", Tracks);
    }
};

class AnimationSystem;

class Animator : public Component {
public:
    static constexpr std::string_view TypeName = "Animator";
    /// "No time given" for Play: a state already current goes on, another starts at 0.
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    std::vector<AnimatorState> States;
    /// Played on its layer when switched on; empty: the first state of layer 0.
    std::string DefaultState;
    /// Runs on real time, through a pause (pause panels).
    bool UnscaledTime = false;

    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override {
        fields("States", States);
        fields("DefaultState", DefaultState);
        fields("UnscaledTime", UnscaledTime);
    }

    /// Plays a state by name on `layer` (-1: the state's own layer). With a normalised time
    /// (0 is the start) it jumps there, even when the state is current; without one a current
    /// state goes on and another starts from 0. The pose is applied at once. False (logged)
    /// for an unknown name.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    /// "" when nothing plays on the layer.
    const std::string& CurrentStateName(int layer = 0) const;
    /// Time / length of the current state; past 1 once a state that does not loop has ended.
    float CurrentNormalizedTime(int layer = 0) const;

    /// Moves the current states by `seconds` and applies them (the AnimationSystem calls this).
    void Advance(float seconds);

protected:
    void Attached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    struct Running {
        int layer = 0;
        int state = -1;  ///< index into States
        float time = 0;  ///< seconds
    };

    int FindState(std::string_view name) const;
    Running* LayerOf(int layer);
    const Running* LayerOf(int layer) const;
    void Apply(const Running& r);

    std::vector<Running> layers_;
    bool needsDefault_ = true;
    AnimationSystem* system_ = nullptr;
};

}  // namespace engine
