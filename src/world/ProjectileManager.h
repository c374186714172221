#pragma once
// The archers' arrows: ten made when the level starts, flown straight on, and tested against the
// hero alone. An arrow hits nothing else and is retired after 3 s of flight.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class Agent;
namespace engine {
class Object;
class Template;
}  // namespace engine

/// One arrow's scene object and its flight.
class ArrowProjectile {
public:
    explicit ArrowProjectile(engine::Object& arrow);

    engine::Object* GameObject = nullptr;
    engine::Transform* Transform = nullptr;
    float Damage = 0;
    float Speed = 0;  ///< metres per second
    float Timer = 0;  ///< seconds flown
    bool Hit = false;
    Agent* Owner = nullptr;  ///< the archer

    void Init(Agent* owner, const engine::Vec3& position, const engine::Vec3& direction,
              float speed, float damage);
    /// One frame of flight; run by the manager.
    void Update();
    bool IsFinished() const;
};

/// The arrows of a level, in creation order.
struct ArrowProjectileCache {
    std::vector<ArrowProjectile> Cache;

    void Init(const engine::Template& arrow, int count);
    ArrowProjectile* Get();
    bool Return(ArrowProjectile* arrow);
};

class ProjectileManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ProjectileManager";

    ProjectileManager() = default;
    ProjectileManager(const ProjectileManager&) = delete;
    ProjectileManager& operator=(const ProjectileManager&) = delete;

    /// The level's arrow manager; cleared before every scene change.
    static inline ProjectileManager* Instance = nullptr;
    ~ProjectileManager() override;

    /// How many arrows a level has.
    static constexpr int ArrowCount = 10;

    engine::Template* Arrow = nullptr;
    ArrowProjectileCache Cache;
    /// Arrows handed out and not yet returned, in launch order.
    std::vector<ArrowProjectile*> ArrowsInAir;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    /// Flies every arrow in the air.
    void Step() override;
    /// Takes back the first finished arrow; at most one a step.
    void FixedStep() override;

    /// Launches nothing when all arrows are in flight.
    void SpawnArrow(Agent* attacker, const engine::Vec3& position, const engine::Vec3& direction,
                    float speed, float damage);
};
