#pragma once
// The size of the drawing surface in pixels, with or without a window (1280x720 until the
// platform tells otherwise).

namespace engine::Screen {

int Width();
int Height();

}  // namespace engine::Screen
