#pragma once
// The sprite batcher: many textured quads drawn as one dynamic mesh with one material. Each quad
// (a Sprite slot) owns four vertices, four texture coordinates, four colours and six triangle
// indices in the manager's parallel arrays; after each frame the manager uploads only the
// streams that changed. A quad follows its client object's transform. The world's blood decals
// and blob shadows are quads of it, and the sprite-drawn interface derives its screen drawer
// from it.
//
// Slot i owns entries 4i..4i+3 of the vertex, texture-coordinate and colour arrays (corners 1 to
// 4: top left, bottom left, bottom right, top right of its texture rectangle) and entries
// 6i..6i+5 of the triangle array. Slots are never destroyed: a removed quad goes back to the end
// of the free list and is drawn as a degenerate (all-zero) quad until reused.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine
class SpriteManager;

/// A texture animation of a quad: a list of texture origins stepped at a frame rate.
class UVAnimation {
public:
    std::vector<engine::Vec2> frames;  ///< lower-left texture coordinates, one per frame
    int curFrame = 0;
    int stepDir = 1;  ///< 1 forwards, -1 backwards
    int numLoops = 0;
    std::string name;
    int loopCycles = 0;  ///< 0 plays once, -1 repeats forever
    bool loopReverse = false;
    float framerate = 0;  ///< frames per second

    /// Fills `totalCells` frames row by row: frame (row, col) = start + cellSize * (col, row).
    void BuildUVAnim(const engine::Vec2& start, const engine::Vec2& cellSize, int cols, int rows,
                     int totalCells, float fps);
    void SetAnim(std::vector<engine::Vec2> anim) { frames = std::move(anim); }
    void AppendAnim(const std::vector<engine::Vec2>& anim);
    /// Steps one frame and writes it to `frame`; false once the animation has finished.
    bool GetNextFrame(engine::Vec2& frame);
    void Reset();
    void PlayInReverse();
};

/// One slot of the batcher, on a scene object of its own ("UiTemp").
class Sprite : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Sprite";

    float m_width = 0, m_height = 0;  ///< world units
    engine::Vec2 m_lowerLeftUV{0}, m_UVDimensions{0};
    engine::Object* m_client = nullptr;  ///< null for a free slot
    SpriteManager* m_manager = nullptr;
    bool m_billboarded = false;
    bool m_hidden___DoNotAccessExternally = false;
    std::vector<engine::Vec3>* meshVerts = nullptr;  ///< the manager's arrays
    std::vector<engine::Vec2>* UVs = nullptr;
    engine::Transform* clientTransform = nullptr;
    /// Displacement of the quad's centre from the client's origin, in the client's space.
    engine::Vec3 offset{0};
    engine::Color color = engine::Color::White();
    int index = 0;
    engine::Vec3 v1{0}, v2{0}, v3{0}, v4{0};  ///< corners in the client's space
    int mv1 = 0, mv2 = 0, mv3 = 0, mv4 = 0;   ///< vertex entries
    int uv1 = 0, uv2 = 0, uv3 = 0, uv4 = 0;   ///< texture-coordinate entries
    int cv1 = 0, cv2 = 0, cv3 = 0, cv4 = 0;   ///< colour entries
    std::vector<std::unique_ptr<UVAnimation>> animations;
    UVAnimation* curAnim = nullptr;
    std::function<void()> animCompleteDelegate;
    engine::Object* dummyGO = nullptr;

    engine::Object* client() const { return m_client; }
    /// Also names the slot's object after the client and keeps the client's transform.
    void SetClient(engine::Object* value);
    const engine::Vec2& lowerLeftUV() const { return m_lowerLeftUV; }
    void SetLowerLeftUV(const engine::Vec2& value);
    const engine::Vec2& uvDimensions() const { return m_UVDimensions; }
    void SetUvDimensions(const engine::Vec2& value);
    bool hidden() const { return m_hidden___DoNotAccessExternally; }
    /// Hides or shows the quad through the manager; setting the current value does nothing.
    void SetHidden(bool value);
    float width() const { return m_width; }
    float height() const { return m_height; }
    bool billboarded() const { return m_billboarded; }
    void SetBillboarded(bool value) { m_billboarded = value; }
    SpriteManager* manager() const { return m_manager; }
    void SetManager(SpriteManager* value) { m_manager = value; }

    void SetColor(const engine::Color& c);
    void SetSizeXY(float w, float h);
    void SetSizeXZ(float w, float h);
    void SetSizeYZ(float w, float h);
    /// Stores the size and rewrites only the right-hand corners in the XY plane.
    void SetWidthHeightXY(float w, float h);
    void SetBuffers(std::vector<engine::Vec3>* v, std::vector<engine::Vec2>* uv);
    /// Mesh vertices = the client's transform applied to the corners.
    void Transform();
    /// Places the corners by the inverse of `t`'s rotation around the client's position.
    void TransformBillboarded(const engine::Transform& t);
    /// As Transform, then drops the quad onto the ground (layer 10) within 5 units below.
    void TransformToGround();

    void AddAnimation(std::unique_ptr<UVAnimation> anim);
    void SetAnimCompleteDelegate(std::function<void()> del) {
        animCompleteDelegate = std::move(del);
    }
    void PlayAnim(UVAnimation& anim);
    void PlayAnim(std::string_view animName);
    void PlayAnimInReverse(UVAnimation& anim);
    void PlayAnimInReverse(std::string_view animName);
    void PauseAnim();
    void UnpauseAnim();
    void StepAnim();

private:
    void SetCorners(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                    const engine::Vec3& d);
    void StartAnimRepeat();
};

class SpriteManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SpriteManager";

    enum class SPRITE_PLANE : int32_t { XY = 0, XZ = 1, YZ = 2 };
    enum class WINDING_ORDER : int32_t { CCW = 0, CW = 1 };

    /// Layer of the walkable ground, onto which TransformToGround drops quads.
    static constexpr uint32_t GroundLayerMask = 0x400;
    static constexpr float GroundRayLength = 5;  ///< metres

    engine::Material* material = nullptr;  ///< its "_MainTex" is the atlas
    int allocBlockSize = 10;               ///< slots added per enlargement
    SPRITE_PLANE plane = SPRITE_PLANE::XY;
    WINDING_ORDER winding = WINDING_ORDER::CCW;
    bool autoUpdateBounds = false;
    std::list<Sprite*> availableBlocks;  ///< free slots: taken at the front, returned at the back
    bool vertsChanged = false, uvsChanged = false, colorsChanged = false, vertCountChanged = false,
         updateBounds = false;
    std::vector<Sprite*> sprites;  ///< slot i has index i; owned by their objects
    std::list<Sprite*> activeBlocks;
    std::list<Sprite*> activeBillboards;
    float boundUpdateInterval = 0;  ///< seconds
    engine::MeshFilter* meshFilter = nullptr;
    engine::MeshRenderer* meshRenderer = nullptr;
    engine::Mesh* mesh = nullptr;
    std::vector<engine::Vec3> vertices;
    std::vector<int> triIndices;
    std::vector<engine::Vec2> UVs;
    std::vector<engine::Color> colors;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Step() override;
    void AfterStep() override;

    Sprite* AddSprite(engine::Object* client, float width, float height,
                      const engine::Vec2& lowerLeftUV, const engine::Vec2& UVDimensions,
                      bool billboarded);
    /// The texture rectangle in atlas pixels; rows count from the top, so `bottomPixelY` is the
    /// row of the rectangle's lower edge.
    Sprite* AddSprite(engine::Object* client, float width, float height, int leftPixelX,
                      int bottomPixelY, int pixelWidth, int pixelHeight, bool billboarded);
    void RemoveSprite(Sprite* sprite);
    void HideSprite(Sprite* sprite);
    void ShowSprite(Sprite* sprite);
    void SetBillboarded(Sprite* sprite);
    /// Slot i, or null past the end.
    Sprite* GetSprite(int i) const;
    void Transform(Sprite* sprite);
    void TransformToGround(Sprite* sprite);
    void TransformBillboarded(Sprite* sprite);
    void UpdateUV(Sprite* sprite);
    void UpdateColors(Sprite* sprite);
    void UpdatePositions() { vertsChanged = true; }
    void UpdateBounds() { updateBounds = true; }
    void ScheduleBoundsUpdate(float seconds);
    void CancelBoundsUpdate();
    void SetMaterial(engine::Material* mat);

    engine::Vec2 PixelCoordToUVCoord(int x, int y) const;
    engine::Vec2 PixelCoordToUVCoord(const engine::Vec2& xy) const;
    engine::Vec2 PixelSpaceToUVSpace(int x, int y) const;
    engine::Vec2 PixelSpaceToUVSpace(const engine::Vec2& xy) const;

    /// Adds `count` slots (at least one) and gives the number of the first new one.
    int EnlargeArrays(int count);

private:
    engine::Vec2 AtlasSize() const;
};
