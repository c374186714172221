#pragma once
// Easing and line geometry shared by the camera, the fighters' states and both interfaces.
// Every interpolation clamps its final parameter to 0..1; the easing curve itself is not
// clamped first, so Hermite past 1 falls back (Hermite(0, 10, 1.2) is 8.64, 1.5 or more gives 0).

#include "engine/math/Math.h"

class Mathfx {
public:
    /// Smooth start and end: t = value² (3 - 2 value).
    static float Hermite(float start, float end, float value);
    static engine::Vec2 Hermite(const engine::Vec2& start, const engine::Vec2& end, float value);
    static engine::Vec3 Hermite(const engine::Vec3& start, const engine::Vec3& end, float value);

    /// Fast start, smooth end: t = sin(value π/2).
    static float Sinerp(float start, float end, float value);
    static engine::Vec2 Sinerp(const engine::Vec2& start, const engine::Vec2& end, float value);
    static engine::Vec3 Sinerp(const engine::Vec3& start, const engine::Vec3& end, float value);

    /// Smooth start, fast end: t = 1 - cos(value π/2).
    static float Coserp(float start, float end, float value);
    static engine::Vec3 Coserp(const engine::Vec3& start, const engine::Vec3& end, float value);
    /// Overshoots the end and settles back on it.
    static float Berp(float start, float end, float value);
    /// 0..1 for x between min and max, eased at both ends.
    static float SmoothStep(float x, float min, float max);
    /// Plain linear blend, not clamped.
    static float Lerp(float start, float end, float value);
    /// A bouncing fall from 1 to 0 as x runs 0..1.
    static float Bounce(float x);
    static bool Approx(float val, float about, float range);
    static bool Approx(const engine::Vec3& val, const engine::Vec3& about, float range);
    /// Blends two angles in degrees the short way round the circle.
    static float Clerp(float start, float end, float value);

    /// The nearest point on the infinite line through lineStart and lineEnd; lineStart itself
    /// when the two points coincide.
    static engine::Vec3 NearestPoint(const engine::Vec3& lineStart, const engine::Vec3& lineEnd,
                                     const engine::Vec3& point);
    /// The nearest point on the segment itself.
    static engine::Vec3 NearestPointStrict(const engine::Vec3& lineStart,
                                           const engine::Vec3& lineEnd, const engine::Vec3& point);
    /// The distance from `point` to the infinite line (not to the segment's ends).
    static float DistanceFromPointToVector(const engine::Vec3& lineStart,
                                           const engine::Vec3& lineEnd, const engine::Vec3& point);

    /// The cubic Bezier curve over four control points, at t in 0..1.
    static engine::Vec3 BezierSpline(const engine::Vec3& p0, const engine::Vec3& p1,
                                     const engine::Vec3& p2, const engine::Vec3& p3, float t);
    static float BezInterp(float p0, float p1, float p2, float p3, float t);
    /// The unit direction of that curve at t (zero where it has none).
    static engine::Vec3 BezDirection(const engine::Vec3& p0, const engine::Vec3& p1,
                                     const engine::Vec3& p2, const engine::Vec3& p3, float t);
    static engine::Vec3 SmoothCurveDirection(const engine::Vec3& p0, const engine::Vec3& p1,
                                             const engine::Vec3& p2, const engine::Vec3& p3,
                                             float t);
};
