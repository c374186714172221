/*
 * Forwards ray queries to the physics system of the current world, looked up afresh on each call;
 * with no world or no such system the result is false and `hit` stays untouched.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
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

}  // namespace engine::Physics
