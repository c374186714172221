#pragma once
// A sound emitter on a scene object: one main clip (Play, Stop) and any number of
// one-shots layered over it.
//
// Playing time is kept by the engine's own clock, in unscaled seconds, so IsPlaying and Time
// are the same with or without a sound device, and music plays on while the game is paused.
// A source falls silent when its object is switched off or the component is disabled.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

class SoundClip;
struct Voice;

class AudioSource : public Component {
public:
    static constexpr std::string_view TypeName = "AudioSource";

    SoundClip* Clip = nullptr;  ///< The main clip; optional.
    float Volume = 1;           ///< 0..1, times the master volume.
    float Pitch = 1;            ///< Playback speed; also how fast the clip's time runs.
    bool Loop = false;
    bool PlayOnAwake = true;  ///< Plays the main clip each time the source is switched on.
    /// Placed in the world at the object's position and fading with distance: full volume
    /// within MinDistance, silent beyond MaxDistance. Only mono clips are placed; stereo ones
    /// are heard as they are.
    bool Spatial = false;
    float MinDistance = 1;
    float MaxDistance = 500;
    /// Reads the clip from its file while it plays, whatever its length (for music).
    bool Stream = false;

    ~AudioSource() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the main clip from the beginning. Nothing without a clip.
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Plays `clip` once over whatever plays, at Volume x volumeScale; Stop ends it too.
    void PlayOneShot(SoundClip* clip, float volumeScale = 1);

    /// The main clip is playing (not ended). One-shots do not count.
    bool IsPlaying() const;
    /// Seconds into the main clip; 0 once stopped or ended.
    float Time() const;

    /// A new clip stops the old one.
    void SetClip(SoundClip* clip);
    void SetVolume(float volume) { Volume = volume; }
    void SetLoop(bool loop) { Loop = loop; }

private:
    friend class AudioSystem;
    Voice* main_ = nullptr;  ///< Owned by the AudioSystem.
};

}  // namespace engine
