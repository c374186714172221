#pragma once
// The pool of hero orders; it lives for the whole process.

#include "characters/AgentOrder.h"
#include "core/Queue.h"

#include <memory>
#include <vector>

class AgentOrderFactory {
public:
    /// A free order (or a new one) of that type, in the in-use list. A reused order keeps
    /// every other field from its previous use.
    static AgentOrder* Create(AgentOrder::E_OrderType type);
    /// Back to the pool. An order not in use is refused with an error, so it can never be
    /// handed out twice.
    static void Return(AgentOrder* order);
    static void Report();

    static Queue<AgentOrder*> m_UnusedOrders;
    static std::vector<AgentOrder*> m_InAction;

private:
    static std::vector<std::unique_ptr<AgentOrder>> m_AllOrders;
};
