#pragma once
// Props the hero's sword breaks: barrels that pay money and objects that only show the blow.
// A zone's restart makes them whole again.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "world/PropEffects.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
}

class BreakableObject : public engine::Component {
public:
    using InteractionParticle = PropParticle;
    using InteractionSound = PropSound;

    engine::Object* BreakableGameObject = nullptr;  ///< the visible prop
    std::string AnimBreak;                          ///< the prop's break clip
    std::vector<InteractionParticle> Emitters;
    std::vector<InteractionSound> Sounds;
    bool Active = true;  ///< not broken
    engine::Transform* Root = nullptr;
    engine::Animation* Animation = nullptr;  ///< the prop's clip player
    engine::Object* GameObject = nullptr;

    void Describe(engine::Fields& fields) override;

    engine::Vec3 Position() const { return Root ? Root->Position() : GetTransform().Position(); }
    bool IsActive() const { return Active; }

    /// Plays the break and its effects; the prop switches off once the longest has ended.
    virtual void Break();
    virtual void OnStart() {}
    virtual void OnDone();
    /// Whole, visible and breakable again.
    virtual void Restart();

    void Enable();
    void Disable();

protected:
    void Initialize();
};

/// A barrel: breaking it pays money.
class BreakableExperience : public BreakableObject {
public:
    static constexpr std::string_view TypeName = "BreakableExperience";

    /// After this many barrels in a run every further one reports the barrel achievement.
    static constexpr int BarrelsForAchievement = 50;

    engine::Object* InteractionObject = nullptr;
    int Experience = 0;  ///< money paid
    engine::Object* Owner = nullptr;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override { Initialize(); }
    void OnStart() override;
};

/// Shows the blow and stays visible after it.
class HitObject : public BreakableObject {
public:
    static constexpr std::string_view TypeName = "HitObject";

    engine::Object* InteractionObject = nullptr;
    engine::Object* Owner = nullptr;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override { Initialize(); }
    void OnDone() override {}
};
