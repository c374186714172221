/*
 * Moves the stick's knob with the pointer and keeps it within Radius of its rest point, the local
 * origin. A press stores the starting places, each drag places the knob and derives a direction
 * from them, and a release puts base and knob back.
 */
#include "ui/JoystackCc.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"

namespace {

/// Where an interface object is on the screen: its widget's pivot, else its transform.
engine::Vec3 ScreenPlace(const engine::Transform& t) {
    if (const auto* w = t.GetObject().Get<engine::Widget>()) return w->WorldPosition();
    return t.Position();
}

void PlaceOnScreen(engine::Transform& t, const engine::Vec3& point) {
    if (auto* w = t.GetObject().Get<engine::Widget>())
        w->SetWorldPosition(point);
    else
        t.SetPosition(point);
}

/// Closer than this (canvas units) the knob counts as centred for MovePosiNorm.
constexpr float DeadDistance = 1;

}  // namespace

void JoystackCc::Describe(engine::Fields& fields) {
    fields("root", root);
    fields("isMove", isMove);
    fields("speed", speed);
    fields("Radius", Radius);
}

void JoystackCc::OnPointerDown(const engine::PointerData& pointer) {
    if (root && isMove) {
        // The base's place must be stored before the move, since OnPointerUp returns it there.
        rootOriginPosition = ScreenPlace(*root);
        PlaceOnScreen(*root, {pointer.position.x, pointer.position.y, 0});
    }
    // Read after the base has moved, so that a knob carried along by the base starts from its new
    // place.
    originPosition = ScreenPlace(GetTransform());
}

void JoystackCc::OnDrag(const engine::PointerData& pointer) {
    engine::Transform& knob = GetTransform();
    PlaceOnScreen(knob, {pointer.position.x, pointer.position.y, 0});
    engine::Vec3 offset = knob.LocalPosition();
    offset.z = 0;
    const float length = engine::math::Length(offset);
    // Scaling keeps the direction: with Radius 40 an offset of (60, 80) has length 100 and becomes
    // (24, 32).
    if (length > Radius) knob.SetLocalPosition(offset * (Radius / length));

    const engine::Vec3 moved = ScreenPlace(knob) - originPosition;
    if (engine::math::Length(moved) > DeadDistance) {
        const engine::Vec3 n = engine::math::Normalized(moved);
        // Screen y becomes ground z.
        MovePosiNorm = {n.x, 0, n.y};
    } else {
        MovePosiNorm = engine::Vec3{0};
    }
}

void JoystackCc::OnPointerUp(const engine::PointerData& /*pointer*/) {
    if (root && isMove) PlaceOnScreen(*root, rootOriginPosition);
    GetTransform().SetLocalPosition(engine::Vec3{0});
}
