#pragma once
// The six enemy kinds. Each sits beside the Agent on an enemy template and decides which
// planner actions and goals the enemy has, how its emotions move, and the world state it
// spawns with. Which template carries which kind, and with what tuning, is scene data.

#include "ai/PlannerEnums.h"
#include "characters/IActionHandler.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>

class Agent;
namespace engine {
class AudioSource;
class SoundClip;
}  // namespace engine

/// What one kind registers with its agent's planner, in registration order (the goal order is
/// the goal manager's tie order).
struct EnemyCatalogue {
    std::span<const E_GOAPAction> Actions;
    std::span<const E_GOAPGoals> Goals;
    /// Kinds without a weapon-show action spawn with the weapon drawn.
    bool SpawnsArmed = false;
};

/// The part every kind shares: registration before the first frame, the emotion step each
/// physics step, the reaction to every action posted to the enemy, and the spawn state.
class ComponentEnemy : public engine::Component, public IActionHandler {
public:
    Agent* Owner = nullptr;  ///< The Agent on the same object.
    ::Agent* GetAgent() const { return Owner; }

    void OnCreate() override;
    void Start() override;
    void FixedStep() override;
    void OnMessage(std::string_view name, const std::any& arg) override;
    void HandleAction(AgentAction* action) override;
    void StopMove(bool /*stop*/) {}

    virtual const EnemyCatalogue& Catalogue() const = 0;

protected:
    /// The continuous emotion step; the blackboard's by default.
    virtual void UpdateEmotions();
    /// The emotion reaction to an action; the blackboard's by default.
    virtual void ReactTo(AgentAction* action);
    /// Runs after the agent's own "Activate", which has reset the world state.
    virtual void OnSpawn();
};

class ComponentEnemySwordsman : public ComponentEnemy {
public:
    static constexpr std::string_view TypeName = "ComponentEnemySwordsman";
    const EnemyCatalogue& Catalogue() const override;
};

class ComponentEnemyPeasant : public ComponentEnemy {
public:
    static constexpr std::string_view TypeName = "ComponentEnemyPeasant";
    const EnemyCatalogue& Catalogue() const override;

protected:
    void ReactTo(AgentAction* action) override;
};

class ComponentEnemyArcher : public ComponentEnemy {
public:
    static constexpr std::string_view TypeName = "ComponentEnemyArcher";
    /// Closer than this the target frightens the archer, metres.
    static constexpr float FearDistance = 3.5f;
    const EnemyCatalogue& Catalogue() const override;

protected:
    /// Per physics step, not per second: a faster physics rate frightens faster.
    void UpdateEmotions() override;
    void ReactTo(AgentAction* action) override;
};

class ComponentEnemyDoubleSwordsman : public ComponentEnemy {
public:
    static constexpr std::string_view TypeName = "ComponentEnemyDoubleSwordsman";
    const EnemyCatalogue& Catalogue() const override;
};

class ComponentEnemyMiniBoss : public ComponentEnemy {
public:
    static constexpr std::string_view TypeName = "ComponentEnemyMiniBoss";
    engine::SoundClip* ScreamSound = nullptr;
    engine::AudioSource* Audio = nullptr;  ///< Found at creation.

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    const EnemyCatalogue& Catalogue() const override;

protected:
    void ReactTo(AgentAction* action) override;
};

class ComponentEnemyBossOrochi : public ComponentEnemy {
public:
    static constexpr std::string_view TypeName = "ComponentEnemyBossOrochi";
    float StepTime = 0;  ///< Level time of the next footstep.

    void AfterStep() override;
    const EnemyCatalogue& Catalogue() const override;

protected:
    void OnSpawn() override;
};
