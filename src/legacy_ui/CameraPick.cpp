/*
 * Casts a single ray with the caller's mask and folds a missing camera, a miss and a hit without a
 * collider into -1, so callers need only test the sign.
 */
#include "legacy_ui/CameraPick.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace CameraPick {

int Layer(engine::Vec2 point, uint32_t layerMask) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return -1;
    const engine::CameraRay ray = camera->ScreenPointToRay(point);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin, ray.direction, engine::Unlimited, layerMask, &hit) ||
        !hit.collider)
        return -1;
    return hit.collider->GetObject().Layer();
}

}  // namespace CameraPick
