// Baked music loops in the game: the file must hold exactly one time round the tune, with what
// rings past the last bar carried over onto the first, so the seam is neither silent nor a jump.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Tune {
    int rate = 0;
    std::vector<float> left;  ///< The first channel is enough to judge the seam.
    size_t Frames() const { return left.size(); }
};

class MusicBake : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("music-bake-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Bakes `abc` and reads the result; the exit status lands in `status`.
    Tune Bake(const std::string& name, const std::string& abc, int* status = nullptr) {
        auto in = dir / (name + ".abc");
        auto out = dir / (name + ".ogg");
        std::ofstream(in) << abc;
        std::string command = std::string(SG_BAKE_TOOL) + " music " + in.string() + " " +
                              out.string() + " 2>" + (dir / "log").string();
        int result = std::system(command.c_str());
        if (status) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
        Tune tune;
        SF_INFO info{};
        SNDFILE* file = sf_open(out.c_str(), SFM_READ, &info);
        if (!file) return tune;
        std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
        tune.rate = info.samplerate;
        for (size_t i = 0; i < samples.size(); i += static_cast<size_t>(info.channels))
            tune.left.push_back(samples[i]);
        return tune;
    }

    std::string Log() const {
        std::ifstream in(dir / "log");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
};

double RmsDb(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
    return 10 * std::log10(sum / double(count) + 1e-20);
}

TEST_F(MusicBake, TheFileIsOnePeriodOfTheTuneWhateverItsTempoAndMetre) {
    struct Case {
        const char* name;
        const char* abc;
        double seconds;
    };
    const Case cases[] = {
        // Two bars of four beats at 120: 4 s, though the chord rings on after its last beat.
        {"held", "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 48\nz8|[CEG]8|\n", 4.0},
        // A tempo change half way: 4 beats at 60 and 4 at 120.
        {"tempo", "X:1\nM:4/4\nL:1/8\nQ:1/4=60\nK:C\n%%MIDI program 107\nC8|[Q:1/4=120]E8|\n", 6.0},
        // A written rest at the end is part of the tune: six beats at 90.
        {"rest", "X:1\nM:3/4\nL:1/8\nQ:1/4=90\nK:C\n%%MIDI program 107\nC6|z6|\n", 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int status = -1;
        Tune tune = Bake(c.name, c.abc, &status);
        ASSERT_EQ(status, 0) << Log();
        ASSERT_GT(tune.rate, 0);
        EXPECT_EQ(tune.Frames(), size_t(std::llround(c.seconds * tune.rate)));
    }
}

TEST_F(MusicBake, WhatRingsPastTheEndIsHeardOverTheStartAndTheSeamDoesNotJump) {
    // Bar one is a written rest; bar two a string chord held to the very end. Looped, the
    // chord's release sounds over the rest, so the head must not be silent either.
    Tune tune = Bake("seam", "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n%%MIDI program 48\nz8|[CEG]8|\n");
    ASSERT_EQ(tune.Frames(), size_t(4 * tune.rate));
    const size_t window = size_t(tune.rate / 20);  // 50 ms
    const auto& s = tune.left;
    double body = RmsDb(s, tune.Frames() / 2 + window, window * 4);
    EXPECT_GT(RmsDb(s, tune.Frames() - window, window), body - 12) << "the end is not a fade";
    EXPECT_GT(RmsDb(s, 0, window), -50) << "the head carries the chord's ring";
    EXPECT_LT(RmsDb(s, window * 20, window), -60) << "the rest is still a rest later on";

    float largestStep = 0;
    for (size_t i = s.size() - window; i + 1 < s.size(); ++i)
        largestStep = std::max(largestStep, std::abs(s[i + 1] - s[i]));
    EXPECT_LE(std::abs(s.front() - s.back()), 2 * largestStep + 1e-4f)
        << "from the last sample to the first is a step like any other";

    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(20 * std::log10(peak), -1.0, 0.5) << "normalised to just below full scale";
}

TEST_F(MusicBake, AMalformedTuneIsRefusedAndLeavesNoFile) {
    struct Case {
        const char* name;
        const char* abc;
        const char* reason;
    };
    const Case cases[] = {
        {"nox", "T:nothing\nM:4/4\nL:1/8\nK:C\nC8|\n", "no X: field"},
        // The koto stops a bar early: looped, the tune would fall quiet there every time.
        {"uneven",
         "X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\nV:1\n%%MIDI program 107\nC8|\nV:2\n"
         "%%MIDI program 48\nC,8|G,8|\n",
         "voice 1 ends on beat 4, voice 2 on beat 8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int status = -1;
        Bake(c.name, c.abc, &status);
        EXPECT_EQ(status, 1);
        EXPECT_NE(Log().find(c.reason), std::string::npos) << Log();
        EXPECT_FALSE(fs::exists(dir / (std::string(c.name) + ".ogg")));
    }
}

}  // namespace
