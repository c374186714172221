#pragma once
// A sound: a short effect decoded into memory, or a long track (music) read from its file while
// it plays. Loaded from .ogg (Vorbis) or .wav content as kind "SoundClip".

#include "engine/scene/Resources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SoundClip : public Asset {
public:
    static constexpr std::string_view Kind = "SoundClip";
    /// Clips longer than this stay in their file and are read as they play.
    static constexpr float kStreamLongerThanSeconds = 10.0f;

    /// Reads the file's header, and decodes it when it is short. Null (logged, naming the file)
    /// when it cannot be read or has more than two channels.
    static std::unique_ptr<SoundClip> FromFile(const std::filesystem::path& file);
    /// A clip made in code; samples are interleaved, -1..1, one or two channels.
    static std::unique_ptr<SoundClip> FromSamples(const std::vector<float>& interleaved,
                                                  int channels, int sampleRate);
    /// Lets Resources load "SoundClip" assets from .ogg and .wav files.
    static void RegisterLoader(Resources& resources);

    /// Seconds at normal pitch; the same with or without a sound device.
    float Length() const;
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t FrameCount() const { return frames_; }

    /// True when the samples are not in memory and must be read from File().
    bool Streamed() const { return samples_.empty(); }
    /// The whole clip, interleaved 16-bit; empty when streamed.
    const std::vector<int16_t>& Samples() const { return samples_; }
    /// The file the clip came from; empty for a clip made in code.
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::vector<int16_t> samples_;
    int channels_ = 1;
    int sampleRate_ = 44100;
    int64_t frames_ = 0;
};

}  // namespace engine
