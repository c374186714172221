#pragma once
// Usable level objects: levers the hero pulls, mechanisms the hero sets off by walking in, and
// objects that animate by themselves when the hero walks in. The zones switch them off during a
// fight and restart them on a retry; the hero's controller and use state drive a use.

#include "core/EnumNames.h"
#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "world/PropEffects.h"

#include <string>
#include <vector>

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

class InteractionGameObject : public engine::Component {
public:
    using InteractionParticle = PropParticle;
    using InteractionSound = PropSound;

    /// Selects the hero's use animation; set by each kind when created.
    E_InteractionObjects InteractionType = E_InteractionObjects::None;
    std::vector<engine::Object*> ObjectsToShow;  ///< switched on when a use starts
    std::vector<engine::Object*> ObjectsToHide;  ///< switched off when it ends
    std::vector<InteractionParticle> Emitters;
    std::vector<InteractionSound> Sounds;
    engine::ParticleSystem* ActiveEffect = nullptr;  ///< plays while the object is available
    std::string CameraAnimation;                     ///< rig clip played when a use starts
    bool InteractionObjectUsable = true;
    /// The zone allows it now (false while a fight runs). Hides the component's own flag.
    bool Enabled = true;

    void Describe(engine::Fields& fields) override;

    engine::Vec3 Position() const { return GetTransform().Position(); }
    bool IsActive() const { return InteractionObjectUsable; }
    bool IsEnabled() const { return Enabled; }

    /// Where the user stands.
    virtual engine::Transform* GetEntryTransform() = 0;
    /// Performs the use; gives the length of its animation in seconds.
    virtual float DoInteraction(E_InteractionType interaction) = 0;
    /// Back to the state the level began with: usable, shown and hidden objects as at start.
    virtual void Restart();

    void Enable(bool enable);

protected:
    void OnInteractionStart();
    void OnInteractionEnd();
    /// The clip player of `target`, set to play once.
    static engine::Animation* TakeClipPlayer(engine::Object* target);
};

class InteractionLever : public InteractionGameObject {
public:
    static constexpr std::string_view TypeName = "InteractionLever";

    enum class E_State : int32_t {
        E_OFF = 0,
        E_GOING_ON = 1,
        E_ON = 2,
        E_GOING_OFF = 3,
        E_DISABLED = 4,
    };
    SG_NESTED_ENUM_TABLE(E_State, {"E_OFF", E_State::E_OFF}, {"E_GOING_ON", E_State::E_GOING_ON},
                         {"E_ON", E_State::E_ON}, {"E_GOING_OFF", E_State::E_GOING_OFF},
                         {"E_DISABLED", E_State::E_DISABLED})

    engine::Animation* Animation = nullptr;  ///< of InteractionObject, taken before the first frame
    engine::Object* Owner = nullptr;         ///< not read
    engine::Object* InteractionObject = nullptr;
    engine::Transform* RootTransform = nullptr;
    std::string AnimON, AnimOFF;
    E_State State = E_State::E_OFF;
    bool DisableAfterUse = true;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;

    engine::Transform* GetEntryTransform() override { return RootTransform; }
    float DoInteraction(E_InteractionType interaction) override;
    void Restart() override;
    void AnimationDone();
};

/// Set off when the hero walks into its volume: the hero's controller gives the use order.
class InteractionTrigger : public InteractionGameObject {
public:
    static constexpr std::string_view TypeName = "InteractionTrigger";

    engine::Animation* Animation = nullptr;
    engine::Object* Owner = nullptr;  ///< not read
    engine::Object* InteractionObject = nullptr;
    engine::Transform* RootTransform = nullptr;
    std::string Anim;
    bool DisableAfterUse = true;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;

    engine::Transform* GetEntryTransform() override { return RootTransform; }
    float DoInteraction(E_InteractionType interaction) override;
    void Restart() override;
    void AnimationDone();
};

/// Animates by itself when the hero walks into its volume; nobody stands anywhere to use it.
class InteractionTriggerAnim : public InteractionGameObject {
public:
    static constexpr std::string_view TypeName = "InteractionTriggerAnim";

    engine::Animation* Animation = nullptr;
    engine::Object* Owner = nullptr;  ///< not read
    engine::Object* InteractionObject = nullptr;
    std::string Anim;
    bool DisableAfterUse = true;
    bool Useable = false;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// It has no entry point: logs and gives its own transform.
    engine::Transform* GetEntryTransform() override;
    float DoInteraction(E_InteractionType interaction) override;
    void Restart() override;
    void AnimationDone();
};
