/*
 * Keeps the list of enemies in an area and settles who is struck, pushed or picked as a target.
 * DoMeleeDamage is the entry for sword blows: one from the hero becomes a routine that works
 * through the list over several frames, while one from anybody else is settled at once against a
 * single target. The list holds plain pointers to fighters that go back through Mission on Reset.
 * Dead fighters leave it one per call of RemoveFirstDeadEnemy, so a scan can still meet dead or
 * null entries and has to test for them.
 */
#include "world/GameZoneBaze.h"

#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "core/Mathfx.h"
#include "engine/math/Math.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Random.h"
#include "world/Game.h"
#include "world/Hero.h"
#include "world/Mission.h"
#include "world/SpawnPoint.h"

#include <algorithm>

namespace math = engine::math;

namespace {

/// Closer than this (0.5 m, squared) a blow strikes whatever the angle.
constexpr float kSqrPointBlank = 0.25f;
// The same limit as kSqrPointBlank without the square (0.5 * 0.5 = 0.25), for code that already
// has the true distance. Change both together.
constexpr float kPointBlank = 0.5f;
/// A back-only fighter shrugs off blows whose direction is further than this from its facing.
constexpr float kFrontBlowAngle = 80;
/// A critical-capable fighter struck within this angle of its facing is hit from behind.
constexpr float kBackStabAngle = 45;
/// Beyond the reach, area knockdowns and pushes still carry this far (times the reach).
constexpr float kKnockdownReachFactor = 1.2f;
// With a reach of 2, a knockdown carries to just under 2.4 and a push to just under 2.8.
constexpr float kPushReachFactor = 1.4f;
/// Chance in percent that a horizontal critical cuts a bystander too.
constexpr int kBystanderCriticalPercent = 30;
/// Enemies' blows on Hard hit harder.
constexpr float kHardEnemyDamage = 1.2f;

bool Targetable(const Agent* e) {
    return e && e->IsAlive() && e->Enabled();
}

}  // namespace

void GameZoneBaze::Describe(engine::Fields& fields) {
    fields("PlayerSpawn", PlayerSpawn);
}

void GameZoneBaze::Enable() {
    GetObject().SetActive(true);
}

void GameZoneBaze::Disable() {
    GetObject().SetActive(false);
}

void GameZoneBaze::Reset() {
    // Stopped first, so that a blow still waiting for its next frame does not resume on the
    // emptied list.
    StopAllRoutines();
    for (auto it = m_Enemies.rbegin(); it != m_Enemies.rend(); ++it)
        if (Mission::Instance && *it) Mission::Instance->ReturnHuman(&(*it)->GetObject());
    m_Enemies.clear();
}

bool GameZoneBaze::IsEnemyInRange(const engine::Vec3& center, float maxLen) const {
    for (Agent* enemy : m_Enemies)
        if (enemy && enemy->IsAlive() &&
            math::SqrLength(enemy->Position() - center) < maxLen * maxLen)
            return true;
    return false;
}

void GameZoneBaze::RemoveFirstDeadEnemy() {
    // Null entries go the same way as dead ones. Erasing keeps the order of the rest, and if two
    // die together the second goes on the next call.
    auto it = std::find_if(m_Enemies.begin(), m_Enemies.end(),
                           [](const Agent* e) { return !e || !e->IsAlive(); });
    if (it != m_Enemies.end()) m_Enemies.erase(it);
}

// ------------------------------------------------------------------------------ hit resolution

void GameZoneBaze::DoMeleeDamage(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                 AnimAttackData* data, bool critical, bool knockdown) {
    if (!attacker || !data) return;
    // The hero's blow can strike several enemies and so needs frames to spread over. The critical
    // and knockdown flags matter on this path alone.
    if (attacker == HeroAgent()) {
        StartRoutine(EnemiesRecvDamage(attacker, mainTarget, byWeapon, data, critical, knockdown),
                     "EnemiesRecvDamage");
        return;
    }

    // Without a named target the blow is meant for the hero.
    Agent* target = mainTarget ? mainTarget : HeroAgent();
    if (!target) return;
    if (target->IsInvulnerable() || target->BlackBoard.MotionType == E_MotionType::Roll) {
        attacker->SoundPlayMiss();
        return;
    }
    const engine::Vec3 v = target->Position() - attacker->Position();
    const float sqrDist = math::SqrLength(v);
    if (sqrDist >= attacker->BlackBoard.sqrWeaponRange()) {
        attacker->SoundPlayMiss();
        return;
    }
    // A HitAngle of -1 means any direction. With a HitAngle of 45, a target 1 m away and 50
    // degrees off the facing is missed, but at 0.4 m (0.16 squared) it is struck. Skipping the
    // angle up close also avoids normalizing a zero offset when both stand on one spot.
    if (sqrDist >= kSqrPointBlank && data->HitAngle != -1 &&
        math::Angle(attacker->Forward(), math::Normalized(v)) >= data->HitAngle) {
        attacker->SoundPlayMiss();
        return;
    }
    const bool hard = Game::Instance && Game::Instance->GameDifficulty == E_GameDifficulty::Hard;
    // On Hard a HitDamage of 10 lands as 12.
    const float damage = hard ? data->HitDamage * kHardEnemyDamage : data->HitDamage;
    target->ReceiveDamage(attacker, byWeapon, damage, data);
    attacker->SoundPlayHit();
}

engine::Routine GameZoneBaze::EnemiesRecvDamage(Agent* attacker, Agent* mainTarget,
                                                E_WeaponType byWeapon, AnimAttackData* data,
                                                bool critical, bool knockdown) {
    // Position and facing are taken before the first wait, so the whole blow is measured from
    // where the attacker stood when it began, even if he moves or turns in later frames. The
    // enemies' positions are read when their turn comes.
    const engine::Vec3 center = attacker->Position();
    const engine::Vec3 direction = attacker->Forward();
    bool hit = false, block = false, knock = false;
    co_await engine::EndOfFrame{};

    const float reach = attacker->BlackBoard.WeaponRange;
    // The list is read afresh at every step: enemies die or leave while the blow runs.
    for (size_t i = 0; i < m_Enemies.size(); ++i) {
        // Access is by index because AddEnemy or RemoveFirstDeadEnemy may run during the wait
        // below, and either can invalidate an iterator.
        Agent* e = m_Enemies[i];
        if (!Targetable(e) || e->IsKnockedDown()) continue;
        const engine::Vec3 offset = e->Position() - center;
        const float d = math::Length(offset);
        const engine::Vec3 u = math::Normalized(offset);

        // Nothing gets through, wherever the fighter stands.
        if (e->IsInvulnerable() || (e->BlackBoard.DamageOnlyFromBack &&
                                    math::Angle(direction, e->Forward()) > kFrontBlowAngle)) {
            e->ReceiveHitCompletelyBlocked(attacker);
            block = true;
            continue;
        }
        // Out of reach, a knockdown is tried before a push. A push sets none of the flags, so a
        // blow that merely pushes still ends with the miss sound. The branches that continue also
        // skip the wait at the loop's end, so they take no frame of their own.
        if (d > reach) {
            if (data->HitAreaKnockdown && knockdown && d < kKnockdownReachFactor * reach) {
                knock = true;
                e->ReceiveKnockDown(attacker, u * data->HitMomentum);
            } else if (data->UseImpuls && d < kPushReachFactor * reach) {
                e->ReceiveImpuls(attacker, u * data->HitMomentum);
            }
            continue;
        }
        // Within reach but outside the arc, an enemy can be pushed but not hurt.
        if (d > kPointBlank && math::Angle(direction, u) > data->HitAngle) {
            if (data->UseImpuls) e->ReceiveImpuls(attacker, u * data->HitMomentum);
            continue;
        }

        const bool criticalAllowed = e->BlackBoard.CriticalAllowed;
        // From behind a critical cuts through a block; from the front only an open guard.
        const bool backStab = criticalAllowed && data->HitCriticalType != E_CriticalHitType::None &&
                              math::Angle(direction, e->Forward()) < kBackStabAngle;
        // A back stab does not need the critical flag. From the front the main target takes a
        // flagged critical for certain, while a bystander needs a horizontal one and a lucky roll.
        if (backStab ||
            (!e->IsBlocking() && criticalAllowed && critical &&
             (e == mainTarget || (data->HitCriticalType == E_CriticalHitType::Horizontal &&
                                  engine::Random::Range(0, 100) < kBystanderCriticalPercent)))) {
            e->ReceiveCriticalHit(attacker, data->HitCriticalType, false);
            hit = true;
        } else if (e->IsBlocking()) {
            e->ReceiveBlockedHit(attacker, byWeapon, data->HitDamage, data);
            block = true;
        } else if (data->HitAreaKnockdown && knockdown) {
            // Closer enemies are thrown harder: at d 0.5 with a reach of 2 the extra push is 0.75,
            // and it fades to 0 at full reach, where it meets the plain HitMomentum used beyond.
            // The test on reach prevents a division by zero.
            const float push = reach > 0 ? 1 - d / reach : 0;
            e->ReceiveKnockDown(attacker, u * (push + data->HitMomentum));
            knock = true;
        } else {
            e->ReceiveDamage(attacker, byWeapon, data->HitDamage, data);
            hit = true;
        }
        // Already at a frame's end: this resumes at the end of the next one, so one struck
        // enemy a frame.
        co_await engine::EndOfFrame{};
    }

    // One sound stands for the whole blow, however many enemies it met: a knockdown outranks a
    // block, and a block outranks a hit.
    if (knock)
        attacker->SoundPlayKnockdown();
    else if (block)
        attacker->SoundPlayBlockHit();
    else if (hit)
        attacker->SoundPlayHit();
    else
        attacker->SoundPlayMiss();
}

void GameZoneBaze::DoDamageFatality(Agent* attacker, Agent* mainTarget, E_WeaponType byWeapon,
                                    AnimAttackData* data) {
    if (!attacker || !data) return;
    // Neither distance nor angle is checked, and the damage is fixed instead of coming from data.
    if (Targetable(mainTarget)) mainTarget->ReceiveDamage(attacker, byWeapon, 1000, data);
}

void GameZoneBaze::EnemiesRecvImpuls(Agent* attacker, float angle, float range, float impuls) {
    if (!attacker) return;
    const float radius = attacker->CharacterController ? attacker->CharacterController->Radius : 0;
    // The range is measured from the front of the attacker's body, one controller radius ahead;
    // without a controller it starts at his position.
    const engine::Vec3 center = attacker->Position() + attacker->Forward() * radius;
    const engine::Vec3 direction = attacker->Forward();
    bool pushed = false;
    for (size_t i = 0; i < m_Enemies.size(); ++i) {
        Agent* e = m_Enemies[i];
        // The attacker may himself be in this list, so he is left out.
        if (e == attacker || !Targetable(e) || e->BlackBoard.MotionType == E_MotionType::Knockdown)
            continue;
        const engine::Vec3 v = e->Position() - center;
        const float sqrLen = math::SqrLength(v);
        if (sqrLen > range * range) continue;
        const engine::Vec3 u = math::Normalized(v);
        if (sqrLen > kSqrPointBlank && math::Angle(direction, u) > angle) continue;
        e->ReceiveImpuls(attacker, u * impuls);
        pushed = true;
    }
    if (pushed) attacker->SoundPlayHit();
}

void GameZoneBaze::DoDamageToPlayer(Agent* attacker, AnimAttackData* data, float distance) {
    Agent* hero = HeroAgent();
    if (!attacker || !data || !hero) return;
    if (hero->BlackBoard.MotionType == E_MotionType::Roll) return;
    // Facing plays no part here: being closer than distance is enough, and rolling is the way to
    // avoid it.
    if (math::SqrLength(hero->Position() - attacker->Position()) < distance * distance) {
        hero->ReceiveDamage(attacker, E_WeaponType::Body, data->HitDamage, data);
        attacker->SoundPlayHit();
    }
}

Agent* GameZoneBaze::GetNearestAliveEnemy(Agent* agent, E_Direction direction, float maxRadius) {
    if (!agent) return nullptr;
    engine::Vec3 k;
    switch (direction) {
        case E_Direction::Forward:
            k = agent->Forward();
            break;
        case E_Direction::Backward:
            k = -agent->Forward();
            break;
        case E_Direction::Left:
            k = -agent->Right();
            break;
        case E_Direction::Right:
            k = agent->Right();
            break;
        default:
            return nullptr;
    }
    // The line starts one step away from the agent and its second point lies three steps out: for
    // an agent at the origin facing +z, (0,0,1) and (0,0,3). The agent is passed on as the one to
    // ignore.
    const engine::Vec3 start = agent->Position() + k;
    const engine::Vec3 end = agent->Position() + k * 3.0f;
    return GetNearestAliveEnemy(start, end, maxRadius, agent);
}

Agent* GameZoneBaze::GetNearestAliveEnemy(const engine::Vec3& start, const engine::Vec3& end,
                                          float radius, Agent* ignoreAgent) {
    Agent* best = nullptr;
    // Starting at radius makes it an exclusive limit, and on a tie the earlier list entry stays.
    // Hidden enemies are passed over here, unlike in the search by type.
    float bestDistance = radius;
    for (Agent* e : m_Enemies) {
        if (!e || e == ignoreAgent || !e->IsAlive() || !e->IsVisible()) continue;
        const float d = Mathfx::DistanceFromPointToVector(start, end, e->Position());
        if (d < bestDistance) {
            bestDistance = d;
            best = e;
        }
    }
    return best;
}

Agent* GameZoneBaze::GetNearestAliveEnemy(const engine::Vec3& center, float radius,
                                          Agent* ignoreAgent, E_EnemyType enemyType) {
    Agent* best = nullptr;
    // Compared squared, so an enemy exactly at radius is not found.
    float bestSqr = radius * radius;
    for (Agent* e : m_Enemies) {
        if (!e || e == ignoreAgent || !e->IsAlive() || e->EnemyType != enemyType) continue;
        const float sqr = math::SqrLength(e->Position() - center);
        if (sqr < bestSqr) {
            bestSqr = sqr;
            best = e;
        }
    }
    return best;
}
