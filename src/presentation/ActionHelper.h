#pragma once
// A queue of deferred operations kept across scene loads. Nothing queues into it: the
// operations do nothing and the count stays 0.

#include "core/Queue.h"
#include "engine/scene/Component.h"

#include <any>
#include <functional>

/// An operation with the one argument it is to be called with.
struct ParametricAction {
    ParametricAction() = default;
    ParametricAction(std::function<void(const std::any&)> action, std::any parameter)
        : TheAction(std::move(action)), Parameter(std::move(parameter)) {}
    std::function<void(const std::any&)> TheAction;
    std::any Parameter;
};

class ActionHelper : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ActionHelper";

    static inline ActionHelper* Instance = nullptr;

    int Locker = 0;
    int Count = 0;
    Queue<ParametricAction> TheActions;

    ~ActionHelper() override;
    void Start() override;

    int GetCount() const { return Count; }
    void QueueAction(const std::function<void(const std::any&)>& /*action*/,
                     const std::any& /*parameter*/) {}
    void QueueActionLocked(const std::function<void(const std::any&)>& /*action*/,
                           const std::any& /*parameter*/) {}
    /// Puts the calling thread to sleep.
    static void ThreadWait(int timeMS);
};
