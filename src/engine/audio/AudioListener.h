#pragma once
// Where the sound is heard from: put one on the main camera. Without one, the listener stands
// at the origin facing +z.

#include "engine/scene/Component.h"

#include <string_view>

namespace engine {

class AudioListener : public Component {
public:
    static constexpr std::string_view TypeName = "AudioListener";
    AudioListener();
    ~AudioListener() override;

    /// The first enabled listener on an active object, or null.
    static AudioListener* Active();
};

/// The master volume, 0..1, over every sound. Kept while no sound device exists.
namespace Listener {
void SetVolume(float volume);
float Volume();
}  // namespace Listener

}  // namespace engine
