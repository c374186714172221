#pragma once
// The autoplayer's hands: keys and the left button, fed to the input system like a player's.

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

#include <set>

namespace engine {
class InputSystem;
}

namespace playtest {

/// The autoplayer's hands. Everything it holds is let go when its turn ends.
class Controls {
public:
    explicit Controls(engine::InputSystem& input) : input_(input) {}
    ~Controls() { ReleaseAll(); }
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    void KeyDown(engine::KeyCode key);
    void KeyUp(engine::KeyCode key);
    /// A tap of a key: down now, up before the next frame (still counts as a press).
    void Tap(engine::KeyCode key);
    /// The left button, in pixels from the lower left.
    void PointerDown(engine::Vec2 pixels);
    void PointerMove(engine::Vec2 pixels);
    void PointerUp(engine::Vec2 pixels);
    void ReleaseAll();

private:
    engine::InputSystem& input_;
    std::set<engine::KeyCode> held_;
    bool pointerDown_ = false;
    engine::Vec2 pointer_{0};
};

}  // namespace playtest
