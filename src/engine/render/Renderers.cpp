/*
 * Keeps the lists of live renderers, lights and render settings, and works out the boxes for the
 * view test. A component enters its type's list in Attached and leaves it in its destructor, so
 * the raw pointers held there do not outlive their objects. Plain bounds come from the mesh's box
 * under the object's transform, while a skinned mesh unites one box per bone. The size of the
 * drawing surface also lives here, as globals written through detail and read through Screen.
 */
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/detail/Registry.h"

#include <limits>

namespace engine {

namespace {

constexpr int DefaultScreenWidth = 1280;
constexpr int DefaultScreenHeight = 720;
int screenWidth = DefaultScreenWidth;
int screenHeight = DefaultScreenHeight;

/// Added around every bound so that the view test errs on the side of "visible": a relative part
/// of the size and a fixed amount in metres.
constexpr float BoundsGrowth = 0.1f;
constexpr float BoundsMargin = 0.25f;

// With extents of 2 on an axis the pad is 2 * 0.1 + 0.25 = 0.45 on each side. A single point still
// becomes a box 0.5 wide.
Bounds Grow(Bounds b) {
    const Vec3 pad = b.Extents() * BoundsGrowth + Vec3(BoundsMargin);
    b.min -= pad;
    b.max += pad;
    return b;
}

// The list holds components of all worlds, hence the world check. The earliest attached match
// wins; null when none is active.
template <class T>
T* FirstActive(const World& world) {
    for (T* item : detail::Live<T>())
        if (&item->GetWorld() == &world && item->IsActiveAndEnabled()) return item;
    return nullptr;
}

}  // namespace

namespace detail {
// Sizes below 1 become 1, so dividing by either dimension stays defined.
void SetScreenSize(int width, int height) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}
}  // namespace detail

int Screen::Width() {
    return screenWidth;
}
int Screen::Height() {
    return screenHeight;
}

// --- Renderer ---

Renderer::Renderer() = default;
Renderer::~Renderer() {
    detail::Unregister(this);
}

void Renderer::Attached() {
    detail::Live<Renderer>().push_back(this);
}

void Renderer::Describe(Fields& fields) {
    fields("Material", material_);
}

// The clone becomes material_ itself, so later calls find both pointers equal and return the same
// copy. SetMaterial breaks that equality, and the next call clones again.
Material* Renderer::InstanceMaterial() {
    if (!material_) return nullptr;
    if (instance_.get() != material_) {
        instance_ = material_->Clone();
        material_ = instance_.get();
    }
    return material_;
}

Bounds Renderer::WorldBounds() const {
    const Mesh* mesh = DrawnMesh();
    // With no vertices there is no box to transform, so the object's position stands in for it.
    if (!mesh || mesh->VertexCount() == 0) {
        const Vec3 p = GetTransform().Position();
        return Grow({p, p});
    }
    const Bounds& local = mesh->GetBounds();
    const Mat4 m = GetTransform().LocalToWorld();
    Bounds world;
    // All eight corners are needed, because under rotation any of them can become the extreme one.
    // The bits of i choose the side: i = 5 (binary 101) takes x and z from max and y from min.
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                          i & 4 ? local.max.z : local.min.z};
        const Vec3 p = math::TransformPoint(m, corner);
        if (i == 0)
            world = {p, p};
        else
            world.Encapsulate(p);
    }
    return Grow(world);
}

// --- MeshRenderer ---

const Mesh* MeshRenderer::DrawnMesh() const {
    if (mesh_) return mesh_;
    // Kept once found. While there is no MeshFilter each call looks again, so one added later is
    // picked up.
    if (!filter_) filter_ = GetObject().Get<MeshFilter>();
    return filter_ ? &filter_->GetMesh() : nullptr;
}

const MeshData* MeshRenderer::GetMeshData() const {
    const Mesh* mesh = DrawnMesh();
    return mesh ? &mesh->Data() : nullptr;
}

// --- SkinnedMeshRenderer ---

void SkinnedMeshRenderer::SetMesh(const Mesh* mesh) {
    mesh_ = mesh;
    reach_.clear();
}

void SkinnedMeshRenderer::SetBones(std::vector<Transform*> bones, std::vector<Mat4> inverseBinds) {
    // Missing matrices become identity and surplus ones are dropped, so one index serves both
    // arrays. This has to precede the move, which empties bones.
    inverseBinds.resize(bones.size(), Mat4{1});
    bones_ = std::move(bones);
    inverseBinds_ = std::move(inverseBinds);
    // An empty reach_ no longer matches the bone count, which makes the next WorldBounds measure
    // again.
    reach_.clear();
}

// A null bone yields identity, which leaves its vertices at their mesh coordinates.
void SkinnedMeshRenderer::PoseMatrices(std::vector<Mat4>& out) const {
    out.resize(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i)
        out[i] = bones_[i] ? bones_[i]->LocalToWorld() * inverseBinds_[i] : Mat4{1};
}

void SkinnedMeshRenderer::MeasureReach() const {
    reach_.assign(bones_.size(), 0.0f);
    if (!mesh_) return;
    const MeshData& d = mesh_->Data();
    std::vector<Vec3> bindPlaces(bones_.size());
    // Inverting the inverse bind gives the bone's rest matrix in mesh space, whose column 3 is its
    // position.
    for (size_t j = 0; j < bones_.size(); ++j)
        bindPlaces[j] = Vec3(glm::inverse(inverseBinds_[j])[3]);
    const size_t n = std::min(d.positions.size(), std::min(d.joints.size(), d.weights.size()));
    for (size_t v = 0; v < n; ++v)
        for (int k = 0; k < 4; ++k) {
            const size_t j = d.joints[v][k];
            // A slot without weight moves nothing and would only inflate the reach of the joint it
            // names.
            if (d.weights[v][k] <= 0 || j >= bones_.size()) continue;
            reach_[j] = std::max(reach_[j], math::Distance(d.positions[v], bindPlaces[j]));
        }
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (bones_.empty()) return Renderer::WorldBounds();
    if (reach_.size() != bones_.size()) MeasureReach();
    Bounds world;
    bool any = false;
    for (size_t j = 0; j < bones_.size(); ++j) {
        if (!bones_[j]) continue;
        const Vec3 p = bones_[j]->Position();
        const Vec3 s = bones_[j]->LossyScale();
        // Reach is in mesh units, so the largest scale turns it into a world radius: reach 2 under
        // scale (1, -3, 1) gives 6.
        const float r = reach_[j] * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
        if (!any)
            world = {p - Vec3(r), p + Vec3(r)};
        else {
            world.Encapsulate(p - Vec3(r));
            world.Encapsulate(p + Vec3(r));
        }
        any = true;
    }
    return any ? Grow(world) : Renderer::WorldBounds();
}

// --- Light and RenderSettings ---

Light::~Light() {
    detail::Unregister(this);
}
void Light::Attached() {
    detail::Live<Light>().push_back(this);
}
Light* Light::Active(const World& world) {
    return FirstActive<Light>(world);
}

RenderSettings::~RenderSettings() {
    detail::Unregister(this);
}
void RenderSettings::Attached() {
    detail::Live<RenderSettings>().push_back(this);
}
RenderSettings* RenderSettings::Active(const World& world) {
    return FirstActive<RenderSettings>(world);
}

}  // namespace engine
