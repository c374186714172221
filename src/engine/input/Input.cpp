/*
 * Forwards each query to the current InputSystem, looked up anew on every call, so no input state
 * is kept here. Without a system the answers are false, zero, KeyCode::None or a default Touch.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine::Input {
namespace {

// With no input system (a tool, a test without one) nothing is ever pressed.
const InputSystem* Sys() {
    return InputSystem::Current();
}

KeyCode MouseKey(int button) {
    if (button < 0 || button >= MouseButtonCount) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

bool GetKey(KeyCode code) {
    return Sys() && Sys()->Held(code);
}
bool GetKeyDown(KeyCode code) {
    return Sys() && Sys()->WentDown(code);
}
bool GetKeyUp(KeyCode code) {
    return Sys() && Sys()->WentUp(code);
}
bool AnyKey() {
    return Sys() && Sys()->AnyHeld();
}
bool AnyKeyDown() {
    return Sys() && Sys()->AnyWentDown();
}
KeyCode KeyDownThisFrame() {
    return Sys() ? Sys()->LowestWentDown() : KeyCode::None;
}

Vec2 MousePosition() {
    return Sys() ? Sys()->MousePosition() : Vec2{0};
}
bool GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}

int TouchCount() {
    return Sys() ? static_cast<int>(Sys()->Touches().size()) : 0;
}

Touch GetTouch(int index) {
    // TouchCount guards the index, and the Touch goes out by value, so a caller may keep it after
    // the next input stage has changed the list.
    if (!Sys() || index < 0 || index >= TouchCount()) return {};
    return Sys()->Touches()[static_cast<size_t>(index)];
}

}  // namespace engine::Input
