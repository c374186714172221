// How a fighter takes a blow that the hit resolution has decided: health, the damage record on
// the blackboard, the event its planner reacts to, its memory, the hero's statistics and
// rewards, and the effects.

#include "ai/Memory.h"
#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "presentation/CameraBehaviour.h"
#include "presentation/CombatEffectsManager.h"
#include "presentation/SoundDataManager.h"
#include "presentation/SpriteEffectsManager.h"
#include "world/Game.h"
#include "world/Mission.h"

#include <algorithm>

namespace {

/// On the hardest difficulty any blow, arrow or hazard kills.
constexpr float HohDamageFactor = 1000;
/// A final damage from this much up shows the big blood effect.
constexpr float BigBloodDamage = 15;
/// Corpse fade delays, seconds: after a sword, and after an arrow or a hazard.
constexpr float MeleeFadeoutDelay = 3;
constexpr float RangeFadeoutDelay = 15;
/// A blocked blow whose attacker faces the victim's way more than this came from the side or
/// behind, where the block does not cover.
constexpr float BlockCoverDot = -0.1f;
/// Forward dot products strictly inside this band make a vertical cut a left-right slice.
constexpr float SideCutDot = 0.5f;

// Without a game instance the difficulty counts as Normal, so the hero's 1.2 bonus in
// ReceiveDamage still applies.
E_GameDifficulty Difficulty() {
    return Game::Instance ? Game::Instance->GameDifficulty : E_GameDifficulty::Normal;
}

// Callers apply this last, after the factors for Easy and Normal. On Hoh a blow of 2 becomes 2000,
// while a damage of 0 stays 0.
float DifficultyFactor(float damage) {
    return Difficulty() == E_GameDifficulty::Hoh ? damage * HohDamageFactor : damage;
}

// A null agent counts as not the hero, so a blow without an attacker earns nothing and callers
// need no null check of their own.
bool IsHero(const Agent* agent) {
    return agent && agent->IsPlayer();
}

void AddHit() {
    if (Game::Instance) Game::Instance->SetHits(Game::Instance->Hits() + 1);
}

CombatEffectsManager* Effects() {
    return CombatEffectsManager::Instance;
}

/// Effects of a blow face the attacker; without one, the victim's own back.
engine::Vec3 BackDirection(const Agent* attacker, const Agent& victim) {
    return attacker ? -attacker->Forward() : -victim.Forward();
}

}  // namespace

// Leaves a Hit fact in memory, apart from the E_EVENT property that the callers set. If the
// factory gives no fact, only the memory entry is lost and the reaction still happens.
void Agent::RememberHit() {
    Fact* fact = FactsFactory::Create(Fact::E_FactType::E_EVENT);
    if (!fact) return;
    fact->Belief = 1;
    fact->SetEventType(E_EventTypes::Hit);
    Memory->AddFact(fact);
}

// Pays for an ordinary kill, with an experience factor of 1. ReceiveCriticalHit pays by itself
// with a higher factor, so using both for one death would pay twice.
void Agent::KillReward(Agent* attacker) {
    if (!IsHero(attacker)) return;
    if (Game::Instance) Game::Instance->SetScore(Game::Instance->Score() + Experience);
    if (Player::Instance) Player::Instance->AddExperience(Experience, 1);
}

void Agent::StartFadeout(float delay) {
    StartRoutine(Fadeout(delay), "Fadeout");
}

// Chooses between wound and death by IsAlive, so the caller must write the new health first. Only
// a death starts the fade.
void Agent::AfterWound(float fadeoutDelay) {
    if (IsAlive()) {
        WorldState->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::Hit);
        if (SpriteEffectsManager::Instance) SpriteEffectsManager::Instance->CreateBlood(*Transform);
    } else {
        WorldState->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::Died);
        StartFadeout(fadeoutDelay);
    }
}

// Scales the damage, records the blow, then either finishes a knocked-down fighter or subtracts
// health. From the hero, 10 damage becomes 15 on Easy, enough for the big blood effect, and 12 on
// Normal, which is not; on Hard it stays 10. An enemy's 10 against the hero on Easy becomes 8.
void Agent::ReceiveDamage(Agent* attacker, E_WeaponType byWeapon, float damage,
                          AnimAttackData* data) {
    // A body waiting to fade takes no more blows here, so its death is not counted or paid again.
    if (!IsAlive()) return;
    const E_GameDifficulty difficulty = Difficulty();
    if (IsHero(attacker)) {
        // Counted before the knockdown branch, so a finishing blow raises the hit count too.
        AddHit();
        if (difficulty == E_GameDifficulty::Easy)
            damage *= 1.5f;
        else if (difficulty == E_GameDifficulty::Normal)
            damage *= 1.2f;
    }
    if (IsPlayer() && difficulty == E_GameDifficulty::Easy) damage *= 0.8f;
    damage = DifficultyFactor(damage);

    // Filled in before the event is set, so whatever reacts to the event finds the data of this
    // blow and not of the last one.
    BlackBoard.Attacker = attacker;
    BlackBoard.AttackerWeapon = byWeapon;
    // Without an attacker or a record there is no push.
    BlackBoard.Impuls =
        attacker && data ? attacker->Forward() * data->HitMomentum : engine::Vec3{0};
    engine::Log::Info("BlackBoard.Health ===== {}    {}    damage   {}", GetObject().Name(),
                      BlackBoard.Health, damage);

    const engine::Vec3 back = BackDirection(attacker, *this);
    // This branch returns before RememberHit and AfterWound, so it has to raise the Died event,
    // start the fade and pay the reward itself. The size of the damage plays no part.
    if (IsKnockedDown()) {
        // Lying in a deadly knockdown: any blow finishes the fighter off.
        BlackBoard.Health = 0;
        BlackBoard.DamageType = E_DamageType::InKnockdown;
        WorldState->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::Died);
        if (Effects()) Effects()->PlayCriticalEffect(Position(), back);
        StartFadeout(MeleeFadeoutDelay);
        if (SoundDataManager::Instance) SoundPlay(SoundDataManager::Instance->FatalitySound);
        KillReward(attacker);
        return;
    }

    BlackBoard.Health = std::max(0.0f, BlackBoard.Health - damage);
    BlackBoard.DamageType = E_DamageType::Front;
    RememberHit();
    AfterWound(MeleeFadeoutDelay);
    if (!IsAlive()) KillReward(attacker);
    if (Effects()) {
        // Compares the scaled damage: on Hoh even a blow of 1 counts as 1000 here and shows the
        // big effect.
        if (damage >= BigBloodDamage)
            Effects()->PlayBloodBigEffect(Position(), back);
        else
            Effects()->PlayBloodEffect(Position(), back);
    }
}

// Tests three cases in order: a blow that gets past the block, one that breaks it, and one that it
// holds. Each raises HitBlocked, and DamageType tells them apart: BreakBlock for the first two,
// Front for the last. The damage is used as given, without the difficulty factors.
void Agent::ReceiveBlockedHit(Agent* attacker, E_WeaponType byWeapon, float damage,
                              AnimAttackData* data) {
    BlackBoard.Attacker = attacker;
    BlackBoard.AttackerWeapon = byWeapon;
    WorldState->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::HitBlocked);
    const engine::Vec3 back = BackDirection(attacker, *this);

    // Fighters face to face give a dot of -1, which the block covers. An attacker square to the
    // side gives 0, and one behind who faces the same way gives 1; both exceed -0.1. Without an
    // attacker the blow is treated as frontal.
    if (attacker && engine::math::Dot(attacker->Forward(), Forward()) > BlockCoverDot) {
        // From the side or behind: it hurts, but a block never kills.
        BlackBoard.Health = std::max(1.0f, BlackBoard.Health - damage);
        BlackBoard.DamageType = E_DamageType::BreakBlock;
        if (Effects()) Effects()->PlayBloodEffect(Position(), back);
        if (SpriteEffectsManager::Instance) SpriteEffectsManager::Instance->CreateBlood(*Transform);
        return;
    }
    // A block broken from the front costs no health; the victim only gets the BreakBlock damage
    // type.
    if (data && data->BreakBlock) {
        BlackBoard.DamageType = E_DamageType::BreakBlock;
        if (IsHero(attacker) && Game::Instance) ++Game::Instance->NumberOfBreakBlocks;
        if (Effects()) Effects()->PlayBlockBreakEffect(Position(), back);
        return;
    }
    BlackBoard.DamageType = E_DamageType::Front;
    if (IsHero(attacker) && Game::Instance) ++Game::Instance->NumberOfBlockedHits;
    if (Effects()) Effects()->PlayBlockHitEffect(ChestPosition(), back);
}

// Changes only emotions, statistics and effects: health, the recorded attacker and the planner's
// event stay as they were, so the victim is not made to react.
void Agent::ReceiveHitCompletelyBlocked(Agent* attacker) {
    if (Effects()) Effects()->PlayBlockHitEffect(ChestPosition(), BackDirection(attacker, *this));
    // Left unclamped: the next emotion step clamps them.
    BlackBoard.Berserk += BlackBoard.BerserkBlockModificator;
    BlackBoard.Rage += BlackBoard.RageBlockModificator;
    if (IsHero(attacker) && Game::Instance) ++Game::Instance->NumberOfBlockedHits;
}

// The roll matters only for a horizontal cut: 32 gives Legs, 33 gives Beheaded and 66 gives
// HalfBody. Other types go by the angle between the two fighters.
E_DeadBodyType Agent::DeadBodyFor(E_CriticalHitType type, int roll, float forwardDot) {
    if (type == E_CriticalHitType::Horizontal) {
        if (roll <= 32) return E_DeadBodyType::Legs;
        if (roll <= 65) return E_DeadBodyType::Beheaded;
        return E_DeadBodyType::HalfBody;
    }
    // A dot of 0.5 is an angle of 60 degrees, so forwards between 60 and 120 degrees apart count
    // as side-on. Exactly 0.5 already gives the front-back slice.
    if (forwardDot > -SideCutDot && forwardDot < SideCutDot) return E_DeadBodyType::SliceLeftRight;
    return E_DeadBodyType::SliceFrontBack;
}

// Kills outright, whatever health is left. It raises no Died event and starts no fade, because a
// dead body from the mission replaces the fighter.
void Agent::ReceiveCriticalHit(Agent* attacker, E_CriticalHitType type, bool /*effectOnly*/) {
    if (IsHero(attacker)) {
        AddHit();
        // Read after AddHit, so this blow is included. With 4 hits before it, hits is 5 and the
        // experience factor is 1.5 + 0.5 = 2.
        const int hits = Game::Instance ? Game::Instance->Hits() : 0;
        if (Game::Instance) Game::Instance->SetScore(Game::Instance->Score() + Experience);
        if (Player::Instance) Player::Instance->AddExperience(Experience, 1.5f + 0.1f * hits);
        if (Game::Instance) ++Game::Instance->NumberOfCriticals;
    }
    BlackBoard.SetStop(true);
    BlackBoard.Health = 0;

    const int roll = engine::Random::Range(0, 100);
    // With no attacker the dot is 1, which makes a vertical cut a front-back slice.
    const float dot = attacker ? engine::math::Dot(Forward(), attacker->Forward()) : 1;
    const E_DeadBodyType body = DeadBodyFor(type, roll, dot);
    if (Mission::Instance) Mission::Instance->GetDeadBody(this, body);
    // Reads the fighter's position, so it has to run before the body is returned to the mission.
    if (Effects()) Effects()->PlayCriticalEffect(Position(), BackDirection(attacker, *this));
    // The live body leaves at once: no death clip and no fade.
    if (Mission::Instance) Mission::Instance->ReturnHuman(GameObject);
}

// A fighter whose KnockDown setting is off ignores the call entirely, and the hero then gets
// neither a hit nor a knockdown counted. No health is lost here.
void Agent::ReceiveKnockDown(Agent* attacker, const engine::Vec3& impuls) {
    if (!IsAlive() || !BlackBoard.KnockDown) return;
    if (IsHero(attacker)) {
        AddHit();
        if (Game::Instance) ++Game::Instance->NumberOfKnockdowns;
    }
    BlackBoard.Attacker = attacker;
    BlackBoard.Impuls = impuls;
    WorldState->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::Knockdown);
    if (Effects()) Effects()->PlayKnockdownEffect(Position(), BackDirection(attacker, *this));
}

// A push without damage: it raises the same Hit event as a wound but leaves health alone. Weapon
// None marks that no weapon caused it.
void Agent::ReceiveImpuls(Agent* attacker, const engine::Vec3& impuls) {
    BlackBoard.Attacker = attacker;
    BlackBoard.AttackerWeapon = E_WeaponType::None;
    BlackBoard.Impuls = impuls;
    BlackBoard.DamageType = E_DamageType::Front;
    RememberHit();
    WorldState->SetWSProperty(E_PropKey::E_EVENT, E_EventTypes::Hit);
}

// Here the Easy factor depends on the difficulty alone and not on who is hit: 10 becomes 8 for
// hero and enemy alike. The shooter gets no hit count or kill reward from this path.
void Agent::ReceiveRangeDamage(Agent* attacker, float damage, const engine::Vec3& impuls) {
    if (!IsAlive()) return;
    BlackBoard.DamageType = E_DamageType::Front;
    BlackBoard.Attacker = attacker;
    BlackBoard.AttackerWeapon = E_WeaponType::Bow;
    BlackBoard.Impuls = impuls;
    if (Difficulty() == E_GameDifficulty::Easy) damage *= 0.8f;
    damage = DifficultyFactor(damage);
    BlackBoard.Health = std::max(0.0f, BlackBoard.Health - damage);
    RememberHit();
    AfterWound(RangeFadeoutDelay);
    // The blood follows the push of the shot, not the facing of the shooter.
    if (Effects()) Effects()->PlayBloodEffect(Position(), impuls);
}

void Agent::ReceiveEnviromentDamage(float damage, const engine::Vec3& impuls) {
    if (!IsAlive()) return;
    if (Difficulty() == E_GameDifficulty::Easy) damage *= 0.5f;
    damage = DifficultyFactor(damage);
    BlackBoard.DamageType = E_DamageType::Enviroment;
    // Cleared so that the attacker of an earlier blow is not taken for the cause of this one.
    BlackBoard.Attacker = nullptr;
    BlackBoard.AttackerWeapon = E_WeaponType::None;
    BlackBoard.Impuls = impuls;
    BlackBoard.Health = std::max(0.0f, BlackBoard.Health - damage);
    RememberHit();
    if (IsPlayer() && CameraBehaviour::Instance)
        CameraBehaviour::Instance->PlayCameraAnim("shakeCombo3", false, false);
    AfterWound(RangeFadeoutDelay);
    if (Effects()) Effects()->PlayBloodEffect(Position(), impuls);
}
