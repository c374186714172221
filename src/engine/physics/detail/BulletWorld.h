#pragma once
// The collision library's side of the physics module. Private: only the module's own .cpp files
// include this; nothing of it may reach a header that the game sees.

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine::detail {

inline btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Collider* ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

/// The collision world: queries only, nothing is ever simulated.
struct BulletWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
};

/// What a collider holds in the collision world. The triangle data must outlive the shape made
/// from it, hence the member order.
struct ColliderBody {
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    bool inWorld = false;
    bool shapeBuilt = false;
    uint64_t transformVersion = 0;
    ColliderShape builtFrom;
    Vec3 center{0};  ///< The collider's Center when the transform was last set.
    Vec3 builtScale{1};
};

/// Builds `body.shape` for `shape` at the object's `scale` (a mesh keeps a mirroring sign, the
/// other shapes take sizes); leaves it null when there is nothing to collide with (an empty
/// mesh).
void BuildShape(ColliderBody& body, const ColliderShape& shape, const Vec3& scale);

}  // namespace engine::detail
