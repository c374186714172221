/*
 * Lays blood decals and fighter shadows as quads in one SpriteManager. Blood goes into Sprites,
 * oldest first, and FixedStep trims that list to MaxSprites; each decal has an object of its own
 * that is destroyed with it. Shadows hang on objects passed in by the caller, are realigned to the
 * ground in AfterStep, and are hidden for reuse instead of removed.
 */
#include "presentation/SpriteEffectsManager.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "presentation/SpriteManager.h"

#include <algorithm>

namespace {

/// A square cell of the effects atlas, in pixels; rows count from the top.
struct AtlasCell {
    // The bottom value is the cell's lower edge, so SplashCellB covers rows 128 to 256 and columns
    // 0 to 128.
    int left, bottom, size;
};
constexpr AtlasCell SplashCellA{128, 128, 128};
constexpr AtlasCell SplashCellB{0, 256, 128};
constexpr AtlasCell SplatterCell{0, 128, 128};
constexpr AtlasCell ShadowCell{172, 213, 85};

constexpr float SplashMinSize = 0.9f, SplashMaxSize = 1.3f;  // metres
constexpr float SplatterStartQuad = 0.2f;                    // metres, until it starts growing
constexpr float SplatterGrowFrom = 0.5f;                     // metres
constexpr float SplatterGrowSpeed = 0.8f;                    // metres per second
/// Shadows float this far above the ground so that they do not flicker into it.
constexpr float ShadowLift = 0.2f;

// Turns only about the vertical axis, which varies the decals while keeping them flat.
engine::Quat RandomYaw() {
    return engine::math::Euler(0, static_cast<float>(engine::Random::Range(0, 360)), 0);
}

Sprite* AddCellQuad(SpriteManager& batcher, engine::Object& client, float width, float height,
                    const AtlasCell& cell) {
    return batcher.AddSprite(&client, width, height, cell.left, cell.bottom, cell.size, cell.size,
                             false);
}

}  // namespace

SpriteEffectsManager::~SpriteEffectsManager() {
    if (Instance == this) Instance = nullptr;
}

void SpriteEffectsManager::Describe(engine::Fields& fields) {
    fields("MaxSprites", MaxSprites);
    fields("SpriteManager", SpriteManager);
}

void SpriteEffectsManager::OnCreate() {
    Instance = this;
    // The member hides the class of the same name, hence the leading colons. A manager set by the
    // scene takes precedence over one on this object.
    if (!SpriteManager) SpriteManager = GetObject().Get<::SpriteManager>();
}

void SpriteEffectsManager::FixedStep() {
    // Removes at most one decal per fixed step, so an excess of three takes three steps to clear.
    if (static_cast<int>(Sprites.size()) <= MaxSprites) return;
    Sprite* oldest = Sprites.front();
    Sprites.erase(Sprites.begin());
    // Read before RemoveSprite, after which the sprite must not be used.
    engine::Object* client = oldest->client();
    if (SpriteManager) SpriteManager->RemoveSprite(oldest);
    // The decal's object exists only to place its quad.
    if (client) client->Destroy();
}

void SpriteEffectsManager::AfterStep() {
    if (!SpriteManager) return;
    // Shadows follow moving objects, so they need this after each step; hidden ones are skipped.
    for (Sprite* shadow : Shadows)
        if (!shadow->hidden()) SpriteManager->TransformToGround(shadow);
}

void SpriteEffectsManager::CreateBlood(engine::Transform& t) {
    if (!SpriteManager) return;
    auto& splash = GetWorld().CreateObject("splash");
    splash.GetTransform().SetPositionAndRotation(t.Position(), RandomYaw());
    const float size = engine::Random::Range(SplashMinSize, SplashMaxSize);
    const AtlasCell& cell = engine::Random::Range(0, 10) % 2 == 0 ? SplashCellA : SplashCellB;
    if (Sprite* quad = AddCellQuad(*SpriteManager, splash, size, size, cell))
        Sprites.push_back(quad);
}

void SpriteEffectsManager::CreateBloodSlatter(engine::Transform& t, float minLen, float maxLen) {
    if (!SpriteManager) return;
    const float finalSize = engine::Random::Range(minLen, maxLen);
    auto& splatter = GetWorld().CreateObject("splatter");
    splatter.GetTransform().SetPositionAndRotation(t.Position(), RandomYaw());
    Sprite* quad =
        AddCellQuad(*SpriteManager, splatter, SplatterStartQuad, SplatterStartQuad, SplatterCell);
    if (quad) StartRoutine(UpdateSplatter(quad, SplatterGrowFrom, finalSize, SplatterGrowSpeed));
}

// While it grows, the splatter is missing from Sprites, so neither the trimming nor
// ReleaseBloodSprites can remove it under this routine.
engine::Routine SpriteEffectsManager::UpdateSplatter(Sprite* sprite, float size, float maxSize,
                                                     float speed) {
    while (size < maxSize) {
        // Capped so a long frame cannot overshoot. Growing from 0.5 to 1.3 at 0.8 per second takes
        // one second.
        size = std::min(size + speed * engine::Time::Delta(), maxSize);
        sprite->SetSizeXZ(size, size);
        co_await engine::EndOfFrame{};
    }
    // Only a finished splatter counts towards the decal limit.
    Sprites.push_back(sprite);
}

// Looks for a hidden shadow first and adds a new quad only if all are in use.
void SpriteEffectsManager::CreateShadow(engine::Object& parent, float width, float height) {
    if (!SpriteManager) return;
    for (Sprite* shadow : Shadows) {
        if (!shadow->hidden()) continue;
        shadow->SetClient(&parent);
        SpriteManager->ShowSprite(shadow);
        // The reused quad still has the size of its previous owner.
        shadow->SetSizeXZ(width, height);
        return;
    }
    Sprite* shadow = AddCellQuad(*SpriteManager, parent, width, height, ShadowCell);
    if (!shadow) return;
    // Applied only on creation. The offset stays with the sprite, so adding it on each reuse would
    // raise the shadow by another 0.2 every time.
    shadow->offset.y += ShadowLift;
    shadow->SetSizeXZ(width, height);
    Shadows.push_back(shadow);
}

// The quad stays in Shadows, and its hidden state is what marks it as free for CreateShadow.
void SpriteEffectsManager::ReleaseShadow(engine::Object& parent) {
    if (!SpriteManager) return;
    for (Sprite* shadow : Shadows)
        if (shadow->client() == &parent && !shadow->hidden()) SpriteManager->HideSprite(shadow);
}

void SpriteEffectsManager::ReleaseBloodSprites() {
    for (Sprite* decal : Sprites) {
        engine::Object* client = decal->client();
        if (SpriteManager) SpriteManager->RemoveSprite(decal);
        if (client) client->Destroy();
    }
    // The pointers are dead once their sprites are removed, so the list is emptied as well.
    Sprites.clear();
}

// Leaves the client objects alone, unlike the blood decals, because they belong to the callers of
// CreateShadow.
void SpriteEffectsManager::ReleaseShadows() {
    if (SpriteManager)
        for (Sprite* shadow : Shadows) SpriteManager->RemoveSprite(shadow);
    Shadows.clear();
}
