/*
 * Computes easing curves, angle blends, and line and Bezier geometry as pure functions without
 * shared state. Hermite, Sinerp and Coserp bend the parameter and leave the blend to the engine's
 * clamped Lerp, while Berp, Clerp and this class's own Lerp blend by themselves and can leave the
 * range from start to end. The vector forms apply the scalar form to each axis.
 */
#include "core/Mathfx.h"

#include <algorithm>
#include <cmath>

namespace {

// The single-precision π the easings were tuned with.
constexpr float kPi = 3.1415927f;

float HermiteT(float value) {
    return value * value * (3.0f - 2.0f * value);
}
// Halfway in value is already 0.707 of the way; past 1 the sine falls again, so the result turns
// back.
float SinerpT(float value) {
    return std::sin(value * kPi * 0.5f);
}

}  // namespace

float Mathfx::Hermite(float start, float end, float value) {
    return engine::math::Lerp(start, end, HermiteT(value));
}
engine::Vec2 Mathfx::Hermite(const engine::Vec2& start, const engine::Vec2& end, float value) {
    return {Hermite(start.x, end.x, value), Hermite(start.y, end.y, value)};
}
engine::Vec3 Mathfx::Hermite(const engine::Vec3& start, const engine::Vec3& end, float value) {
    return {Hermite(start.x, end.x, value), Hermite(start.y, end.y, value),
            Hermite(start.z, end.z, value)};
}

float Mathfx::Sinerp(float start, float end, float value) {
    return engine::math::Lerp(start, end, SinerpT(value));
}
engine::Vec2 Mathfx::Sinerp(const engine::Vec2& start, const engine::Vec2& end, float value) {
    return {Sinerp(start.x, end.x, value), Sinerp(start.y, end.y, value)};
}
engine::Vec3 Mathfx::Sinerp(const engine::Vec3& start, const engine::Vec3& end, float value) {
    return {Sinerp(start.x, end.x, value), Sinerp(start.y, end.y, value),
            Sinerp(start.z, end.z, value)};
}

// At 0.5 only 0.293 of the way is covered. Values from 1 to 3 hold the end, since the cosine is
// not positive there and Lerp clamps.
float Mathfx::Coserp(float start, float end, float value) {
    return engine::math::Lerp(start, end, 1.0f - std::cos(value * kPi * 0.5f));
}
engine::Vec3 Mathfx::Coserp(const engine::Vec3& start, const engine::Vec3& end, float value) {
    return {Coserp(start.x, end.x, value), Coserp(start.y, end.y, value),
            Coserp(start.z, end.z, value)};
}

float Mathfx::Berp(float start, float end, float value) {
    // Has to come first: past 1, pow would get a negative base with a fractional exponent and
    // return NaN.
    value = engine::math::Clamp01(value);
    value = (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) *
                 std::pow(1.0f - value, 2.2f) +
             value) *
            (1.0f + 1.2f * (1.0f - value));
    // Blended by hand because a clamped Lerp would cut off the overshoot: Berp(0, 10, 0.5) is
    // about 10.5.
    return start + (end - start) * value;
}

float Mathfx::SmoothStep(float x, float min, float max) {
    // An empty or reversed range becomes a hard step, which avoids a division by zero and a clamp
    // with crossed bounds.
    if (max <= min) return x >= max ? 1.0f : 0.0f;
    float v = (std::clamp(x, min, max) - min) / (max - min);
    return -2.0f * v * v * v + 3.0f * v * v;
}

float Mathfx::Lerp(float start, float end, float value) {
    return (1.0f - value) * start + value * end;
}

// The absolute value folds the sine into humps, the square makes them shorter as x grows, and 1 -
// x lowers them to 0 at x = 1.
float Mathfx::Bounce(float x) {
    return std::abs(std::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x));
}

// The comparison is strict, so a range of 0 rejects even equal values.
bool Mathfx::Approx(float val, float about, float range) {
    return std::abs(val - about) < range;
}
bool Mathfx::Approx(const engine::Vec3& val, const engine::Vec3& about, float range) {
    return engine::math::SqrLength(val - about) < range * range;
}

// From 350 to 10 the difference is -340, so the blend climbs 20 degrees: 360 at 0.5 and 370 at 1.
// The result is not wrapped back into 0..360.
float Mathfx::Clerp(float start, float end, float value) {
    constexpr float kFull = 360.0f, kHalf = 180.0f;
    if (end - start < -kHalf) return start + (kFull - start + end) * value;
    if (end - start > kHalf) return start - (kFull - end + start) * value;
    return start + (end - start) * value;
}

engine::Vec3 Mathfx::NearestPoint(const engine::Vec3& lineStart, const engine::Vec3& lineEnd,
                                  const engine::Vec3& point) {
    engine::Vec3 d = engine::math::Normalized(lineEnd - lineStart);
    float dd = engine::math::Dot(d, d);
    // A line of no length has no direction; its one point is the nearest.
    if (dd <= 0.0f) return lineStart;
    return lineStart + d * (engine::math::Dot(point - lineStart, d) / dd);
}

engine::Vec3 Mathfx::NearestPointStrict(const engine::Vec3& lineStart, const engine::Vec3& lineEnd,
                                        const engine::Vec3& point) {
    engine::Vec3 full = lineEnd - lineStart;
    engine::Vec3 d = engine::math::Normalized(full);
    // The distance along the line is clamped to the segment: on one from x = 0 to x = 10, a point
    // at x = 15 gives 10, where NearestPoint gives 15.
    float along = engine::math::Dot(point - lineStart, d);
    return lineStart + d * std::clamp(along, 0.0f, engine::math::Length(full));
}

float Mathfx::DistanceFromPointToVector(const engine::Vec3& lineStart, const engine::Vec3& lineEnd,
                                        const engine::Vec3& point) {
    return engine::math::Length(NearestPoint(lineStart, lineEnd, point) - point);
}

// The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. t is not clamped, so
// values outside 0..1 extrapolate.
float Mathfx::BezInterp(float p0, float p1, float p2, float p3, float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

engine::Vec3 Mathfx::BezierSpline(const engine::Vec3& p0, const engine::Vec3& p1,
                                  const engine::Vec3& p2, const engine::Vec3& p3, float t) {
    return {BezInterp(p0.x, p1.x, p2.x, p3.x, t), BezInterp(p0.y, p1.y, p2.y, p3.y, t),
            BezInterp(p0.z, p1.z, p2.z, p3.z, t)};
}

engine::Vec3 Mathfx::BezDirection(const engine::Vec3& p0, const engine::Vec3& p1,
                                  const engine::Vec3& p2, const engine::Vec3& p3, float t) {
    float u = 1.0f - t;
    // The curve's derivative. At t = 0 only p1 - p0 counts, so when those points coincide there is
    // no direction at the start.
    engine::Vec3 tangent =
        3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
    return engine::math::Normalized(tangent);
}

engine::Vec3 Mathfx::SmoothCurveDirection(const engine::Vec3& p0, const engine::Vec3& p1,
                                          const engine::Vec3& p2, const engine::Vec3& p3, float t) {
    return BezDirection(p0, p1, p2, p3, t);
}
