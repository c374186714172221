#pragma once
// From the platform's key and button numbers to ours. The platform layer calls these with the
// values it receives; this header stays free of the platform's own headers.

#include "engine/input/KeyCode.h"

namespace engine {

/// An SDL keycode (SDL_Keycode) as a KeyCode; None for a key we have no code for.
KeyCode KeyFromSdl(int sdlKeycode);
/// An SDL mouse button number (1 left, 2 middle, 3 right, 4 and 5 the side buttons) as our
/// button index (0 left, 1 right, 2 middle, 3, 4); -1 for one we do not know.
int MouseButtonFromSdl(int sdlButton);

}  // namespace engine
