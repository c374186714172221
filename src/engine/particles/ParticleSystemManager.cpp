/*
 * Keeps a list of particle systems and steps the enabled ones each time Animate runs. A removal
 * nulls the slot instead of erasing it, so positions hold while Animate walks the list; the next
 * Animate or Systems call compacts it.
 */
#include "engine/particles/ParticleSystemManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

ParticleSystemManager::ParticleSystemManager(World& world) : world_(world) {
    world.AddSystem(*this);
    for (Object* o : world.Objects())
        for (const auto& c : o->Components())
            if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) Add(*p);
}

ParticleSystemManager::~ParticleSystemManager() {
    // The world may have gone first (its objects signed off as they went).
    if (World::CurrentOrNull() == &world_) world_.RemoveSystem(*this);
    for (auto* p : systems_)
        if (p) p->manager_ = nullptr;
}

void ParticleSystemManager::RegisterTypes(TypeRegistry& types) {
    types.Add<ParticleSystem>();
}

void ParticleSystemManager::Add(ParticleSystem& p) {
    // The back pointer doubles as the membership mark, so adding a system twice leaves one entry.
    if (p.manager_) return;
    p.manager_ = this;
    systems_.push_back(&p);
}

void ParticleSystemManager::Remove(ParticleSystem& p) {
    std::replace(systems_.begin(), systems_.end(), &p, static_cast<ParticleSystem*>(nullptr));
    p.manager_ = nullptr;
}

const std::vector<ParticleSystem*>& ParticleSystemManager::Systems() {
    std::erase(systems_, nullptr);
    return systems_;
}

void ParticleSystemManager::Animate() {
    std::erase(systems_, nullptr);
    float dt = Time::Delta();
    // Indexed, with the size read again each turn: a Simulate that adds systems may reallocate the
    // vector.
    for (size_t i = 0; i < systems_.size(); ++i) {
        // Tested per system, so a freeze begun by one Simulate holds back the rest.
        if (world_.Frozen()) return;
        ParticleSystem* p = systems_[i];
        if (p && p->IsActiveAndEnabled()) p->Simulate(dt);
    }
}

}  // namespace engine
