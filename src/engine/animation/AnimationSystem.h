#pragma once
// Runs every active clip player and state animator at the clips stage of the frame, with the
// frame's scaled time (so a time scale of 0 freezes them).

#include "engine/scene/System.h"

#include <vector>

namespace engine {

class Animation;
class Animator;
class TypeRegistry;
class World;

class AnimationSystem : public System {
public:
    /// Joins `world`'s frame, lets its Resources load ClipSets, and takes on the players that
    /// already exist. Players made later sign on by themselves.
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    /// Adds the component types of this module ("Animation", "Animator").
    static void RegisterTypes(TypeRegistry& types);

    void Animate() override;

    void Add(Animation& a);
    void Remove(Animation& a);
    void Add(Animator& a);
    void Remove(Animator& a);

private:
    World& world_;
    // Slots are nulled on removal and compacted before the next run, so that a player made or
    // destroyed while the others run does not upset the walk.
    std::vector<Animation*> players_;
    std::vector<Animator*> animators_;
};

}  // namespace engine
