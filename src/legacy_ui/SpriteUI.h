#pragma once
// The screen drawer of the sprite interface: a sprite batcher with an orthographic camera of its
// own that covers the screen at one world unit per pixel, the world origin at the screen's
// centre. Elements are placed by pixel rectangles measured from the screen's lower-left corner
// (or its upper-left one, see ZeroLocation) and textured by atlas cells in pixels, rows counted
// from the atlas's top edge to the cell's lower edge, as in the layout table.
//
// The quads are drawn by the batcher's mesh on this component's own object, so that object
// must sit on a layer in UILayer and the scene's main camera must leave that layer out.

#include "presentation/SpriteManager.h"

#include <cstdint>

namespace engine {
class Camera;
}
class UIManager;

class SpriteUI : public SpriteManager {
public:
    static constexpr std::string_view TypeName = "SpriteUI";

    /// Where y = 0 lies: LowerLeft counts up from the bottom, UpperLeft down from the top.
    enum class ZeroLocationEnum : int32_t { LowerLeft = -1, UpperLeft = 1 };
    enum class ScreenOrientationEnum : int32_t {
        Portrait = 1,
        PortraitUpsideDown = 2,
        LandscapeLeft = 3,
        LandscapeRight = 4,
    };

    static constexpr float CameraNear = 0.3f;
    static constexpr float CameraFar = 100;
    static constexpr float CameraDistance = 10;  ///< the camera stands this far before z = 0

    int DrawDepth = 100;  ///< drawing order of the camera: above the game's cameras
    int UILayer = 0;      ///< layer mask the camera draws; elements go on its lowest layer
    ZeroLocationEnum ZeroLocation = ZeroLocationEnum::LowerLeft;
    ScreenOrientationEnum ScreenOrientation = ScreenOrientationEnum::Portrait;  ///< not used

    engine::Camera* _uiCamera = nullptr;
    engine::Object* _uiCameraHolder = nullptr;
    float _xOffset = 0;  ///< -screen width / 2
    float _yOffset = 0;  ///< screen height / 2

    // Its quads slide on and off the screen all the time, so the mesh's bounds follow them
    // (or the drawer would cull the interface where it stood when its slots were made).
    SpriteUI() { autoUpdateBounds = true; }

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;

    /// A quad for a pixel rectangle with an atlas cell in pixels; `depth` is its z, larger
    /// values drawn further from the camera.
    Sprite* AddElement(const engine::Vec2& leftDown, float width, float height, float depth,
                       int leftPixelX, int bottomPixelY, int pixelWidth, int pixelHeight);
    /// The same with texture coordinates.
    Sprite* AddElement(const engine::Vec2& leftDown, float width, float height, float depth,
                       const engine::Vec2& lowerLeftUV, const engine::Vec2& uvSize);
    /// The common step; `manager` and `isActive` are ignored.
    Sprite* AddUIElement(const engine::Vec2& leftDown, float width, float height, float depth,
                         const engine::Vec2& lowerLeftUV, const engine::Vec2& uvSize,
                         UIManager* manager, bool isActive);

    /// Moves and resizes the quad, keeping its z. Despite its name `upperLeft` is the same
    /// corner as the other overloads take.
    void UpdateSpriteSize(Sprite* sprite, const engine::Vec2& upperLeft, float width, float height);
    /// The same and a new atlas cell in pixels.
    void UpdateSpriteSize(Sprite* sprite, const engine::Vec2& leftDown, float width, float height,
                          int leftPixelX, int bottomPixelY, int pixelWidth, int pixelHeight);
    /// The same and new texture coordinates.
    void UpdateSpriteSize(Sprite* sprite, const engine::Vec2& leftDown, float width, float height,
                          const engine::Vec2& lowerLeftUV, const engine::Vec2& uvSize);
    /// Moves the quad at once to z = 0.
    void SetSpritePosition(Sprite* sprite, const engine::Vec2& leftDown);
    /// Eases the quad from where it stands to `leftDown` (z = 0) over `time` seconds of game
    /// time, after `delay` seconds; a time of 0 jumps. Started on whichever component should
    /// own the slide (the interface's manager).
    engine::Routine MoveSprite(Sprite* sprite, float time, float delay, engine::Vec2 leftDown);
    /// Shows the quad from clear white and raises its opacity by frame time / time each frame
    /// until it is opaque.
    engine::Routine FadeInSprite(Sprite* sprite, float time);
    /// From opaque white, lowers the opacity by frame time / time each frame; hides the quad
    /// once it is clear.
    engine::Routine FadeOutSprite(Sprite* sprite, float time);
    /// Recomputes the offsets after a change of screen size.
    void UpdateUISize();

    /// Where a quad's client stands for a rectangle with lower-left corner `leftDown`.
    engine::Vec3 Placement(const engine::Vec2& leftDown, float width, float height, float z) const;

private:
    void Place(Sprite* sprite, const engine::Vec2& leftDown, float width, float height, float z);
};
