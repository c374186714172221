#pragma once
// The sound-file reader behind a RAII handle. Private to the audio module.

#include <sndfile.h>

#include <filesystem>
#include <string>

namespace engine {

class SndFile {
public:
    explicit SndFile(const std::filesystem::path& file) {
        handle_ = sf_open(file.c_str(), SFM_READ, &info_);
        if (!handle_) problem_ = sf_strerror(nullptr);
    }
    ~SndFile() {
        if (handle_) sf_close(handle_);
    }
    SndFile(const SndFile&) = delete;
    SndFile& operator=(const SndFile&) = delete;

    bool Ok() const { return handle_ != nullptr; }
    const std::string& Problem() const { return problem_; }
    const SF_INFO& Info() const { return info_; }

    /// Reads up to `frames` frames of interleaved 16-bit samples; returns the count read.
    sf_count_t ReadFrames(short* out, sf_count_t frames) {
        return handle_ ? sf_readf_short(handle_, out, frames) : 0;
    }
    bool Seek(sf_count_t frame) { return handle_ && sf_seek(handle_, frame, SEEK_SET) >= 0; }

private:
    SNDFILE* handle_ = nullptr;
    SF_INFO info_{};
    std::string problem_;
};

}  // namespace engine
