#pragma once
// Moves every active particle system at the particles stage of the frame, with scaled time.

#include "engine/scene/System.h"

#include <vector>

namespace engine {

class ParticleSystem;
class TypeRegistry;
class World;

class ParticleSystemManager : public System {
public:
    /// Joins `world`'s frame and takes on the systems that already exist; later ones sign on
    /// by themselves.
    explicit ParticleSystemManager(World& world);
    ~ParticleSystemManager() override;
    ParticleSystemManager(const ParticleSystemManager&) = delete;
    ParticleSystemManager& operator=(const ParticleSystemManager&) = delete;

    /// Adds "ParticleSystem".
    static void RegisterTypes(TypeRegistry& types);

    void Animate() override;

    void Add(ParticleSystem& p);
    void Remove(ParticleSystem& p);
    /// Every registered system, in the order they were made (for the renderer).
    const std::vector<ParticleSystem*>& Systems();

private:
    World& world_;
    std::vector<ParticleSystem*> systems_;  ///< nulled on removal, compacted before use
};

}  // namespace engine
