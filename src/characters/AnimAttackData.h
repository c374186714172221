#pragma once
// One attack animation: its clip, its timing, the blow it deals and its weapon trail. The
// animation sets build these once; orders and attack actions point at them, the attack states
// and the hit resolution read them.

#include "core/Enums.h"

#include <array>
#include <string>

namespace engine {
class Animation;
class Material;
class Object;
class Transform;
}  // namespace engine

class AnimAttackData {
public:
    /// Slide from the start to 0.7 of the attack phase; no block break, no push.
    AnimAttackData(std::string animName, engine::Object* trail, float moveDistance, float hitTime,
                   float attackEndTime, float hitDamage, float hitAngle, float hitMomentum,
                   E_CriticalHitType criticalType, bool areaKnockdown);
    AnimAttackData(std::string animName, engine::Object* trail, float moveDistance, float hitTime,
                   float moveStartTime, float moveEndTime, float attackEndTime, float hitDamage,
                   float hitAngle, float hitMomentum, E_CriticalHitType criticalType,
                   float criticalModificator, bool areaKnockdown, bool breakBlock, bool useImpuls,
                   bool sloMotion);
    virtual ~AnimAttackData() = default;

    /// "AnimAttackData: " and the clip name.
    virtual std::string ToString() const;

    static constexpr int NextAttackSlots = 6;

    std::string AnimName;
    /// Follow-up attacks of a combo, by slot; empty slots are null. Not owned.
    std::array<AnimAttackData*, NextAttackSlots> NextAttacks{};
    float MoveDistance = 0;         ///< Metres the attacker slides forward.
    float AttackMoveStartTime = 0;  ///< Seconds after the start when the slide begins.
    float AttackMoveEndTime = 0;    ///< Seconds after the start when the slide ends.
    float AttackEndTime = 0;        ///< Seconds after the start when the attack phase ends.
    float ZanshinEndTime = 0;       ///< Kept for the data; nothing sets or reads it.
    float HitTime = 0;              ///< Seconds after the start when the blow lands.
    float HitDamage = 0;
    /// Widest angle in degrees between the attacker's forward and the victim at which the blow
    /// lands; -1 means no limit for an enemy's blow.
    float HitAngle = 0;
    float HitMomentum = 0;  ///< Push along the attacker's forward.
    E_CriticalHitType HitCriticalType = E_CriticalHitType::None;
    bool HitAreaKnockdown = false;  ///< Knocks down everyone in range.
    bool BreakBlock = false;
    bool UseImpuls = false;
    float CriticalModificator = 1;  ///< Factor on the chance of a critical cut.
    bool SloMotion = false;         ///< Stored; nothing depends on it.

    // The weapon trail, found from Trail when the record is built; all may be null.
    engine::Object* Trail = nullptr;
    engine::Transform* Parent = nullptr;
    engine::Object* Dust = nullptr;  ///< The trail's child "dust".
    engine::Animation* AnimationDust = nullptr;
    engine::Animation* Animation = nullptr;  ///< On the trail's parent.
    engine::Material* Material = nullptr;
    engine::Material* MaterialDust = nullptr;

    // Combo fields, set by the hero's combo setup.
    bool FirstAttackInCombo = true;
    bool LastAttackInCombo = false;
    int ComboIndex = 0;
    bool FullCombo = false;  ///< Completing this attack completes the whole combo.
    int ComboStep = 0;

private:
    void FindTrailParts(bool trailRendererFirst);
};
