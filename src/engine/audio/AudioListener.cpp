/*
 * Keeps a list of all living listeners, from which the AudioSystem picks the one to hear through,
 * and holds the master volume outside any AudioSystem so that it outlives them.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// In order of construction, disabled ones included, so Active prefers the oldest usable listener.
std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}

float gMasterVolume = 1;

}  // namespace

AudioListener::AudioListener() {
    Listeners().push_back(this);
}

AudioListener::~AudioListener() {
    std::erase(Listeners(), this);
}

AudioListener* AudioListener::Active() {
    for (AudioListener* l : Listeners())
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

namespace Listener {

void SetVolume(float volume) {
    gMasterVolume = std::clamp(volume, 0.0f, 1.0f);
    // Takes effect at once if a system exists; a later one reads the stored value when it opens
    // its device.
    if (AudioSystem* system = AudioSystem::Current()) system->ApplyMasterVolume();
}

float Volume() {
    return gMasterVolume;
}

}  // namespace Listener
}  // namespace engine
