/*
 * Works out a fade's numbers: Distance fixes the span when a fade begins, and Step spends it in
 * slices of frame time over duration.
 */
#include "core/ScreenFade.h"

#include <algorithm>

namespace ScreenFade {

float Distance(float currentAlpha, float to, int direction) {
    const float d = direction == TowardsBlack ? to - currentAlpha : currentAlpha - to;
    return std::clamp(d, 0.0f, 1.0f);
}

float Step(float currentAlpha, float targetAlpha, int direction, float distance, float duration,
           float deltaTime) {
    // A distance of 0.8 over 2 seconds moves 0.2 in a 0.5 second frame.
    const float step = duration > 0 ? distance * deltaTime / duration : distance;
    if (direction == TowardsBlack && currentAlpha < targetAlpha)
        currentAlpha += step;
    else if (direction == TowardsClear && currentAlpha > targetAlpha)
        currentAlpha -= step;
    return std::clamp(currentAlpha, 0.0f, 1.0f);
}

}  // namespace ScreenFade
