#pragma once
// Sight. SensorEyes on an enemy watches the hero; PlayerSensorEyes on the hero watches the
// enemies of the current combat zone. Each keeps the perception keys of its agent's live world
// state up to date, once per physics step while the agent is on screen.

#include "engine/scene/Component.h"

class Agent;

class SensorEyes : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SensorEyes";

    void Describe(engine::Fields& fields) override {
        fields("EyeRange", EyeRange);
        fields("FieldOfView", FieldOfView);
    }
    void OnCreate() override;
    void Start() override;
    void FixedStep() override;

    float sqrEyeRange() const { return EyeRange * EyeRange; }

    Agent* Owner = nullptr;    ///< The agent on this object.
    Agent* MyEnemy = nullptr;  ///< The hero, fixed before the first frame.
    float EyeRange = 6;        ///< Sight distance, metres.
    float FieldOfView = 120;   ///< Largest angle, degrees, between forward and the hero.

private:
    void See();
};

class PlayerSensorEyes : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PlayerSensorEyes";

    void Describe(engine::Fields& fields) override {
        fields("EyeRange", EyeRange);
        fields("FieldOfView", FieldOfView);
    }
    void OnCreate() override;
    void FixedStep() override;

    float sqrEyeRange() const { return EyeRange * EyeRange; }

    Agent* Owner = nullptr;
    float EyeRange = 6;
    float FieldOfView = 120;  ///< Not used by the hero's sight.

private:
    void See();
};

/// Placeholder for choosing fighting positions; it does nothing yet.
class SensorBestCombatPositions : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SensorBestCombatPositions";

    void Describe(engine::Fields& fields) override {
        fields("MinRange", MinRange);
        fields("MaxRange", MaxRange);
        fields("MaxAngle", MaxAngle);
    }
    /// Ground (layer 10) within 5 m below a point 1 m above `position`.
    bool IsGroundThere(const engine::Vec3& position) const;

    float MinRange = 3;
    float MaxRange = 7;
    float MaxAngle = 0;
    engine::Vec3 LastEnemyPos{0};
};
