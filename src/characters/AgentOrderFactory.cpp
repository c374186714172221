/*
 * Recycles hero orders between a free queue and an in-use list, while a third list owns each order
 * for good. Create allocates only when the queue is empty. After Return a pointer still points at
 * a live order, but its contents may soon belong to another command.
 */
#include "characters/AgentOrderFactory.h"

#include "engine/scene/Log.h"

#include <algorithm>

Queue<AgentOrder*> AgentOrderFactory::m_UnusedOrders;
std::vector<AgentOrder*> AgentOrderFactory::m_InAction;
std::vector<std::unique_ptr<AgentOrder>> AgentOrderFactory::m_AllOrders;

AgentOrder* AgentOrderFactory::Create(AgentOrder::E_OrderType type) {
    AgentOrder* order = m_UnusedOrders.Dequeue();
    if (!order) {
        // Owned through a pointer, so an order keeps its address when the vector grows.
        m_AllOrders.push_back(std::make_unique<AgentOrder>());
        order = m_AllOrders.back().get();
    }
    order->Type = type;
    m_InAction.push_back(order);
    return order;
}

void AgentOrderFactory::Return(AgentOrder* order) {
    if (!order) return;
    auto it = std::find(m_InAction.begin(), m_InAction.end(), order);
    if (it == m_InAction.end()) {
        engine::Log::Error("AgentOrderFactory: order {} returned but not in use",
                           NameOf(order->Type));
        return;
    }
    m_InAction.erase(it);
    m_UnusedOrders.Enqueue(order);
}

void AgentOrderFactory::Report() {
    engine::Log::Info("Order Factory in action {}", m_InAction.size());
}
