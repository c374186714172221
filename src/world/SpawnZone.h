#pragma once
// A fight inside a story zone: when the hero walks into its volume it shuts the gates, switches
// to the fight music and brings the enemies out in waves; when every one of them is dead the
// gate ahead opens (the one behind stays shut) and the calm music returns.

#include "core/EnumNames.h"
#include "core/Enums.h"
#include "engine/scene/Component.h"

#include <vector>

class Agent;
class GameZone;
class PadLock;
class SpawnPointEnemy;

class SpawnZone : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SpawnZone";

    enum class E_State : int32_t {
        E_WAITING_FOR_START = 0,
        E_SPAWNING_ENEMIES = 1,
        E_IN_PROGRESS = 2,
        E_FINISHED = 3,
    };
    SG_NESTED_ENUM_TABLE(E_State, {"E_WAITING_FOR_START", E_State::E_WAITING_FOR_START},
                         {"E_SPAWNING_ENEMIES", E_State::E_SPAWNING_ENEMIES},
                         {"E_IN_PROGRESS", E_State::E_IN_PROGRESS},
                         {"E_FINISHED", E_State::E_FINISHED})

    /// One wave.
    struct RoundInfo {
        /// One enemy of a wave.
        struct SpawnInfo {
            E_EnemyType EnemyType = E_EnemyType::None;
            std::vector<SpawnPointEnemy*> SpawnPoint;  ///< empty: the spawn zone's points
            float SpawnDelay = 0;                      ///< seconds before this spawn
            bool RotateToPlayer = true;
            /// The death of this enemy ends the waves still to come.
            bool WhenKilledStopSpawn = false;
            void Describe(engine::Fields& fields);
        };
        std::vector<SpawnInfo> Spawns;
        /// The longest wait, in seconds, for the previous waves to thin out.
        float SpawnDelay = 0;
        /// The wave starts once at most this many of the spawn zone's enemies are alive.
        int MinEnemiesFomLastRound = 0;
        void Describe(engine::Fields& fields);
    };

    std::vector<RoundInfo> SpawnRounds;  ///< empty: one enemy per spawn point
    std::vector<SpawnPointEnemy*> SpawnPoints;
    PadLock* LockIn = nullptr;   ///< shuts the way back; optional
    PadLock* LockOut = nullptr;  ///< shuts the way on; optional
    std::vector<Agent*> EnemiesAlive;
    GameZone* MyGameZone = nullptr;
    E_State State = E_State::E_WAITING_FOR_START;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void FixedStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Opens both gates.
    void Enable();
    /// Waiting again, its spawners stopped and its gates reset.
    void Restart();
    bool IsActive() const { return !EnemiesAlive.empty(); }
    Agent* GetEnemy(int index) const;
    int GetEnemyCount() const { return static_cast<int>(EnemiesAlive.size()); }
};
