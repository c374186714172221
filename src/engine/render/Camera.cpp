/*
 * Builds a camera's matrices and converts between screen pixels and world positions. Both
 * conversions go through PixelRect and ViewProjection, so they agree on viewport and aspect.
 * Results are worked out on every call from the current fields, transform and screen size. Cameras
 * join a shared list when attached and leave it when destroyed; Main searches that list.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/detail/Registry.h"
#include "engine/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

namespace {

/// Keeps projections finite for degenerate settings (zero size, near equal to far).
constexpr float MinExtent = 1e-4f;

// Scale is fixed at 1, so a scaled object does not stretch its camera's view.
Mat4 RigidToWorld(const Transform& t) {
    return math::TRS(t.Position(), t.Rotation(), Vec3{1});
}

}  // namespace

void Camera::Describe(Fields& fields) {
    fields("FieldOfView", FieldOfView);
    fields("Near", Near);
    fields("Far", Far);
    fields("Depth", Depth);
    fields("ClearFlags", ClearFlags);
    fields("Background", Background);
    fields("Orthographic", Orthographic);
    fields("OrthographicSize", OrthographicSize);
    fields("Viewport", Viewport);
    fields("CullingMask", CullingMask);
    fields("IsMain", IsMain);
}

Camera::~Camera() {
    detail::Unregister(this);
}

void Camera::Attached() {
    detail::Live<Camera>().push_back(this);
}

Camera* Camera::Main() {
    const World* world = World::CurrentOrNull();
    // The first match in list order wins. With no current world, a camera of any world qualifies.
    for (Camera* c : detail::Live<Camera>())
        if (c->IsMain && (!world || &c->GetWorld() == world) && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

Rect Camera::PixelRect() const {
    const auto w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const float x0 = math::Clamp01(Viewport.x), y0 = math::Clamp01(Viewport.y);
    // Clamps the edges, not the size: x = -0.5 with width 1 gives edges 0 and 0.5, the left half
    // of the screen. A viewport wholly outside gets size 0.
    const float x1 = math::Clamp01(Viewport.x + Viewport.width),
                y1 = math::Clamp01(Viewport.y + Viewport.height);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::ViewMatrix() const {
    return glm::inverse(RigidToWorld(GetTransform()));
}

Mat4 Camera::ProjectionMatrix() const {
    // Near 0 becomes 0.0001, and a Far equal to a Near of 0.3 becomes 0.3001, so the depth range
    // is not zero.
    const float n = std::max(Near, MinExtent);
    const float f = std::max(Far, n + MinExtent);
    if (Orthographic) {
        const float h = std::max(OrthographicSize, MinExtent), w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    // Kept below 180 degrees, where the tangent of the half angle has no finite value.
    const float fov = std::clamp(FieldOfView, 0.01f, 179.0f) * math::Deg2Rad;
    return glm::perspectiveLH_NO(fov, Aspect(), n, f);
}

CameraRay Camera::ScreenPointToRay(Vec2 pixels) const {
    const Rect r = PixelRect();
    // Maps the viewport to -1..1: in one 1280 wide starting at 0, pixel 640 gives 0 and pixel 1280
    // gives 1.
    const float nx = r.width > 0 ? (pixels.x - r.x) / r.width * 2 - 1 : 0;
    const float ny = r.height > 0 ? (pixels.y - r.y) / r.height * 2 - 1 : 0;
    const Mat4 inv = glm::inverse(ViewProjection());
    auto unproject = [&](float z) {
        const Vec4 p = inv * Vec4(nx, ny, z, 1);
        return Vec3(p) / p.w;
    };
    // Clip z runs from -1 on the near plane to 1 on the far plane.
    const Vec3 nearPoint = unproject(-1), farPoint = unproject(1);
    Vec3 dir = math::Normalized(farPoint - nearPoint);
    if (dir == Vec3{0}) dir = GetTransform().Forward();
    return {nearPoint, dir};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Rect r = PixelRect();
    const Vec4 clip = ViewProjection() * Vec4(world, 1);
    // A point in the camera's own plane has w = 0; keep it finite.
    const float w = std::abs(clip.w) < MinExtent ? (clip.w < 0 ? -MinExtent : MinExtent) : clip.w;
    const float nx = clip.x / w, ny = clip.y / w;
    const Transform& t = GetTransform();
    // Measured along the forward axis, so it is negative behind the camera, where a perspective x
    // and y come out mirrored.
    const float depth = math::Dot(world - t.Position(), t.Forward());
    return {r.x + (nx + 1) * 0.5f * r.width, r.y + (ny + 1) * 0.5f * r.height, depth};
}

}  // namespace engine
