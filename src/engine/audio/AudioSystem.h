#pragma once
// The sound device and every voice that plays on it.
//
// Without a device the game is silent and times its sounds all the same: each voice keeps its
// own clock (advanced in the input stage by the unscaled frame time), and the device, when
// there is one, only follows it. Changes to the device (volumes, positions, refilling music
// streams) are made at the end of each frame.

#include "engine/math/Math.h"
#include "engine/scene/System.h"

#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class SoundClip;
struct Voice;

class AudioSystem : public System {
public:
    enum class Device {
        Default,  ///< The system's sound output; silent (with one log line) when there is none.
        None,     ///< Always silent.
    };

    explicit AudioSystem(Device device = Device::Default);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system that sources and Audio::PlayClipAtPoint use: the one made last.
    static AudioSystem* Current();

    /// Replaces the device by one that mixes only when asked (RenderLoopback), at this rate,
    /// in stereo float. For tests and for measuring the mix; call it before anything plays.
    /// False (and silent) when the sound library cannot do it.
    bool OpenLoopback(int sampleRate);
    /// Mixes `frames` frames of what plays now: interleaved left, right. Empty without loopback.
    std::vector<float> RenderLoopback(int frames);

    /// Voices playing, one-shots and voices at points included.
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

    void Events() override;
    void EndFrame() override;
    /// Voices at points end with their scene (their clips may be released with it).
    void SceneUnloading() override;

    // --- used by AudioSource and Audio:: ---
    Voice* Start(AudioSource* owner, SoundClip& clip, float volumeScale, bool oneShot);
    Voice* StartAtPoint(SoundClip& clip, const Vec3& position, float volume);
    void Stop(Voice& voice);
    void StopAll(AudioSource& owner);
    void ApplyMasterVolume();

private:
    struct DeviceState;
    void CloseDevice();
    void ReleaseDeviceObjects();
    void StartOnDevice(Voice& voice);
    void Sync(Voice& voice);
    void Remove(Voice& voice);

    std::unique_ptr<DeviceState> device_;
    std::vector<std::unique_ptr<Voice>> voices_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace engine
