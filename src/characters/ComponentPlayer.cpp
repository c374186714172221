/*
 * Turns stick and button input into orders on the hero's blackboard and reacts to the actions that
 * come back from there. Step sends a waiting attack, polls the controls and posts move or stop
 * orders; HandleAction notes a new attack and resets on injury or death; AfterStep notices that
 * the attack is over. ComboProgress, the buffered order and CurrentAttackAction are the state
 * these steps share, and together they decide whether a press continues a combo, waits or is
 * dropped. Start must have filled the combo table before a press can find an attack record. Shop
 * buttons, use mode, healing and footsteps run beside this.
 */
#include "characters/ComponentPlayer.h"

#include "ai/GOAPGoal.h"
#include "ai/WorldState.h"
#include "animation/sets/AnimSetPlayer.h"
#include "characters/Agent.h"
#include "characters/AgentOrderFactory.h"
#include "characters/AnimAttackData.h"
#include "characters/Player.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "presentation/Achievements.h"
#include "presentation/SpriteEffectsManager.h"
#include "ui/NewUIManager.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/InteractionGameObject.h"
#include "world/Mission.h"

#include <algorithm>

namespace {

using Order = AgentOrder::E_OrderType;
using Button = PlayerControls::E_ButtonsName;
using Status = PlayerControls::E_ButtonStatus;

// --- the combo table ---
// Each step: the button, the combo level it needs and the index of its attack record in the
// hero's attack table. A combo bought to level One offers three steps, Two four, Three five.
struct ComboStepRow {
    E_AttackType Button;
    E_ComboLevel Level;
    int Record;
};
// Plain constant data: attack records exist only at run time, so a step names its record by index
// and BuildComboTable turns that into a pointer.
struct ComboRow {
    E_SwordLevel Sword;
    std::array<ComboStepRow, ComponentPlayer::ComboLength> Steps;
};

constexpr E_AttackType X = E_AttackType::X;
constexpr E_AttackType O = E_AttackType::O;
constexpr E_ComboLevel L1 = E_ComboLevel::One;
constexpr E_ComboLevel L2 = E_ComboLevel::Two;
constexpr E_ComboLevel L3 = E_ComboLevel::Three;

// A row's position is the combo's index in PlayerComboAttacks, in the game's ComboLevel and in the
// shop, so reordering rows shifts all three. Lookups run from the top, and rows may share
// openings: X, O fits the fourth row alone, while a single X already fits the first. Shared
// openings also share records, for example record 0 in three rows.
constexpr std::array<ComboRow, 6> ComboTable{{
    {E_SwordLevel::One, {{{X, L1, 0}, {X, L1, 1}, {X, L1, 2}, {X, L2, 3}, {O, L3, 4}}}},
    {E_SwordLevel::One, {{{O, L1, 5}, {O, L1, 6}, {O, L1, 7}, {X, L2, 8}, {X, L3, 9}}}},
    {E_SwordLevel::Two, {{{O, L1, 5}, {O, L1, 6}, {X, L1, 17}, {X, L2, 18}, {X, L3, 19}}}},
    {E_SwordLevel::Three, {{{X, L1, 0}, {O, L1, 10}, {O, L1, 11}, {X, L2, 12}, {X, L3, 13}}}},
    {E_SwordLevel::Four, {{{X, L1, 0}, {X, L1, 1}, {O, L1, 14}, {X, L2, 15}, {X, L3, 16}}}},
    {E_SwordLevel::Five, {{{O, L1, 5}, {X, L1, 20}, {O, L1, 21}, {O, L2, 22}, {O, L3, 23}}}},
}};

// --- tuning ---
constexpr float RunStepMin = 0.25f, RunStepMax = 0.28f;   ///< Footstep interval running, s.
constexpr float WalkStepMin = 0.4f, WalkStepMax = 0.43f;  ///< Footstep interval walking, s.
constexpr float ShadowSize = 1.3f;                        ///< Blob shadow side, metres.
// Weights for GetBestTarget. Without the stick a score reaches at most 0.4, with it 0.9, so the
// direction pushed outweighs facing and distance together.
constexpr float FacingWeight = 0.2f, NearnessWeight = 0.2f, StickWeight = 0.5f;
constexpr int DeathsForFirstAchievement = 50, DeathsForSecondAchievement = 100;
constexpr int FirstDeathAchievement = 1, SecondDeathAchievement = 2;

// Start hands these actions and the goals below to the agent.
constexpr std::array HeroActions{
    E_GOAPAction::gotoPos,    E_GOAPAction::move,         E_GOAPAction::gotoMeleeRange,
    E_GOAPAction::weaponShow, E_GOAPAction::weaponHide,   E_GOAPAction::orderAttack,
    E_GOAPAction::orderDodge, E_GOAPAction::rollToTarget, E_GOAPAction::useLever,
    E_GOAPAction::playAnim,   E_GOAPAction::teleport,     E_GOAPAction::injury,
    E_GOAPAction::death};
constexpr std::array HeroGoals{E_GOAPGoals::E_GOTO,
                               E_GOAPGoals::E_ORDER_ATTACK,
                               E_GOAPGoals::E_ORDER_DODGE,
                               E_GOAPGoals::E_ORDER_USE,
                               E_GOAPGoals::E_ALERT,
                               E_GOAPGoals::E_CALM,
                               E_GOAPGoals::E_USE_WORLD_OBJECT,
                               E_GOAPGoals::E_PLAY_ANIM,
                               E_GOAPGoals::E_TELEPORT,
                               E_GOAPGoals::E_REACT_TO_DAMAGE};

// Exact comparison, with no dead zone: the slightest deflection counts as a push.
bool IsZero(const engine::Vec3& v) {
    return v.x == 0 && v.y == 0 && v.z == 0;
}

// A missing property reads as no order, so callers need no null check.
Order CurrentOrder(const WorldState& ws) {
    const WorldStateProp* prop = ws.GetWSProperty(E_PropKey::E_ORDER);
    return prop ? prop->GetOrder() : Order::E_NONE;
}

void PlayButtonSound() {
    if (NewUIManager::Instance) NewUIManager::Instance->PlayButtonSound();
}

}  // namespace

ComponentPlayer::ComponentPlayer() = default;
ComponentPlayer::~ComponentPlayer() {
    // A press may still be waiting here, and its order belongs to the factory's pool.
    // Player::Instance is cleared only while it still points here, so a hero registered later
    // keeps her place.
    ClearBufferedOrder();
    if (Player::Instance == this) Player::Instance = nullptr;
}

void ComponentPlayer::Describe(engine::Fields& /*fields*/) {}

// Both lookups may leave a null pointer; the other methods test Owner, and Start tests AnimSet,
// before use.
void ComponentPlayer::OnCreate() {
    Player::Instance = this;
    Transform = &GetTransform();
    Owner = GetObject().Get<Agent>();
    AnimSet = GetObject().Get<AnimSetPlayer>();
}

void ComponentPlayer::Start() {
    // Without the hero's animation set the combo steps carry no attack records.
    std::array<AnimAttackData*, AnimSetPlayer::AttackCount> records{};
    if (AnimSet)
        for (int i = 0; i < AnimSetPlayer::AttackCount; ++i)
            records[i] = AnimSet->AttackData[i].get();
    // Built before the Owner check, so the table is filled even when there is no agent.
    BuildComboTable(records);
    if (!Owner) return;
    BlackBoard& bb = Owner->BlackBoard;
    bb.IsPlayer = true;
    bb.Rage = bb.Dodge = bb.Fear = 0;
    if (SpriteEffectsManager::Instance)
        if (engine::Transform* root = Transform->Find("root"))
            SpriteEffectsManager::Instance->CreateShadow(root->GetObject(), ShadowSize, ShadowSize);
    // Actions and goals are registered before InitializeGOAP, so that it finds the full set.
    for (E_GOAPAction action : HeroActions) Owner->AddGOAPAction(action);
    for (E_GOAPGoals goal : HeroGoals) Owner->AddGOAPGoal(goal);
    Owner->InitializeGOAP();
    // From here on HandleAction receives the actions posted to the blackboard.
    bb.ActionHandlerAdd(this);
    Controls.Setup(GetWorld());
}

void ComponentPlayer::OnMessage(std::string_view name, const std::any& /*arg*/) {
    if (name == "Deactivate") {
        ClearBufferedOrder();
        return;
    }
    // Activation puts the hero back to a fresh state: blackboard first, then the world state, then
    // the combo with its display. A waiting order from before must not fire afterwards.
    if (name != "Activate" || !Owner) return;
    StepTime = 0;
    LastAttacketTarget = nullptr;
    Owner->BlackBoard.Reset();
    Owner->SetInitialWorldState();
    ComboProgress.clear();
    ClearBufferedOrder();
    Controls.SwitchToCombatMode();
    ShowComboProgress();
}

// --- orders --------------------------------------------------------------------------------

bool ComponentPlayer::CouldAddnewOrder() const {
    // Two things block a new order: an attack, dodge or use order still standing in the world
    // state, and an active action that may not be interrupted. Plain walking or running does not
    // block, so a new direction can replace the old one.
    if (!Owner) return false;
    const Order order = CurrentOrder(*Owner->WorldState);
    if (order == Order::E_ATTACK || order == Order::E_DODGE || order == Order::E_USE) return false;
    for (AgentAction* action : Owner->BlackBoard.m_ActiveActions) {
        if (auto* attack = dynamic_cast<AgentActionAttack*>(action)) {
            // An attack stops blocking once its attack phase is done, although the action may
            // still be active. This is the moment at which a buffered press can follow.
            if (!attack->AttackPhaseDone) return false;
        } else if (dynamic_cast<AgentActionRoll*>(action) ||
                   dynamic_cast<AgentActionUseLever*>(action)) {
            return false;
        } else if (auto* go = dynamic_cast<AgentActionGoTo*>(action)) {
            if (go->Motion == E_MotionType::Sprint) return false;
        }
    }
    return true;
}

bool ComponentPlayer::CouldBufferNewOrder() const {
    // One press may wait, and only while an attack is being tracked. A second press during the
    // same blow is dropped.
    return BufferedOrders.IsEmpty() && CurrentAttackAction;
}

void ComponentPlayer::ClearBufferedOrder() {
    while (!BufferedOrders.IsEmpty()) AgentOrderFactory::Return(BufferedOrders.Dequeue());
}

void ComponentPlayer::CreateOrderAttack(E_AttackType type) {
    if (!Owner) return;
    const bool canAdd = CouldAddnewOrder();
    // This check has to precede ProcessCombo, which advances ComboProgress: a press that is
    // dropped must not count as a combo step.
    if (!canAdd && !CouldBufferNewOrder()) return;
    AgentOrder* order = AgentOrderFactory::Create(Order::E_ATTACK);
    order->AttackType = type;
    order->Direction =
        IsZero(Controls.Joystick.Direction) ? Transform->Forward() : Controls.Joystick.Direction;
    // May be null when the hero has no attack records; the order is sent all the same. The target
    // below may be null too.
    order->AnimAttackData = ProcessCombo(type);
    order->Target = GetBestTarget(false);
    // Either the blackboard or the buffer takes the order. The attack record was chosen at the
    // time of the press, so a buffered order keeps it until Step sends it.
    if (canAdd)
        Owner->BlackBoard.OrderAdd(order);
    else
        BufferedOrders.Enqueue(order);
}

void ComponentPlayer::CreateOrderDodge() {
    // Unlike an attack, a dodge is never buffered: if the blackboard cannot take it now, the press
    // is lost.
    if (!Owner || !Owner->BlackBoard.IsOrderAddPossible(Order::E_DODGE)) return;
    const engine::Vec3 stick = Controls.Joystick.Direction;
    AgentOrder* order = AgentOrderFactory::Create(Order::E_DODGE);
    // With the stick at rest she dodges the way she faces. Normalising keeps the length of the
    // stick vector out of the order.
    order->Direction = engine::math::Normalized(IsZero(stick) ? Owner->Forward() : stick);
    Owner->BlackBoard.OrderAdd(order);
    // A dodge breaks the combo, so the next attack press starts from the first step.
    EndCombo();
}

namespace {

/// Where the hero stands to use the object.
engine::Vec3 EntryPosition(InteractionGameObject& object) {
    // Objects without an entry point are used from their own position.
    engine::Transform* entry = object.GetEntryTransform();
    return entry ? entry->Position() : object.GetTransform().Position();
}

}  // namespace

void ComponentPlayer::CreateOrderUse() {
    if (!Owner || !Owner->BlackBoard.IsOrderAddPossible(Order::E_USE)) return;
    GameZoneBaze* zone = Mission::Instance ? Mission::Instance->CurrentGameZone : nullptr;
    if (!zone) return;
    InteractionGameObject* object = zone->GetNearestInteractionObject(Owner->Position(), UseRange);
    if (!object) return;
    // Levers alone get a use order from the button; with another kind of object nearest, the press
    // just ends the combo.
    auto* lever = dynamic_cast<InteractionLever*>(object);
    if (!lever) {
        EndCombo();
        return;
    }
    // A lever that is not off is left alone, so a second press cannot order it again.
    if (lever->State != InteractionLever::E_State::E_OFF) return;
    AgentOrder* order = AgentOrderFactory::Create(Order::E_USE);
    order->InteractionObject = lever;
    order->Position = EntryPosition(*lever);
    order->Interaction = E_InteractionType::On;
    Owner->BlackBoard.OrderAdd(order);
}

void ComponentPlayer::CreateOrderGoTo() {
    if (!Owner) return;
    // Called on each step while the stick is pushed, so direction and force follow it. If orders
    // are blocked while the goal is still to go somewhere, she is told to stop instead.
    if (CouldAddnewOrder()) {
        AgentOrder* order = AgentOrderFactory::Create(Order::E_GOTO);
        order->Direction = Controls.Joystick.Direction;
        order->MoveSpeedModifier = Controls.Joystick.Force;
        Owner->BlackBoard.OrderAdd(order);
    } else if (GOAPGoal* goal = Owner->CurrentGOAPGoal();
               goal && goal->GoalType == E_GOAPGoals::E_GOTO) {
        CreateOrderStop();
    }
}

void ComponentPlayer::CreateOrderStop() {
    if (Owner) Owner->BlackBoard.OrderAdd(AgentOrderFactory::Create(Order::E_STOPMOVE));
}

// --- the frame -----------------------------------------------------------------------------

void ComponentPlayer::Step() {
    if (!Owner) return;
    BlackBoard& bb = Owner->BlackBoard;
    // While the blackboard demands a stop, combo and waiting press are discarded and a stop order
    // is posted on each step. The controls are still updated, so their state does not go stale,
    // but buttons and stick have no effect here.
    if (bb.Stop()) {
        LastAttacketTarget = nullptr;
        ComboProgress.clear();
        ClearBufferedOrder();
        CreateOrderStop();
        Controls.Update();
        return;
    }
    // The press held during the last blow goes out as soon as a new order may be added.
    if (!BufferedOrders.IsEmpty() && CouldAddnewOrder()) bb.OrderAdd(BufferedOrders.Dequeue());
    Controls.Update();
    UpdateButtons();
    if (!IsZero(Controls.Joystick.Direction)) {
        CreateOrderGoTo();
    } else if (GOAPGoal* goal = Owner->CurrentGOAPGoal();
               goal && goal->GoalType == E_GOAPGoals::E_GOTO) {
        // The stick is let go: she stops rather than run on until something stands in her way.
        CreateOrderStop();
    }
    if (NewUIManager::Instance)
        NewUIManager::Instance->SetHealthPercent(bb.Health, bb.RealMaxHealth());
}

bool ComponentPlayer::CanShowShopInfo(int comboIndex) const {
    // Compares sword level only; the index is not range-checked and must be 0 to 5.
    return Game::Instance &&
           Game::Instance->SwordLevel >= PlayerComboAttacks[comboIndex].SwordLevel;
}

void ComponentPlayer::UpdateButtons() {
    NewUIManager* ui = NewUIManager::Instance;
    auto status = [this](Button b) { return Controls.GetButton(b).Status; };
    // The menu reacts to the release of its button, the shop buttons to the press. It works in any
    // game state, even when the hero is dead, and ends the handling for this step.
    if (status(Button::InGameMenu) == Status::UpFirst) {
        PlayButtonSound();
        if (ui) ui->ShowIngameMenu();
        return;
    }
    Game* game = Game::Instance;
    if (!game || !Owner->IsAlive() || game->GameState() != E_GameState::Shop) return;
    // The loop relies on the enum order: the shop buttons lie in one run from ShopOk to
    // ShopInfoBack. Whatever has no case of its own lands in default and is taken for a combo, so
    // a button added inside this run needs its own case.
    for (int i = static_cast<int>(Button::ShopOk); i <= static_cast<int>(Button::ShopInfoBack);
         ++i) {
        const auto b = static_cast<Button>(i);
        if (status(b) != Status::DownFirst) continue;
        PlayButtonSound();
        switch (b) {
            case Button::ShopOk:
            case Button::ShopCancel:
                if (ui) ui->HideShop(b == Button::ShopOk);
                Controls.SwitchToCombatMode();
                break;
            case Button::ShopHealth:
            case Button::ShopSword: {
                const bool health = b == Button::ShopHealth;
                const bool buy = health ? game->CouldBuyHealthLevel() : game->CouldBuySwordLevel();
                // Shop items are numbered 0 for health, 1 for sword and from 2 on for combos. The
                // buy flag goes to both panel and controls, so they agree on whether buying is
                // offered.
                if (ui) ui->ShowShopInfo(buy, health ? 0 : 1);
                Controls.SwitchToShopBuyMode(buy);
                break;
            }
            case Button::ShopInfoBuy:
            case Button::ShopInfoBack:
                if (ui) ui->HideShopInfo(b == Button::ShopInfoBuy);
                Controls.SwitchToShopMode();
                break;
            default: {
                // ShopCombo1 gives k = 0 and thus item 2, the next button k = 1 and item 3. A
                // combo whose sword is not yet owned plays the button sound but opens nothing.
                const int k = i - static_cast<int>(Button::ShopCombo1);
                if (!CanShowShopInfo(k)) break;
                const bool buy = game->CouldBuyComboLevel(k);
                if (ui) ui->ShowShopInfo(buy, k + 2);
                Controls.SwitchToShopBuyMode(buy);
                break;
            }
        }
        return;
    }
}

void ComponentPlayer::FixedStep() {
    if (!Owner) return;
    GameZoneBaze* zone = Mission::Instance ? Mission::Instance->CurrentGameZone : nullptr;
    const bool inRange = zone && zone->IsInteractionObjectInRange(Owner->Position(), UseRange);
    // Acts on a change only, so interface and controls are not switched again on each fixed step.
    // Without a zone the object counts as out of range, which also leaves use mode.
    if (inRange == UseMode) return;
    UseMode = inRange;
    if (UseMode) {
        if (NewUIManager::Instance) NewUIManager::Instance->SwitchToUseMode();
        Controls.SwitchToUseMode();
    } else {
        if (NewUIManager::Instance) NewUIManager::Instance->SwitchToCombatMode();
        Controls.SwitchToCombatMode();
    }
}

void ComponentPlayer::AfterStep() {
    if (!Owner) return;
    const E_MotionType motion = Owner->BlackBoard.MotionType;
    const float now = engine::Time::SinceLevelLoad();
    const bool running = motion == E_MotionType::Run;
    // The next footstep is timed when the current one sounds, with a small random spread so the
    // rhythm is not mechanical. A change from walking to running takes effect after the pending
    // interval has run out.
    if (StepTime < now && (running || motion == E_MotionType::Walk)) {
        Owner->SoundPlayStep();
        StepTime = now + (running ? engine::Random::Range(RunStepMin, RunStepMax)
                                  : engine::Random::Range(WalkStepMin, WalkStepMax));
    }
    // The combo ends with an attack that no press has followed up.
    if (m_TracksAttack && !(CurrentAttackAction && CurrentAttackAction->IsActive())) {
        // A follow-up shows either as a buffered order or as an attack order already in the world
        // state. In both cases the progress must survive, or a third X would count as a first.
        if (BufferedOrders.IsEmpty() && CurrentOrder(*Owner->WorldState) != Order::E_ATTACK) {
            ComboProgress.clear();
            ShowComboProgress();
        }
        CurrentAttackAction.Clear();
        m_TracksAttack = false;
    }
}

void ComponentPlayer::OnTriggerEnter(engine::Collider& other) {
    auto* trigger = other.GetObject().Get<InteractionTrigger>();
    // Walking into a trigger is enough to use it; no button is involved. Colliders without a
    // trigger component are ignored.
    if (!trigger || !Owner) return;
    AgentOrder* order = AgentOrderFactory::Create(Order::E_USE);
    order->InteractionObject = trigger;
    order->Position = EntryPosition(*trigger);
    order->Interaction = E_InteractionType::On;
    Owner->BlackBoard.OrderAdd(order);
}

// --- actions posted to the hero --------------------------------------------------------------

void ComponentPlayer::HandleAction(AgentAction* action) {
    if (!Owner || !action) return;
    if (auto* attack = dynamic_cast<AgentActionAttack*>(action)) {
        // A following attack replaces the reference before the end of the former one is noticed,
        // so AfterStep then waits for the newer one.
        CurrentAttackAction = attack;
        m_TracksAttack = true;
        Owner->WorldState->SetWSProperty(E_PropKey::E_ALERTED, true);
        return;
    }
    const bool injury = dynamic_cast<AgentActionInjury*>(action) != nullptr;
    const bool death = dynamic_cast<AgentActionDeath*>(action) != nullptr;
    if (!injury && !death) return;
    // The interrupted order is wiped, since a leftover attack or dodge would keep CouldAddnewOrder
    // refusing new ones.
    Owner->WorldState->SetWSProperty(E_PropKey::E_ORDER, Order::E_NONE);
    EndCombo();
    Game* game = Game::Instance;
    if (game) game->SetHits(0);
    if (injury) {
        if (game) ++game->NumberOfInjuries;
        return;
    }
    // The count is raised first and read back below, so the 50th death already reaches the first
    // threshold. From 100 on the second achievement is unlocked instead of the first. Without a
    // game the count is 0 and nothing unlocks.
    if (game) game->SetNumberOfDeath(game->NumberOfDeath() + 1);
    if (Mission::Instance) Mission::Instance->EndOfMission(false);
    const int deaths = game ? game->NumberOfDeath() : 0;
    if (deaths >= DeathsForSecondAchievement)
        Achievements::UnlockAchievement(SecondDeathAchievement);
    else if (deaths >= DeathsForFirstAchievement)
        Achievements::UnlockAchievement(FirstDeathAchievement);
}

// --- other operations ------------------------------------------------------------------------

void ComponentPlayer::StopMove(bool stop) {
    if (stop)
        Controls.DisableInput();
    else
        Controls.EnableInput();
}

void ComponentPlayer::AddExperience(int exp, float /*scoreModifier*/) {
    // Experience is paid straight into the game's money.
    if (Game::Instance) Game::Instance->SetMoney(Game::Instance->Money() + exp);
}

void ComponentPlayer::Teleport(::Teleport* teleport) {
    if (!Owner) return;
    // The stop flag sends Step down its standstill branch, which drops combo and buffered press.
    // The world state property then tells the planner that a teleport is due.
    Owner->BlackBoard.SetStop(true);
    Owner->BlackBoard.TeleportDestination = teleport;
    Owner->WorldState->SetWSProperty(E_PropKey::E_TELEPORT, true);
    Controls.Reset();
}

void ComponentPlayer::HealToFullHealth() {
    StartRoutine(HealingUp(), "HealingUp");
}

engine::Routine ComponentPlayer::HealingUp() {
    co_await engine::Seconds(HealingDelay);
    if (!Owner) co_return;
    BlackBoard& bb = Owner->BlackBoard;
    auto showHealth = [&bb] {
        if (NewUIManager::Instance)
            NewUIManager::Instance->SetHealthPercent(bb.Health, bb.RealMaxHealth());
    };
    // A dead hero stays dead: healing would bring the body back to life under its death clip.
    if (!Owner->IsAlive()) co_return;
    // One point more than is missing, so rounding in the many small steps cannot leave her short
    // of full; the clamp at the end removes the excess. With 40 of 100 the amount is 61, which
    // takes about 1.85 seconds at 33 per second. Damage taken meanwhile is not added to the
    // amount.
    float amount = bb.RealMaxHealth() - bb.Health + 1;
    while (amount > 0) {
        // Tested again after each wait, because she may die between two frames of healing.
        if (!Owner->IsAlive()) co_return;
        // Scaled by frame time, so the speed does not depend on the frame rate: at 60 frames per
        // second a step is 0.55. The last step is cut to what remains.
        const float step = std::min(HealingRate * engine::Time::Delta(), amount);
        amount -= step;
        bb.Health += step;
        showHealth();
        co_await engine::EndOfFrame{};
    }
    bb.Health = std::min(bb.Health, bb.RealMaxHealth());
    showHealth();
}

void ComponentPlayer::UpdateControlsPosition() {
    Controls.UpdateControlsPosition();
}

void ComponentPlayer::EndCombo() {
    ComboProgress.clear();
    ClearBufferedOrder();
    ShowComboProgress();
}

void ComponentPlayer::ShowComboProgress() {
    if (NewUIManager::Instance) NewUIManager::Instance->ShowComboProgress(ComboProgress);
}

// --- targeting -------------------------------------------------------------------------------

Agent* ComponentPlayer::GetBestTarget(bool hasToBeKnockdown) const {
    // Scores the zone's enemies within TargetRange and returns the highest, or null if none
    // qualifies. An enemy straight ahead at 2.5 m gets 0.2 + 0.1 = 0.3, one right behind at 1 m
    // gets 0.16. Push the stick backwards and the second rises to 0.66 while the first stays at
    // 0.3.
    GameZoneBaze* zone = Mission::Instance ? Mission::Instance->CurrentGameZone : nullptr;
    if (!zone || !Owner) return nullptr;
    const engine::Vec3 stick = Controls.Joystick.Direction;
    Agent* best = nullptr;
    float bestScore = 0;
    for (Agent* enemy : zone->Enemies()) {
        if (!enemy) continue;
        if (hasToBeKnockdown && enemy->BlackBoard.MotionType != E_MotionType::Knockdown) continue;
        if (enemy->BlackBoard.Invulnerable) continue;
        const engine::Vec3 toEnemy = enemy->Position() - Owner->Position();
        const float d = engine::math::Length(toEnemy);
        if (d > TargetRange) continue;
        const engine::Vec3 n = engine::math::Normalized(toEnemy);
        float score = FacingWeight * (1 - engine::math::Angle(n, Owner->Forward()) / 180) +
                      NearnessWeight * (1 - d / TargetRange);
        if (!IsZero(stick)) score += StickWeight * (1 - engine::math::Angle(n, stick) / 180);
        // The strict comparison keeps the earlier enemy on a tie.
        if (score > bestScore) {
            bestScore = score;
            best = enemy;
        }
    }
    return best;
}

// --- combos ----------------------------------------------------------------------------------

void ComponentPlayer::BuildComboTable(std::span<AnimAttackData* const> attackData) {
    for (size_t c = 0; c < ComboTable.size(); ++c) {
        Combo& combo = PlayerComboAttacks[c];
        combo.SwordLevel = ComboTable[c].Sword;
        for (int s = 0; s < ComboLength; ++s) {
            const ComboStepRow& row = ComboTable[c].Steps[s];
            ComboStep& step = combo.ComboSteps[s];
            step.AttackType = row.Button;
            step.ComboLevel = row.Level;
            // The cast turns a negative index into a huge one, so a single comparison catches both
            // ends; such a step gets no record.
            step.Data = static_cast<size_t>(row.Record) < attackData.size() ? attackData[row.Record]
                                                                            : nullptr;
        }
    }
}

bool ComponentPlayer::ComboMatches(int index, std::span<const E_AttackType> presses) const {
    const Game* game = Game::Instance;
    // Presses are compared from the first step on, so a shorter run matches as a prefix. A sixth
    // press never matches, which makes ProcessCombo start over after a full combo.
    if (!game || presses.size() > static_cast<size_t>(ComboLength)) return false;
    const Combo& combo = PlayerComboAttacks[index];
    if (game->SwordLevel < combo.SwordLevel) return false;
    for (size_t j = 0; j < presses.size(); ++j) {
        const ComboStep& step = combo.ComboSteps[j];
        // Each step needs its own bought level. With the first combo at level Two, X X X X
        // matches, but the closing O needs Three and fails.
        if (presses[j] != step.AttackType || game->ComboLevel[index] < step.ComboLevel)
            return false;
    }
    return true;
}

bool ComponentPlayer::NextAttackIsAvailable(E_AttackType attackType) const {
    if (attackType != E_AttackType::X && attackType != E_AttackType::O) return false;
    if (ComboProgress.size() >= static_cast<size_t>(ComboLength)) return false;
    // Tries the press on a copy, so asking leaves the real progress untouched.
    std::vector<E_AttackType> next = ComboProgress;
    next.push_back(attackType);
    for (int c = 0; c < static_cast<int>(PlayerComboAttacks.size()); ++c)
        if (ComboMatches(c, next)) return true;
    return false;
}

AnimAttackData* ComponentPlayer::ProcessCombo(E_AttackType attackType) {
    if (attackType != E_AttackType::X && attackType != E_AttackType::O) return nullptr;
    // The press is added before matching, because ComboMatches and the look-ahead below both
    // expect it in the progress. Other attack types have already left with null and do not disturb
    // a running combo.
    ComboProgress.push_back(attackType);
    const int n = static_cast<int>(ComboProgress.size());
    for (int c = 0; c < static_cast<int>(PlayerComboAttacks.size()); ++c) {
        if (!ComboMatches(c, ComboProgress)) continue;
        AnimAttackData* record = PlayerComboAttacks[c].ComboSteps[n - 1].Data;
        if (record) {
            // Last means that neither button could continue from here at the present levels. After
            // X X X with all combos at level One no row offers a fourth step, so the third blow is
            // the last one. The record is shared between combos, so these fields are rewritten at
            // each press and describe the latest one.
            record->LastAttackInCombo =
                !(NextAttackIsAvailable(E_AttackType::X) || NextAttackIsAvailable(E_AttackType::O));
            record->FirstAttackInCombo = false;
            record->ComboIndex = c;
            record->FullCombo = n == ComboLength;
            record->ComboStep = n;
        }
        ShowComboProgress();
        return record;
    }
    // No combo goes on this way: a new one begins with this press, whatever the levels.
    ComboProgress.clear();
    ComboProgress.push_back(attackType);
    for (int c = 0; c < static_cast<int>(PlayerComboAttacks.size()); ++c) {
        // Only the button is compared, so X finds record 0 and O record 5 even without a game to
        // ask for levels. Example: O, O, X with sword One fits no row, so the X becomes the first
        // step of a new combo.
        if (PlayerComboAttacks[c].ComboSteps[0].AttackType != attackType) continue;
        AnimAttackData* record = PlayerComboAttacks[c].ComboSteps[0].Data;
        if (record) {
            record->FirstAttackInCombo = true;
            record->LastAttackInCombo = false;
            record->ComboIndex = c;
            record->FullCombo = false;
            record->ComboStep = 0;
        }
        ShowComboProgress();
        return record;
    }
    // Before the hero's start (a button heard in her scene's first frame) the table holds no
    // attacks yet, so there is nothing to find: not a fault.
    const bool built = std::any_of(PlayerComboAttacks.begin(), PlayerComboAttacks.end(),
                                   [](const Combo& c) { return c.ComboSteps[0].Data != nullptr; });
    if (!built) return nullptr;
    engine::Log::Error("Could not find any combo attack !!! Some shit happens");
    return nullptr;
}
