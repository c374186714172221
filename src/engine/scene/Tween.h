#pragma once
// Moves an object's local position along a Bezier path over time, in scaled time. A new move of
// the same object replaces the running one. The path starts where the object is and passes
// through the given points, ending on the last; with one point it is a straight, eased move.

#include "engine/math/Math.h"

#include <vector>

namespace engine {

class Transform;

namespace Tween {

enum class Ease { Linear, InOut };

void MoveAlongPath(Transform& transform, std::vector<Vec3> localPoints, float seconds,
                   float delay = 0, Ease ease = Ease::InOut);
/// Stops a running move where it is.
void Stop(Transform& transform);

/// A point on the curve through `points` (the first is the start) at t in 0..1.
Vec3 PathPoint(const std::vector<Vec3>& points, float t);

}  // namespace Tween
}  // namespace engine
