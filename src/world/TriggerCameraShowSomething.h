#pragma once
// A camera tour record: waypoints the camera would visit, each looking at an object. No play
// code reads it; scenes keep it for later use.

#include "engine/scene/Component.h"

#include <vector>

class TriggerCameraShowSomething : public engine::Component {
public:
    static constexpr std::string_view TypeName = "TriggerCameraShowSomething";

    struct Waypoint {
        engine::Transform* Transform = nullptr;
        float Time = 1;  ///< seconds
        engine::Transform* TrackObject = nullptr;
        void Describe(engine::Fields& fields);
    };

    std::vector<Waypoint> WayPoints;
    bool DisableAfterUse = false;

    void Describe(engine::Fields& fields) override;
    /// Switches its own object off.
    void Disable() { GetObject().SetActive(false); }
};
