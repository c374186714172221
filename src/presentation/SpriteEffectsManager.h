#pragma once
// Blood decals on the ground (at most MaxSprites kept, the oldest removed first) and a blob
// shadow under every character, drawn as quads of the sprite batcher on the same object.

#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

class Sprite;
class SpriteManager;

class SpriteEffectsManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SpriteEffectsManager";

    int MaxSprites = 30;
    std::vector<Sprite*> Sprites;  ///< decal quads, oldest first
    std::vector<Sprite*> Shadows;  ///< shadow quads, shown and hidden for reuse
    ::SpriteManager* SpriteManager = nullptr;

    static inline SpriteEffectsManager* Instance = nullptr;
    ~SpriteEffectsManager() override;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void FixedStep() override;
    void AfterStep() override;

    /// A blood decal under `t`, of random yaw, size and variant.
    void CreateBlood(engine::Transform& t);
    /// A splatter under `t` that grows to a size between minLen and maxLen.
    void CreateBloodSlatter(engine::Transform& t, float minLen, float maxLen);
    engine::Routine UpdateSplatter(Sprite* sprite, float size, float maxSize, float speed);
    /// A shadow of width x height under `parent`, reusing a hidden one when there is one.
    void CreateShadow(engine::Object& parent, float width, float height);
    void ReleaseShadow(engine::Object& parent);
    void ReleaseBloodSprites();
    void ReleaseShadows();
};
