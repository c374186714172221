#pragma once
// What the game reads of the keyboard, the mouse and the touch screen.
//
// The state changes only in the input stage of a frame (InputSystem::Events): everything that
// happened since the previous frame is applied there, so a handler sees the same answers all
// frame long, and an event that arrives during a frame is seen by the next one.
//
// A key that goes down and up between two frames still counts as a press: GetKeyDown and GetKey
// are true that frame and GetKeyUp the frame after. Touches follow the same rule: a finger that
// touches and lifts between two frames is reported Began for one frame and Ended the next.
//
// Positions are in window pixels from the lower-left corner.

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Movement since the previous frame (zero in the frame it began).
    Vec2 deltaPosition{0};
};

enum class PointerPhase { Down, Move, Up, Cancel };

/// One event of a pointer this frame, in the order they happened: what the widgets read.
struct PointerEvent {
    /// The finger id for a touch; MousePointer for the mouse.
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{0};
    /// The mouse button (0 left, 1 right, 2 middle...) for Down and Up of the mouse; 0 else.
    int button = 0;
};

inline constexpr int MousePointer = -1;

namespace Input {

/// Held now (including a key that was tapped between the last two frames).
bool GetKey(KeyCode code);
/// Went down this frame.
bool GetKeyDown(KeyCode code);
/// Went up this frame.
bool GetKeyUp(KeyCode code);
bool AnyKey();
bool AnyKeyDown();
/// Of the keys that went down this frame, the one with the lowest code; None when none did.
KeyCode KeyDownThisFrame();

Vec2 MousePosition();
/// Buttons 0 (left), 1 (right), 2 (middle), up to 6; the same as GetKeyDown(Mouse0 + button).
bool GetMouseButtonDown(int button);

/// Fingers on the screen this frame, including those that ended or were cancelled this frame.
int TouchCount();
/// Touches in the order the fingers came down; index 0..TouchCount()-1 (else a default Touch).
Touch GetTouch(int index);

}  // namespace Input
}  // namespace engine
