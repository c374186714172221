#pragma once
// The body of every fighter, the hero and each enemy alike. It owns the fighter's blackboard,
// world state, memory, goal manager and planner actions; runs its AI step; switches it on and
// off for the pools ("Activate" with the spawn transform, "Deactivate"); fades the body in and
// out; plays its sounds; and receives damage. The role component beside it (the hero
// controller or an enemy kind) registers the planner catalogue through AddGOAPAction,
// AddGOAPGoal and InitializeGOAP.

#include "ai/PlannerEnums.h"
#include "characters/BlackBoard.h"
#include "core/Enums.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Animation;
class AudioSource;
class CharacterController;
class Material;
class SkinnedMeshRenderer;
class SoundClip;
}  // namespace engine

class AnimAttackData;
class AnimSet;
class GOAPAction;
class GOAPGoal;
class GOAPManager;
class Memory;
class WorldState;

class Agent : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Agent";
    /// Alpha per second of a body fading in or out (a quarter of a second); corpses too.
    static constexpr float FadeRate = 4;

    Agent();
    ~Agent() override;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;
    void FixedStep() override;
    void AfterStep() override;
    void OnMessage(std::string_view name, const std::any& arg) override;

    // --- template values ---
    int Experience = 10;  ///< Score and money the hero earns for the kill.
    engine::Material* TransparentMaterial = nullptr;  ///< Worn while fading in and out.
    engine::Material* DiffuseMaterial = nullptr;
    std::vector<engine::SoundClip*> SpawnSounds, PrepareAttackSounds, BerserkSounds, StepSounds,
        RollSounds, AttackMissSounds, AttackHitSounds, AttackBlockSounds;
    engine::SoundClip* WeaponOn = nullptr;  ///< Not used.
    engine::SoundClip* WeaponOff = nullptr;
    E_EnemyType EnemyType = E_EnemyType::None;  ///< Selects the corpse pool.

    // --- owned parts ---
    ::AnimSet* AnimSet = nullptr;  ///< Found on the object at creation.
    ::BlackBoard BlackBoard;
    std::unique_ptr<::WorldState> WorldState;
    std::unique_ptr<::Memory> Memory;
    std::unique_ptr<GOAPManager> m_GoalManager;
    std::unordered_map<E_GOAPAction, std::unique_ptr<GOAPAction>> m_Actions;

    // --- cached at creation ---
    engine::Transform* Transform = nullptr;
    engine::Object* GameObject = nullptr;
    engine::AudioSource* Audio = nullptr;
    engine::CharacterController* CharacterController = nullptr;
    engine::SkinnedMeshRenderer* Renderer = nullptr;  ///< Found before the first frame.
    engine::Vec3 CollisionCenter{0};                  ///< The capsule's centre as authored.

    // --- properties ---
    bool IsPlayer() const { return BlackBoard.IsPlayer; }
    /// Health above 0 and the object active.
    bool IsAlive() const;
    bool IsVisible() const;
    bool IsAttacking() const { return false; }
    bool IsInvulnerable() const { return BlackBoard.Invulnerable; }
    bool IsBlocking() const;
    bool IsKnockedDown() const;
    engine::Vec3 Position() const;
    engine::Vec3 Forward() const;
    engine::Vec3 Right() const;
    /// Where block effects appear: 1.5 m up from the feet.
    engine::Vec3 ChestPosition() const;
    GOAPGoal* CurrentGOAPGoal() const;
    // A random clip of each sound pool; null when the pool is empty.
    engine::SoundClip* SpawnSound() const;
    engine::SoundClip* StepSound() const;
    engine::SoundClip* RollSound() const;
    engine::SoundClip* PrepareAttackSound() const;
    engine::SoundClip* BerserkSound() const;
    engine::SoundClip* AttackMissSound() const;
    engine::SoundClip* AttackHitSound() const;
    engine::SoundClip* AttackBlockSound() const;

    // --- planner registration ---
    /// Makes the planner action of that kind for this agent; each kind once.
    void AddGOAPAction(E_GOAPAction action);
    /// The order of the calls is the goal manager's tie order.
    void AddGOAPGoal(E_GOAPGoals goal);
    void InitializeGOAP();
    GOAPAction* GetAction(E_GOAPAction type) const;
    int GetNumberOfActions() const { return static_cast<int>(m_Actions.size()); }

    // --- life cycle ---
    void Activate(engine::Transform* spawn);
    void Deactivate();
    /// For a body just taken from its pool.
    void PrepareForStart();
    void Reset();
    void ResetAgent();
    /// One AI step: blackboard, current goal, goal management, memory; skipped while
    /// BlackBoard.DontUpdate.
    void UpdateAgent();
    engine::Routine Fadeout(float delay);
    engine::Routine FadeIn();

    // --- actions on the body ---
    void PlayAnim(const char* animName);
    void Teleport(engine::Transform* destination);
    void EnableCollisions();
    void DisableCollisions();
    void SpawnBlood();
    int GetCriticalChance() const { return 18; }

    // --- sounds ---
    void SoundPlay(engine::SoundClip* clip);
    void SoundPlayStep();
    void SoundPlayRoll();
    void SoundPlayKnockdown();
    void SoundPlayBerserk();
    void SoundPlayHit();
    void SoundPlayMiss();
    void SoundPlayBlockHit();
    void SoundPlayPrepareAttack();
    void SoundPlayWeaponOff();
    void PlayLoopSound(engine::SoundClip* clip, float delay, float time, float fadeInTime,
                       float fadeOutTime);
    engine::Routine PlayLoopSoundRoutine(engine::SoundClip* clip, float delay, float time,
                                         float fadeInTime, float fadeOutTime);

    // --- damage reception (the hit resolution has decided the blow) ---
    /// A landed blow. Kills a fighter lying in a deadly knockdown outright.
    void ReceiveDamage(Agent* attacker, E_WeaponType byWeapon, float damage, AnimAttackData* data);
    /// A blow on a blocking fighter; one from the side or behind still hurts, never below 1.
    void ReceiveBlockedHit(Agent* attacker, E_WeaponType byWeapon, float damage,
                           AnimAttackData* data);
    /// A blow that cannot hurt: only the effect, the emotions and the statistics.
    void ReceiveHitCompletelyBlocked(Agent* attacker);
    /// A cutting kill: the body is swapped for a dismembered corpse at once. `effectOnly`
    /// changes nothing.
    void ReceiveCriticalHit(Agent* attacker, E_CriticalHitType type, bool effectOnly = false);
    void ReceiveKnockDown(Agent* attacker, const engine::Vec3& impuls);
    /// A push without damage.
    void ReceiveImpuls(Agent* attacker, const engine::Vec3& impuls);
    /// An arrow.
    void ReceiveRangeDamage(Agent* attacker, float damage, const engine::Vec3& impuls);
    /// A hazard of the level.
    void ReceiveEnviromentDamage(float damage, const engine::Vec3& impuls);

    /// The corpse variant a cut of `type` leaves, given a roll in 0..99 (used for horizontal
    /// cuts) and the dot product of the victim's and the attacker's forward vectors.
    static E_DeadBodyType DeadBodyFor(E_CriticalHitType type, int roll, float forwardDot);

    /// The world state a fighter starts with, at creation and at every spawn; the role
    /// components set it again after the agent's reset.
    void SetInitialWorldState();

private:
    /// An event fact of a hit, added to the memory.
    void RememberHit();
    /// The hero's score and money for killing this fighter.
    void KillReward(Agent* attacker);
    /// E_EVENT after a blow: Hit and a blood decal while alive, else Died and the corpse fade.
    void AfterWound(float fadeoutDelay);
    void StartFadeout(float delay);
};
