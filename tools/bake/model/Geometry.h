#pragma once
// The shapes a model is made of, built as loose triangles so that every face is flat-shaded
// and takes its own colour. Everything is in our space (left-handed, y up, z forward); a
// triangle (a, b, c) faces the way glm::cross(b - a, c - a) points.

#include "engine/math/Math.h"

#include <cstdint>
#include <vector>

namespace bake {

using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

/// A 2D polygon, counter-clockwise (positive area).
using Outline = std::vector<Vec2>;

/// A seeded source of numbers that is the same on every machine.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    /// In [0, 1).
    float Unit();
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint32_t state_;
};

struct Solid {
    std::vector<Vec3> corners;  ///< three per triangle

    void Add(const Vec3& a, const Vec3& b, const Vec3& c);
    void Append(const Solid& other);
    void Transform(const Mat4& m);
    /// Mirrors across x = 0 and turns the triangles round so they still face out.
    void MirrorX();
    size_t TriangleCount() const { return corners.size() / 3; }
};

/// Degrees applied z, then x, then y, as everywhere in the game.
Quat EulerDegrees(const Vec3& degrees);
Mat4 Compose(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale);

float SignedArea(const Outline& outline);
/// Shrinks a counter-clockwise outline by `by` (mitred corners).
Outline Inset(const Outline& outline, float by);
Outline RegularPolygon(int sides, float radius);
/// Triangle corner indices for a simple counter-clockwise polygon (ear clipping).
std::vector<int> Triangulate(const Outline& outline);

/// A box of `size`, centred; `bevel` cuts its edges along the depth and at both faces.
Solid Box(const Vec3& size, float bevel);
/// `outline` in the xy plane pushed `depth` along z, centred; edges cut by `bevel`.
Solid Extrude(Outline outline, float depth, float bevel);
/// A profile of (radius, height) points turned about the y axis; walking the profile, the
/// outside is on the right. Open ends are closed with flat caps.
Solid Lathe(const std::vector<Vec2>& profile, int segments);
/// A section carried along a path, scaled per path point. The section's y axis follows `up`
/// where it can (parallel transport keeps the frame from twisting). Both ends are capped.
Solid Sweep(Outline section, const std::vector<Vec3>& path, const std::vector<float>& scales,
            const Vec3& up);
/// A unit-radius geodesic ball; each level of detail splits every face in four.
Solid Sphere(int detail);
/// A ball whose corners are pushed in and out by up to `roughness` of the radius.
Solid Rock(int detail, float roughness, uint32_t seed);

}  // namespace bake
