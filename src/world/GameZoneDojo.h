#pragma once
// The survival arena: numbered rounds of pooled enemies, one after another from the run's
// saved round. Between rounds the run is saved, the hero healed and the next round announced;
// after the last one the run ends with the score screen.

#include "core/EnumNames.h"
#include "core/Enums.h"
#include "world/GameZoneBaze.h"

#include <vector>

class SpawnPointEnemy;
class GameZone;
struct SpawnTarget;
namespace engine {
class SoundClip;
}

/// One round of the arena.
class DojoRound {
public:
    enum class E_RoundState : int32_t {
        E_WAITING_FOR_START = 0,
        E_SPAWNING_ENEMIES = 1,
        E_IN_PROGRESS = 2,
        E_FINISHED = 3,
    };
    SG_NESTED_ENUM_TABLE(E_RoundState, {"E_WAITING_FOR_START", E_RoundState::E_WAITING_FOR_START},
                         {"E_SPAWNING_ENEMIES", E_RoundState::E_SPAWNING_ENEMIES},
                         {"E_IN_PROGRESS", E_RoundState::E_IN_PROGRESS},
                         {"E_FINISHED", E_RoundState::E_FINISHED})

    /// One wave of the round.
    struct RoundInfo {
        struct SpawnInfo {
            E_EnemyType EnemyType = E_EnemyType::None;
            std::vector<SpawnPointEnemy*> SpawnPoint;  ///< empty: the round's points
            float SpawnDelay = 0;
            bool RotateToPlayer = true;
            void Describe(engine::Fields& fields);
        };
        std::vector<SpawnInfo> Spawns;
        float SpawnDelay = 0;
        int MinEnemiesFomLastRound = 0;
        void Describe(engine::Fields& fields);
    };

    std::vector<RoundInfo> SpawnRounds;  ///< empty: one enemy per spawn point
    std::vector<SpawnPointEnemy*> SpawnPoints;
    std::vector<Agent*> EnemiesAlive;
    E_RoundState RoundState = E_RoundState::E_WAITING_FOR_START;

    void Describe(engine::Fields& fields);

    /// Starts the round's spawner on the level's current zone (the arena).
    void Activate();
    /// Once a physics step: drops the dead and finishes the round when nobody is left.
    void Update();
    bool IsActive() const { return !EnemiesAlive.empty(); }
    Agent* GetEnemy(int index) const;
    int GetEnemyCount() const { return static_cast<int>(EnemiesAlive.size()); }
};

class GameZoneDojo : public GameZoneBaze {
public:
    static constexpr std::string_view TypeName = "GameZoneDojo";

    enum class E_State : int32_t {
        E_WAITING_FOR_ROUND_START = 0,
        E_ROUND_IN_PROGRESS = 1,
        E_ROUND_DONE = 2,
        E_FINISHED = 3,
    };
    SG_NESTED_ENUM_TABLE(E_State, {"E_WAITING_FOR_ROUND_START", E_State::E_WAITING_FOR_ROUND_START},
                         {"E_ROUND_IN_PROGRESS", E_State::E_ROUND_IN_PROGRESS},
                         {"E_ROUND_DONE", E_State::E_ROUND_DONE},
                         {"E_FINISHED", E_State::E_FINISHED})

    E_State State = E_State::E_WAITING_FOR_ROUND_START;
    std::vector<DojoRound> Rounds;  ///< Game::CurrentSurvivalRound indexes them
    engine::SoundClip* AudioDojoStart = nullptr;
    engine::SoundClip* AudioDojoEnd = nullptr;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void FixedStep() override;

    void SetInProgress() override { State = E_State::E_ROUND_IN_PROGRESS; }
    /// Sends the arena's enemies back to the pools; the round's routines go on.
    void Reset() override;

    engine::Routine StartNewRound();
    engine::Routine RoundFinished();
    void EndOfDojo();

private:
    /// The round the run is at, or null past the end.
    DojoRound* CurrentRound();
};

/// An older arena spawner; nothing starts it.
class SpawnDojo : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SpawnDojo";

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

    struct Round {
        /// Its waves read as the arena's do.
        using RoundInfo = DojoRound::RoundInfo;
        std::vector<RoundInfo> SpawnRounds;
        void Describe(engine::Fields& fields);
    };

    std::vector<Round> Rounds;
    std::vector<SpawnPointEnemy*> SpawnPoints;
    std::vector<Agent*> EnemiesAlive;
    GameZone* MyGameZone = nullptr;
    E_State State = E_State::E_WAITING_FOR_START;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void FixedStep() override;
    void Enable() {}

    engine::Routine SpawnEnemiesInRounds(std::vector<Round::RoundInfo> rounds);
    engine::Routine SpawnEnemies();

private:
    SpawnTarget Target();
};
