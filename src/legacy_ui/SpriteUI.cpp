/*
 * Draws interface quads in pixel units by giving them and an orthographic camera the same world
 * coordinates. Pixel rectangles become world positions in Placement, which relies on the two
 * offsets that UpdateUISize takes from the screen size. Adding an element refreshes those offsets
 * first, while moving or resizing one uses them as they stand. The coroutines slide and fade a
 * quad one step per frame and hold a raw sprite pointer across their waits, so the sprite has to
 * outlive them.
 */
#include "legacy_ui/SpriteUI.h"

#include "core/Mathfx.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {
constexpr const char* CameraObjectName = "UI Camera";
constexpr const char* ElementObjectName = "UI Element";

/// The lowest layer in `mask`, or -1 for an empty mask.
int LowestLayer(int mask) {
    // The unsigned cast lets bit 31 be tested like the others, so a negative mask works too. Mask
    // 40 has bits 3 and 5 set and gives 3.
    for (int layer = 0; layer < 32; ++layer)
        if ((static_cast<uint32_t>(mask) >> layer) & 1u) return layer;
    return -1;
}
}  // namespace

void SpriteUI::Describe(engine::Fields& fields) {
    SpriteManager::Describe(fields);
    fields("DrawDepth", DrawDepth);
    fields("UILayer", UILayer);
    fields("ZeroLocation", ZeroLocation);
    fields("ScreenOrientation", ScreenOrientation);
}

void SpriteUI::OnCreate() {
    SpriteManager::OnCreate();

    _uiCameraHolder = &GetWorld().CreateObject(CameraObjectName);
    _uiCamera = &_uiCameraHolder->AddComponent<engine::Camera>();
    _uiCamera->ClearFlags = engine::ClearFlags::DepthOnly;
    _uiCamera->Near = CameraNear;
    _uiCamera->Far = CameraFar;
    _uiCamera->Depth = static_cast<float>(DrawDepth);
    _uiCamera->Viewport = {0, 0, 1, 1};
    _uiCamera->Orthographic = true;
    // An orthographic size is half the visible height, so half the pixel height makes one world
    // unit cover one pixel.
    _uiCamera->OrthographicSize = static_cast<float>(engine::Screen::Height()) * 0.5f;
    _uiCamera->CullingMask = UILayer;
    // From z = -10, the near and far planes at 0.3 and 100 show elements whose z lies between -9.7
    // and 90.
    _uiCameraHolder->GetTransform().SetPosition({0, 0, -CameraDistance});
    UpdateUISize();
}

// Quads already placed stay where they are; only later calls to Placement see the new offsets.
void SpriteUI::UpdateUISize() {
    _xOffset = -static_cast<float>(engine::Screen::Width()) * 0.5f;
    _yOffset = static_cast<float>(engine::Screen::Height()) * 0.5f;
}

// Gives the quad's centre, hence the half sizes. On a 1920x1080 screen a 100x100 rectangle at (10,
// 0) gets x = -960 + 10 + 50 = -900 and y = 540 - 0 - 50 = 490, which ZeroLocation then
// multiplies: LowerLeft (-1) puts it at -490, touching the bottom edge, and UpperLeft (1) at 490,
// touching the top.
engine::Vec3 SpriteUI::Placement(const engine::Vec2& leftDown, float width, float height,
                                 float z) const {
    return {_xOffset + leftDown.x + width / 2,
            (_yOffset - leftDown.y - height / 2) * static_cast<float>(ZeroLocation), z};
}

Sprite* SpriteUI::AddElement(const engine::Vec2& leftDown, float width, float height, float depth,
                             int leftPixelX, int bottomPixelY, int pixelWidth, int pixelHeight) {
    return AddUIElement(leftDown, width, height, depth,
                        PixelCoordToUVCoord(leftPixelX, bottomPixelY),
                        PixelSpaceToUVSpace(pixelWidth, pixelHeight), nullptr, true);
}

Sprite* SpriteUI::AddElement(const engine::Vec2& leftDown, float width, float height, float depth,
                             const engine::Vec2& lowerLeftUV, const engine::Vec2& uvSize) {
    return AddUIElement(leftDown, width, height, depth, lowerLeftUV, uvSize, nullptr, true);
}

Sprite* SpriteUI::AddUIElement(const engine::Vec2& leftDown, float width, float height, float depth,
                               const engine::Vec2& lowerLeftUV, const engine::Vec2& uvSize,
                               UIManager* /*manager*/, bool /*isActive*/) {
    UpdateUISize();
    auto& element = GetWorld().CreateObject(ElementObjectName);
    element.GetTransform().SetPosition(Placement(leftDown, width, height, depth));
    // With an empty mask the object keeps the layer it was created with.
    if (const int layer = LowestLayer(UILayer); layer >= 0) element.SetLayer(layer);
    return AddSprite(&element, width, height, lowerLeftUV, uvSize, false);
}

// Position and size change together because the position is the centre: a wider quad needs its
// centre shifted for the corner to stay put.
void SpriteUI::Place(Sprite* sprite, const engine::Vec2& leftDown, float width, float height,
                     float z) {
    if (!sprite || !sprite->client()) return;
    sprite->client()->GetTransform().SetPosition(Placement(leftDown, width, height, z));
    sprite->SetSizeXY(width, height);
    vertsChanged = true;
}

void SpriteUI::UpdateSpriteSize(Sprite* sprite, const engine::Vec2& upperLeft, float width,
                                float height) {
    if (!sprite || !sprite->client()) return;
    Place(sprite, upperLeft, width, height, sprite->client()->GetTransform().Position().z);
}

void SpriteUI::UpdateSpriteSize(Sprite* sprite, const engine::Vec2& leftDown, float width,
                                float height, int leftPixelX, int bottomPixelY, int pixelWidth,
                                int pixelHeight) {
    UpdateSpriteSize(sprite, leftDown, width, height, PixelCoordToUVCoord(leftPixelX, bottomPixelY),
                     PixelSpaceToUVSpace(pixelWidth, pixelHeight));
}

void SpriteUI::UpdateSpriteSize(Sprite* sprite, const engine::Vec2& leftDown, float width,
                                float height, const engine::Vec2& lowerLeftUV,
                                const engine::Vec2& uvSize) {
    // The overload called next accepts null, but the texture calls after it dereference the
    // sprite. A sprite without a client skips the move and still gets its new coordinates.
    if (!sprite) return;
    UpdateSpriteSize(sprite, leftDown, width, height);
    sprite->SetLowerLeftUV(lowerLeftUV);
    sprite->SetUvDimensions(uvSize);
}

// The size is kept and only feeds Placement; the depth given when the element was added is
// replaced by 0.
void SpriteUI::SetSpritePosition(Sprite* sprite, const engine::Vec2& leftDown) {
    if (!sprite || !sprite->client()) return;
    sprite->client()->GetTransform().SetPosition(
        Placement(leftDown, sprite->width(), sprite->height(), 0));
    sprite->Transform();
    vertsChanged = true;
}

// The corner is passed by value because the coroutine reads it after the delay, when a caller's
// temporary would be gone.
engine::Routine SpriteUI::MoveSprite(Sprite* sprite, float time, float delay,
                                     engine::Vec2 leftDown) {
    if (delay > 0) co_await engine::Seconds(delay);
    if (!sprite || !sprite->client()) co_return;
    engine::Transform& client = sprite->client()->GetTransform();
    // Read after the delay, so the slide begins wherever the quad stands by then.
    const engine::Vec3 start = client.Position();
    const engine::Vec3 end = Placement(leftDown, sprite->width(), sprite->height(), 0);
    // The loop below would not run at all for a time of 0, leaving the quad at its start.
    if (time <= 0) {
        client.SetPosition(end);
        sprite->Transform();
        vertsChanged = true;
        co_return;
    }
    float elapsed = 0;
    while (elapsed < time) {
        // Clamping makes the last step land exactly on the end point: 0.2 s frames over 0.5 s give
        // the fractions 0.4, 0.8 and 1.
        elapsed = std::min(elapsed + engine::Time::Delta(), time);
        client.SetPosition(Mathfx::Hermite(start, end, elapsed / time));
        sprite->Transform();
        vertsChanged = true;
        co_await engine::EndOfFrame{};
    }
}

engine::Routine SpriteUI::FadeInSprite(Sprite* sprite, float time) {
    if (!sprite) co_return;
    ShowSprite(sprite);
    float alpha = 0;
    // Set before the first wait, so the newly shown quad does not appear with its former colour.
    // Any tint is replaced by white.
    sprite->SetColor({1, 1, 1, alpha});
    while (alpha < 1) {
        alpha = time > 0 ? std::min(alpha + engine::Time::Delta() / time, 1.0f) : 1.0f;
        sprite->SetColor({1, 1, 1, alpha});
        co_await engine::EndOfFrame{};
    }
}

engine::Routine SpriteUI::FadeOutSprite(Sprite* sprite, float time) {
    if (!sprite) co_return;
    float alpha = 1;
    sprite->SetColor({1, 1, 1, alpha});
    // The test reads the sprite's own alpha, so a colour set elsewhere between frames also affects
    // when the fade ends.
    while (sprite->color.a > 0) {
        alpha = time > 0 ? std::max(alpha - engine::Time::Delta() / time, 0.0f) : 0.0f;
        sprite->SetColor({1, 1, 1, alpha});
        co_await engine::EndOfFrame{};
    }
    HideSprite(sprite);
}
