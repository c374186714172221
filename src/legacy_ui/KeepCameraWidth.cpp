/*
 * Widens the camera's vertical field of view on narrow screens, recomputed in every Step from the
 * angle saved at creation.
 */
#include "legacy_ui/KeepCameraWidth.h"

#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

void KeepCameraWidth::OnCreate() {
    camera_ = GetObject().Get<engine::Camera>();
    if (camera_) layoutFieldOfView_ = camera_->FieldOfView;
    Step();
}

void KeepCameraWidth::Step() {
    if (!camera_) return;
    const float aspect = camera_->Aspect();
    if (aspect <= 0 || aspect >= LayoutAspect) {
        camera_->FieldOfView = layoutFieldOfView_;
        return;
    }
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    // At 4:3 with 60 degrees, tan 30 is 0.577, times 1.333 gives 0.770, so the view opens to about
    // 75 degrees.
    const float halfHeight = std::tan(layoutFieldOfView_ * toRadians / 2) * LayoutAspect / aspect;
    camera_->FieldOfView = 2 * std::atan(halfHeight) / toRadians;
}
