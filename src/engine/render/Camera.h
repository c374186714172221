#pragma once
// A view of the world. Cameras draw in order of Depth, each into its viewport, each only the
// layers in its culling mask; the looking direction is the transform's forward (+z).
// Screen positions are pixels from the lower-left corner of the screen.

#include "engine/scene/Component.h"

#include <array>
#include <span>
#include <string_view>

namespace engine {

enum class ClearFlags { Color, DepthOnly, Nothing };

constexpr std::array<EnumEntry<ClearFlags>, 3> ClearFlagsNames{{
    {"Color", ClearFlags::Color},
    {"DepthOnly", ClearFlags::DepthOnly},
    {"Nothing", ClearFlags::Nothing},
}};
constexpr std::span<const EnumEntry<ClearFlags>> EnumTable(ClearFlags) {
    return ClearFlagsNames;
}

/// A half-line from the camera through a screen point; `direction` has length 1.
struct CameraRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 At(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static constexpr std::string_view TypeName = "Camera";
    static constexpr int AllLayers = -1;

    float FieldOfView = 60;  ///< vertical, degrees
    float Near = 0.3f;       ///< metres
    float Far = 1000;        ///< metres
    float Depth = 0;         ///< drawing order: lower first
    engine::ClearFlags ClearFlags = engine::ClearFlags::Color;
    Color Background{0.2f, 0.22f, 0.28f, 1};
    bool Orthographic = false;
    float OrthographicSize = 5;   ///< half the view's height, metres
    Rect Viewport{0, 0, 1, 1};    ///< fractions of the screen, from the lower left
    int CullingMask = AllLayers;  ///< bit n set: draws layer n
    bool IsMain = false;

    void Describe(Fields& fields) override;
    ~Camera() override;

    /// The first enabled main camera on an active object, or null.
    static Camera* Main();

    bool SeesLayer(int layer) const {
        return layer >= 0 && layer < 32 && (CullingMask >> layer) & 1;
    }
    /// The viewport in pixels.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    /// Clip space with z from -1 at Near to 1 at Far.
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// The ray through a pixel, starting on the near plane.
    CameraRay ScreenPointToRay(Vec2 pixels) const;
    /// x, y in pixels; z the distance in front of the camera, along its forward axis.
    Vec3 WorldToScreenPoint(const Vec3& world) const;

protected:
    void Attached() override;
};

}  // namespace engine
