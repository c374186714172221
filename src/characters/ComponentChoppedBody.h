#pragma once
// The dismembered corpse a critical kill leaves in the fighter's place: it plays its fall, holds
// the last pose, and after a while fades out and goes back to its pool.

#include "engine/scene/Component.h"

#include <any>
#include <string_view>

namespace engine {
class Animation;
class AudioSource;
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

/// The dismembered corpse shown after a critical kill.
class ComponentChoppedBody : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ComponentChoppedBody";

    engine::Material* TransparentMaterial = nullptr;
    engine::Material* DiffuseMaterial = nullptr;
    engine::Transform* Transform = nullptr;
    engine::Animation* Anims = nullptr;
    engine::AudioSource* Audio = nullptr;
    engine::SkinnedMeshRenderer* Renderer = nullptr;
    engine::Object* GameObject = nullptr;

    /// The corpse stays this long before it fades out.
    static constexpr float FadeoutDelay = 5;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void OnMessage(std::string_view name, const std::any& arg) override;
    engine::Routine Fadeout(float delay);
};
