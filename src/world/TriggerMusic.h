#pragma once
// Two small volumes of the level controller: one changes the level music when the hero walks
// in, the other chooses which groups of level scenery are shown.

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class SoundClip;
}

class TriggerMusic : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TriggerMusic";

    engine::SoundClip* Music = nullptr;
    float FadeOutTime = 0.4f;  ///< seconds
    float FadeInTime = 0.4f;   ///< seconds
    float Volume = 1;

    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;
    /// Switches the trigger's own object off.
    void Disable() { GetObject().SetActive(false); }
};

class TriggerShowAssets : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TriggerShowAssets";

    /// The level controller's managed groups to show; every other group is hidden.
    std::vector<engine::Object*> ObjectsList;

    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
