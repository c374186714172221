/*
 * Names the fields of the tour record and exposes Disable as a handler that ignores its argument;
 * nothing here moves a camera.
 */
#include "world/TriggerCameraShowSomething.h"

void TriggerCameraShowSomething::Waypoint::Describe(engine::Fields& fields) {
    fields("Transform", Transform);
    fields("Time", Time);
    fields("TrackObject", TrackObject);
}

void TriggerCameraShowSomething::Describe(engine::Fields& fields) {
    fields("WayPoints", WayPoints);
    fields("DisableAfterUse", DisableAfterUse);
    fields.Handler("Disable", [this](const engine::HandlerArg&) { Disable(); });
}
