/*
 * Coroutines and delayed calls are run here against the world's clock. A wait only records its
 * kind and due time in the routine's state; RunTimed and RunEndOfFrame later compare that with the
 * clock and resume what is due. Start takes the coroutine out of its Routine, and from then on the
 * scheduler destroys it. Stopping and cancelling mark entries, which Sweep erases at the end of a
 * stage, so the lists never shrink while a stage walks them.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/World.h"
#include "engine/scene/detail/Scheduler.h"

#include <algorithm>

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {
detail::RoutineState* StateOf(Routine::Handle h) {
    return h.promise().state;
}
const World::Clock& Clock() {
    return World::Current().GetClock();
}
}  // namespace

// A routine that was never handed to StartRoutine has no state; it cannot wait.
void Seconds::await_suspend(Routine::Handle h) const {
    if (auto* s = StateOf(h)) {
        s->wait = detail::WaitKind::Seconds;
        // A negative wait counts as zero. At clock 10, Seconds(0.3f) is due at 10.3 and resumes in
        // the first timed stage at or after that.
        s->until = Clock().now + std::max(seconds, 0.0f);
    }
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    if (auto* s = StateOf(h)) {
        s->wait = detail::WaitKind::EndOfFrame;
        // Waiting again from the end of a frame means the end of the next one.
        s->readyFrame = Clock().frame + (World::Current().InEndOfFrame() ? 1 : 0);
    }
}

void NextFrame::await_suspend(Routine::Handle h) const {
    if (auto* s = StateOf(h)) {
        s->wait = detail::WaitKind::NextFrame;
        s->readyFrame = Clock().frame + 1;
    }
}

namespace detail {

RoutineId Scheduler::Start(Component& owner, Routine routine, std::string name) {
    auto state = std::make_unique<RoutineState>();
    state->handle = routine.Release();
    state->owner = &owner;
    state->name = std::move(name);
    state->id = nextId++;
    // Must be set before Resume below: the first wait finds its state through the promise.
    state->handle.promise().state = state.get();
    // The state lives on the heap, so this reference holds even if the routine starts others and
    // the vector grows.
    RoutineState& r = *state;
    routines.push_back(std::move(state));
    Resume(r);
    return RoutineId{r.id};
}

void Scheduler::Resume(RoutineState& r) {
    // Resume can nest, since a running routine may start another; the outer one becomes current
    // again afterwards.
    RoutineState* previous = current;
    current = &r;
    r.running = true;
    // Cleared first, because the next wait reached inside resume() writes its own kind here.
    r.wait = WaitKind::None;
    r.handle.resume();
    r.running = false;
    current = previous;
    // Covers both a routine that ran to its end and one stopped while it ran, which is now
    // suspended and can be destroyed.
    if (r.handle.done() || r.stopped) {
        r.handle.destroy();
        r.handle = {};
        r.stopped = true;
    }
}

void Scheduler::Stop(RoutineState& r) {
    if (r.stopped) return;
    r.stopped = true;
    // A routine that stops itself ends at its next wait; Resume destroys it then.
    if (!r.running && r.handle) {
        r.handle.destroy();
        r.handle = {};
    }
}

void Scheduler::StopAll(const Component& owner) {
    for (auto& r : routines)
        if (r->owner == &owner) Stop(*r);
}

void Scheduler::StopNamed(const Component& owner, std::string_view name) {
    for (auto& r : routines)
        if (r->owner == &owner && r->name == name) Stop(*r);
}

void Scheduler::StopId(RoutineId id) {
    for (auto& r : routines)
        if (r->id == id.value) Stop(*r);
}

int Scheduler::Count(const Component& owner) const {
    int n = 0;
    for (const auto& r : routines)
        if (r->owner == &owner && !r->stopped) ++n;
    return n;
}

int Scheduler::Count() const {
    int n = 0;
    for (const auto& r : routines)
        if (!r->stopped) ++n;
    return n;
}

void Scheduler::Invoke(Component& owner, std::string name, float delay, float interval,
                       std::function<void()> fn) {
    auto call = std::make_unique<DelayedCall>();
    call->owner = &owner;
    call->name = std::move(name);
    call->due = World::Current().GetClock().now + std::max(delay, 0.0f);
    call->interval = interval;
    call->fn = std::move(fn);
    calls.push_back(std::move(call));
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (auto& c : calls)
        if (c->owner == &owner && c->name == name) c->cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    for (const auto& c : calls)
        if (c->owner == &owner && c->name == name && !c->cancelled) return true;
    return false;
}

void Scheduler::RunTimed(const std::function<bool()>& frozen) {
    const auto& clock = World::Current().GetClock();
    // What is asked for while this stage runs waits for the next frame.
    size_t n = calls.size();
    for (size_t i = 0; i < n; ++i) {
        if (frozen()) return;
        DelayedCall* c = calls[i].get();
        if (c->cancelled || c->due > clock.now) continue;
        // A negative interval means a single call. A repeating call that is late does not catch
        // up: due 1.0, interval 0.5, clock 3.0 gives a next time just past 3.0, not 1.5.
        if (c->interval < 0) {
            c->cancelled = true;
        } else {
            // At most once a frame, however long the frame was.
            c->due = std::max(c->due + c->interval, clock.now + 1e-6f);
        }
        // The copy keeps the callable alive for the whole call, whatever happens to the entry
        // meanwhile.
        auto fn = c->fn;
        fn();
    }
    n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        if (frozen()) return;
        RoutineState* r = routines[i].get();
        if (r->stopped || !r->handle) continue;
        bool due = (r->wait == WaitKind::Seconds && r->until <= clock.now) ||
                   (r->wait == WaitKind::NextFrame && r->readyFrame <= clock.frame);
        if (due) Resume(*r);
    }
    Sweep();
}

void Scheduler::RunEndOfFrame(const std::function<bool()>& frozen) {
    const auto& clock = World::Current().GetClock();
    size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        if (frozen()) return;
        RoutineState* r = routines[i].get();
        if (r->stopped || !r->handle) continue;
        if (r->wait == WaitKind::EndOfFrame && r->readyFrame <= clock.frame) Resume(*r);
    }
    Sweep();
}

void Scheduler::Forget(const Component& owner) {
    for (auto& r : routines)
        if (r->owner == &owner) {
            Stop(*r);
            // With the owner cleared, the entry cannot match another component later placed at the
            // same address.
            r->owner = nullptr;
        }
    for (auto& c : calls)
        if (c->owner == &owner) {
            c->cancelled = true;
            c->owner = nullptr;
        }
}

void Scheduler::Sweep() {
    if (current) return;  // never while a routine's code is on the stack
    // A stopped routine that still has a handle is kept until its coroutine has been destroyed.
    std::erase_if(routines, [](const auto& r) { return r->stopped && !r->handle; });
    std::erase_if(calls, [](const auto& c) { return c->cancelled; });
}

}  // namespace detail
}  // namespace engine
