#pragma once
// Keeps what the camera on this object shows from side to side on screens narrower than the
// one its scene was laid out for: below `LayoutAspect` the vertical field of view opens up, so a
// 4:3 screen sees the whole width of the 3D menu or the comic book, with more above and below.

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class KeepCameraWidth : public engine::Component {
public:
    static constexpr std::string_view TypeName = "KeepCameraWidth";

    /// Width over height of the screen the scene was laid out for.
    float LayoutAspect = 16.0f / 9.0f;

    void Describe(engine::Fields& fields) override { fields("LayoutAspect", LayoutAspect); }
    void OnCreate() override;
    void Step() override;

private:
    engine::Camera* camera_ = nullptr;
    float layoutFieldOfView_ = 60;  ///< degrees, as the scene gives it
};
