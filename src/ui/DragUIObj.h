#pragma once
// An element of the touch-layout editor that the player drags to a new place. With isPrecision
// the element keeps the offset at which it was picked up, so it does not jump under the finger.

#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {
class Widget;
}

class DragUIObj : public engine::Component, public engine::PointerHandler {
public:
    static constexpr std::string_view TypeName = "DragUIObj";

    bool isPrecision = true;
    engine::Vec3 offect{0};          ///< element minus pointer, kept through a drag (world units)
    engine::Widget* m_rt = nullptr;  ///< the element's rectangle, taken at start

    void Describe(engine::Fields& fields) override;
    void Start() override;

    void OnBeginDrag(const engine::PointerData& pointer) override;
    void OnDrag(const engine::PointerData& pointer) override;
    void OnEndDrag(const engine::PointerData& pointer) override;

private:
    /// Moves the element under the pointer (plus the offset), when the point can be found.
    void SetDraggedPosition(const engine::PointerData& pointer);
};
