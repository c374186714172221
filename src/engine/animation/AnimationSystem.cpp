/*
 * Keeps the lists of clip players and animators of one world and advances the active ones when
 * Animate runs. Components join through Add and leave through Remove, and each holds a back
 * pointer that tells whether it is signed on. Removal only empties a slot; the next Animate closes
 * the gaps before it walks the lists.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipSet.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    ClipSet::RegisterLoader(world.GetResources());
    world.AddSystem(*this);
    for (Object* o : world.Objects())
        for (const auto& c : o->Components()) {
            if (auto* a = dynamic_cast<Animation*>(c.get())) Add(*a);
            if (auto* a = dynamic_cast<Animator*>(c.get())) Add(*a);
        }
}

AnimationSystem::~AnimationSystem() {
    // The world may have gone first (its objects signed off as they went).
    if (World::CurrentOrNull() == &world_) world_.RemoveSystem(*this);
    // Clearing the back pointers keeps components that outlive the system from calling Remove on
    // it when they are destroyed.
    for (auto* a : players_)
        if (a) a->system_ = nullptr;
    for (auto* a : animators_)
        if (a) a->system_ = nullptr;
}

void AnimationSystem::RegisterTypes(TypeRegistry& types) {
    types.Add<Animation>();
    types.Add<Animator>();
}

void AnimationSystem::Add(Animation& a) {
    // A component that already has a system is left alone, so signing on twice cannot make it
    // advance twice a frame.
    if (a.system_) return;
    a.system_ = this;
    players_.push_back(&a);
}

void AnimationSystem::Remove(Animation& a) {
    // Erasing here would shift later slots under a running Animate and make it skip a player.
    std::replace(players_.begin(), players_.end(), &a, static_cast<Animation*>(nullptr));
    a.system_ = nullptr;
}

void AnimationSystem::Add(Animator& a) {
    if (a.system_) return;
    a.system_ = this;
    animators_.push_back(&a);
}

void AnimationSystem::Remove(Animator& a) {
    std::replace(animators_.begin(), animators_.end(), &a, static_cast<Animator*>(nullptr));
    a.system_ = nullptr;
}

void AnimationSystem::Animate() {
    std::erase(players_, nullptr);
    std::erase(animators_, nullptr);
    float scaled = Time::Delta();
    float real = Time::UnscaledDelta();
    // By index: a handler run from here (an animator switching objects on) may add players.
    for (size_t i = 0; i < players_.size(); ++i) {
        if (world_.Frozen()) return;
        Animation* a = players_[i];
        if (a && a->IsActiveAndEnabled()) a->Advance(scaled);
    }
    // Animators run after all clip players, so where both write the same transform the animator's
    // value stays.
    for (size_t i = 0; i < animators_.size(); ++i) {
        if (world_.Frozen()) return;
        Animator* a = animators_[i];
        if (a && a->IsActiveAndEnabled()) a->Advance(a->UnscaledTime ? real : scaled);
    }
}

}  // namespace engine
