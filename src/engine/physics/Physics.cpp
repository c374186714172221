#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine::Physics {

namespace {
PhysicsSystem* Current() {
    World* world = World::CurrentOrNull();
    return world ? world->GetSystem<PhysicsSystem>() : nullptr;
}
}  // namespace

bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
             RaycastHit* hit, bool hitTriggers) {
    PhysicsSystem* physics = Current();
    return physics && physics->Raycast(origin, direction, maxDistance, layerMask, hit, hitTriggers);
}

std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   uint32_t layerMask, bool hitTriggers) {
    PhysicsSystem* physics = Current();
    if (!physics) return {};
    return physics->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> SphereOverlap(const Vec3& center, float radius, uint32_t layerMask,
                                     bool hitTriggers) {
    PhysicsSystem* physics = Current();
    if (!physics) return {};
    return physics->SphereOverlap(center, radius, layerMask, hitTriggers);
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsSystem* physics = Current())
        physics->IgnoreLayerCollision(a, b, ignore);
    else
        Log::Warning("IgnoreLayerCollision({}, {}) without a physics system", a, b);
}

bool LayersCollide(int a, int b) {
    PhysicsSystem* physics = Current();
    return !physics || physics->LayersCollide(a, b);
}

}  // namespace engine::Physics
