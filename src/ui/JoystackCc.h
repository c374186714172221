#pragma once
// The on-screen stick's knob. It takes the pointer events of its rectangle, which is larger than
// the knob's picture: the area a thumb may land in. In floating mode the whole stick jumps under
// the thumb where it lands and returns when the thumb lifts. The HUD reads the knob's offset
// from its rest point every frame.

#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"

class JoystackCc : public engine::Component, public engine::PointerHandler {
public:
    static constexpr std::string_view TypeName = "JoystackCc";

    engine::Transform* root = nullptr;   ///< the stick's base, moved in floating mode; optional
    bool isMove = true;                  ///< floating mode
    engine::Vec3 rootOriginPosition{0};  ///< the base's place before a floating touch (world)
    engine::Vec3 originPosition{0};      ///< the knob's place when the touch began (world)
    float speed = 2;                     ///< unused
    engine::Vec3 dir{0};                 ///< unused
    float Radius = 40;                   ///< the knob's reach from its rest point, canvas units
    /// The direction of the last drag on the ground plane (x, 0, y); nothing reads it.
    engine::Vec3 MovePosiNorm{0};

    void Describe(engine::Fields& fields) override;

    void OnPointerDown(const engine::PointerData& pointer) override;
    void OnDrag(const engine::PointerData& pointer) override;
    void OnPointerUp(const engine::PointerData& pointer) override;
};
