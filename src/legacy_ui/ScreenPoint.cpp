/*
 * Asks for touches before the mouse, so a click is not read while a finger counts, even when that
 * finger gives no point.
 */
#include "legacy_ui/ScreenPoint.h"

#include "engine/input/Input.h"

namespace ScreenPoint {

engine::Vec2 ThisFrame() {
    namespace Input = engine::Input;
    if (Input::TouchCount() > 0) {
        const engine::Touch first = Input::GetTouch(0);
        return first.phase == engine::TouchPhase::Ended ? first.position : engine::Vec2(0);
    }
    return Input::GetMouseButtonDown(0) ? Input::MousePosition() : engine::Vec2(0);
}

}  // namespace ScreenPoint
