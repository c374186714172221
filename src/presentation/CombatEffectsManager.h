#pragma once
// Pools of particle-effect instances for the fight (blood, block hits, criticals, spawns...):
// plays them where the combat code asks and takes each back once its particles have died.

#include "core/Queue.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine

class CombatEffectsManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "CombatEffectsManager";

    /// One pooled instance; the combat code holds it as the handle of a whirl or roll effect.
    class CacheData {
    public:
        engine::Object* GameObject = nullptr;
        std::vector<engine::ParticleSystem*> Emitters;  ///< gathered once, when made
        engine::Transform* Transform = nullptr;
    };

    /// One pool: idle instances in Cache, finishing ones in InUse.
    class CombatEffect {
    public:
        engine::Template* Prefab = nullptr;  ///< the effect copied (scene data)
        Queue<CacheData*> Cache;
        std::vector<CacheData*> InUse;

        void Describe(engine::Fields& fields);

        /// Makes `count` switched-off copies of Prefab (none without one).
        void Init(int count);
        /// Plays an idle instance at `position`; an empty pool grows by two first.
        void Play(const engine::Vec3& position, const engine::Vec3& direction);
        /// An idle instance for the caller to place and hand back; null without a Prefab.
        CacheData* Get();
        /// Lists a handed-out instance in use, so that the sweep takes it back once finished.
        void Return(CacheData* handle);
        /// Takes back every finished instance of InUse.
        void Update();

    private:
        std::vector<std::unique_ptr<CacheData>> owned_;
    };

    static inline CombatEffectsManager* Instance = nullptr;
    ~CombatEffectsManager() override;

    CombatEffect Blood, BloodBig, BlockHit, BlockBreak, Critical, Knockdown, Spawn, Disappear,
        Whirl, Roll;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void AfterStep() override;

    void PlayBloodEffect(const engine::Vec3& position, const engine::Vec3& direction);
    void PlayBloodBigEffect(const engine::Vec3& position, const engine::Vec3& direction);
    void PlayBlockHitEffect(const engine::Vec3& position, const engine::Vec3& direction);
    void PlayBlockBreakEffect(const engine::Vec3& position, const engine::Vec3& direction);
    void PlayCriticalEffect(const engine::Vec3& position, const engine::Vec3& direction);
    void PlayKnockdownEffect(const engine::Vec3& position, const engine::Vec3& direction);
    void PlaySpawnEffect(const engine::Vec3& position, const engine::Vec3& direction);
    void PlayDisappearEffect(const engine::Vec3& position, const engine::Vec3& direction);
    CacheData* PlayWhirlEffect(engine::Transform& parent);
    CacheData* PlayRollEffect(engine::Transform& parent);
    void ReturnWhirlEffect(CacheData* handle);
    void ReturnRolllEffect(CacheData* handle);
    /// Emits for one frame after `delay` seconds; nothing for a null emitter.
    engine::Routine PlayAndStop(engine::ParticleSystem* emitter, float delay);
};
