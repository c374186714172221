#pragma once
// The rectangle of an interface object.
//
// A widget lies in the rectangle of its parent (the nearest ancestor with a Widget, or the canvas).
// Its anchors are fractions of that rectangle: equal anchors pin the widget to a point, different
// ones stretch it with the parent. `Size` is what the widget adds to the span of its anchors (its
// whole size when the anchors meet). The object's Transform local position is the anchored
// position: the pivot's offset from its anchor point, in canvas units; the local scale and
// rotation turn the rectangle about its pivot.
//
// An object without a Widget under a canvas passes its parent's rectangle on unchanged, moved by
// its own transform. For a screen-space canvas, world space is screen pixels from the lower left.

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class WidgetSystem;

/// A place to lay out in: from local units to world (pixels), and the rectangle in local units
/// around the local origin (a widget's pivot).
struct WidgetFrame {
    Mat4 toWorld{1};
    Rect rect;
};

class Widget : public Component {
public:
    static constexpr std::string_view TypeName = "Widget";

    Vec2 AnchorMin{0.5f, 0.5f};  ///< 0..1 of the parent rectangle, from its lower left
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};  ///< 0..1 of this rectangle; where it turns, scales and is placed
    Vec2 Size{100, 100};     ///< canvas units added to the span of the anchors

    Widget() = default;
    ~Widget() override;

    void Describe(Fields& fields) override;

    /// The laid-out size in canvas units (anchor span plus Size).
    Vec2 RectSize() const;
    /// Changes Size so that the laid-out size becomes `size`; the anchors stay.
    void SetRectSize(Vec2 size);
    /// The rectangle in local units, around the pivot.
    Rect LocalRect() const;

    /// From this widget's local units to world space (pixels for a screen-space canvas).
    Mat4 LocalToWorld() const;
    WidgetFrame Frame() const;
    /// The pivot in world space.
    Vec3 WorldPosition() const;
    /// Moves the pivot to a world point (the anchored position follows).
    void SetWorldPosition(const Vec3& world);
    /// Lower left, upper left, upper right, lower right.
    void WorldCorners(Vec3 (&corners)[4]) const;
    /// The bounding rectangle on the screen, in pixels.
    Rect ScreenRect() const;

protected:
    void Attached() override;
    void OnDisable() override;

private:
    friend class WidgetSystem;
    WidgetSystem* system_ = nullptr;
};

/// Where a screen point falls in the plane of a widget's rectangle, in world space. `camera` is
/// the camera of the press, null for a screen-space canvas; every canvas is screen-space, so it
/// goes unused. False when the plane is seen edge-on.
bool ScreenPointToWorldPointInRectangle(const Widget& widget, Vec2 screenPoint,
                                        const Camera* camera, Vec3& world);

namespace widgets {
/// The frame that an object's children lay out in (its own rectangle and transform).
WidgetFrame FrameOf(const Transform& transform);
/// The frame of `object` placed in `parent`.
WidgetFrame ChildFrame(const WidgetFrame& parent, const Object& object);
}  // namespace widgets

}  // namespace engine
