/*
 * Answers time queries from the current World's clock, so callers need no World at hand. Without a
 * World, times and frame deltas read as 0, the scale as 1, and setting the scale does nothing.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

namespace engine::Time {

namespace {
const World::Clock* ClockOrNull() {
    auto* w = World::CurrentOrNull();
    return w ? &w->GetClock() : nullptr;
}
}  // namespace

float Delta() {
    const auto* c = ClockOrNull();
    return c ? c->delta : 0;
}
float UnscaledDelta() {
    const auto* c = ClockOrNull();
    return c ? c->unscaledDelta : 0;
}
// Must equal FixedStep in World.cpp, which drives the actual steps.
float FixedDelta() {
    return 0.02f;
}
float SinceLevelLoad() {
    const auto* c = ClockOrNull();
    return c ? c->sinceLoad : 0;
}
float Now() {
    const auto* c = ClockOrNull();
    return c ? c->now : 0;
}
float RealNow() {
    const auto* c = ClockOrNull();
    return c ? c->realNow : 0;
}
float Scale() {
    auto* w = World::CurrentOrNull();
    return w ? w->TimeScale() : 1;
}
void SetScale(float scale) {
    if (auto* w = World::CurrentOrNull()) w->SetTimeScale(scale);
}

}  // namespace engine::Time
