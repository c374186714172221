#pragma once
// What the game plays, mixed by the sound library as a speaker would hear it and written to a
// WAV file: after every frame the driver runs, that frame's share of samples. A recording is
// as long as the game time it covers, however fast the driver runs.
//
// Samples are 32-bit float, so a mix louder than full scale shows as peaks above 0 dBFS
// (sox FILE.wav -n stats) instead of being cut off unseen.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {
class AudioSystem;
}

namespace playtest {

class AudioRecorder {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    AudioRecorder() = default;
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    /// Moves `audio` onto the loopback device and starts the file. Call it before anything
    /// plays. False, with the reason in `error`, when the file cannot be made or the sound
    /// library has no loopback.
    bool Open(engine::AudioSystem& audio, const std::filesystem::path& file, std::string& error);

    /// Mixes `seconds` of sound onto the end of the file.
    void Record(float seconds);

    /// Seconds recorded so far.
    double Seconds() const { return static_cast<double>(frames_) / SampleRate; }

private:
    void Finish();

    engine::AudioSystem* audio_ = nullptr;
    std::FILE* file_ = nullptr;
    int64_t frames_ = 0;
    /// Fractions of a sample carried to the next frame, so no time is lost to rounding.
    double owed_ = 0;
};

}  // namespace playtest
