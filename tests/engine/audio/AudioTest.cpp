/*
 * Exercises clip loading, playback timing and mixed sound. The clip test writes real sound files
 * to a fresh directory and loads them back. The timing tests run with no device, so a voice's
 * progress comes from the frames the test steps through and can be checked by arithmetic. The
 * mixing tests step a frame, render the output into memory as interleaved stereo, and measure
 * loudness or zero crossings. Both fixtures must add the audio system to the world before playing,
 * and a clip has to outlive the source that points at it.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr float kTau = 6.2831853f;
constexpr int kMixRate = 48000;
constexpr float kFrameSeconds = 0.05f;

// The sample count is cut to a whole number: 0.5 s at 22050 gives 11025 samples. At the default
// amplitude a full-volume tone has an RMS near 0.35, which the loudness thresholds below rely on.
std::vector<float> Sine(float seconds, float hertz, int rate, float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(kTau * hertz * static_cast<float>(i) / rate);
    return samples;
}

/// Writes a mono sine to a .wav (or, with that format, an .ogg), as a sound designer's export.
void WriteWav(const fs::path& file, float seconds, int rate, float hertz = 440,
              int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
    // A fatal assertion needs a void function and leaves just this helper; the calling test
    // carries on and fails later at its load.
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    const std::vector<float> samples = Sine(seconds, hertz, rate);
    sf_writef_float(sf, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(sf);
}

fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::path(testing::TempDir()) / name;
    // Files left from an earlier run would otherwise still be found by the loader.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Expects interleaved stereo, channel 0 being left and 1 right. Skipping 1024 frames starts the
// left channel at index 2048. With no samples left to measure, the result is 0 instead of a
// division by zero.
float Rms(const std::vector<float>& stereo, int channel, size_t skipFrames = 0) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = skipFrames * 2 + static_cast<size_t>(channel); i < stereo.size(); i += 2) {
        sum += double(stereo[i]) * stereo[i];
        ++n;
    }
    return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

TEST(SoundClip, ReadsLengthAndLayoutFromAWavAndStreamsLongOnes) {
    const fs::path dir = FreshDir("clips");
    fs::create_directories(dir / "Sounds");
    WriteWav(dir / "Sounds" / "Beep.wav", 1.5f, 22050);
    WriteWav(dir / "Sounds" / "Theme.wav", 12.0f, 22050);
    WriteWav(dir / "Sounds" / "Step.ogg", 0.75f, 44100, 440, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(dir / "Sounds" / "Broken.wav") << "not a sound";

    Resources resources(dir);
    SoundClip::RegisterLoader(resources);
    // The path differs from the file in case and has no extension, yet must find Beep.wav.
    SoundClip* beep = resources.Load<SoundClip>("sounds/beep");
    ASSERT_NE(beep, nullptr);
    EXPECT_FLOAT_EQ(beep->Length(), 1.5f);
    EXPECT_EQ(beep->Channels(), 1);
    EXPECT_EQ(beep->SampleRate(), 22050);
    EXPECT_FALSE(beep->Streamed());
    // 1.5 s at 22050 is 33075 samples; with one channel, frames and samples are the same number.
    EXPECT_EQ(beep->Samples().size(), size_t(1.5 * 22050));

    SoundClip* step = resources.Load<SoundClip>("Sounds/Step");
    ASSERT_NE(step, nullptr);
    EXPECT_NEAR(step->Length(), 0.75f, 1e-3f);
    EXPECT_EQ(step->SampleRate(), 44100);

    SoundClip* theme = resources.Load<SoundClip>("Sounds/Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_FLOAT_EQ(theme->Length(), 12.0f);
    EXPECT_TRUE(theme->Streamed());

    std::vector<std::string> errors;
    // The sink holds a reference to the local list, so it must be removed before the test ends.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    // Turning printing off keeps the expected error out of the console while the sink still
    // receives it.
    Log::SetPrinting(false);
    EXPECT_EQ(resources.Load<SoundClip>("Sounds/Broken"), nullptr);
    Log::SetPrinting(true);
    Log::RemoveSink(sink);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Broken.wav"), std::string::npos) << errors.front();
}

/// A world with a silent audio system (no device) and a source on one object.
class SilentAudio : public testing::Test {
protected:
    SilentAudio() {
        world.AddSystem(audio);
        clip = SoundClip::FromSamples(Sine(0.5f, 440, 22050), 1, 22050);
        object = &world.CreateObject("speaker");
        source = &object->AddComponent<AudioSource>();
        source->Clip = clip.get();
    }
    /// Frames until the source stops, at most `limit` seconds; returns the seconds it played.
    float PlayedSeconds(float limit = 5) {
        float elapsed = 0;
        // This frame is left out of the sum because playback is still at time 0 after it. A 0.5 s
        // clip then needs ten more frames of 0.05 s.
        world.Frame(kFrameSeconds);  // the frame it starts in
        // The limit keeps a source that does not stop from hanging the test.
        while (source->IsPlaying() && elapsed < limit) {
            world.Frame(kFrameSeconds);
            elapsed += kFrameSeconds;
        }
        return elapsed;
    }

    World world;
    AudioSystem audio{AudioSystem::Device::None};
    std::unique_ptr<SoundClip> clip;
    Object* object = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(SilentAudio, IsPlayingEndsAfterTheClipsLengthWithoutADevice) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(PlayedSeconds(), 0.5f, 1e-4f);
    EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST_F(SilentAudio, PlaysOnWhileTheGameIsPausedAndByPitch) {
    // Voices advance by real frame time, not scaled time. Pitch 2 halves the 0.5 s clip to 0.25 s,
    // five counted frames.
    world.SetTimeScale(0);
    source->Pitch = 2;
    source->Play();
    EXPECT_NEAR(PlayedSeconds(), 0.25f, 1e-4f);
}

TEST_F(SilentAudio, ALoopKeepsPlayingAndWrapsItsTime) {
    source->Loop = true;
    source->Play();
    // The first frame starts the clip and the other twelve advance it 0.6 s, so after one wrap of
    // 0.5 s the time is 0.1 s.
    for (int i = 0; i < 13; ++i) world.Frame(kFrameSeconds);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 12 * kFrameSeconds - 0.5f, 1e-4f);
}

TEST_F(SilentAudio, SwitchingTheObjectOffStopsItsSounds) {
    source->Play();
    source->PlayOneShot(clip.get(), 0.5f);
    world.Frame(kFrameSeconds);
    // The one-shot has a voice of its own beside the source's main sound.
    EXPECT_EQ(audio.VoiceCount(), 2);
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.VoiceCount(), 0);
    // Switched on again, it starts over by itself.
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0);
}

TEST_F(SilentAudio, AOneShotAtAPointLastsTheClipsLength) {
    Audio::PlayClipAtPoint(clip.get(), Vec3(3, 0, 4), 0.8f);
    // A null clip is accepted and adds no voice, so the count below stays at one.
    Audio::PlayClipAtPoint(nullptr, Vec3(0), 1);
    EXPECT_EQ(audio.VoiceCount(), 1);
    world.Frame(kFrameSeconds);
    // Nine frames after the starting one make 0.45 s, just short of the end; the next frame
    // reaches 0.5 s and frees the voice.
    for (int i = 0; i < 9; ++i) world.Frame(kFrameSeconds);
    EXPECT_EQ(audio.VoiceCount(), 1);
    world.Frame(kFrameSeconds);
    EXPECT_EQ(audio.VoiceCount(), 0);
}

/// A world whose audio mixes into memory, so a test can measure what a player would hear.
class MixedAudio : public testing::Test {
protected:
    void SetUp() override {
        world.AddSystem(audio);
        if (!audio.OpenLoopback(kMixRate)) GTEST_SKIP() << "no loopback mixing here";
        tone = SoundClip::FromSamples(Sine(1.0f, 440, kMixRate), 1, kMixRate);
        Listener::SetVolume(1);
    }
    // The master volume is static and outlives the fixture, so a changed value would leak into the
    // next test.
    void TearDown() override { Listener::SetVolume(1); }

    AudioSource& Speaker(const std::string& name) {
        auto& s = world.CreateObject(name).AddComponent<AudioSource>();
        // Tests set the volume or clip first and then call Play themselves.
        s.PlayOnAwake = false;
        s.Clip = tone.get();
        return s;
    }
    /// A frame, then what it sounded like: a tenth of a second after the start ramp.
    std::vector<float> Listen() {
        world.Frame(kFrameSeconds);
        // 4800 frames come back as 9600 floats, left and right in turn.
        return audio.RenderLoopback(kMixRate / 10);
    }

    World world;
    AudioSystem audio{AudioSystem::Device::None};
    std::unique_ptr<SoundClip> tone;
};

TEST_F(MixedAudio, VolumeAndMasterVolumeScaleTheAmplitude) {
    AudioSource& reference = Speaker("reference");
    reference.Play();
    const float full = Rms(Listen(), 0, 1024);
    // The later ratios divide by this level, so a silent reference has to end the test here.
    ASSERT_GT(full, 0.1f);
    reference.Stop();

    struct Row {
        // The expected ratio is the product of the two volumes: 0.5 times 0.5 gives 0.25.
        float volume, master, ratio;
    };
    for (const Row& row :
         {Row{0.5f, 1, 0.5f}, Row{1, 0.5f, 0.5f}, Row{0.5f, 0.5f, 0.25f}, Row{0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "volume " << row.volume << " master " << row.master);
        Listener::SetVolume(row.master);
        AudioSource& s = Speaker("speaker");
        s.Volume = row.volume;
        s.Play();
        const std::vector<float> mix = Listen();
        EXPECT_NEAR(Rms(mix, 0, 1024) / full, row.ratio, 0.03f);
        EXPECT_NEAR(Rms(mix, 1, 1024) / full, row.ratio, 0.03f);
        s.Stop();
    }
}

TEST_F(MixedAudio, TheToneKeepsItsPitch) {
    Speaker("speaker").Play();
    const std::vector<float> mix = Listen();
    // A sine crosses zero twice a cycle, so 440 Hz over 0.1 s gives about 88 crossings. One
    // crossing more or less shifts the result by 5 Hz, and the tolerance of 15 allows three.
    int crossings = 0;
    for (size_t i = 2; i < mix.size(); i += 2)
        if ((mix[i - 2] < 0) != (mix[i] < 0)) ++crossings;
    const float seconds = static_cast<float>(mix.size() / 2) / kMixRate;
    EXPECT_NEAR(crossings / 2.0f / seconds, 440, 15);
}

TEST_F(MixedAudio, ASoundAtAPointIsHeardFromItsSideAndFadesWithDistance) {
    Object& ears = world.CreateObject("camera");
    ears.AddComponent<AudioListener>();
    world.Frame(kFrameSeconds);

    Audio::PlayClipAtPoint(tone.get(), Vec3(5, 0, 0), 1);  // to the listener's right
    std::vector<float> mix = Listen();
    EXPECT_GT(Rms(mix, 1, 1024), 2 * Rms(mix, 0, 1024));

    // Turned round, the same point is on the left.
    ears.GetTransform().SetRotation(math::Euler(0, 180, 0));
    // No new sound is started: the one-second tone is still playing and is measured again from the
    // turned listener.
    mix = Listen();
    EXPECT_GT(Rms(mix, 0, 1024), 2 * Rms(mix, 1, 1024));

    // 1.5 s outlasts the first tone, so the next measurement holds nothing but the distant sound.
    for (int i = 0; i < 30; ++i) world.Frame(kFrameSeconds);
    ASSERT_EQ(audio.VoiceCount(), 0);
    Audio::PlayClipAtPoint(tone.get(), Vec3(0, 0, 900), 1);  // beyond the largest distance
    mix = Listen();
    EXPECT_LT(Rms(mix, 0, 1024) + Rms(mix, 1, 1024), 1e-4f);
}

TEST_F(MixedAudio, StreamedMusicPlaysWithoutGaps) {
    const fs::path dir = FreshDir("music");
    WriteWav(dir / "theme.wav", 12.0f, kMixRate);
    std::unique_ptr<SoundClip> theme = SoundClip::FromFile(dir / "theme.wav");
    ASSERT_NE(theme, nullptr);
    ASSERT_TRUE(theme->Streamed());

    AudioSource& music = Speaker("music");
    music.Clip = theme.get();
    music.Play();
    // Three seconds, several times what the stream holds queued at once.
    for (int i = 0; i < 60; ++i) {
        world.Frame(kFrameSeconds);
        // Each pass renders 2400 frames, exactly the time the world just advanced, so the stream
        // is drained at the pace the frames refill it.
        const std::vector<float> mix =
            audio.RenderLoopback(static_cast<int>(kFrameSeconds * kMixRate));
        // Checking every slice separately exposes a short gap that an average over three seconds
        // would hide.
        ASSERT_GT(Rms(mix, 0), 0.1f) << "silent at frame " << i;
    }
    EXPECT_TRUE(music.IsPlaying());
}

}  // namespace
}  // namespace engine
