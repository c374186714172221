/*
 * Switches components on and off and forwards routines and delayed calls to the world's scheduler,
 * mostly with this component as their owner. The world is reached through object_, which starts
 * out null, so the component must sit on an object before these calls are made.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"
#include "engine/scene/detail/Scheduler.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the handler runs, so the handler sees the new state and a repeated call from
    // inside it returns at once.
    enabled_ = enabled;
    if (!created_ || !object_->ActiveInHierarchy()) return;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine, std::string name) {
    if (!routine.Valid()) return {};
    // The component's own enabled flag is not tested, so a disabled component on an active object
    // can still start routines.
    if (!object_->ActiveInHierarchy() || GetWorld().Frozen()) {
        // A switched-off object runs no routines; the coroutine is dropped unstarted.
        return {};
    }
    return GetWorld().GetScheduler().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(std::string_view name) {
    GetWorld().GetScheduler().StopNamed(*this, name);
}
void Component::StopRoutine(RoutineId id) {
    // The id alone finds the routine; a name is looked up together with this component.
    GetWorld().GetScheduler().StopId(id);
}
void Component::StopAllRoutines() {
    GetWorld().GetScheduler().StopAll(*this);
}
int Component::RoutineCount() const {
    return GetWorld().GetScheduler().Count(*this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> fn) {
    // The interval of -1 sets a single call apart from InvokeRepeating, which passes a real one.
    GetWorld().GetScheduler().Invoke(*this, std::move(name), seconds, -1, std::move(fn));
}

void Component::InvokeRepeating(std::string name, float seconds, float interval,
                                std::function<void()> fn) {
    GetWorld().GetScheduler().Invoke(*this, std::move(name), seconds, interval, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) {
    GetWorld().GetScheduler().Cancel(*this, name);
}
bool Component::IsInvoking(std::string_view name) const {
    return GetWorld().GetScheduler().IsInvoking(*this, name);
}

}  // namespace engine
