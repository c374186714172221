#include "playtest/AudioRecorder.h"

#include "engine/audio/AudioSystem.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace playtest {

namespace {

constexpr uint16_t FormatFloat = 3;  // WAVE_FORMAT_IEEE_FLOAT
constexpr uint16_t BitsPerSample = 32;
// RIFF, a fmt chunk of 18 bytes (float wants the size field), fact, then the data chunk.
constexpr long HeaderBytes = 58;

void Put32(unsigned char* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* at, uint16_t v) {
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
}

/// The RIFF header for `frames` frames of float stereo.
std::array<unsigned char, HeaderBytes> Header(int64_t frames) {
    const uint32_t blockAlign = AudioRecorder::Channels * BitsPerSample / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * blockAlign;
    std::array<unsigned char, HeaderBytes> h{};
    std::memcpy(h.data(), "RIFF", 4);
    Put32(&h[4], HeaderBytes - 8 + dataBytes);
    std::memcpy(&h[8], "WAVEfmt ", 8);
    Put32(&h[16], 18);
    Put16(&h[20], FormatFloat);
    Put16(&h[22], AudioRecorder::Channels);
    Put32(&h[24], AudioRecorder::SampleRate);
    Put32(&h[28], AudioRecorder::SampleRate * blockAlign);
    Put16(&h[32], static_cast<uint16_t>(blockAlign));
    Put16(&h[34], BitsPerSample);
    Put16(&h[36], 0);
    std::memcpy(&h[38], "fact", 4);
    Put32(&h[42], 4);
    Put32(&h[46], static_cast<uint32_t>(frames));
    std::memcpy(&h[50], "data", 4);
    Put32(&h[54], dataBytes);
    return h;
}

}  // namespace

AudioRecorder::~AudioRecorder() {
    Finish();
}

bool AudioRecorder::Open(engine::AudioSystem& audio, const std::filesystem::path& file,
                         std::string& error) {
    if (!audio.OpenLoopback(SampleRate)) {
        error = "the sound library offers no loopback device to record from";
        return false;
    }
    file_ = std::fopen(file.c_str(), "wb");
    if (!file_) {
        error = "cannot write " + file.string();
        return false;
    }
    auto header = Header(0);
    std::fwrite(header.data(), 1, header.size(), file_);
    audio_ = &audio;
    return true;
}

void AudioRecorder::Record(float seconds) {
    if (!file_ || seconds <= 0) return;
    owed_ += static_cast<double>(seconds) * SampleRate;
    const int frames = static_cast<int>(std::floor(owed_));
    if (frames <= 0) return;
    owed_ -= frames;
    std::vector<float> mix = audio_->RenderLoopback(frames);
    // Samples are written as the machine holds them: every platform we build on is
    // little-endian, as WAV is.
    std::fwrite(mix.data(), sizeof(float), mix.size(), file_);
    frames_ += frames;
}

void AudioRecorder::Finish() {
    if (!file_) return;
    // The sizes are known only now: the header is written again over the first one.
    auto header = Header(frames_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), file_);
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace playtest
