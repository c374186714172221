#pragma once
// The one point a stand-alone screen of the sprite interface takes in a frame: where the left
// mouse button went down this frame; while a finger is on the screen the first touch decides
// instead, and gives its place only in the frame it is lifted. (0, 0) stands for no point.

#include "engine/math/Math.h"

namespace ScreenPoint {

engine::Vec2 ThisFrame();

/// True for the point that stands for none.
inline bool None(const engine::Vec2& point) {
    return point.x == 0 && point.y == 0;
}

}  // namespace ScreenPoint
