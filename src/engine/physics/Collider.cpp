/*
 * Ties a collider's life to the physics system and turns shape descriptions into Bullet shapes.
 * Attached finds the system and registers, enabling and loading ask it for a sync, and destruction
 * unregisters. Shape() reports local, unscaled sizes; scale enters only in BuildShape, which fills
 * the ColliderBody.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {
// Bullet misbehaves with shapes of no size; anything thinner is made this thick.
constexpr float MinExtent = 1e-3f;  // metres
}  // namespace

Collider::Collider() : body_(std::make_unique<detail::ColliderBody>()) {
    // Bullet reports hits as collision objects; this pointer leads from one back to its collider.
    body_->object.setUserPointer(this);
}

Collider::~Collider() {
    if (system_) system_->Unregister(*this);
}

void Collider::Describe(Fields& fields) {
    fields("IsTrigger", IsTrigger);
    fields("IsBody", IsBody);
    fields("Center", Center);
}

bool Collider::InWorld() const {
    return body_ && body_->inWorld;
}

Vec3 Collider::WorldCenter() const {
    return GetTransform().TransformPoint(Center);
}

void Collider::Attached() {
    system_ = GetWorld().GetSystem<PhysicsSystem>();
    // Without a physics system the pointer stays null, so every later use tests it first.
    if (system_)
        system_->Register(*this);
    else
        Log::Warning("{}: {} without a physics system collides with nothing", Name(), TypeNameOf());
}

void Collider::Loaded() {
    if (system_) system_->Sync(*this);
}

void Collider::OnEnable() {
    if (system_) system_->Sync(*this);
}

void Collider::OnDisable() {
    if (system_) system_->SwitchedOff(*this);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Size", Size);
}

ColliderShape BoxCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Box, .size = Size};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", Radius);
}

ColliderShape SphereCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Sphere, .radius = Radius};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", Radius);
    fields("Height", Height);
    fields("Direction", Direction);
}

ColliderShape CapsuleCollider::Shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .radius = Radius,
            .height = Height,
            .axis = Direction};
}

const MeshData* MeshCollider::Mesh() const {
    // The first mesh source in component order wins. The search runs on each call, so no pointer
    // is cached here.
    for (const auto& c : GetObject().Components())
        if (const auto* source = dynamic_cast<const MeshSource*>(c.get()))
            return source->GetMeshData();
    return nullptr;
}

ColliderShape MeshCollider::Shape() const {
    const MeshData* mesh = Mesh();
    return {.kind = ColliderShape::Kind::Mesh,
            .mesh = mesh,
            .meshTriangles = mesh ? mesh->TriangleCount() : 0};
}

namespace detail {

void BuildShape(ColliderBody& body, const ColliderShape& s, const Vec3& scale) {
    // The shape goes first because a triangle mesh shape points into `triangles` without owning
    // it. A null shape on return means there was nothing to build.
    body.shape.reset();
    body.triangles.reset();
    const Vec3 mag = glm::abs(scale);
    const float wide = std::max({mag.x, mag.y, mag.z});
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Bullet takes half extents. A side of 0.01 at scale 1 gives half 0.005, and so a
            // margin of 0.0025 below.
            Vec3 half = glm::max(glm::abs(s.size) * mag * 0.5f, Vec3(MinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The default margin rounds the corners by 4 cm; thin boxes need less.
            box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
            body.shape = std::move(box);
            break;
        }
        case ColliderShape::Kind::Sphere:
            body.shape = std::make_unique<btSphereShape>(std::max(s.radius * wide, MinExtent));
            break;
        case ColliderShape::Kind::Capsule: {
            int along = static_cast<int>(s.axis);
            float acrossScale = 0;
            for (int i = 0; i < 3; ++i)
                if (i != along) acrossScale = std::max(acrossScale, mag[i]);
            float radius = std::max(s.radius * acrossScale, MinExtent);
            // Bullet's capsule height leaves out the caps. Along Y with radius 0.5, height 2 and
            // scale (1, 2, 3), the radius becomes 1.5 and the straight part 2 * 2 - 3 = 1. A
            // height shorter than both caps gives 0, a ball.
            float straight = std::max(s.height * mag[along] - 2 * radius, 0.0f);
            if (s.axis == CapsuleAxis::X)
                body.shape = std::make_unique<btCapsuleShapeX>(radius, straight);
            else if (s.axis == CapsuleAxis::Z)
                body.shape = std::make_unique<btCapsuleShapeZ>(radius, straight);
            else
                body.shape = std::make_unique<btCapsuleShape>(radius, straight);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!s.mesh || s.mesh->TriangleCount() == 0) return;
            const MeshData& m = *s.mesh;
            auto triangles = std::make_unique<btTriangleMesh>(true, false);
            int added = 0;
            // Leftover indices that make no full triangle are ignored: 7 indices give two
            // triangles.
            for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
                uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
                if (a >= m.positions.size() || b >= m.positions.size() || c >= m.positions.size())
                    continue;
                // Uses the signed scale, unlike the other shapes, so a mirrored object gets
                // mirrored triangles. The last argument merges identical vertices.
                triangles->addTriangle(ToBt(m.positions[a] * scale), ToBt(m.positions[b] * scale),
                                       ToBt(m.positions[c] * scale), true);
                ++added;
            }
            // Every triangle may have been skipped for bad indices; the shape then stays null
            // rather than wrapping an empty mesh.
            if (added == 0) return;
            body.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            // The body must keep the triangles as long as the shape, which reads them during
            // queries.
            body.triangles = std::move(triangles);
            break;
        }
    }
}

}  // namespace detail
}  // namespace engine
