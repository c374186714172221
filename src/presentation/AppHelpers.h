#pragma once
// Small application-level components: the quit key, a resource-logging aid and a few that have
// no effect on play.

#include "engine/scene/Component.h"

/// Quits the application when Escape (the Android back key) is released.
class Quit : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Quit";
    void Step() override;
};

/// One second after its first frame, writes every loaded texture and every scene object to the
/// log (a debugging aid).
class LogResources : public engine::Component {
public:
    static constexpr std::string_view TypeName = "LogResources";
    void Start() override;
    void Log();
};

/// Counts frames over half-second windows; the value is never shown.
class FpsCounter : public engine::Component {
public:
    static constexpr std::string_view TypeName = "FpsCounter";

    float updateInterval = 0.5f;  ///< seconds
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    void Describe(engine::Fields& fields) override { fields("updateInterval", updateInterval); }
    void Start() override { timeleft = updateInterval; }
    void Step() override;
};

/// Has empty start and per-frame handlers.
class Resolution : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Resolution";
};

class Types {};
