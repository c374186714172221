#pragma once
// The level's pools of enemies and corpse pieces. Every instance is made when the level starts;
// a free one is inactive on layer 21, one in use is active on layer 20. A returned object is
// switched off at once and becomes free again 0.5 s later.

#include "core/Enums.h"
#include "engine/scene/Fields.h"

#include <array>
#include <vector>

namespace engine {
class Object;
class Template;
}  // namespace engine

/// Layers that mark a pooled object's state.
inline constexpr int cache_inuse = 20;
inline constexpr int cache_free = 21;

/// The live enemies of one kind.
struct LiveHumanCache {
    engine::Template* Prefab = nullptr;  ///< loaded by Init from the kind's template path
    E_EnemyType EnemyType = E_EnemyType::None;
    int MaxCount = 0;
    std::vector<engine::Object*> Cache;

    void Describe(engine::Fields& fields) {
        fields("EnemyType", EnemyType);
        fields("MaxCount", MaxCount);
    }

    void Init();
    /// The first free enemy, active, parked out of sight; null when all are in use.
    engine::Object* Get();
    /// True when `human` is one of this pool's; it then becomes free after a short delay.
    bool Return(engine::Object* human);
};

/// The corpse pieces of one enemy kind, one list per way of being cut down.
struct DeadHumanCache {
    engine::Template* Prefab = nullptr;  ///< the template loaded last
    E_EnemyType EnemyType = E_EnemyType::None;
    int MaxCount = 0;  ///< instances per corpse variant
    std::array<std::vector<engine::Object*>, static_cast<int>(E_DeadBodyType::Max)> Cache;

    void Describe(engine::Fields& fields) {
        fields("EnemyType", EnemyType);
        fields("MaxCount", MaxCount);
    }

    void Init();
    engine::Object* Get(E_DeadBodyType type);
    bool Return(engine::Object* body);
};

/// Declared for the level's cache set; it holds nothing.
class LevelCache {};
