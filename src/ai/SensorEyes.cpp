/*
 * Turns positions and facing directions into true or false world-state keys, and on enemies also
 * into a distance and a target on the blackboard. FixedStep calls See only for a visible agent
 * with a world state; otherwise the keys keep their last values. The alert latches: each See reads
 * E_ALERTED back to choose between looking for an opponent and keeping the alert.
 */
#include "ai/SensorEyes.h"

#include "ai/WorldState.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/physics/Physics.h"
#include "world/GameZoneBaze.h"
#include "world/Mission.h"

namespace {
constexpr float LookingAtAngle = 10;  // degrees between forward and the target
constexpr float HeroFacesUsAngle = 135;
constexpr float HeroBackTurnedAngle = 45;
}  // namespace

// --- enemy sight ---

void SensorEyes::OnCreate() {
    Owner = GetObject().Get<Agent>();
}

void SensorEyes::Start() {
    if (Owner) Owner->BlackBoard.DesiredTarget = nullptr;
    MyEnemy = Player::Instance ? Player::Instance->Owner : nullptr;
}

void SensorEyes::FixedStep() {
    if (Owner && Owner->WorldState && Owner->IsVisible()) See();
}

void SensorEyes::See() {
    WorldState& ws = *Owner->WorldState;
    BlackBoard& bb = Owner->BlackBoard;
    // Without a living hero the alert is dropped and nothing else is refreshed: the range and
    // facing keys and the blackboard stay as they were.
    if (!MyEnemy || !MyEnemy->IsAlive()) {
        ws.SetWSProperty(E_PropKey::E_ALERTED, false);
        ws.SetWSProperty(E_PropKey::E_ATTACK_TARGET, false);
        return;
    }
    // Cleared first, because the code below writes these keys only to set them true.
    ws.SetWSProperty(E_PropKey::E_LOOKING_AT_TARGET, false);
    ws.SetWSProperty(E_PropKey::E_AHEAD_OF_ENEMY, false);
    ws.SetWSProperty(E_PropKey::E_BEHIND_ENEMY, false);

    engine::Vec3 toHero = MyEnemy->Position() - Owner->Position();
    bb.DistanceToTarget = engine::math::Length(toHero);
    ws.SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, bb.DistanceToTarget < bb.WeaponRange);
    ws.SetWSProperty(E_PropKey::E_IN_COMBAT_RANGE, bb.DistanceToTarget < bb.CombatRange);

    float angle = engine::math::Angle(toHero, Owner->Forward());
    auto* alerted = ws.GetWSProperty(E_PropKey::E_ALERTED);
    // An enemy alerted in this step skips the looking-at test, so E_LOOKING_AT_TARGET can turn
    // true from the next step on. FieldOfView limits the angle to either side: at 120 and EyeRange
    // 6, a hero 5 m away at 110 degrees is noticed, at 125 degrees not.
    if (alerted && alerted->GetBool()) {
        if (angle < LookingAtAngle) ws.SetWSProperty(E_PropKey::E_LOOKING_AT_TARGET, true);
    } else if (EyeRange > bb.DistanceToTarget && angle < FieldOfView) {
        // Noticed once; only the hero's death or the next spawn makes the enemy forget.
        ws.SetWSProperty(E_PropKey::E_ALERTED, true);
        ws.SetWSProperty(E_PropKey::E_ATTACK_TARGET, true);
        bb.DesiredTarget = MyEnemy;
    }

    // toHero runs from enemy to hero, so a hero looking back at the enemy gives about 180 degrees
    // and one looking away about 0. From 45 to 135 both keys stay false.
    float heroAngle = engine::math::Angle(toHero, MyEnemy->Forward());
    if (heroAngle > HeroFacesUsAngle)
        ws.SetWSProperty(E_PropKey::E_AHEAD_OF_ENEMY, true);
    else if (heroAngle < HeroBackTurnedAngle)
        ws.SetWSProperty(E_PropKey::E_BEHIND_ENEMY, true);
}

// --- hero sight ---

void PlayerSensorEyes::OnCreate() {
    Owner = GetObject().Get<Agent>();
}

void PlayerSensorEyes::FixedStep() {
    if (Owner && Owner->WorldState && Owner->IsVisible()) See();
}

void PlayerSensorEyes::See() {
    WorldState& ws = *Owner->WorldState;
    GameZoneBaze* zone = Mission::Instance ? Mission::Instance->CurrentGameZone : nullptr;
    if (!zone) {
        ws.SetWSProperty(E_PropKey::E_ALERTED, false);
        return;
    }
    const auto& enemies = zone->Enemies();
    auto* alerted = ws.GetWSProperty(E_PropKey::E_ALERTED);
    if (alerted && alerted->GetBool()) {
        // Once alerted, the hero stays so while the zone has enemies, near or far.
        if (enemies.empty()) ws.SetWSProperty(E_PropKey::E_ALERTED, false);
        return;
    }
    bool seen = false;
    for (Agent* enemy : enemies) {
        // Both sides are squared: with EyeRange 6 the limit is 36, so an offset of (4, 0, 4),
        // squared 32, is seen and (5, 0, 4), squared 41, is not. Facing plays no part.
        if (enemy &&
            engine::math::SqrLength(enemy->Position() - Owner->Position()) < sqrEyeRange()) {
            seen = true;
            break;
        }
    }
    ws.SetWSProperty(E_PropKey::E_ALERTED, seen);
}

// --- combat positions ---

bool SensorBestCombatPositions::IsGroundThere(const engine::Vec3& position) const {
    constexpr uint32_t GroundMask = 1024;  // layer 10
    // Starting 1 m up lets ground level with the position be hit; the ray ends 4 m below it.
    return engine::Physics::Raycast(position + engine::Vec3(0, 1, 0), engine::Vec3(0, -1, 0), 5.0f,
                                    GroundMask);
}
