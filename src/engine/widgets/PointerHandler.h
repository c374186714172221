#pragma once
// Pointer events of the widgets. Any component on a widget object may implement PointerHandler;
// the topmost raycast target under the pointer decides which object receives them: the nearest
// object at or above it that has a Widget and a PointerHandler.

#include "engine/math/Math.h"

namespace engine {

class Camera;

/// What a handler learns of the pointer. Positions are pixels from the lower left.
struct PointerData {
    int pointerId = 0;  ///< MousePointer (-1) for the mouse, else the finger id
    Vec2 position{0};
    Vec2 delta{0};  ///< since this pointer's previous event
    Vec2 pressPosition{0};
    const Camera* pressCamera = nullptr;  ///< null for a screen-space canvas
    bool dragging = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerData& /*pointer*/) {}
    /// Sent to the object that took the press, wherever the pointer is now.
    virtual void OnPointerUp(const PointerData& /*pointer*/) {}
    /// A release over the object that took the press.
    virtual void OnPointerClick(const PointerData& /*pointer*/) {}
    virtual void OnPointerEnter(const PointerData& /*pointer*/) {}
    virtual void OnPointerExit(const PointerData& /*pointer*/) {}
    /// Once the pressed pointer has moved a few pixels; then OnDrag for that move and each one
    /// after.
    virtual void OnBeginDrag(const PointerData& /*pointer*/) {}
    virtual void OnDrag(const PointerData& /*pointer*/) {}
    /// After OnPointerUp (and OnPointerClick) of a dragging pointer.
    virtual void OnEndDrag(const PointerData& /*pointer*/) {}
};

}  // namespace engine
