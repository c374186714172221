/*
 * Turns a source's fields and calls into voices that the current AudioSystem owns. The source
 * remembers only its main voice; one-shots are found again through their owner pointer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/Voice.h"

namespace engine {

// Voices point back to their owner and read its fields while they play, so they must go before the
// source does.
AudioSource::~AudioSource() {
    if (AudioSystem* system = AudioSystem::Current()) system->StopAll(*this);
}

void AudioSource::Describe(Fields& fields) {
    fields("Clip", Clip);
    fields("Volume", Volume);
    fields("Pitch", Pitch);
    fields("Loop", Loop);
    fields("PlayOnAwake", PlayOnAwake);
    fields("Spatial", Spatial);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("Stream", Stream);
}

void AudioSource::OnEnable() {
    if (PlayOnAwake && Clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Play() {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !Clip) return;
    // Restarting replaces the main voice; one-shots play on.
    if (main_) system->Stop(*main_);
    main_ = system->Start(this, *Clip, 1, false);
}

void AudioSource::Stop() {
    if (AudioSystem* system = AudioSystem::Current()) system->StopAll(*this);
    // Needed when no AudioSystem is there to clear the pointer.
    main_ = nullptr;
}

void AudioSource::PlayOneShot(SoundClip* clip, float volumeScale) {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !clip) return;
    // The returned voice is not kept, which is why one-shots do not affect IsPlaying or Time.
    system->Start(this, *clip, volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    return main_ && !main_->ended;
}

float AudioSource::Time() const {
    return main_ ? main_->time : 0.0f;
}

// Setting the same clip again leaves it playing. A different one ends the main voice but is not
// started, and one-shots are left alone.
void AudioSource::SetClip(SoundClip* clip) {
    if (clip == Clip) return;
    if (main_) {
        if (AudioSystem* system = AudioSystem::Current()) system->Stop(*main_);
        main_ = nullptr;
    }
    Clip = clip;
}

}  // namespace engine
