/*
 * Forwards a sound without an owner to the current AudioSystem, and does nothing when there is
 * none.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

namespace engine::Audio {

void PlayClipAtPoint(SoundClip* clip, const Vec3& position, float volume) {
    AudioSystem* system = AudioSystem::Current();
    if (!system || !clip) return;
    system->StartAtPoint(*clip, position, volume);
}

}  // namespace engine::Audio
