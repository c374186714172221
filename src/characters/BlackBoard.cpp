/*
 * Holds a fighter's settings and running state, and links its commands, planner facts and actions.
 * OrderAdd turns a hero order into world-state facts and desired values. ActionAdd offers an
 * action to the registered handlers, and Update later retires finished ones to their factory.
 * Emotions move in two ways, by time in one UpdateCombatSetting and by single events in the other.
 * Orders and actions come from pools, so each one handed in here has to be given back exactly
 * once.
 */
#include "characters/BlackBoard.h"

#include "ai/WorldState.h"
#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AgentOrderFactory.h"
#include "characters/ComponentPlayer.h"
#include "characters/IActionHandler.h"
#include "characters/Player.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "world/Game.h"

#include <algorithm>

namespace {

/// Health the hero gains at each health level above the first.
constexpr float HealthLevelTwoBonus = 25;
// The whole bonus at level three, not an addition to the 25 of level two: a MaxHealth of 100 gives
// 150.
constexpr float HealthLevelThreeBonus = 50;
/// Enemies' emotions change faster on Hard and slower on Easy.
constexpr float HardEmotionRate = 1.2f;
constexpr float EasyEmotionRate = 0.8f;
/// A use order counts as at its position within this squared distance (1 m).
constexpr float UseReachSqr = 1;

/// The maximum is tested first, then the minimum, so a minimum above the maximum wins.
float ClampEmotion(float v, float min, float max) {
    // With min 10 and max 5, a value of 7 is first cut to 5 and then raised to 10.
    if (v > max) v = max;
    if (v < min) v = min;
    return v;
}

/// The floor of an emotion, or its ceiling when that is lower.
float EmotionFloor(float min, float max) {
    // Used where an emotion is spent and set directly, without ClampEmotion. With min 10 and max 5
    // it gives 5.
    return min > max ? max : min;
}

}  // namespace

// The list holds plain pointers to pooled actions, so they must go back to the factory before the
// list is destroyed.
BlackBoard::~BlackBoard() {
    ReturnActiveActions();
}

// Hands the tunable settings to the engine by name. Running values such as Health, Rage and Fear
// are left out, since Reset derives them from these settings.
void BlackBoard::Describe(engine::Fields& f) {
    f("WeaponSelected", WeaponSelected);
    f("WeaponRange", WeaponRange);
    f("CombatRange", CombatRange);
    f("MaxSprintSpeed", MaxSprintSpeed);
    f("MaxRunSpeed", MaxRunSpeed);
    f("MaxWalkSpeed", MaxWalkSpeed);
    f("MaxCombatMoveSpeed", MaxCombatMoveSpeed);
    f("MaxHealth", MaxHealth);
    f("MaxKnockdownTime", MaxKnockdownTime);
    f("SpeedSmooth", SpeedSmooth);
    f("RotationSmooth", RotationSmooth);
    f("RotationSmoothInMove", RotationSmoothInMove);
    f("RollDistance", RollDistance);
    f("MoveSpeedModifier", MoveSpeedModifier);
    f("DontAttackTimer", DontAttackTimer);
    f("KnockDown", KnockDown);
    f("KnockDownDamageDeadly", KnockDownDamageDeadly);
    f("Invulnerable", Invulnerable);
    f("CriticalAllowed", CriticalAllowed);
    f("DamageOnlyFromBack", DamageOnlyFromBack);
    f("CriticalHitModifier", CriticalHitModifier);
    f("RageMin", RageMin);
    f("RageMax", RageMax);
    f("RageModificator", RageModificator);
    f("DodgeMin", DodgeMin);
    f("DodgeMax", DodgeMax);
    f("DodgeModificator", DodgeModificator);
    f("FearMin", FearMin);
    f("FearMax", FearMax);
    f("FearModificator", FearModificator);
    f("BerserkMin", BerserkMin);
    f("BerserkMax", BerserkMax);
    f("BerserkModificator", BerserkModificator);
    f("RageInjuryModificator", RageInjuryModificator);
    f("DodgeInjuryModificator", DodgeInjuryModificator);
    f("FearInjuryModificator", FearInjuryModificator);
    f("BerserkInjuryModificator", BerserkInjuryModificator);
    f("RageBlockModificator", RageBlockModificator);
    f("FearBlockModificator", FearBlockModificator);
    f("BerserkBlockModificator", BerserkBlockModificator);
    f("DodgeAttackModificator", DodgeAttackModificator);
    f("FearAttackModificator", FearAttackModificator);
    f("BerserkAttackModificator", BerserkAttackModificator);
    f("GOAP_AlertRelevancy", GOAP_AlertRelevancy);
    f("GOAP_CalmRelevancy", GOAP_CalmRelevancy);
    f("GOAP_BlockRelevancy", GOAP_BlockRelevancy);
    f("GOAP_DodgeRelevancy", GOAP_DodgeRelevancy);
    f("GOAP_GoToRelevancy", GOAP_GoToRelevancy);
    f("GOAP_CombatMoveBackwardRelevancy", GOAP_CombatMoveBackwardRelevancy);
    f("GOAP_CombatMoveForwardRelevancy", GOAP_CombatMoveForwardRelevancy);
    f("GOAP_CombatMoveLeftRelevancy", GOAP_CombatMoveLeftRelevancy);
    f("GOAP_CombatMoveRightRelevancy", GOAP_CombatMoveRightRelevancy);
    f("GOAP_LookAtTargetRelevancy", GOAP_LookAtTargetRelevancy);
    f("GOAP_KillTargetRelevancy", GOAP_KillTargetRelevancy);
    f("GOAP_PlayAnimRelevancy", GOAP_PlayAnimRelevancy);
    f("GOAP_UseWorlObjectRelevancy", GOAP_UseWorlObjectRelevancy);
    f("GOAP_ReactToDamageRelevancy", GOAP_ReactToDamageRelevancy);
    f("GOAP_IdleActionRelevancy", GOAP_IdleActionRelevancy);
    f("GOAP_TeleportRelevancy", GOAP_TeleportRelevancy);
    f("GOAP_AlertDelay", GOAP_AlertDelay);
    f("GOAP_CalmDelay", GOAP_CalmDelay);
    f("GOAP_BlockDelay", GOAP_BlockDelay);
    f("GOAP_DodgeDelay", GOAP_DodgeDelay);
    f("GOAP_GoToDelay", GOAP_GoToDelay);
    f("GOAP_CombatMoveDelay", GOAP_CombatMoveDelay);
    f("GOAP_CombatMoveLeftDelay", GOAP_CombatMoveLeftDelay);
    f("GOAP_CombatMoveRightDelay", GOAP_CombatMoveRightDelay);
    f("GOAP_LookAtTargetDelay", GOAP_LookAtTargetDelay);
    f("GOAP_KillTargetDelay", GOAP_KillTargetDelay);
    f("GOAP_PlayAnimDelay", GOAP_PlayAnimDelay);
    f("GOAP_UseWorlObjectDelay", GOAP_UseWorlObjectDelay);
    f("GOAP_CombatMoveBackwardDelay", GOAP_CombatMoveBackwardDelay);
    f("GOAP_CombatMoveForwardDelay", GOAP_CombatMoveForwardDelay);
    f("GOAP_IdleActionDelay", GOAP_IdleActionDelay);
    f("GOAP_TeleportDelay", GOAP_TeleportDelay);
}

// For the hero the stop is also passed on to the player controls; for other fighters only the flag
// changes.
void BlackBoard::SetStop(bool stop) {
    _Stop = stop;
    if (IsPlayer && Player::Instance) Player::Instance->StopMove(stop);
}

// Only the hero gets a level bonus. Without a game instance the plain MaxHealth is used.
float BlackBoard::RealMaxHealth() const {
    if (!IsPlayer || !Game::Instance) return MaxHealth;
    switch (Game::Instance->HealthLevel) {
        case E_HealthLevel::Two:
            return MaxHealth + HealthLevelTwoBonus;
        case E_HealthLevel::Three:
            return MaxHealth + HealthLevelThreeBonus;
        default:
            return MaxHealth;
    }
}

void BlackBoard::ReturnActiveActions() {
    // Take the list first: a returned action must never be found here again.
    std::vector<AgentAction*> held;
    held.swap(m_ActiveActions);
    for (AgentAction* action : held) ActionDone(action);
}

// Returns the actions first, so that none from the earlier life goes on against the fresh state.
// Clearing the stop undoes the one that a critical hit sets.
void BlackBoard::Reset() {
    ReturnActiveActions();
    SetStop(false);
    MotionType = E_MotionType::None;
    WeaponState = E_WeaponState::NotInHands;
    WeaponToSelect = E_WeaponType::None;
    Speed = 0;
    IdleTimer = 0;
    Health = RealMaxHealth();
    Rage = RageMin;
    Fear = FearMin;
    Dodge = DodgeMin;
    MoveDir = engine::Vec3{0};
    DesiredPosition = engine::Vec3{0};
    DesiredDirection = engine::Vec3{0};
    InteractionObject = nullptr;
    Interaction = E_InteractionType::None;
    DesiredAnimation.clear();
    DesiredTarget = nullptr;
    DesiredAttackType = E_AttackType::None;
    DontUpdate = false;
}

// Reads the current order from the world state; a missing property counts as no order. New orders
// are accepted when idle, going somewhere or stopping. During an attack only a dodge gets through,
// and during a dodge or a use nothing does.
bool BlackBoard::IsOrderAddPossible(AgentOrder::E_OrderType type) const {
    using T = AgentOrder::E_OrderType;
    T current = T::E_NONE;
    if (Owner && Owner->WorldState)
        if (const WorldStateProp* prop = Owner->WorldState->GetWSProperty(E_PropKey::E_ORDER))
            current = prop->GetOrder();
    if (type == T::E_DODGE && current != T::E_DODGE && current != T::E_USE) return true;
    return current == T::E_NONE || current == T::E_GOTO || current == T::E_STOPMOVE;
}

// No target counts as in range, so an attack without one is not held back by distance. Owner must
// be set; OrderAdd and Update check it before calling.
bool BlackBoard::InWeaponRange(const Agent* target) const {
    if (!target) return true;
    return engine::math::Distance(Owner->Position(), target->Position()) <=
           WeaponRange + WeaponRangeSlack;
}

// Takes the order over: accepted or refused, it goes back to the pool before this returns, so the
// caller must not touch it afterwards.
void BlackBoard::OrderAdd(AgentOrder* order) {
    if (!order) return;
    // A refused order must be returned as well, or it would stay in the factory's in-use list.
    if (!IsOrderAddPossible(order->Type) || !Owner || !Owner->WorldState) {
        AgentOrderFactory::Return(order);
        return;
    }
    using T = AgentOrder::E_OrderType;
    ::WorldState& ws = *Owner->WorldState;
    // This is the value that IsOrderAddPossible reads for the next order, so from here on an
    // attack, dodge or use blocks most others.
    ws.SetWSProperty(E_PropKey::E_ORDER, order->Type);
    switch (order->Type) {
        case T::E_GOTO:
            // Set to false even if the fighter already stands there, so a fresh go-to always
            // starts as not arrived.
            ws.SetWSProperty(E_PropKey::E_AT_TARGET_POS, false);
            DesiredPosition = order->Position;
            DesiredDirection = order->Direction;
            MoveSpeedModifier = order->MoveSpeedModifier;
            break;
        case T::E_ATTACK:
            ws.SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE, InWeaponRange(order->Target));
            DesiredAttackType = order->AttackType;
            DesiredTarget = order->Target;
            DesiredDirection = order->Direction;
            DesiredAttackPhase = order->AnimAttackData;
            break;
        case T::E_DODGE:
            DesiredDirection = order->Direction;
            break;
        case T::E_USE:
            ws.SetWSProperty(E_PropKey::E_USE_WORLD_OBJECT, true);
            // Compares squared lengths: 0.8 m away gives 0.64 and counts as there, 1.2 m gives
            // 1.44 and does not.
            ws.SetWSProperty(
                E_PropKey::E_AT_TARGET_POS,
                engine::math::SqrLength(order->Position - Owner->Position()) <= UseReachSqr);
            DesiredPosition = order->Position;
            InteractionObject = order->InteractionObject;
            Interaction = order->Interaction;
            break;
        case T::E_STOPMOVE:
            // A stop is expressed as having arrived: the wanted position becomes the present one.
            ws.SetWSProperty(E_PropKey::E_AT_TARGET_POS, true);
            DesiredPosition = Owner->Position();
            break;
        case T::E_NONE:
            break;
    }
    // Comes last because the next Create may reuse the order; the values needed were copied above.
    AgentOrderFactory::Return(order);
}

// The action joins the list before the handlers see it, so a handler that calls
// ActionGetAttackAction can already find it. A new action also restarts the idle time.
void BlackBoard::ActionAdd(AgentAction* action) {
    if (!action) return;
    IdleTimer = 0;
    m_ActiveActions.push_back(action);
    // A handler may add or remove handlers while the action goes round; walk a copy.
    const std::vector<IActionHandler*> handlers = m_ActionHandlers;
    for (IActionHandler* handler : handlers) handler->HandleAction(action);
    // Nothing took it on, so nothing will ever finish it: fail it, and the next update
    // retires it like any other.
    if (action->IsActive() && !action->IsTaken()) action->SetFailed();
}

// Gives the earliest added attack that is still active, or null. The cast also accepts types
// derived from AgentActionAttack.
AgentAction* BlackBoard::ActionGetAttackAction() const {
    for (AgentAction* action : m_ActiveActions)
        if (action->IsActive() && dynamic_cast<AgentActionAttack*>(action)) return action;
    return nullptr;
}

// A handler already in the list is not added again, so it gets each action once.
void BlackBoard::ActionHandlerAdd(IActionHandler* handler) {
    if (!handler) return;
    if (std::find(m_ActionHandlers.begin(), m_ActionHandlers.end(), handler) ==
        m_ActionHandlers.end())
        m_ActionHandlers.push_back(handler);
}

void BlackBoard::ActionHandlerRemove(IActionHandler* handler) {
    std::erase(m_ActionHandlers, handler);
}

// Retires at most one finished action per call. A call that does so returns early and leaves the
// target and range checks to the next one.
void BlackBoard::Update() {
    IdleTimer += engine::Time::Delta();
    for (auto it = m_ActiveActions.begin(); it != m_ActiveActions.end(); ++it) {
        if ((*it)->IsActive()) continue;
        // Saved before the erase, which makes the iterator invalid.
        AgentAction* done = *it;
        m_ActiveActions.erase(it);
        ActionDone(done);
        return;  // one retirement per step
    }
    // A dead target is dropped before the range test, and with no target InWeaponRange then
    // reports true.
    if (DesiredTarget && !DesiredTarget->IsAlive()) DesiredTarget = nullptr;
    if (Owner && Owner->WorldState)
        Owner->WorldState->SetWSProperty(E_PropKey::E_IN_WEAPONS_RANGE,
                                         InWeaponRange(DesiredTarget));
}

// Both Update and ReturnActiveActions give actions back through here, after taking them off the
// list.
void BlackBoard::ActionDone(AgentAction* action) {
    AgentActionFactory::Return(action);
}

void BlackBoard::SetFear(float fear) {
    Fear = ClampEmotion(fear, FearMin, FearMax);
}
void BlackBoard::SetRage(float rage) {
    Rage = ClampEmotion(rage, RageMin, RageMax);
}
void BlackBoard::SetBerserk(float berserk) {
    Berserk = ClampEmotion(berserk, BerserkMin, BerserkMax);
}
void BlackBoard::SetDodge(float dodge) {
    Dodge = ClampEmotion(dodge, DodgeMin, DodgeMax);
}

// Moves the emotions with time. The difficulty rate applies to Rage and Berserk only: with a
// RageModificator of 10, half a second on Hard adds 10 * 1.2 * 0.5 = 6. The hero's rate stays 1.
void BlackBoard::UpdateCombatSetting() {
    const float dt = engine::Time::Delta();
    float rate = 1;
    if (!IsPlayer && Game::Instance) {
        if (Game::Instance->GameDifficulty == E_GameDifficulty::Hard) rate = HardEmotionRate;
        if (Game::Instance->GameDifficulty == E_GameDifficulty::Easy) rate = EasyEmotionRate;
    }
    SetRage(Rage + RageModificator * rate * dt);
    SetBerserk(Berserk + BerserkModificator * rate * dt);

    const ::WorldState* ws = Owner ? Owner->WorldState.get() : nullptr;
    // A missing world state or property reads as false, so Fear then sinks and Dodge grows.
    auto fact = [ws](E_PropKey key) {
        const WorldStateProp* prop = ws ? ws->GetWSProperty(key) : nullptr;
        return prop && prop->GetBool();
    };
    // Fear needs both a target and the ahead-of-enemy fact to rise; otherwise it falls at the same
    // speed.
    if (DesiredTarget && fact(E_PropKey::E_AHEAD_OF_ENEMY))
        SetFear(Fear + FearModificator * dt);
    else
        SetFear(Fear - FearModificator * dt);
    // Dodge does not build up during a block, which would otherwise refill what starting the block
    // has spent.
    if (!fact(E_PropKey::E_IN_BLOCK)) SetDodge(Dodge + DodgeModificator * dt);
}

// Applies one step per event, without time or difficulty rate. Only the first matching branch
// runs, so the order of the tests matters: whirl and roll attacks spend Berserk and must be caught
// before the general attack branch, which spends Rage.
void BlackBoard::UpdateCombatSetting(const AgentAction* action) {
    if (!action) return;
    if (const auto* blocked = dynamic_cast<const AgentActionDamageBlocked*>(action)) {
        // A broken block counts as half an injury for Fear and Rage: a FearInjuryModificator of 20
        // adds 10. Dodge and Berserk are left alone.
        if (blocked->BreakBlock) {
            SetFear(Fear + FearInjuryModificator * 0.5f);
            SetRage(Rage + RageInjuryModificator * 0.5f);
        } else {
            SetFear(Fear + FearBlockModificator);
            SetRage(Rage + RageBlockModificator);
            SetBerserk(Berserk + BerserkBlockModificator);
        }
    } else if (dynamic_cast<const AgentActionInjury*>(action)) {
        SetFear(Fear + FearInjuryModificator);
        SetRage(Rage + RageInjuryModificator);
        SetDodge(Dodge + DodgeInjuryModificator);
        SetBerserk(Berserk + BerserkInjuryModificator);
    } else if (dynamic_cast<const AgentActionAttackWhirl*>(action) ||
               dynamic_cast<const AgentActionAttackRoll*>(action)) {
        Berserk = EmotionFloor(BerserkMin, BerserkMax);
    } else if (dynamic_cast<const AgentActionAttack*>(action)) {
        // An attack uses up all Rage, while the other three emotions only shift by their attack
        // settings.
        Rage = EmotionFloor(RageMin, RageMax);
        SetDodge(Dodge + DodgeAttackModificator);
        SetFear(Fear + FearAttackModificator);
        SetBerserk(Berserk + BerserkAttackModificator);
    } else if (dynamic_cast<const AgentActionBlock*>(action)) {
        Dodge = EmotionFloor(DodgeMin, DodgeMax);
    } else if (const auto* move = dynamic_cast<const AgentActioCombatMove*>(action)) {
        // Only stepping backward spends Fear; moves in other directions change no emotion.
        if (move->MoveType == E_MoveType::Backward) Fear = EmotionFloor(FearMin, FearMax);
    }
}
