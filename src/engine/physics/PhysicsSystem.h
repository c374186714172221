#pragma once
// The physics module's part in the frame: owns the collision world, keeps colliders where their
// objects are and reports trigger volumes.
//
// Create one per World and add it with World::AddSystem before objects with colliders are
// made (colliders find it when they are attached). It must not outlive the world's objects'
// use of it: destroying it first detaches every collider, which then does nothing.
//
// Triggers, after each fixed step: a body overlapping a volume that it did not overlap at the
// last step enters it: whether it moved in, was placed inside, or the volume (or the body) was
// switched on. A body no longer overlapping exits. Switching a volume or a body off, or
// destroying it, ends its overlaps at once with an exit. Both objects hear each event through
// OnTriggerEnter / OnTriggerExit (the volume's object is told about the body's collider and the
// other way round), each on its enabled components, as long as that object is active: a
// switched-off object hears nothing. A volume and a body on the same object, or two volumes,
// never pair. A scene that unloads drops its overlaps without a word.

#include "engine/physics/Physics.h"
#include "engine/scene/System.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class CharacterController;
class Collider;
namespace detail {
struct BulletWorld;
}

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void AfterFixedStep() override;
    void SceneUnloading() override;

    // --- queries (see Physics.h) ---
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit* hit, bool hitTriggers);

    /// Trigger pairs overlapping now: (volume, body).
    size_t OverlapCount() const { return pairs_.size(); }

    // --- for the module's own parts ---
    /// Brings every collider up to date with its object (membership, shape, transform).
    void Sync();
    void Sync(Collider& collider);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    /// A collider was switched off: its overlaps end now.
    void SwitchedOff(Collider& collider);
    /// The character controllers among the colliders.
    const std::vector<Collider*>& Controllers() const { return controllers_; }
    detail::BulletWorld& Bullet() { return *bullet_; }

private:
    struct Pair {
        Collider* volume;
        Collider* body;
        bool operator==(const Pair&) const = default;
    };
    enum class Event { Enter, Exit };

    void Deliver(Event event, const Pair& pair);
    bool Registered(const Collider* collider) const;

    std::unique_ptr<detail::BulletWorld> bullet_;
    std::vector<Collider*> colliders_;
    std::vector<Collider*> controllers_;
    std::vector<Pair> pairs_;
};

}  // namespace engine
