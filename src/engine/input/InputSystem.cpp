/*
 * Turns raw events into a state that holds still for a whole frame. The event methods only append
 * to queue_; Events clears the last frame's changes, replays the queue in order through ApplyKey,
 * ApplyTouch and ApplyReleaseAll, and keeps whatever has to wait as the next frame's queue. The
 * query methods read the arrays this leaves behind. Systems stack through previous_, with gCurrent
 * pointing at the top one.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {
namespace {

InputSystem* gCurrent = nullptr;

bool Ended(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

size_t Slot(KeyCode code) {
    return static_cast<size_t>(static_cast<int>(code));
}

// Must hold before Slot is used as an index: the arrays have MaxKeyCode + 1 entries, and slot 0
// stays unused.
bool InRange(KeyCode code) {
    const int value = static_cast<int>(code);
    return value > 0 && value <= MaxKeyCode;
}

template <class T>
bool Contains(const std::vector<T>& v, const T& x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

}  // namespace

InputSystem::InputSystem() : previous_(gCurrent) {
    gCurrent = this;
}

InputSystem::~InputSystem() {
    // Only the system on top hands over to the one before it, so systems are expected to go in the
    // reverse order of their making.
    if (gCurrent == this) gCurrent = previous_;
}

InputSystem* InputSystem::Current() {
    return gCurrent;
}

void InputSystem::KeyEvent(KeyCode code, bool down) {
    queue_.push_back({.kind = Raw::Kind::Key, .code = static_cast<int>(code), .down = down});
}

void InputSystem::MouseMove(float x, float y) {
    queue_.push_back({.kind = Raw::Kind::MouseMove, .position = {x, y}});
}

void InputSystem::MouseButton(int button, bool down, float x, float y) {
    if (button < 0 || button >= MouseButtonCount) return;
    // A button travels as a Key event, so it shares the held, down and up arrays with the
    // keyboard. The button field, -1 for plain keys, is what later makes ApplyKey move the mouse
    // and emit a pointer event.
    queue_.push_back({.kind = Raw::Kind::Key,
                      .code = static_cast<int>(KeyCode::Mouse0) + button,
                      .down = down,
                      .position = {x, y},
                      .button = button});
}

void InputSystem::TouchEvent(int fingerId, TouchPhase phase, float x, float y) {
    queue_.push_back(
        {.kind = Raw::Kind::Touch, .code = fingerId, .phase = phase, .position = {x, y}});
}

void InputSystem::ReleaseAll() {
    queue_.push_back({.kind = Raw::Kind::ReleaseAll});
}

void InputSystem::Events() {
    // Down and up last one frame, while held_ carries over until an event changes it.
    down_.fill(false);
    up_.fill(false);
    pointerEvents_.clear();

    // Fingers reported as lifted last frame are gone; the others stand still until they move.
    for (size_t i = 0; i < touches_.size();) {
        if (Ended(touches_[i].phase)) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            // Erased together with the touch, since both vectors are read with the same index.
            touchStart_.erase(touchStart_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = Vec2{0};
        touchStart_[i] = touches_[i].position;
        ++i;
    }

    // Each key, and each finger, changes at most once a frame, so that no press is lost. Once an
    // event has to wait, every later event of the same key, finger or mouse waits behind it.
    std::vector<Raw> later;
    std::vector<int> waitingKeys;
    std::vector<int> waitingFingers;
    bool mouseWaits = false;
    // Postpones an event and notes what it blocks. A waiting mouse button blocks its own key and
    // also all later mouse events, so a move cannot overtake the click before it.
    auto wait = [&](const Raw& e) {
        later.push_back(e);
        if (e.kind == Raw::Kind::Touch) waitingFingers.push_back(e.code);
        if (e.kind == Raw::Kind::Key) waitingKeys.push_back(e.code);
        if (e.button >= 0 || e.kind == Raw::Kind::MouseMove) mouseWaits = true;
    };
    for (const Raw& e : queue_) {
        switch (e.kind) {
            case Raw::Kind::Key: {
                const bool isMouse = e.button >= 0;
                // Suppose down, up, down of one key arrive together. The first down applies, the
                // up waits, and the second down must wait too: ApplyKey would take it for a
                // repeat, as the key is still held, and drop it. The up then applies next frame
                // and the second down the frame after.
                if (Contains(waitingKeys, e.code) || (isMouse && mouseWaits) || !ApplyKey(e))
                    wait(e);
                break;
            }
            case Raw::Kind::MouseMove:
                if (mouseWaits) {
                    wait(e);
                } else {
                    mouse_ = e.position;
                    pointerEvents_.push_back({.pointerId = MousePointer,
                                              .phase = PointerPhase::Move,
                                              .position = mouse_});
                }
                break;
            case Raw::Kind::Touch:
                if (Contains(waitingFingers, e.code) || !ApplyTouch(e)) wait(e);
                break;
            case Raw::Kind::ReleaseAll:
                // What cannot be released yet is queued as plain key and touch events, so the
                // ReleaseAll itself does not run again next frame.
                for (const Raw& w : ApplyReleaseAll()) wait(w);
                break;
        }
    }
    queue_ = std::move(later);

    // Measured once after the replay, so several moves add up: from (10, 10) through (12, 10) to
    // (15, 10) gives (5, 0). A touch that began this frame keeps zero even if it has moved since.
    for (size_t i = 0; i < touches_.size(); ++i)
        if (touches_[i].phase != TouchPhase::Began)
            touches_[i].deltaPosition = touches_[i].position - touchStart_[i];
}

// True means the event is used up, even when it was ignored; false makes Events queue it again.
// Nothing is changed before a false return, so the retry is a full one.
bool InputSystem::ApplyKey(const Raw& e) {
    const auto code = static_cast<KeyCode>(e.code);
    // Reported as done, because a code without a slot would otherwise wait forever.
    if (!InRange(code)) return true;
    const size_t slot = Slot(code);
    if (held_[slot] == e.down) return true;  // a repeat, or a release of a key never pressed
    if (down_[slot] || up_[slot]) return false;
    held_[slot] = e.down;
    (e.down ? down_ : up_)[slot] = true;
    if (e.button >= 0) {
        mouse_ = e.position;
        pointerEvents_.push_back({.pointerId = MousePointer,
                                  .phase = e.down ? PointerPhase::Down : PointerPhase::Up,
                                  .position = e.position,
                                  .button = e.button});
    }
    return true;
}

bool InputSystem::ApplyTouch(const Raw& e) {
    Touch* t = FindTouch(e.code);
    switch (e.phase) {
        case TouchPhase::Began:
            // A second Began for a finger still down is dropped. After a lift it waits, and Events
            // erases the ended entry before the retry, so the finger starts as a new touch.
            if (t) return !Ended(t->phase);  // the same finger again after lifting: next frame
            touches_.push_back(
                {.fingerId = e.code, .phase = TouchPhase::Began, .position = e.position});
            touchStart_.push_back(e.position);
            pointerEvents_.push_back(
                {.pointerId = e.code, .phase = PointerPhase::Down, .position = e.position});
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!t || Ended(t->phase) || t->position == e.position) return true;
            t->position = e.position;
            // A new touch that moves at once stays Began, so its first frame is still seen as the
            // start; only its position follows.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            pointerEvents_.push_back(
                {.pointerId = e.code, .phase = PointerPhase::Move, .position = e.position});
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t || Ended(t->phase)) return true;
            if (t->phase == TouchPhase::Began) return false;  // seen as down for a frame first
            t->phase = e.phase;
            t->position = e.position;
            pointerEvents_.push_back(
                {.pointerId = e.code,
                 .phase = e.phase == TouchPhase::Ended ? PointerPhase::Up : PointerPhase::Cancel,
                 .position = e.position});
            return true;
    }
    return true;
}

std::vector<InputSystem::Raw> InputSystem::ApplyReleaseAll() {
    std::vector<Raw> later;
    for (int code = 1; code <= MaxKeyCode; ++code) {
        const auto slot = static_cast<size_t>(code);
        if (!held_[slot]) continue;
        // Recovers the button from the key code, so releasing a held mouse button also emits its
        // pointer Up, at the last known mouse position. Code Mouse0 + 2 gives button 2.
        const int button = code - static_cast<int>(KeyCode::Mouse0);
        Raw up{.kind = Raw::Kind::Key, .code = code, .down = false, .position = mouse_};
        if (button >= 0 && button < MouseButtonCount) up.button = button;
        if (!ApplyKey(up)) later.push_back(up);
    }
    // Walks a copy, because ApplyTouch changes the entries of touches_ meanwhile. Fingers that
    // have already ended are ignored there.
    for (const Touch& t : std::vector<Touch>(touches_)) {
        Raw cancel{.kind = Raw::Kind::Touch,
                   .code = t.fingerId,
                   .phase = TouchPhase::Canceled,
                   .position = t.position};
        if (!ApplyTouch(cancel)) later.push_back(cancel);
    }
    return later;
}

// The pointer holds only until touches_ grows or shrinks.
Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool InputSystem::Held(KeyCode code) const {
    return InRange(code) && held_[Slot(code)];
}
bool InputSystem::WentDown(KeyCode code) const {
    return InRange(code) && down_[Slot(code)];
}
bool InputSystem::WentUp(KeyCode code) const {
    return InRange(code) && up_[Slot(code)];
}

// Mouse buttons count as well, since they live in the same array.
bool InputSystem::AnyHeld() const {
    return std::any_of(held_.begin(), held_.end(), [](bool b) { return b; });
}

bool InputSystem::AnyWentDown() const {
    return std::any_of(down_.begin(), down_.end(), [](bool b) { return b; });
}

KeyCode InputSystem::LowestWentDown() const {
    // Scans upward from slot 1, so with codes 5 and 9 both pressed this frame the answer is 5.
    for (size_t slot = 1; slot < kKeySlots; ++slot)
        if (down_[slot]) return static_cast<KeyCode>(static_cast<int>(slot));
    return KeyCode::None;
}

}  // namespace engine
