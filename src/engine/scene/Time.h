#pragma once
// Game time. Everything the game times uses scaled time; a time scale of 0 pauses it.

namespace engine::Time {

/// Seconds of scaled time this frame (inside a fixed step: the step's 0.02 s).
float Delta();
/// Seconds of unscaled time this frame (cut to 0.1 s).
float UnscaledDelta();
/// The fixed step, 0.02 s of scaled time.
float FixedDelta();
/// Scaled seconds since the current scene was loaded (inside a fixed step: the step's time).
float SinceLevelLoad();
/// Scaled seconds since the program started.
float Now();
/// Unscaled seconds since the program started.
float RealNow();
float Scale();
/// Negative values count as 0.
void SetScale(float scale);

}  // namespace engine::Time
