#pragma once
// Vectors, rotations and the few geometric rules that the game depends on.
//
// The space is left-handed: x right, y up, z forward. A positive yaw turns +z towards +x.
// Euler angles are in degrees and apply in the order z, x, y. Everything here is NaN-safe:
// normalising a near-zero vector gives zero, and a look rotation along it is the identity.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Linear RGBA, each channel nominally 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& a, const Color& b, float t);

/// A rectangle by its lower-left corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool operator==(const Rect&) const = default;
};

namespace math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
/// Below this length a vector counts as zero.
inline constexpr float Epsilon = 1e-5f;

inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
inline const Vec3 Right{1, 0, 0};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);

float Length(const Vec3& v);
float SqrLength(const Vec3& v);
float Distance(const Vec3& a, const Vec3& b);
/// Zero for a vector shorter than Epsilon.
Vec3 Normalized(const Vec3& v);
float Dot(const Vec3& a, const Vec3& b);
Vec3 Cross(const Vec3& a, const Vec3& b);
/// Unsigned angle in degrees; 0 when either vector is near zero.
float Angle(const Vec3& a, const Vec3& b);

Quat Identity();
/// Degrees, applied z, then x, then y.
Quat Euler(float x, float y, float z);
Quat Euler(const Vec3& degrees);
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Forward along `forward`, up as close to `up` as possible; identity for a zero forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3{0, 1, 0});
/// Spherical, t clamped to 0..1.
Quat Slerp(const Quat& a, const Quat& b, float t);
Quat Lerp(const Quat& a, const Quat& b, float t);
float Angle(const Quat& a, const Quat& b);
Quat Inverse(const Quat& q);

/// Translation, rotation, scale.
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);
Vec3 TransformPoint(const Mat4& m, const Vec3& p);

/// Turns a right-handed (glTF) position or direction into ours by mirroring z.
inline Vec3 FromRightHanded(const Vec3& v) {
    return {v.x, v.y, -v.z};
}
/// The same for a rotation.
Quat FromRightHanded(const Quat& q);

/// True when any component is NaN or infinite.
bool IsBad(const Vec3& v);
bool IsBad(const Quat& q);

}  // namespace math
}  // namespace engine
