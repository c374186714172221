#pragma once
// One combat area of a level. Its list of live enemies is the target set of every blow, area
// attack and sensor, and of the hero's targeting; the zone also decides who a blow strikes.

#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <vector>

class Agent;
class AnimAttackData;
class SpawnPointPlayer;
class InteractionGameObject;

class GameZoneBaze : public engine::Component {
public:
    static constexpr std::string_view TypeName = "GameZoneBaze";

    /// Where the hero starts or restarts in this zone.
    SpawnPointPlayer* PlayerSpawn = nullptr;

    /// The zone's live enemies, in spawn order.
    const std::vector<Agent*>& Enemies() const { return m_Enemies; }

    void Describe(engine::Fields& fields) override;

    /// Switches the zone's object on.
    virtual void Enable();
    /// Switches the zone's object off.
    void Disable();
    virtual void SetInProgress() {}
    /// Stops the zone's routines and sends its enemies back to the pools, last first.
    virtual void Reset();
    void Restart() { Reset(); }
    void AddEnemy(Agent* enemy) { m_Enemies.push_back(enemy); }
    /// An alive enemy closer than `maxLen` to `center`.
    bool IsEnemyInRange(const engine::Vec3& center, float maxLen) const;
    virtual InteractionGameObject* GetNearestInteractionObject(const engine::Vec3& /*center*/,
                                                               float /*maxLen*/) {
        return nullptr;
    }
    virtual bool IsInteractionObjectInRange(const engine::Vec3& /*center*/, float /*maxLen*/) {
        return false;
    }
    virtual void BreakBreakableObjects(Agent* /*attacker*/) {}

    // --- hit resolution ---
    /// A sword blow at its hit time. The hero's blow strikes at most one enemy per frame.
    void DoMeleeDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                       AnimAttackData* data, bool critical, bool knockdown);
    void DoDamageFatality(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                          AnimAttackData* data);
    /// Pushes the zone's enemies within `range` and `angle` degrees of the attacker's facing.
    void EnemiesRecvImpuls(Agent* attacker, float angle, float range, float impuls);
    void DoDamageToPlayer(Agent* attacker, AnimAttackData* data, float distance);
    /// The enemy nearest to a line through `agent` in `direction`, within `maxRadius`.
    Agent* GetNearestAliveEnemy(Agent* agent, E_Direction direction, float maxRadius);
    Agent* GetNearestAliveEnemy(const engine::Vec3& start, const engine::Vec3& end, float radius,
                                Agent* ignoreAgent);
    Agent* GetNearestAliveEnemy(const engine::Vec3& center, float radius, Agent* ignoreAgent,
                                E_EnemyType enemyType);

protected:
    /// Drops the first enemy, in list order, that is no longer alive; one a step.
    void RemoveFirstDeadEnemy();

    std::vector<Agent*> m_Enemies;

private:
    engine::Routine EnemiesRecvDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                      AnimAttackData* data, bool critical, bool knockdown);
};
