#pragma once
// What the enemies of one level share: when one of them last started an attack, so that the
// others wait their turn.

#include "engine/scene/Component.h"

#include <vector>

class MissionBlackBoard : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MissionBlackBoard";

    /// The level's board; set when it is created, one per level scene.
    static inline MissionBlackBoard* Instance = nullptr;

    /// Never filled or read.
    std::vector<engine::Transform*> EnemiesTransform;
    /// Level time (seconds since the scene loaded) at which an enemy last started an attack.
    float LastAttackTime = 0;

    void Describe(engine::Fields& fields) override { fields("EnemiesTransform", EnemiesTransform); }
    void OnCreate() override { Instance = this; }
    void Reset() { LastAttackTime = 0; }
};
