/*
 * Draws many textured quads as one dynamic mesh. AddSprite takes a slot from the free list, ties
 * it to a client and writes its corners and texture coordinates into the manager's shared arrays;
 * RemoveSprite empties the slot and returns it. Setters write to those arrays at once but only
 * raise a changed flag, and AfterStep later uploads the flagged streams. Step turns the visible
 * billboards to the camera before that upload. Animations run on a repeating call that moves a
 * quad's texture origin from frame to frame.
 */
#include "presentation/SpriteManager.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

constexpr const char* SlotObjectName = "UiTemp";
constexpr const char* BoundsUpdateCall = "UpdateBounds";
// Repeating calls are cancelled by name, so starting and cancelling must use the same constant.
constexpr const char* StepAnimCall = "StepAnim";
const engine::Vec3 GroundRay{0, -2, 0};

// Removing an item that is not in the list does nothing, so a hidden quad, which is in neither
// active list, may be passed too.
template <class T>
void Erase(std::list<T*>& list, T* item) {
    list.remove(item);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// UVAnimation

void UVAnimation::BuildUVAnim(const engine::Vec2& start, const engine::Vec2& cellSize, int cols,
                              int rows, int totalCells, float fps) {
    frames.clear();
    int cell = 0;
    // Both loops stop at totalCells, so the last row may be partly used: 4 columns, 2 rows and 6
    // cells give four frames from row 0 and two from row 1. Asking for more cells than the grid
    // holds gives only cols * rows frames.
    for (int row = 0; row < rows && cell < totalCells; ++row)
        for (int col = 0; col < cols && cell < totalCells; ++col, ++cell)
            frames.push_back(start + engine::Vec2(cellSize.x * col, cellSize.y * row));
    framerate = fps;
}

void UVAnimation::AppendAnim(const std::vector<engine::Vec2>& anim) {
    frames.insert(frames.end(), anim.begin(), anim.end());
}

// Moves the index first and then handles running off either end. With loopReverse, the turn at the
// far end costs no loop; a loop is counted on coming back past frame 0. The index is stepped back
// inside after each turn, so with 4 frames it runs 2, 3, 3, 2, 1, 0, 0, 1 and each end frame is
// held for two steps.
bool UVAnimation::GetNextFrame(engine::Vec2& frame) {
    if (frames.empty()) return false;
    const int count = static_cast<int>(frames.size());
    curFrame += stepDir;
    if (curFrame >= count || curFrame < 0) {
        if (stepDir > 0 && loopReverse) {
            // Ping-pong: turn round on the last frame.
            stepDir = -1;
            curFrame += stepDir;
        } else {
            // loopCycles counts the repeats after the first pass: with 0 the first overrun
            // finishes (1 > 0), with 1 the first overrun starts a second pass (1 > 1 is false) and
            // the next one finishes.
            if (loopCycles != -1 && numLoops + 1 > loopCycles) return false;
            ++numLoops;
            if (loopReverse) {
                stepDir = -stepDir;
                curFrame += stepDir;
            } else {
                curFrame = 0;
            }
        }
    }
    // The index can still be too high here if the frame list was replaced by a shorter one while
    // playing.
    curFrame = std::clamp(curFrame, 0, count - 1);
    frame = frames[curFrame];
    return true;
}

void UVAnimation::Reset() {
    curFrame = 0;
    stepDir = 1;
    numLoops = 0;
}

// An empty list gives index -1, which is never used to read a frame because GetNextFrame tests for
// emptiness first.
void UVAnimation::PlayInReverse() {
    stepDir = -1;
    curFrame = static_cast<int>(frames.size()) - 1;
}

// ---------------------------------------------------------------------------------------------
// Sprite

void Sprite::SetClient(engine::Object* value) {
    m_client = value;
    if (value) {
        if (dummyGO) dummyGO->SetName(value->Name());
        clientTransform = &value->GetTransform();
    } else {
        clientTransform = nullptr;
    }
}

void Sprite::SetLowerLeftUV(const engine::Vec2& value) {
    m_lowerLeftUV = value;
    if (m_manager) m_manager->UpdateUV(this);
}

void Sprite::SetUvDimensions(const engine::Vec2& value) {
    m_UVDimensions = value;
    if (m_manager) m_manager->UpdateUV(this);
}

void Sprite::SetHidden(bool value) {
    if (value == m_hidden___DoNotAccessExternally) return;
    // Without a manager there are no lists or vertices to change, so only the flag is kept.
    if (!m_manager) {
        m_hidden___DoNotAccessExternally = value;
        return;
    }
    if (value) {
        m_manager->HideSprite(this);
    } else {
        // ShowSprite acts only on a quad still marked hidden.
        m_manager->ShowSprite(this);
    }
    m_hidden___DoNotAccessExternally = value;
}

void Sprite::SetColor(const engine::Color& c) {
    color = c;
    if (m_manager) m_manager->UpdateColors(this);
}

// The offset is added into the corners here, so a later change of offset shows only after the size
// is set again.
void Sprite::SetCorners(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& c,
                        const engine::Vec3& d) {
    v1 = offset + a;
    v2 = offset + b;
    v3 = offset + c;
    v4 = offset + d;
}

// Corners run top left, bottom left, bottom right, top right around the offset: 2 by 4 gives (-1,
// 2), (-1, -2), (1, -2), (1, 2). The XZ and YZ versions keep this order, which the triangle
// indices and UpdateUV rely on.
void Sprite::SetSizeXY(float w, float h) {
    m_width = w;
    m_height = h;
    SetCorners({-w / 2, h / 2, 0}, {-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {w / 2, h / 2, 0});
    Transform();
}

void Sprite::SetSizeXZ(float w, float h) {
    m_width = w;
    m_height = h;
    SetCorners({-w / 2, 0, h / 2}, {-w / 2, 0, -h / 2}, {w / 2, 0, -h / 2}, {w / 2, 0, h / 2});
    Transform();
}

void Sprite::SetSizeYZ(float w, float h) {
    m_width = w;
    m_height = h;
    SetCorners({0, h / 2, -w / 2}, {0, -h / 2, -w / 2}, {0, -h / 2, w / 2}, {0, h / 2, w / 2});
    Transform();
}

// Leaves the mesh vertices as they were; Transform must follow for the new width to show.
void Sprite::SetWidthHeightXY(float w, float h) {
    m_width = w;
    m_height = h;
    v3 = offset + engine::Vec3(w / 2, -h / 2, 0);
    v4 = offset + engine::Vec3(w / 2, h / 2, 0);
}

void Sprite::SetBuffers(std::vector<engine::Vec3>* v, std::vector<engine::Vec2>* uv) {
    meshVerts = v;
    UVs = uv;
}

void Sprite::Transform() {
    if (clientTransform && meshVerts) {
        auto& verts = *meshVerts;
        verts[mv1] = clientTransform->TransformPoint(v1);
        verts[mv2] = clientTransform->TransformPoint(v2);
        verts[mv3] = clientTransform->TransformPoint(v3);
        verts[mv4] = clientTransform->TransformPoint(v4);
    }
    if (m_manager) m_manager->vertsChanged = true;
}

void Sprite::TransformBillboarded(const engine::Transform& t) {
    if (!clientTransform || !meshVerts) return;
    const engine::Vec3 pos = clientTransform->Position();
    const engine::Quat turn = engine::math::Inverse(t.Rotation());
    auto& verts = *meshVerts;
    verts[mv1] = pos + turn * v1;
    verts[mv2] = pos + turn * v2;
    verts[mv3] = pos + turn * v3;
    verts[mv4] = pos + turn * v4;
    if (m_manager) m_manager->vertsChanged = true;
}

// Transform has to run first, because the drop is subtracted from the vertices in place; without
// fresh values, repeated calls would sink the quad further each time.
void Sprite::TransformToGround() {
    Transform();
    if (!clientTransform || !meshVerts) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(clientTransform->Position(), GroundRay,
                                 SpriteManager::GroundRayLength, SpriteManager::GroundLayerMask,
                                 &hit)) {
        auto& verts = *meshVerts;
        // All four corners drop by the one distance measured at the client's position, so the quad
        // keeps its tilt and its height relative to the client. With a distance of 2, a corner at
        // y 3.1 ends at 1.1. If the ray misses, the quad stays at the client's height.
        for (int i : {mv1, mv2, mv3, mv4}) verts[i].y -= hit.distance;
    }
    if (m_manager) m_manager->vertsChanged = true;
}

// The sprite owns the animation. curAnim points at the animation itself, not at its place in the
// vector, so adding more while one plays leaves it valid.
void Sprite::AddAnimation(std::unique_ptr<UVAnimation> anim) {
    if (anim) animations.push_back(std::move(anim));
}

// The first call waits a full interval because the callers have already stepped once; 10 frames
// per second gives 0.1 s. A rate of zero or less starts no timer, which also avoids dividing by
// zero.
void Sprite::StartAnimRepeat() {
    if (!curAnim || curAnim->framerate <= 0) return;
    const float interval = 1.0f / curAnim->framerate;
    InvokeRepeating(StepAnimCall, interval, interval, [this] { StepAnim(); });
}

// Keeps only a pointer, so an animation passed in directly must live as long as it may play. The
// old timer is cancelled first, or two timers would step the same quad.
void Sprite::PlayAnim(UVAnimation& anim) {
    CancelInvoke(StepAnimCall);
    curAnim = &anim;
    curAnim->Reset();
    StepAnim();
    StartAnimRepeat();
}

// An unknown name leaves the current animation running.
void Sprite::PlayAnim(std::string_view animName) {
    for (auto& anim : animations)
        if (anim->name == animName) PlayAnim(*anim);
}

void Sprite::PlayAnimInReverse(UVAnimation& anim) {
    CancelInvoke(StepAnimCall);
    curAnim = &anim;
    // Reset must come before PlayInReverse, since it sets the direction to forwards and the index
    // to 0.
    curAnim->Reset();
    curAnim->PlayInReverse();
    StepAnim();
    StartAnimRepeat();
}

void Sprite::PlayAnimInReverse(std::string_view animName) {
    for (auto& anim : animations)
        if (anim->name == animName) PlayAnimInReverse(*anim);
}

// Stops the timer but keeps curAnim and its index, so UnpauseAnim goes on from the same place.
void Sprite::PauseAnim() {
    CancelInvoke(StepAnimCall);
}

void Sprite::UnpauseAnim() {
    if (!curAnim) return;
    StepAnim();
    StartAnimRepeat();
}

void Sprite::StepAnim() {
    if (!curAnim) return;
    engine::Vec2 frame;
    if (curAnim->GetNextFrame(frame)) {
        SetLowerLeftUV(frame);
    } else {
        // Cancelling before the delegate runs lets the delegate start another animation without
        // losing its new timer.
        CancelInvoke(StepAnimCall);
        if (animCompleteDelegate) animCompleteDelegate();
    }
}

// ---------------------------------------------------------------------------------------------
// SpriteManager

void SpriteManager::Describe(engine::Fields& fields) {
    fields("material", material);
    fields("allocBlockSize", allocBlockSize);
    fields("plane", plane);
    fields("winding", winding);
    fields("autoUpdateBounds", autoUpdateBounds);
}

void SpriteManager::OnCreate() {
    auto& object = GetObject();
    meshFilter = &object.AddComponent<engine::MeshFilter>();
    meshRenderer = &object.AddComponent<engine::MeshRenderer>();
    meshRenderer->SetMaterial(material);
    mesh = &meshFilter->GetMesh();
    mesh->SetDynamic(true);
    EnlargeArrays(allocBlockSize);
    // Vertices are stored as world positions taken from the clients, so the manager's own object
    // must stay at the origin, unrotated, or its transform would be applied on top.
    GetTransform().SetPositionAndRotation(engine::Vec3(0), engine::math::Identity());
}

// Grows all arrays together so that slot numbers stay in step: from 10 slots, a count of 10 takes
// the vertices from 40 to 80, adds slots 10 to 19 and returns 10. New vertices are zero, so a free
// slot draws nothing.
int SpriteManager::EnlargeArrays(int count) {
    // A block size below one would leave AddSprite without a free slot.
    count = std::max(count, 1);
    const int first = static_cast<int>(sprites.size());
    const int total = first + count;
    sprites.resize(total, nullptr);
    vertices.resize(4 * static_cast<size_t>(total), engine::Vec3(0));
    UVs.resize(4 * static_cast<size_t>(total), engine::Vec2(0));
    colors.resize(4 * static_cast<size_t>(total), engine::Color::White());
    triIndices.resize(6 * static_cast<size_t>(total), 0);
    for (int i = 0; i < first; ++i) sprites[i]->SetBuffers(&vertices, &UVs);

    for (int i = first; i < total; ++i) {
        // Below the manager, so that the slots live and go with it.
        auto& slotObject = GetWorld().CreateObject(SlotObjectName, &GetTransform());
        auto& sprite = slotObject.AddComponent<Sprite>();
        sprite.dummyGO = &slotObject;
        sprite.index = i;
        sprite.m_manager = this;
        sprite.SetBuffers(&vertices, &UVs);
        sprite.mv1 = sprite.uv1 = sprite.cv1 = 4 * i;
        sprite.mv2 = sprite.uv2 = sprite.cv2 = 4 * i + 1;
        sprite.mv3 = sprite.uv3 = sprite.cv3 = 4 * i + 2;
        sprite.mv4 = sprite.uv4 = sprite.cv4 = 4 * i + 3;
        sprites[i] = &sprite;
        // Needs the manager pointer and the colour entries set above, because it writes through
        // UpdateColors into the shared array.
        sprite.SetColor(engine::Color::White());
        availableBlocks.push_back(&sprite);

        const int v = 4 * i;
        int* tri = &triIndices[6 * static_cast<size_t>(i)];
        // Winding is read only while a slot is built; changing it later affects just the slots
        // added afterwards.
        if (winding == WINDING_ORDER::CCW) {
            const int order[6] = {v, v + 1, v + 3, v + 3, v + 1, v + 2};
            std::copy(order, order + 6, tri);
        } else {
            const int order[6] = {v, v + 3, v + 1, v + 3, v + 2, v + 1};
            std::copy(order, order + 6, tri);
        }
    }
    // vertCountChanged forces the full upload in AfterStep, the one path that sends triangle
    // indices.
    vertsChanged = uvsChanged = colorsChanged = vertCountChanged = true;
    return first;
}

Sprite* SpriteManager::AddSprite(engine::Object* client, float width, float height,
                                 const engine::Vec2& lowerLeftUV, const engine::Vec2& UVDimensions,
                                 bool billboarded) {
    if (availableBlocks.empty()) EnlargeArrays(allocBlockSize);
    Sprite* sprite = availableBlocks.front();
    availableBlocks.pop_front();

    // The client comes before the size, because the size setters call Transform, which writes
    // vertices only when a client transform is set.
    sprite->SetClient(client);
    sprite->SetLowerLeftUV(lowerLeftUV);
    sprite->SetUvDimensions(UVDimensions);
    switch (plane) {
        case SPRITE_PLANE::XZ:
            sprite->SetSizeXZ(width, height);
            break;
        case SPRITE_PLANE::YZ:
            sprite->SetSizeYZ(width, height);
            break;
        default:
            sprite->SetSizeXY(width, height);
            break;
    }
    if (billboarded) {
        sprite->m_billboarded = true;
        activeBillboards.push_back(sprite);
    } else {
        activeBlocks.push_back(sprite);
    }
    sprite->Transform();
    UpdateUV(sprite);
    vertsChanged = true;
    uvsChanged = true;
    return sprite;
}

Sprite* SpriteManager::AddSprite(engine::Object* client, float width, float height, int leftPixelX,
                                 int bottomPixelY, int pixelWidth, int pixelHeight,
                                 bool billboarded) {
    return AddSprite(client, width, height, PixelCoordToUVCoord(leftPixelX, bottomPixelY),
                     PixelSpaceToUVSpace(pixelWidth, pixelHeight), billboarded);
}

void SpriteManager::RemoveSprite(Sprite* sprite) {
    // A slot freed twice would sit twice in the free list and be handed to two clients.
    if (!sprite ||
        std::find(availableBlocks.begin(), availableBlocks.end(), sprite) != availableBlocks.end())
        return;
    // The size setter still writes vertices at the old client's position, and its corners include
    // the offset, so both corners and vertices are zeroed after it.
    sprite->SetSizeXY(0, 0);
    sprite->v1 = sprite->v2 = sprite->v3 = sprite->v4 = engine::Vec3(0);
    for (int i : {sprite->mv1, sprite->mv2, sprite->mv3, sprite->mv4})
        vertices[i] = engine::Vec3(0);
    // The flag tells which list holds the quad, so it is read here before being reset below.
    if (sprite->m_billboarded)
        Erase(activeBillboards, sprite);
    else
        Erase(activeBlocks, sprite);
    sprite->SetClient(nullptr);
    sprite->m_billboarded = false;
    sprite->m_hidden___DoNotAccessExternally = false;
    sprite->SetColor(engine::Color::White());
    sprite->offset = engine::Vec3(0);
    availableBlocks.push_back(sprite);
    vertsChanged = true;
}

// Only the mesh vertices are zeroed; the corners and the client stay, so ShowSprite can rebuild
// the quad. Leaving the active list also stops Step from rewriting a hidden billboard. The slot is
// not freed.
void SpriteManager::HideSprite(Sprite* sprite) {
    if (!sprite) return;
    if (sprite->m_billboarded)
        Erase(activeBillboards, sprite);
    else
        Erase(activeBlocks, sprite);
    sprite->m_hidden___DoNotAccessExternally = true;
    for (int i : {sprite->mv1, sprite->mv2, sprite->mv3, sprite->mv4})
        vertices[i] = engine::Vec3(0);
    vertsChanged = true;
}

void SpriteManager::ShowSprite(Sprite* sprite) {
    // Showing a quad that is already visible would put it in its active list twice.
    if (!sprite || !sprite->m_client || !sprite->m_hidden___DoNotAccessExternally) return;
    sprite->m_hidden___DoNotAccessExternally = false;
    sprite->Transform();
    if (sprite->m_billboarded)
        activeBillboards.push_back(sprite);
    else
        activeBlocks.push_back(sprite);
    vertsChanged = true;
}

// List and flag must change together, because HideSprite and RemoveSprite pick the list by the
// flag. The search keeps a repeated call from adding the quad twice.
void SpriteManager::SetBillboarded(Sprite* sprite) {
    if (!sprite) return;
    Erase(activeBlocks, sprite);
    if (std::find(activeBillboards.begin(), activeBillboards.end(), sprite) ==
        activeBillboards.end())
        activeBillboards.push_back(sprite);
    sprite->m_billboarded = true;
}

Sprite* SpriteManager::GetSprite(int i) const {
    return i >= 0 && i < static_cast<int>(sprites.size()) ? sprites[i] : nullptr;
}

// Step refreshes only billboards, so an ordinary quad needs this call after its client has moved.
void SpriteManager::Transform(Sprite* sprite) {
    if (sprite) sprite->Transform();
    vertsChanged = true;
}

void SpriteManager::TransformToGround(Sprite* sprite) {
    if (sprite) sprite->TransformToGround();
    vertsChanged = true;
}

// Uses only the client's position, not its rotation or scale, and turns the corners by the main
// camera's rotation. Without a camera the vertices keep their last values.
void SpriteManager::TransformBillboarded(Sprite* sprite) {
    auto* camera = engine::Camera::Main();
    if (!sprite || !sprite->clientTransform || !camera) return;
    const engine::Vec3 pos = sprite->clientTransform->Position();
    const engine::Quat turn = camera->GetTransform().Rotation();
    vertices[sprite->mv1] = pos + turn * sprite->v1;
    vertices[sprite->mv2] = pos + turn * sprite->v2;
    vertices[sprite->mv3] = pos + turn * sprite->v3;
    vertices[sprite->mv4] = pos + turn * sprite->v4;
    vertsChanged = true;
}

// Entries follow the corner order: origin (0.25, 0.5) with size (0.25, 0.125) gives (0.25, 0.625),
// (0.25, 0.5), (0.5, 0.5), (0.5, 0.625).
void SpriteManager::UpdateUV(Sprite* sprite) {
    if (!sprite) return;
    const engine::Vec2 ll = sprite->m_lowerLeftUV;
    const engine::Vec2 d = sprite->m_UVDimensions;
    UVs[sprite->uv1] = ll + engine::Vec2(0, d.y);
    UVs[sprite->uv2] = ll;
    UVs[sprite->uv3] = ll + engine::Vec2(d.x, 0);
    UVs[sprite->uv4] = ll + d;
    uvsChanged = true;
}

void SpriteManager::UpdateColors(Sprite* sprite) {
    if (!sprite) return;
    for (int i : {sprite->cv1, sprite->cv2, sprite->cv3, sprite->cv4}) colors[i] = sprite->color;
    colorsChanged = true;
}

// The timer only raises a flag; the bounds are measured in the next AfterStep.
void SpriteManager::ScheduleBoundsUpdate(float seconds) {
    boundUpdateInterval = seconds;
    InvokeRepeating(BoundsUpdateCall, seconds, seconds, [this] { UpdateBounds(); });
}

void SpriteManager::CancelBoundsUpdate() {
    CancelInvoke(BoundsUpdateCall);
}

// Before OnCreate there is no renderer, so the material is just stored and OnCreate passes it on.
// Texture coordinates already written are not recomputed for a new atlas size.
void SpriteManager::SetMaterial(engine::Material* mat) {
    material = mat;
    if (meshRenderer) meshRenderer->SetMaterial(mat);
}

engine::Vec2 SpriteManager::AtlasSize() const {
    const engine::Texture* atlas = material ? material->MainTexture() : nullptr;
    // A size of 1 by 1 avoids dividing by zero when there is no usable atlas.
    if (!atlas || atlas->Width() <= 0 || atlas->Height() <= 0) return {1, 1};
    return {static_cast<float>(atlas->Width()), static_cast<float>(atlas->Height())};
}

engine::Vec2 SpriteManager::PixelCoordToUVCoord(int x, int y) const {
    return PixelCoordToUVCoord(engine::Vec2(x, y));
}

engine::Vec2 SpriteManager::PixelCoordToUVCoord(const engine::Vec2& xy) const {
    const engine::Vec2 size = AtlasSize();
    // Pixel rows count from the top but v counts from the bottom, hence the flip: pixel (64, 64)
    // in a 256 by 256 atlas becomes (0.25, 0.75).
    return {xy.x / size.x, 1 - xy.y / size.y};
}

engine::Vec2 SpriteManager::PixelSpaceToUVSpace(int x, int y) const {
    return PixelSpaceToUVSpace(engine::Vec2(x, y));
}

engine::Vec2 SpriteManager::PixelSpaceToUVSpace(const engine::Vec2& xy) const {
    const engine::Vec2 size = AtlasSize();
    // This converts a size, not a position, so y is scaled without the flip: 64 by 32 pixels in
    // the same atlas gives (0.25, 0.125).
    return {xy.x / size.x, xy.y / size.y};
}

void SpriteManager::Step() {
    for (Sprite* sprite : activeBillboards) TransformBillboarded(sprite);
}

void SpriteManager::AfterStep() {
    if (!mesh) return;
    if (vertCountChanged) {
        vertCountChanged = vertsChanged = uvsChanged = colorsChanged = updateBounds = false;
        mesh->Clear();
        mesh->SetPositions(vertices);
        mesh->SetUvs(UVs);
        mesh->SetColors(colors);
        mesh->SetIndices(std::vector<uint32_t>(triIndices.begin(), triIndices.end()));
        // The mesh does not measure itself: its bounds must go with every vertex upload, else
        // the whole batch is culled wherever its quads stood when the vertices were last sent.
        mesh->RecalculateBounds();
        return;
    }
    if (vertsChanged) {
        vertsChanged = false;
        if (autoUpdateBounds) updateBounds = true;
        mesh->SetPositions(vertices);
        mesh->RecalculateBounds();
    }
    // Serves requests from UpdateBounds or its timer even when no vertex changed.
    if (updateBounds) {
        mesh->RecalculateBounds();
        updateBounds = false;
    }
    if (colorsChanged) {
        colorsChanged = false;
        mesh->SetColors(colors);
    }
    if (uvsChanged) {
        uvsChanged = false;
        mesh->SetUvs(UVs);
    }
}
