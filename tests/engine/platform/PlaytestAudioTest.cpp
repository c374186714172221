// The driver records what a fight sounds like: the mix of the game's own content, as long as
// the game time it covers, loud enough to hear and never past full scale.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using playtest_session::RunScript;
using playtest_session::ScriptRun;

// At 60 frames a second each game frame owes 44100 / 60 = 735 samples per channel.
constexpr int SampleRate = 44100;
constexpr int Fps = 60;

// The process id in the folder name keeps test processes running side by side out of each other's
// recordings. Each test starts with a new folder, as TearDown removes it with everything inside.
class PlaytestAudio : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / fmt::format("sg-playtest-audio-{}", ::getpid());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

// Decibels relative to full scale: 1.0 gives 0 and 0.5 about -6. The floor of 1e-9 turns pure
// silence into -180 instead of minus infinity.
double Db(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

}  // namespace

TEST_F(PlaytestAudio, ARecordedFightLastsItsGameTimeAndIsHeardWithoutClipping) {
    const fs::path wav = dir / "fight.wav";
    // The first round's intro, then the autoplayer fights for twenty seconds.
    const int frames = 400 + 20 * Fps;
    const ScriptRun run = RunScript(fmt::format("--scene dojo --record-audio '{}'", wav.string()),
                                    {"step 400", "auto 20"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;

    SF_INFO info{};
    SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    EXPECT_EQ(info.samplerate, SampleRate);
    EXPECT_EQ(info.channels, 2);
    // Float samples can hold values beyond 1.0, so the peak check further down can see a mix that
    // went over.
    EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_FLOAT) << "overs must not be cut off";
    // 400 + 20 x 60 = 1600 game frames, so about 1600 x 735 = 1,176,000 sample frames.
    EXPECT_NEAR(static_cast<double>(info.frames), static_cast<double>(frames) * SampleRate / Fps, 2)
        << "one frame's share of samples per frame run";
    // A libsndfile frame holds one sample per channel, so the interleaved buffer needs frames
    // times channels.
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);

    // Peaks and loudness of 50 ms windows: the cues are the loud windows, the bed under them
    // (steps, music, breath) the middle ones.
    const size_t window = SampleRate / 20 * 2;
    std::vector<double> peaks, loudness;
    // A window is 44100 / 20 x 2 = 4410 values, left and right together. An incomplete window at
    // the end is left out.
    for (size_t at = 0; at + window <= samples.size(); at += window) {
        double peak = 0, energy = 0;
        for (size_t i = at; i < at + window; ++i) {
            peak = std::max(peak, static_cast<double>(std::abs(samples[i])));
            energy += static_cast<double>(samples[i]) * samples[i];
        }
        peaks.push_back(Db(peak));
        loudness.push_back(Db(std::sqrt(energy / window)));
    }
    // Both max_element's result and percentile's size() - 1 need at least one window.
    ASSERT_FALSE(peaks.empty());
    const double loudest = *std::max_element(peaks.begin(), peaks.end());
    EXPECT_LT(loudest, -0.5) << "the mix clips";
    EXPECT_GT(loudest, -20) << "a fight is heard";

    // Takes its own copy to sort, so the caller's windows stay in time order. The index rounds
    // down: with 533 windows, 0.95 x 532 = 505.4 picks entry 505.
    auto percentile = [](std::vector<double> v, double p) {
        std::sort(v.begin(), v.end());
        return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
    };
    const double cues = percentile(peaks, 0.95);
    const double bed = percentile(loudness, 0.5);
    // Compares a high peak with the median RMS level; 10 dB is a little over three times the
    // amplitude.
    EXPECT_GT(cues - bed, 10) << "blows stand out of the bed by " << cues - bed << " dB only";
}

TEST_F(PlaytestAudio, ARecordingThatCannotBeWrittenStopsTheDriverAtOnce) {
    // The parent folder is never created, so the file cannot be opened. The spaces in its name
    // also need the quotes around the path.
    const fs::path wav = dir / "no such folder" / "fight.wav";
    const ScriptRun run =
        RunScript(fmt::format("--scene dojo --record-audio '{}'", wav.string()), {"step 10"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("--record-audio"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(wav.string()), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(wav));
}
