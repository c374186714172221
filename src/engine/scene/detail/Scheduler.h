#pragma once
// Routines and delayed calls of one World. Private to the scene module.

#include "engine/scene/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
}

namespace engine::detail {

enum class WaitKind { None, Seconds, EndOfFrame, NextFrame };

struct RoutineState {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::string name;
    uint64_t id = 0;
    WaitKind wait = WaitKind::None;
    float until = 0;          ///< for Seconds, on the scaled clock
    uint64_t readyFrame = 0;  ///< EndOfFrame / NextFrame: the frame from which it may resume
    bool running = false;
    bool stopped = false;
};

struct DelayedCall {
    Component* owner = nullptr;
    std::string name;
    float due = 0;
    float interval = -1;  ///< below 0: once
    std::function<void()> fn;
    bool cancelled = false;
};

struct Scheduler {
    std::vector<std::unique_ptr<RoutineState>> routines;  ///< in start order
    std::vector<std::unique_ptr<DelayedCall>> calls;      ///< in order of asking
    uint64_t nextId = 1;
    /// The routine whose code runs now (for the awaitables).
    RoutineState* current = nullptr;

    RoutineId Start(Component& owner, Routine routine, std::string name);
    void Stop(RoutineState& r);
    void StopAll(const Component& owner);
    void StopNamed(const Component& owner, std::string_view name);
    void StopId(RoutineId id);
    int Count(const Component& owner) const;
    int Count() const;

    void Invoke(Component& owner, std::string name, float delay, float interval,
                std::function<void()> fn);
    void Cancel(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    /// Stage 6: due delayed calls, then due timed waits and next-frame waits.
    void RunTimed(const std::function<bool()>& frozen);
    /// Stage 10: routines waiting for the end of the frame.
    void RunEndOfFrame(const std::function<bool()>& frozen);
    /// Drops everything of this owner without running it (scene tear-down, destruction).
    void Forget(const Component& owner);
    void Sweep();

private:
    void Resume(RoutineState& r);
};

}  // namespace engine::detail
