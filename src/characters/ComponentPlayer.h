#pragma once
// The hero's role component: turns the player's input into orders for the hero's blackboard,
// keeps a one-order buffer so that an attack pressed during an attack follows it, resolves
// presses into combo attacks, picks targets, switches between combat and use mode, plays
// footsteps and heals. Player::Instance is this component.

#include "characters/AgentAction.h"
#include "characters/IActionHandler.h"
#include "characters/PlayerControls.h"
#include "core/Enums.h"
#include "core/Queue.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class Agent;
class AgentActionAttack;
class AgentOrder;
class AnimAttackData;
class AnimSetPlayer;
class Teleport;

class ComponentPlayer : public engine::Component, public IActionHandler {
public:
    static constexpr std::string_view TypeName = "ComponentPlayer";

    /// Declared for touch gestures; nothing uses it.
    enum class E_TouchCommandType : int32_t {
        E_TC_UNKNOWN = 0,
        E_TC_TAP = 1,
        E_TC_DOUBLE_TAP = 2,
        E_TC_LEFT_TO_RIGHT = 3,
        E_TC_RIGHT_TO_LEFT = 4,
        E_TC_UP = 5,
        E_TC_DOWN = 6,
        E_TC_TOUCH_START = 7,
        E_TC_MOVING = 8,
    };

    /// One press of a combo.
    class ComboStep {
    public:
        E_AttackType AttackType = E_AttackType::X;
        E_ComboLevel ComboLevel = E_ComboLevel::One;  ///< Bought level the step needs.
        AnimAttackData* Data = nullptr;               ///< Shared with other combos.
    };
    class Combo {
    public:
        E_SwordLevel SwordLevel = E_SwordLevel::One;  ///< Sword level the combo needs.
        std::array<ComboStep, 5> ComboSteps{};
    };

    static constexpr float UseRange = 2;         ///< Metres.
    static constexpr float TargetRange = 5;      ///< Metres.
    static constexpr float HealingDelay = 1.5f;  ///< Seconds.
    static constexpr float HealingRate = 33;     ///< Health per second.
    static constexpr int ComboLength = 5;        ///< Presses of a full combo.

    ComponentPlayer();
    ~ComponentPlayer() override;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;
    void FixedStep() override;
    void AfterStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnMessage(std::string_view name, const std::any& arg) override;

    std::array<Combo, 6> PlayerComboAttacks{};
    std::vector<E_AttackType> ComboProgress;
    Agent* Owner = nullptr;
    engine::Transform* Transform = nullptr;
    float StepTime = 0;
    int32_t Experience = 0;             ///< Nothing reads or writes it.
    bool UseMode = false;               ///< An interaction object is within use range.
    Queue<AgentOrder*> BufferedOrders;  ///< Never more than one.
    Agent* LastAttacketTarget = nullptr;
    PlayerControls Controls;
    /// The attack the hero is carrying out; empty once it has gone back to its pool.
    AgentActionRef<AgentActionAttack> CurrentAttackAction;
    AnimSetPlayer* AnimSet = nullptr;

    // Orders, from the live interface.
    void CreateOrderAttack(E_AttackType type);
    void CreateOrderDodge();
    void CreateOrderUse();

    void HandleAction(AgentAction* action) override;
    /// True switches the hero's input off, false on again.
    void StopMove(bool stop);
    void AddExperience(int exp, float scoreModifier);
    void Teleport(::Teleport* teleport);
    void HealToFullHealth();
    void UpdateControlsPosition();

    void CreateOrderGoTo();
    void CreateOrderStop();
    bool CouldAddnewOrder() const;
    bool CouldBufferNewOrder() const;
    void ClearBufferedOrder();
    AnimAttackData* ProcessCombo(E_AttackType attackType);
    Agent* GetBestTarget(bool hasToBeKnockdown) const;
    bool NextAttackIsAvailable(E_AttackType attackType) const;
    /// Fills the combo table from the hero's attack records, by index.
    void BuildComboTable(std::span<AnimAttackData* const> attackData);
    /// Does the combo at `index` take the presses so far, at the run's sword and combo levels?
    bool ComboMatches(int index, std::span<const E_AttackType> presses) const;

    ::Agent* GetAgent() const { return Owner; }
    bool InUseMode() const { return UseMode; }
    PlayerControls& GetPlayerControls() { return Controls; }
    void HandleBadUse() {}

private:
    engine::Routine HealingUp();
    /// The combo progress emptied, with the buffered order, and shown on the HUD.
    void EndCombo();
    void ShowComboProgress();
    /// The hero's own buttons (only the shop and menu buttons do anything).
    void UpdateButtons();
    bool CanShowShopInfo(int comboIndex) const;

    /// CurrentAttackAction was set and its end is still to be noticed.
    bool m_TracksAttack = false;
};
