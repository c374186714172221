/*
 * Passes key and pointer events to the input system and remembers what is held, so that ReleaseAll
 * can let go of it. A key already held sends no second press, and one not held sends no release.
 */
#include "playtest/Controls.h"

#include "engine/input/InputSystem.h"

namespace playtest {

void Controls::KeyDown(engine::KeyCode key) {
    if (!held_.insert(key).second) return;
    input_.KeyEvent(key, true);
}

void Controls::KeyUp(engine::KeyCode key) {
    if (held_.erase(key) == 0) return;
    input_.KeyEvent(key, false);
}

void Controls::Tap(engine::KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void Controls::PointerDown(engine::Vec2 pixels) {
    pointer_ = pixels;
    pointerDown_ = true;
    input_.MouseButton(0, true, pixels.x, pixels.y);
}

void Controls::PointerMove(engine::Vec2 pixels) {
    pointer_ = pixels;
    input_.MouseMove(pixels.x, pixels.y);
}

void Controls::PointerUp(engine::Vec2 pixels) {
    pointer_ = pixels;
    pointerDown_ = false;
    input_.MouseButton(0, false, pixels.x, pixels.y);
}

void Controls::ReleaseAll() {
    // Sends the events directly because KeyUp would erase from `held_` during the loop.
    for (engine::KeyCode key : held_) input_.KeyEvent(key, false);
    held_.clear();
    if (pointerDown_) PointerUp(pointer_);
}

}  // namespace playtest
