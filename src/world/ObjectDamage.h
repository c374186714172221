#pragma once
// A hazard box (fire, spikes): hurts the hero standing inside it, at most once per
// NextDamageDelay seconds of level time, and pushes it back.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class AudioSource;
class SoundClip;
}  // namespace engine

class ObjectDamage : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ObjectDamage";

    /// An axis-aligned box in the hazard's local space.
    struct Box {
        engine::Vec3 Center{0};
        engine::Vec3 Size{0};
        bool Contains(const engine::Vec3& p) const;
    };

    float Damage = 10;
    float NextDamageDelay = 1;  ///< seconds
    float Impuls = 0;           ///< not read
    engine::Vec3 Size{0};       ///< of the hurting box, centred on the hazard's origin
    Box Bounds;
    std::vector<engine::SoundClip*> SoundHit;  ///< one is played at random per hit
    float SoundRange = 2;                      ///< not read
    engine::Transform* Transform = nullptr;
    engine::AudioSource* Audio = nullptr;
    float TestTime = 0;  ///< level time before which no damage is dealt

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;
};
