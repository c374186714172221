#pragma once
// How the 3D screens of the sprite interface (the menu, the comic book) find what was pressed:
// a ray from the main camera through the frame's point (ScreenPoint), and the physics layer of
// the first collider it meets.

#include "engine/math/Math.h"

#include <cstdint>

namespace CameraPick {

/// Every layer but 2, the one that rays pass through.
inline constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);

/// The layer of the nearest collider that a ray from the main camera through `point` (window
/// pixels from the lower left) meets, with no length limit; -1 when it meets none or there is
/// no main camera.
int Layer(engine::Vec2 point, uint32_t layerMask);

}  // namespace CameraPick
