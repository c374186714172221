#pragma once
// Queries against the running world's colliders: rays by layer.
//
// A layer mask has bit n set for layer n (ground is layer 10: mask 0x400). Trigger volumes are
// missed unless `hitTriggers` is set. Colliders of inactive objects are never found. Every
// query first brings moved colliders up to date, so an object placed this frame is found at
// its new place. Without a world or a physics system, queries find nothing.

#include "engine/math/Math.h"

#include <cstdint>
#include <limits>

namespace engine {

class Collider;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};      ///< Facing the ray's origin.
    float distance = 0;  ///< From the origin to the point.
    Collider* collider = nullptr;
};

inline constexpr uint32_t AllLayers = 0xffffffffu;
inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

namespace Physics {

/// The nearest hit along `direction` (need not be unit length) within `maxDistance` metres;
/// `maxDistance` may be Unlimited. A zero direction or a ray starting inside a shape finds
/// nothing of that shape.
bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
             RaycastHit* hit = nullptr, bool hitTriggers = false);

}  // namespace Physics
}  // namespace engine
