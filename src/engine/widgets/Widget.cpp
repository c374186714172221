/*
 * Lays out widgets on demand by walking up the Transform parents: FrameOf recurses to the nearest
 * canvas or, without one, to the screen, and ChildFrame places each object in the frame above it.
 * No result is kept here, so a change to anchors, Size or transforms shows at the next call. Place
 * holds the anchor arithmetic that both the queries and the setters use. A widget also registers
 * with the world's WidgetSystem, which keeps a raw pointer to it until its destructor runs.
 */
#include "engine/widgets/Widget.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetSystem.h"

#include <algorithm>

namespace engine {

namespace {

/// A widget with no canvas lays out in the screen, one unit a pixel.
WidgetFrame ScreenFrame() {
    return {Mat4{1},
            {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
}

struct Placement {
    Vec2 anchorPoint{0};  ///< in the parent's local units
    Vec2 size{0};
};

// On one axis, a parent from 0 with width 200, anchors 0.25 and 0.75, Pivot 0.5 and Size 20 put
// the anchors at 50 and 150, the anchor point at 100 and the size at 100 + 20 = 120.
Placement Place(const Widget& w, const Rect& parent) {
    const Vec2 origin{parent.x, parent.y};
    const Vec2 span{parent.width, parent.height};
    const Vec2 aMin = origin + span * w.AnchorMin;
    const Vec2 aMax = origin + span * w.AnchorMax;
    return {aMin + (aMax - aMin) * w.Pivot, (aMax - aMin) + w.Size};
}

// Puts the pivot at the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
Rect RectAroundPivot(Vec2 size, Vec2 pivot) {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

WidgetFrame ParentFrame(const Widget& w) {
    const Transform* parent = w.GetTransform().Parent();
    if (parent) return widgets::FrameOf(*parent);
    return ScreenFrame();
}

}  // namespace

namespace widgets {

WidgetFrame ChildFrame(const WidgetFrame& parent, const Object& object) {
    const Transform& t = object.GetTransform();
    const Vec3 local = t.LocalPosition();
    if (const Widget* w = object.Get<Widget>()) {
        const Placement p = Place(*w, parent.rect);
        const Vec3 at{p.anchorPoint.x + local.x, p.anchorPoint.y + local.y, local.z};
        return {parent.toWorld * math::TRS(at, t.LocalRotation(), t.LocalScale()),
                RectAroundPivot(p.size, w->Pivot)};
    }
    return {parent.toWorld * math::TRS(local, t.LocalRotation(), t.LocalScale()), parent.rect};
}

WidgetFrame FrameOf(const Transform& transform) {
    const Object& object = transform.GetObject();
    // A canvas ends the walk, so the transforms above it are not applied here.
    if (const Canvas* canvas = object.Get<Canvas>()) return canvas->Frame();
    if (const Transform* parent = transform.Parent()) return ChildFrame(FrameOf(*parent), object);
    return ChildFrame(ScreenFrame(), object);
}

}  // namespace widgets

Widget::~Widget() {
    // Null when the world has no WidgetSystem, or when the system was destroyed first and cleared
    // the pointer.
    if (system_) system_->Remove(*this);
}

void Widget::Attached() {
    system_ = GetWorld().GetSystem<WidgetSystem>();
    if (system_) system_->Add(*this);
}

void Widget::OnDisable() {
    // Drops a hover or press on this object, so the interrupted press ends without a release or
    // click event.
    if (system_) system_->Forget(GetObject());
}

void Widget::Describe(Fields& fields) {
    fields("AnchorMin", AnchorMin);
    fields("AnchorMax", AnchorMax);
    fields("Pivot", Pivot);
    fields("Size", Size);
}

Vec2 Widget::RectSize() const {
    return Place(*this, ParentFrame(*this).rect).size;
}

void Widget::SetRectSize(Vec2 size) {
    // Adds the difference because the anchor span is part of the result: with a span of 100 and
    // Size 20, asking for 150 adds 150 - 120 = 30 and leaves Size at 50.
    Size += size - RectSize();
}

Rect Widget::LocalRect() const {
    return RectAroundPivot(RectSize(), Pivot);
}

WidgetFrame Widget::Frame() const {
    return widgets::ChildFrame(ParentFrame(*this), GetObject());
}

Mat4 Widget::LocalToWorld() const {
    return Frame().toWorld;
}

Vec3 Widget::WorldPosition() const {
    return math::TransformPoint(LocalToWorld(), Vec3{0});
}

void Widget::SetWorldPosition(const Vec3& world) {
    const WidgetFrame parent = ParentFrame(*this);
    // Reverses the placement in ChildFrame: back into the parent's units, then minus the anchor
    // point. The parent matrix must be invertible, so no scale above the widget may be zero.
    const Vec3 inParent = math::TransformPoint(glm::inverse(parent.toWorld), world);
    const Vec2 anchorPoint = Place(*this, parent.rect).anchorPoint;
    GetTransform().SetLocalPosition(
        {inParent.x - anchorPoint.x, inParent.y - anchorPoint.y, inParent.z});
}

void Widget::WorldCorners(Vec3 (&corners)[4]) const {
    const WidgetFrame f = Frame();
    const Rect& r = f.rect;
    const Vec3 local[4] = {{r.x, r.y, 0},
                           {r.x, r.y + r.height, 0},
                           {r.x + r.width, r.y + r.height, 0},
                           {r.x + r.width, r.y, 0}};
    for (int i = 0; i < 4; ++i) corners[i] = math::TransformPoint(f.toWorld, local[i]);
}

Rect Widget::ScreenRect() const {
    Vec3 c[4];
    WorldCorners(c);
    // Seeded from the first corner; a turned widget gets the upright box around all four.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

/// Screen-space canvases: the pointer looks straight into the screen along +z.
bool HitPlane(const Mat4& toWorld, Vec2 screenPoint, Vec3& hit) {
    const Vec3 origin = math::TransformPoint(toWorld, Vec3{0});
    const Vec3 normal = math::Normalized(Vec3(toWorld[2]));
    constexpr float EdgeOn = 1e-6f;
    // Close to edge-on the division below would blow up; `hit` is left untouched.
    if (std::abs(normal.z) < EdgeOn) return false;
    const Vec3 from{screenPoint.x, screenPoint.y, 0};
    // The distance along z at which the ray meets the plane. For an untilted widget at z 7 the
    // normal is (0, 0, 1) and t is 7.
    const float t = glm::dot(origin - from, normal) / normal.z;
    hit = from + Vec3{0, 0, t};
    return true;
}

}  // namespace

bool ScreenPointToWorldPointInRectangle(const Widget& widget, Vec2 screenPoint,
                                        const Camera* /*camera*/, Vec3& world) {
    return HitPlane(widget.LocalToWorld(), screenPoint, world);
}

}  // namespace engine
