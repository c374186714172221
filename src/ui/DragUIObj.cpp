/*
 * Moves the object's widget with the pointer: the start of a drag fixes a world-space offset, and
 * every drag event places the widget at the pointer's projected point plus that offset.
 */
#include "ui/DragUIObj.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"

void DragUIObj::Describe(engine::Fields& fields) {
    fields("isPrecision", isPrecision);
}

void DragUIObj::Start() {
    m_rt = GetObject().Get<engine::Widget>();
}

void DragUIObj::OnBeginDrag(const engine::PointerData& pointer) {
    if (!m_rt) m_rt = GetObject().Get<engine::Widget>();
    offect = engine::Vec3{0};
    engine::Vec3 point;
    // Without isPrecision the offset stays zero and the widget jumps to the pointer. With it, a
    // widget at x 10 grabbed at x 12 gets offset -2 and stays at 10.
    if (isPrecision && m_rt &&
        engine::ScreenPointToWorldPointInRectangle(*m_rt, pointer.position, pointer.pressCamera,
                                                   point))
        offect = m_rt->WorldPosition() - point;
    SetDraggedPosition(pointer);
}

void DragUIObj::OnDrag(const engine::PointerData& pointer) {
    SetDraggedPosition(pointer);
}

void DragUIObj::OnEndDrag(const engine::PointerData& pointer) {
    SetDraggedPosition(pointer);
}

void DragUIObj::SetDraggedPosition(const engine::PointerData& pointer) {
    engine::Vec3 point;
    if (m_rt && engine::ScreenPointToWorldPointInRectangle(*m_rt, pointer.position,
                                                           pointer.pressCamera, point))
        m_rt->SetWorldPosition(point + offect);
}
