#pragma once
// Routines: work that spans frames, written as C++20 coroutines.
//
//     engine::Routine Door::Open() {
//         co_await engine::Seconds(0.3f);   // scaled time
//         ...
//         co_await engine::EndOfFrame{};
//     }
//     StartRoutine(Open(), "Open");
//
// A routine runs at once up to its first wait. It belongs to the component that started it and
// ends when that component's object is switched off or destroyed, or when it is stopped. It may
// cause its own stop while it runs; it then ends at its next wait.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <string>

namespace engine {

class Component;

namespace detail {
struct RoutineState;
}

/// The return type of every routine. Move-only; handing it to StartRoutine gives it away.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineState* state = nullptr;  ///< Set by the scheduler.
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    /// Gives the coroutine away (to the scheduler).
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

/// Waits for this many seconds of scaled time (resumes in the frame's timed-wait stage).
struct Seconds {
    float seconds;
    explicit Seconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits for the end of this frame, after drawing. One that waits again from there resumes at
/// the end of the next frame.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Waits until the timed-wait stage of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Identifies a started routine so that it can be stopped on its own.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
