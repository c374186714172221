#pragma once
// Collects raw input from the platform layer (or a test driver) and applies it once per frame,
// in the input stage. The Input facade (Input.h) reads the system that was made last.

#include "engine/input/Input.h"
#include "engine/scene/System.h"

#include <array>
#include <vector>

namespace engine {

class InputSystem : public System {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The system the Input facade reads, or null.
    static InputSystem* Current();

    // --- raw events, queued until the next input stage ---
    /// Key repeats are ignored. A mouse button sent here as a key (Mouse0..) changes only the key
    /// state; MouseButton also moves the mouse and feeds the pointer events the widgets read.
    void KeyEvent(KeyCode code, bool down);
    void MouseMove(float x, float y);
    void MouseButton(int button, bool down, float x, float y);
    void TouchEvent(int fingerId, TouchPhase phase, float x, float y);
    /// The window lost the focus: every held key goes up and every finger is cancelled.
    void ReleaseAll();

    /// Stage 2: applies what was queued since the last frame.
    void Events() override;

    // --- the state of this frame (read through the Input facade) ---
    bool Held(KeyCode code) const;
    bool WentDown(KeyCode code) const;
    bool WentUp(KeyCode code) const;
    bool AnyHeld() const;
    bool AnyWentDown() const;
    KeyCode LowestWentDown() const;
    Vec2 MousePosition() const { return mouse_; }
    const std::vector<Touch>& Touches() const { return touches_; }
    const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents_; }

private:
    struct Raw {
        enum class Kind { Key, MouseMove, Touch, ReleaseAll } kind;
        int code = 0;  ///< Key code, or finger id.
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vec2 position{0};
        int button = -1;  ///< Mouse button of a key event from MouseButton, else -1.
    };

    /// Apply one event; false when it must wait for the next frame.
    bool ApplyKey(const Raw& e);
    bool ApplyTouch(const Raw& e);
    /// Lifts every key and finger; returns the events that cannot change again this frame.
    std::vector<Raw> ApplyReleaseAll();
    Touch* FindTouch(int fingerId);

    static constexpr size_t kKeySlots = MaxKeyCode + 1;

    std::vector<Raw> queue_;
    std::array<bool, kKeySlots> held_{};
    std::array<bool, kKeySlots> down_{};
    std::array<bool, kKeySlots> up_{};
    Vec2 mouse_{0};
    std::vector<Touch> touches_;
    /// Where each touch was at the start of this frame, parallel to touches_.
    std::vector<Vec2> touchStart_;
    std::vector<PointerEvent> pointerEvents_;
    InputSystem* previous_ = nullptr;
};

}  // namespace engine
