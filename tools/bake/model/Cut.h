#pragma once
// Cutting a solid in two along a plane, for the halves of a cut-down body. The cut face is
// closed with a cap so that the inside of a half is never seen.

#include "Geometry.h"

#include <vector>

namespace bake {

struct Plane {
    Vec3 at{0};
    Vec3 normal{0, 1, 0};  ///< unit length; points at the side that is cut off
};

struct CutSolid {
    Solid kept;     ///< behind the plane, with its cap
    Solid severed;  ///< in front of the plane, with its cap
    Solid keptCap;  ///< the caps again, on their own, for a colour of their own
    Solid severedCap;
};

/// Splits every triangle that crosses the plane and closes each side's cross-section with a
/// fan about its centre (right for the convex and star-shaped sections of our body parts). The
/// caps are left out of `kept` and `severed`.
CutSolid Cut(const Solid& solid, const Plane& plane);

}  // namespace bake
