#pragma once
// The one screen fade of every interface: a full-screen black element whose opacity moves once
// per frame towards a target by (distance of the fade) x frame time / duration, clamped to 0..1.
// A new fade starts from wherever the opacity stands, so it always takes its full duration to
// cover the distance it was given, however far a running fade had gone.

namespace ScreenFade {

/// Towards clear (direction -1) or towards black (+1).
inline constexpr int TowardsClear = -1;
inline constexpr int TowardsBlack = 1;

/// The distance a fade from `currentAlpha` to `to` covers, clamped to 0..1; 0 when the opacity
/// already lies beyond `to` in the fade's direction.
float Distance(float currentAlpha, float to, int direction);

/// One frame of a fade: the new opacity. A duration of 0 or less covers the whole distance at
/// once; an opacity already at or past the target in the fade's direction stays where it is.
float Step(float currentAlpha, float targetAlpha, int direction, float distance, float duration,
           float deltaTime);

/// Starts a fade of `duration` seconds towards opacity `to` on a screen that keeps the fade in
/// the fields every interface names alike (targetAlpha, currentDuration, fadeDirection,
/// alphaDifference, currentAlpha).
template <class Screen>
void Begin(Screen& screen, float duration, float to, int direction) {
    screen.targetAlpha = to;
    screen.currentDuration = duration;
    screen.fadeDirection = direction;
    screen.alphaDifference = Distance(screen.currentAlpha, to, direction);
}

/// One frame of the fade a screen keeps in those fields: the new opacity, also given to its
/// fade colour (alphaColor).
template <class Screen>
void Advance(Screen& screen, float deltaTime) {
    screen.currentAlpha = Step(screen.currentAlpha, screen.targetAlpha, screen.fadeDirection,
                               screen.alphaDifference, screen.currentDuration, deltaTime);
    screen.alphaColor.a = screen.currentAlpha;
}

}  // namespace ScreenFade
