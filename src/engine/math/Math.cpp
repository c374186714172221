/*
 * Implements the vector, rotation and matrix helpers on top of glm, with angles in degrees at the
 * interface and radians inside. Most rotation builders go through Normalized, which returns an
 * exact zero vector for input that is too short, and they answer that case with the identity. The
 * functions keep no state.
 */
#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

Color Lerp(const Color& a, const Color& b, float t) {
    t = math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

namespace math {

float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot: from 0 towards 10 by 3 the values run 3,
    // 6, 9, 10.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Length(const Vec3& v) {
    return std::sqrt(glm::dot(v, v));
}
float SqrLength(const Vec3& v) {
    return glm::dot(v, v);
}
float Distance(const Vec3& a, const Vec3& b) {
    return Length(a - b);
}

Vec3 Normalized(const Vec3& v) {
    float len = Length(v);
    return len < Epsilon ? Vec3{0} : v / len;
}

float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

float Angle(const Vec3& a, const Vec3& b) {
    Vec3 na = Normalized(a), nb = Normalized(b);
    // Comparing with exactly 0 works because Normalized returns either a true zero vector or one
    // of about unit length.
    if (SqrLength(na) == 0 || SqrLength(nb) == 0) return 0;
    // Rounding can push the dot product of two unit vectors just past 1, where acos would return
    // NaN.
    return std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f)) * Rad2Deg;
}

Quat Identity() {
    // The constructor takes w first.
    return Quat{1, 0, 0, 0};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 n = Normalized(axis);
    if (SqrLength(n) == 0) return Identity();
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quat Euler(float x, float y, float z) {
    // Applied z first, then x, then y.
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}

Quat Euler(const Vec3& d) {
    return Euler(d.x, d.y, d.z);
}

// Brings an angle into 0 up to but not including 360. fmod keeps the sign, so -90 becomes 270. A
// tiny negative such as -0.000001 rounds to 360 when 360 is added, and the second test turns that
// into 0.
static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

// Reads the angles off the rotated axes, which relies on the z, x, y order in Euler: roll leaves
// forward alone, so forward gives pitch and yaw, and the heights of right and up give roll. A
// pitch of -30 comes back as 330.
Vec3 EulerAngles(const Quat& q) {
    Vec3 f = q * Forward;
    Vec3 r = q * Right;
    Vec3 u = q * Up;
    float x = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float y = NAN, z = NAN;
    // Reached at about 89.2 degrees of pitch, where f.x and f.z become too small to give a steady
    // yaw.
    if (std::fabs(f.y) > 0.9999f) {
        // Looking straight up or down: roll and yaw are one; put it all in yaw.
        z = 0;
        y = std::atan2(-r.z, r.x);
    } else {
        y = std::atan2(f.x, f.z);
        z = std::atan2(r.y, u.y);
    }
    return {Wrap360(x * Rad2Deg), Wrap360(y * Rad2Deg), Wrap360(z * Rad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 z = Normalized(forward);
    if (SqrLength(z) == 0) return Identity();
    // The cross product order suits the left-handed axes: up (0,1,0) with forward (0,0,1) gives
    // right (1,0,0).
    Vec3 x = Normalized(glm::cross(up, z));
    if (SqrLength(x) == 0) {
        // Forward along up: any right vector will do, keep it stable.
        x = Normalized(glm::cross(std::fabs(z.z) < 0.9f ? Forward : Right, z));
        if (SqrLength(x) == 0) return Identity();
    }
    Vec3 y = glm::cross(z, x);
    Mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

Quat Lerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    Quat bb = glm::dot(a, b) < 0 ? -b : b;
    Quat r = a * (1 - t) + bb * t;
    float len = std::sqrt(glm::dot(r, r));
    return len < Epsilon ? Identity() : r / len;
}

float Angle(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, hence the doubling below. A quarter turn
    // against the identity gives 0.707, so 90 degrees.
    float d = std::fabs(glm::dot(a, b));
    return 2.0f * std::acos(std::min(d, 1.0f)) * Rad2Deg;
}

Quat Inverse(const Quat& q) {
    return glm::inverse(q);
}

Mat4 TRS(const Vec3& p, const Quat& r, const Vec3& s) {
    // Scaling the columns of the rotation matrix means that a point is scaled first, then rotated,
    // then moved.
    Mat4 m = glm::mat4_cast(r);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(p, 1);
    return m;
}

Vec3 TransformPoint(const Mat4& m, const Vec3& p) {
    return Vec3(m * Vec4(p, 1));
}

Quat FromRightHanded(const Quat& q) {
    // Mirroring z reverses turns about x and y but leaves a turn about z as it was.
    return Quat{q.w, -q.x, -q.y, q.z};
}

bool IsBad(const Vec3& v) {
    return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
}

// A quaternion shorter than about 0.0001 also counts as bad, since it describes no rotation.
bool IsBad(const Quat& q) {
    return !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) ||
           !std::isfinite(q.w) || glm::dot(q, q) < 1e-8f;
}

}  // namespace math
}  // namespace engine
