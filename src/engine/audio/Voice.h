#pragma once
// One sound being played, and the device objects behind it. Private to the audio module.

#include "engine/audio/SndFile.h"
#include "engine/math/Math.h"

#include <AL/al.h>

#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class SoundClip;

/// A device source, deleted with its owner.
class AlSource {
public:
    AlSource() { alGenSources(1, &id_); }
    ~AlSource() {
        alSourceStop(id_);
        alSourcei(id_, AL_BUFFER, 0);
        alDeleteSources(1, &id_);
    }
    AlSource(const AlSource&) = delete;
    AlSource& operator=(const AlSource&) = delete;
    ALuint Id() const { return id_; }

private:
    ALuint id_ = 0;
};

/// A device buffer of samples.
class AlBuffer {
public:
    AlBuffer() { alGenBuffers(1, &id_); }
    ~AlBuffer() { alDeleteBuffers(1, &id_); }
    AlBuffer(const AlBuffer&) = delete;
    AlBuffer& operator=(const AlBuffer&) = delete;
    ALuint Id() const { return id_; }

private:
    ALuint id_ = 0;
};

/// The device side of a voice: a source fed by one buffer (a clip in memory) or by a queue of
/// buffers refilled from the clip's file.
struct VoiceOutput {
    // The source goes first, so that no buffer is deleted while the source still holds it.
    std::vector<std::unique_ptr<AlBuffer>> buffers;
    AlSource source;
    std::unique_ptr<SndFile> stream;  ///< Set while streaming.
    bool streamEnded = false;         ///< The file is read to its end (and does not loop).
};

struct Voice {
    AudioSource* owner = nullptr;  ///< Null for a voice at a point.
    SoundClip* clip = nullptr;
    float time = 0;         ///< Seconds into the clip, by the engine's clock.
    float volumeScale = 1;  ///< The one-shot's scale, or the volume of a voice at a point.
    bool oneShot = false;
    /// Started this frame: its clock runs from the next frame on.
    bool fresh = true;
    bool ended = false;
    Vec3 position{0};                     ///< For a voice at a point.
    std::unique_ptr<VoiceOutput> output;  ///< Null without a device.
};

}  // namespace engine
