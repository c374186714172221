/*
 * Plays voices for sources and for points in the world, on OpenAL if a device opened and on the
 * engine's clock alone if not. Start adds a Voice to `voices_` and StartOnDevice gives it an
 * output; Events advances the clock and removes ended voices; EndFrame passes the listener and
 * current field values to the device through Sync, which also refills streams. The clock decides
 * when a voice ends, not the device, so timing is the same without sound. Voices leave through
 * Remove, or with the system itself, and both clear the owner's pointer to them.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

// The system that Current returns. Systems nest: a new one takes over and its destructor puts the
// previous one back.
AudioSystem* gCurrent = nullptr;

// A music stream keeps this many buffers of this length queued: about a second ahead, enough
// for a long frame.
constexpr int kStreamBuffers = 4;
// At 44100 Hz a buffer holds 11025 frames.
constexpr float kStreamBufferSeconds = 0.25f;

// The device refuses a pitch of 0; the clock would never end such a voice either.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 4.0f;

// A voice at a point fades as a default spatial source does.
constexpr float kPointMinDistance = 1.0f;
// These match the defaults of AudioSource's MinDistance and MaxDistance; change them together.
constexpr float kPointMaxDistance = 500.0f;

/// What a voice should sound like now, from its source's fields or its point.
struct VoiceParams {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool spatial = false;
    Vec3 position{0};
    float minDistance = kPointMinDistance;
    float maxDistance = kPointMaxDistance;
};

// Computed afresh at each use, so changes to a source's fields are heard while it plays. Both the
// clock and the device take the pitch from here, which keeps them in step.
VoiceParams ParamsOf(const Voice& v) {
    VoiceParams p;
    if (!v.owner) {
        // A voice without an owner has no fields to read: its volume is the scale alone, its pitch
        // stays 1 and it does not loop.
        p.gain = std::max(0.0f, v.volumeScale);
        p.spatial = true;
        p.position = v.position;
        return p;
    }
    const AudioSource& s = *v.owner;
    // Volume 0.5 with a scale of 0.5 gives 0.25. The scale has no upper limit, so a one-shot can
    // be louder than its source.
    p.gain = std::clamp(s.Volume, 0.0f, 1.0f) * std::max(0.0f, v.volumeScale);
    p.pitch = std::clamp(s.Pitch, kMinPitch, kMaxPitch);
    p.loop = s.Loop && !v.oneShot;
    p.spatial = s.Spatial;
    p.position = s.GetTransform().Position();
    p.minDistance = std::max(0.0f, s.MinDistance);
    // Keeps the fade range from turning inside out when MaxDistance is set below MinDistance.
    p.maxDistance = std::max(p.minDistance, s.MaxDistance);
    return p;
}

/// Our space is left-handed with z forward; the device's is right-handed.
void ToDevice(const Vec3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

ALenum FormatOf(const SoundClip& clip) {
    return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// Streaming needs a file to read from, so a clip without one is played from its samples whatever
// the source asks for.
bool WantsStream(const Voice& v) {
    if (v.clip->File().empty()) return false;
    return v.clip->Streamed() || (v.owner && v.owner->Stream);
}

/// Fills `buffer` with what comes next in the stream; false when nothing is left.
bool FillFromStream(Voice& v, ALuint buffer, bool loop) {
    // Reads until the buffer is full, going back to the start as often as a looping file shorter
    // than the buffer requires. A read of 0 frames after a rewind means an empty file and ends
    // what would be an endless loop.
    VoiceOutput& out = *v.output;
    const int channels = v.clip->Channels();
    const auto frames = static_cast<sf_count_t>(
        std::max(1.0f, kStreamBufferSeconds * static_cast<float>(v.clip->SampleRate())));
    std::vector<short> data(static_cast<size_t>(frames * channels));
    sf_count_t got = 0;
    bool justRewound = false;
    while (got < frames) {
        const sf_count_t n = out.stream->ReadFrames(data.data() + got * channels, frames - got);
        got += n;
        if (got == frames) break;
        // The end of the file: a loop goes round again (unless the file holds nothing at all).
        if (!loop || (justRewound && n == 0) || !out.stream->Seek(0)) break;
        justRewound = true;
    }
    // A partly filled last buffer still counts as filled; the end is noted on the next call, when
    // nothing comes.
    if (got == 0) {
        out.streamEnded = true;
        return false;
    }
    alBufferData(buffer, FormatOf(*v.clip), data.data(),
                 static_cast<ALsizei>(got * channels * static_cast<sf_count_t>(sizeof(short))),
                 v.clip->SampleRate());
    return true;
}

}  // namespace

struct AudioSystem::DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  ///< Set for a loopback device.

    // The order matters: a context must not be current when it is destroyed, and a device cannot
    // be closed while it has contexts. The null checks let a half-built state clean up after a
    // failed opening.
    ~DeviceState() {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

AudioSystem::AudioSystem(Device device) : previous_(gCurrent) {
    // Set before the device is tried, so a system without one is still current and keeps time for
    // its voices.
    gCurrent = this;
    if (device == Device::None) return;
    // Without sound hardware the ALSA backend only fills the terminal with complaints; the
    // sound servers and the null backend are still tried.
    std::error_code ec;
    // This must happen before the device is opened, as the library reads the variable when it
    // starts. A value the user has set is kept.
    if (!std::getenv("ALSOFT_DRIVERS") && !std::filesystem::exists("/dev/snd", ec))
        ::setenv("ALSOFT_DRIVERS", "-alsa", 0);
    auto state = std::make_unique<DeviceState>();
    state->device = alcOpenDevice(nullptr);
    if (state->device) state->context = alcCreateContext(state->device, nullptr);
    if (!state->context || !alcMakeContextCurrent(state->context)) {
        // Static, so the message appears once per process however many systems are made.
        static bool told = false;
        if (!told) Log::Info("No sound device was found: the game runs without sound.");
        told = true;
        return;
    }
    // With this model the gain falls in a straight line between the two distances: for 1 and 500,
    // a sound 250.5 away is heard at 1 - 249.5 / 499 = 0.5.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    // Stored only once everything has worked, since a non-null `device_` is what the other methods
    // take as having sound. ApplyMasterVolume does nothing before that.
    device_ = std::move(state);
    ApplyMasterVolume();
}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system, so their pointers are cleared before the voices are freed.
    for (auto& v : voices_)
        if (v->owner && v->owner->main_ == v.get()) v->owner->main_ = nullptr;
    CloseDevice();
    voices_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

AudioSystem* AudioSystem::Current() {
    return gCurrent;
}

void AudioSystem::CloseDevice() {
    ReleaseDeviceObjects();
    device_.reset();
}

// Sources and buffers belong to a context, so ours is made current before the outputs that hold
// them are destroyed. The voices themselves stay and go on by the clock.
void AudioSystem::ReleaseDeviceObjects() {
    if (!device_) return;
    alcMakeContextCurrent(device_->context);
    for (auto& v : voices_) v->output.reset();
}

// Swaps the device for one that renders into memory. The old device is closed first, so on failure
// the system is left without any. Voices already playing are started on the new device at their
// present time.
bool AudioSystem::OpenLoopback(int sampleRate) {
    CloseDevice();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !render) return false;

    auto state = std::make_unique<DeviceState>();
    state->device = open(nullptr);
    if (!state->device) return false;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 0};
    state->context = alcCreateContext(state->device, attributes);
    if (!state->context || !alcMakeContextCurrent(state->context)) return false;
    state->render = render;
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    device_ = std::move(state);
    ApplyMasterVolume();
    for (auto& v : voices_) StartOnDevice(*v);
    return true;
}

std::vector<float> AudioSystem::RenderLoopback(int frames) {
    if (!device_ || !device_->render || frames <= 0) return {};
    // Two floats per frame, left and right, to match the stereo float format requested in
    // OpenLoopback: 480 frames give 960 floats. A system on real hardware has no render function
    // and returns an empty result.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    device_->render(device_->device, out.data(), frames);
    return out;
}

void AudioSystem::Events() {
    const float dt = Time::UnscaledDelta();
    for (auto& v : voices_) {
        // A fresh voice is not advanced until EndFrame has cleared its mark, so the delta of a
        // frame that began before it started is not counted against it.
        if (v->ended || v->fresh) continue;
        const VoiceParams p = ParamsOf(*v);
        const float length = v->clip->Length();
        v->time += dt * p.pitch;
        if (v->time < length) continue;
        // The overshoot is kept: a loop of 2 s at 1.9 s that advances by 0.3 s goes on at 0.2 s. A
        // clip of length 0 ends even if it loops, since fmod by 0 has no usable result.
        if (p.loop && length > 0)
            v->time = std::fmod(v->time, length);
        else
            v->ended = true;
    }
    // A second pass, because Remove erases from the vector being walked. The index stands still
    // after a removal, as the next voice has moved into its place.
    for (size_t i = 0; i < voices_.size();) {
        if (voices_[i]->ended)
            Remove(*voices_[i]);
        else
            ++i;
    }
}

void AudioSystem::EndFrame() {
    // Comes before the device check because the clock in Events depends on it with or without
    // sound.
    for (auto& v : voices_) v->fresh = false;
    if (!device_) return;

    ApplyMasterVolume();
    ALfloat position[3] = {0, 0, 0};
    // Forward, then up, in device space: the -z here is our +z. Used when no listener is active.
    ALfloat orientation[6] = {0, 0, -1, 0, 1, 0};
    if (AudioListener* listener = AudioListener::Active()) {
        const Transform& t = listener->GetTransform();
        ToDevice(t.Position(), position);
        ToDevice(t.Forward(), orientation);
        ToDevice(t.Up(), orientation + 3);
    }
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);

    for (auto& v : voices_)
        if (v->output) Sync(*v);
}

// Ends the voices at points, which no source would stop; owned ones end with their source.
void AudioSystem::SceneUnloading() {
    for (size_t i = 0; i < voices_.size();) {
        if (!voices_[i]->owner)
            Remove(*voices_[i]);
        else
            ++i;
    }
}

Voice* AudioSystem::Start(AudioSource* owner, SoundClip& clip, float volumeScale, bool oneShot) {
    auto voice = std::make_unique<Voice>();
    voice->owner = owner;
    voice->clip = &clip;
    voice->volumeScale = volumeScale;
    voice->oneShot = oneShot;
    // The pointer stays good while `voices_` grows, because the vector moves the unique_ptrs and
    // not the voices. It dies when the voice is removed.
    Voice* v = voice.get();
    voices_.push_back(std::move(voice));
    StartOnDevice(*v);
    return v;
}

Voice* AudioSystem::StartAtPoint(SoundClip& clip, const Vec3& position, float volume) {
    Voice* v = Start(nullptr, clip, volume, true);
    v->position = position;
    // Start has synced the voice before its position was known, so the right one is sent now and
    // not at the end of the frame.
    if (v->output) Sync(*v);
    return v;
}

void AudioSystem::Stop(Voice& voice) {
    Remove(voice);
}

void AudioSystem::StopAll(AudioSource& owner) {
    for (size_t i = 0; i < voices_.size();) {
        if (voices_[i]->owner == &owner)
            Remove(*voices_[i]);
        else
            ++i;
    }
}

void AudioSystem::ApplyMasterVolume() {
    if (device_) alListenerf(AL_GAIN, Listener::Volume());
}

void AudioSystem::StartOnDevice(Voice& v) {
    if (!device_) return;
    v.output = std::make_unique<VoiceOutput>();
    VoiceOutput& out = *v.output;
    const ALuint source = out.source.Id();
    const VoiceParams p = ParamsOf(v);
    // A new voice starts where its clock stands, but one moved to a new device resumes: 1.5 s at
    // 44100 Hz is frame 66150.
    const auto startFrame =
        static_cast<sf_count_t>(v.time * static_cast<float>(v.clip->SampleRate()));

    if (WantsStream(v)) {
        out.stream = std::make_unique<SndFile>(v.clip->File());
        if (!out.stream->Ok()) {
            Log::Error("{}: cannot stream the sound: {}", v.clip->File().string(),
                       out.stream->Problem());
            v.output.reset();  // the clock still runs: the game times it all the same
            return;
        }
        out.stream->Seek(startFrame);
        for (int i = 0; i < kStreamBuffers; ++i) {
            auto buffer = std::make_unique<AlBuffer>();
            // A short file may fill fewer buffers than planned.
            if (!FillFromStream(v, buffer->Id(), p.loop)) break;
            const ALuint id = buffer->Id();
            alSourceQueueBuffers(source, 1, &id);
            out.buffers.push_back(std::move(buffer));
        }
    } else {
        if (v.clip->Samples().empty()) return;
        auto buffer = std::make_unique<AlBuffer>();
        const auto& samples = v.clip->Samples();
        alBufferData(buffer->Id(), FormatOf(*v.clip), samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), v.clip->SampleRate());
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->Id()));
        // The output keeps the buffer alive for as long as the source uses it.
        out.buffers.push_back(std::move(buffer));
        if (startFrame > 0) alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(startFrame));
    }
    // Before playing, so that the first samples already have the right gain, pitch and place.
    Sync(v);
    alSourcePlay(source);
}

void AudioSystem::Sync(Voice& v) {
    VoiceOutput& out = *v.output;
    const ALuint source = out.source.Id();
    const VoiceParams p = ParamsOf(v);
    alSourcef(source, AL_GAIN, p.gain);
    alSourcef(source, AL_PITCH, p.pitch);
    if (p.spatial) {
        ALfloat position[3];
        ToDevice(p.position, position);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(source, AL_POSITION, position);
        alSourcef(source, AL_REFERENCE_DISTANCE, p.minDistance);
        alSourcef(source, AL_MAX_DISTANCE, p.maxDistance);
        alSourcef(source, AL_ROLLOFF_FACTOR, 1);
    } else {
        // Relative to the listener, at zero distance and without rolloff, the sound stays the same
        // wherever the listener goes.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    }
    // Only a voice with its whole clip in one buffer loops on the device. A stream loops by
    // rewinding its file in FillFromStream, as its queue holds just the next stretch.
    if (!out.stream) {
        alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        return;
    }

    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    // Played buffers are taken off, refilled and queued again at the back under the same id. Once
    // the stream has ended they stay off, and the queue runs dry.
    for (; processed > 0; --processed) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source, 1, &id);
        if (!out.streamEnded && FillFromStream(v, id, p.loop)) alSourceQueueBuffers(source, 1, &id);
    }
    // A long frame may have drained the queue; the music goes on where it was.
    ALint state = 0, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
}

void AudioSystem::Remove(Voice& voice) {
    // Must come before the erase, which frees `voice`. The predicate then compares addresses only
    // and does not read the freed voice.
    if (voice.owner && voice.owner->main_ == &voice) voice.owner->main_ = nullptr;
    std::erase_if(voices_, [&](const std::unique_ptr<Voice>& v) { return v.get() == &voice; });
}

}  // namespace engine
