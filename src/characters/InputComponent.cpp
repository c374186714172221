/*
 * Follows touches from begin to end and passes each change to the registered receivers. A touch
 * gets a record from a pool when it begins, collects positions as it moves, and gives the record
 * back once it ends or is cancelled.
 */
#include "characters/InputComponent.h"

#include "engine/scene/Time.h"

#include <algorithm>

TouchEvent* TouchEvent::Create(const engine::Touch& touch) {
    TouchEvent* event = nullptr;
    // All owns the records for good, while UnusedEvents lists those free for reuse. New memory is
    // taken only when none is free.
    if (!UnusedEvents.IsEmpty()) {
        event = UnusedEvents.Dequeue();
    } else {
        All.push_back(std::make_unique<TouchEvent>());
        event = All.back().get();
    }
    event->CurrentPhase = engine::TouchPhase::Began;
    event->Id = touch.fingerId;
    event->StartTime = engine::Time::SinceLevelLoad();
    event->Positions.push_back(touch.position);
    return event;
}

void TouchEvent::Return(TouchEvent* event) {
    event->Id = -1;
    // Create appends the first position without clearing, so the list has to be emptied here.
    event->Positions.clear();
    event->CurrentPhase = engine::TouchPhase::Canceled;
    UnusedEvents.Enqueue(event);
}

void TouchEvent::Update(const engine::Touch& touch) {
    CurrentPhase = touch.phase;
    Positions.push_back(touch.position);
}

float TouchEvent::GetTouchTime() const {
    return engine::Time::SinceLevelLoad() - StartTime;
}

InputComponent::~InputComponent() {
    if (Instance == this) Instance = nullptr;
}

void InputComponent::OnCreate() {
    Instance = this;
}

void InputComponent::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void InputComponent::Step() {
    if (engine::Input::TouchCount() > 0) ProcessTouch(engine::Input::GetTouch(0));
}

void InputComponent::SendToReceivers(TouchEvent* event) {
    for (InputInterface* receiver : Receivers) receiver->ReceiveInput(event);
}

void InputComponent::ProcessTouch(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began) {
        // A touch beyond the limit gets no record, so its later phases find nothing below and are
        // ignored.
        if (static_cast<int>(TouchEvents.size()) >= MaxTouches) return;
        TouchEvent* event = TouchEvent::Create(touch);
        TouchEvents.push_back(event);
        SendToReceivers(event);
        return;
    }
    auto it = std::find_if(TouchEvents.begin(), TouchEvents.end(),
                           [&](const TouchEvent* e) { return e->Id == touch.fingerId; });
    if (it == TouchEvents.end()) return;
    TouchEvent* event = *it;
    event->Update(touch);
    // Receivers see the final phase before the record is returned; after that it may be reused for
    // another touch, so they must not keep the pointer.
    SendToReceivers(event);
    // A cancelled touch is over just as an ended one: otherwise its record would stay tracked
    // for good and, four of them later, no touch would be tracked any more.
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        TouchEvents.erase(it);
        TouchEvent::Return(event);
    }
}
