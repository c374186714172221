/*
 * Keeps E_IN_DODGE raised on the owner from Activate to Deactivate while Roll posts one roll
 * command after another, each aimed by the desired direction at that moment.
 */
#include "ai/actions/GOAPActioOrderDodge.h"

#include "ai/goals/LiveState.h"

using K = E_PropKey;
using T = AgentActionFactory::E_Type;

void GOAPActioOrderDodge::InitAction() {
    WorldEffects.SetWSProperty(K::E_IN_DODGE, true);
    SetPlanning(*this, 2, 0, true);
}

void GOAPActioOrderDodge::Activate() {
    LiveState::Set(Owner, K::E_IN_DODGE, true);
    Roll();
}

// Runs before the completion test, so a dodge order given during a roll chains the next one.
void GOAPActioOrderDodge::Update() {
    if (!CommandDone()) return;
    const bool noOrder = !LiveState::Prop(Owner, K::E_ORDER);
    if (noOrder || LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_DODGE)) Roll();
}

void GOAPActioOrderDodge::Deactivate() {
    LiveState::Set(Owner, K::E_IN_DODGE, false);
    Forget();
}

void GOAPActioOrderDodge::Roll() {
    Forget();
    AgentActionRoll* roll = Create(T::E_ROLL);
    roll->Direction = Owner->BlackBoard.DesiredDirection;
    Post(roll);
    Owner->SoundPlayRoll();
    // The order is used up here, otherwise Update would find the same E_DODGE once this roll is
    // done and roll again without a new order.
    if (LiveState::IsOrder(Owner, AgentOrder::E_OrderType::E_DODGE))
        LiveState::Set(Owner, K::E_ORDER, AgentOrder::E_OrderType::E_NONE);
}
