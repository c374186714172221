#pragma once
// Spawn markers: places in a zone where enemies come out and where the hero starts. Each one
// switches its own component off before its first frame; the spawners only read it.

#include "core/Enums.h"
#include "engine/scene/Component.h"

#include <string>

class SpawnPoint : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SpawnPoint";

    engine::Transform* Transform = nullptr;  ///< its own, taken when created
    /// Name of the clip played on arrival; empty for none.
    std::string SpawnAnimation;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override { Transform = &GetTransform(); }
    void Start() override { SetEnabled(false); }
};

class SpawnPointEnemy : public SpawnPoint {
public:
    static constexpr std::string_view TypeName = "SpawnPointEnemy";

    E_EnemyType EnemyType = E_EnemyType::None;
    /// The lowest difficulty at which the simple spawner uses this point.
    E_GameDifficulty Difficulty = E_GameDifficulty::Normal;

    void Describe(engine::Fields& fields) override;
};

/// The hero's start marker of a zone.
class SpawnPointPlayer : public SpawnPoint {
public:
    static constexpr std::string_view TypeName = "SpawnPointPlayer";
};
