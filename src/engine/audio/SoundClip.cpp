#include "engine/audio/SoundClip.h"

#include "engine/audio/SndFile.h"
#include "engine/scene/Log.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace engine {

namespace {

/// An Ogg stream's last page carries the end-of-stream flag; a file cut short on its way to the
/// disk still decodes, only shorter, so this is the one sign of the cut.
bool OggCutShort(const std::filesystem::path& file) {
    if (file.extension() != ".ogg") return false;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0) return false;
    // A page is at most about 64 KiB, so the last one starts within that of the end.
    constexpr std::streamoff kLastPageReach = 65307 + 27;
    const std::streamoff from = std::max<std::streamoff>(0, size - kLastPageReach);
    std::string tail(static_cast<size_t>(size - from), '\0');
    in.seekg(from);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    const size_t page = tail.rfind("OggS");
    // The header type byte follows the capture pattern and the version; bit 2 ends the stream.
    constexpr size_t kHeaderTypeAt = 5;
    constexpr unsigned char kEndOfStream = 0x04;
    if (page == std::string::npos || page + kHeaderTypeAt >= tail.size()) return true;
    return (static_cast<unsigned char>(tail[page + kHeaderTypeAt]) & kEndOfStream) == 0;
}

}  // namespace

std::unique_ptr<SoundClip> SoundClip::FromFile(const std::filesystem::path& file) {
    SndFile sf(file);
    if (!sf.Ok()) {
        Log::Error("{}: cannot read the sound: {}", file.string(), sf.Problem());
        return nullptr;
    }
    const SF_INFO& info = sf.Info();
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        Log::Error("{}: a sound must have one or two channels (this one has {} at {} Hz)",
                   file.string(), info.channels, info.samplerate);
        return nullptr;
    }
    if (OggCutShort(file))
        Log::Warning("{}: the sound is cut short; it plays as far as it goes", file.string());
    auto clip = std::make_unique<SoundClip>();
    clip->file_ = file;
    clip->channels_ = info.channels;
    clip->sampleRate_ = info.samplerate;
    clip->frames_ = std::max<sf_count_t>(0, info.frames);
    if (clip->Length() <= kStreamLongerThanSeconds) {
        clip->samples_.resize(static_cast<size_t>(clip->frames_ * clip->channels_));
        const sf_count_t got = sf.ReadFrames(clip->samples_.data(), clip->frames_);
        clip->frames_ = std::max<sf_count_t>(0, got);
        clip->samples_.resize(static_cast<size_t>(clip->frames_ * clip->channels_));
    }
    return clip;
}

std::unique_ptr<SoundClip> SoundClip::FromSamples(const std::vector<float>& interleaved,
                                                  int channels, int sampleRate) {
    auto clip = std::make_unique<SoundClip>();
    clip->channels_ = std::clamp(channels, 1, 2);
    clip->sampleRate_ = std::max(1, sampleRate);
    clip->frames_ = static_cast<int64_t>(interleaved.size()) / clip->channels_;
    clip->samples_.resize(static_cast<size_t>(clip->frames_ * clip->channels_));
    for (size_t i = 0; i < clip->samples_.size(); ++i)
        clip->samples_[i] =
            static_cast<int16_t>(std::lround(std::clamp(interleaved[i], -1.0f, 1.0f) * 32767.0f));
    return clip;
}

void SoundClip::RegisterLoader(Resources& resources) {
    resources.RegisterLoader(
        Kind, {".ogg", ".wav"},
        [](const std::filesystem::path& file, std::string_view) -> std::unique_ptr<Asset> {
            return FromFile(file);
        });
}

float SoundClip::Length() const {
    return static_cast<float>(static_cast<double>(frames_) / sampleRate_);
}

}  // namespace engine
