/*
 * Checks the key tables and then the per-frame view of keys, mouse and touches. Tests push events
 * into the input system, run a world frame, and read the result through the static queries or
 * through a component that samples them in its step. Events wait until the next frame takes them
 * in, so a test has to call Frame between sending and checking. Several tests send more events
 * than one frame may show, to pin down which are merged and which are held back.
 */
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlKeys.h"
#include "engine/scene/World.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Key codes are stored in the player's preferences: their numbers and names must not drift.
TEST(KeyCodes, KeepTheirNumbersAndNames) {
    struct Row {
        KeyCode code;
        int value;
        const char* name;
    };
    // The rows include both ends of consecutive blocks, such as F1 at 282 and F12 at 293, so a
    // value inserted in between shows up as a shifted end. Letters carry their lower-case ASCII
    // numbers.
    const Row rows[] = {
        {KeyCode::None, 0, "None"},
        {KeyCode::Backspace, 8, "Backspace"},
        {KeyCode::Tab, 9, "Tab"},
        {KeyCode::Return, 13, "Return"},
        {KeyCode::Escape, 27, "Escape"},
        {KeyCode::Space, 32, "Space"},
        {KeyCode::Comma, 44, "Comma"},
        {KeyCode::Alpha0, 48, "Alpha0"},
        {KeyCode::Alpha1, 49, "Alpha1"},
        {KeyCode::Alpha9, 57, "Alpha9"},
        {KeyCode::A, 97, "A"},
        {KeyCode::J, 106, "J"},
        {KeyCode::W, 119, "W"},
        {KeyCode::Z, 122, "Z"},
        {KeyCode::UpArrow, 273, "UpArrow"},
        {KeyCode::DownArrow, 274, "DownArrow"},
        {KeyCode::RightArrow, 275, "RightArrow"},
        {KeyCode::LeftArrow, 276, "LeftArrow"},
        {KeyCode::F1, 282, "F1"},
        {KeyCode::F12, 293, "F12"},
        {KeyCode::RightShift, 303, "RightShift"},
        {KeyCode::LeftShift, 304, "LeftShift"},
        {KeyCode::RightControl, 305, "RightControl"},
        {KeyCode::LeftControl, 306, "LeftControl"},
        {KeyCode::LeftAlt, 308, "LeftAlt"},
        {KeyCode::Mouse0, 323, "Mouse0"},
        {KeyCode::Mouse6, 329, "Mouse6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<int>(row.code), row.value);
        EXPECT_EQ(KeyName(row.code), row.name);
        EXPECT_EQ(KeyFromName(row.name), row.code);
    }
    // Name lookup accepts another case and answers None for an unknown name, while a code without
    // a name is written as its digits.
    EXPECT_EQ(KeyFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyFromName("NoSuchKey"), KeyCode::None);
    EXPECT_EQ(KeyName(static_cast<KeyCode>(1)), "1");
}

TEST(KeyCodes, EveryNamedCodeRoundTripsThroughItsName) {
    for (int value = 0; value <= MaxKeyCode; ++value) {
        const auto code = static_cast<KeyCode>(value);
        // Two codes sharing one name would fail here, since the lookup can give back just one of
        // them.
        const std::string name = KeyName(code);
        if (name == std::to_string(value)) continue;  // no key has this number
        EXPECT_EQ(KeyFromName(name), code) << name;
    }
}

TEST(SdlKeys, MapsThePlatformsCodesToOurs) {
    // The last rows are the special ones: the back key acts as Escape, a volume key has no
    // counterpart, and an upper-case 'A' is not a code SDL uses for a letter key.
    const std::pair<int, KeyCode> keys[] = {
        {SDLK_w, KeyCode::W},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_1, KeyCode::Alpha1},
        {SDLK_COMMA, KeyCode::Comma},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_F12, KeyCode::F12},
        {SDLK_KP_5, KeyCode::Keypad5},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_VOLUMEUP, KeyCode::None},
        {'A', KeyCode::None},
    };
    for (auto [sdl, code] : keys) EXPECT_EQ(KeyFromSdl(sdl), code) << sdl;
    // SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle is 2,
    // so subtracting one would swap them.
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(MouseButtonFromSdl(99), -1);
}

/// What a game component saw of one key during its per-frame step.
struct Seen {
    bool held, down, up;
    // The key that KeyDownThisFrame returned, or None when no key went down.
    KeyCode first;
};

class KeyWatcher : public Component {
public:
    static constexpr std::string_view TypeName = "KeyWatcher";
    KeyCode key = KeyCode::J;
    std::vector<Seen> frames;
    // Sampling inside the step records what game code sees during the frame, not what is left
    // after it.
    void Step() override {
        frames.push_back({Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key),
                          Input::KeyDownThisFrame()});
    }
};

class InputFrames : public testing::Test {
protected:
    InputFrames() {
        world.AddSystem(input);
        watcher = &world.CreateObject("watcher").AddComponent<KeyWatcher>();
    }
    void Frame() { world.Frame(kFrameSeconds); }
    // Needs at least one Frame call first, because back() on an empty list is undefined.
    const Seen& Last() const { return watcher->frames.back(); }

    static constexpr float kFrameSeconds = 1.0f / 60;
    World world;
    InputSystem input;
    KeyWatcher* watcher = nullptr;
};

TEST_F(InputFrames, APressAndReleaseWithinOneFrameStillCountsAsAPress) {
    input.KeyEvent(KeyCode::J, true);
    input.KeyEvent(KeyCode::J, false);
    // The release is held over: this frame shows down and held, the second shows up, and the third
    // shows neither. Applying both events at once would lose the press.
    Frame();
    EXPECT_TRUE(Last().down);
    EXPECT_TRUE(Last().held);
    EXPECT_FALSE(Last().up);
    EXPECT_EQ(Last().first, KeyCode::J);
    Frame();
    EXPECT_FALSE(Last().down);
    EXPECT_FALSE(Last().held);
    EXPECT_TRUE(Last().up);
    EXPECT_EQ(Last().first, KeyCode::None);
    Frame();
    EXPECT_FALSE(Last().up);
}

// A key pressed while the frame runs (here: by a handler) must not change what the rest of the
// frame sees.
class LatePresser : public Component {
public:
    static constexpr std::string_view TypeName = "LatePresser";
    // The test must set this before the first frame, because the step uses it unchecked.
    InputSystem* input = nullptr;
    bool pressed = false;
    void Step() override {
        // One press is enough; sending it again would blur which frame the key went down in.
        if (pressed) return;
        input->KeyEvent(KeyCode::J, true);
        pressed = true;
    }
};

TEST_F(InputFrames, EventsArrivingDuringAFrameAreSeenByTheNextOnly) {
    world.CreateObject("presser").AddComponent<LatePresser>().input = &input;
    Frame();
    EXPECT_FALSE(Last().held);
    // Asked after the frame, when the press has certainly been sent, so the check does not depend
    // on which component stepped first.
    EXPECT_FALSE(Input::GetKey(KeyCode::J));
    Frame();
    EXPECT_TRUE(Last().down);
    Frame();
    EXPECT_TRUE(Last().held);
    EXPECT_FALSE(Last().down) << "a held key goes down once";
}

TEST_F(InputFrames, KeyDownThisFrameGivesTheLowestCodeAndIgnoresRepeats) {
    // D is pressed before A, so an answer of A shows that the lowest code wins and not the
    // earliest press.
    input.KeyEvent(KeyCode::D, true);
    input.KeyEvent(KeyCode::A, true);
    Frame();
    EXPECT_EQ(Last().first, KeyCode::A);
    EXPECT_TRUE(Input::AnyKeyDown());
    // A second press with no release between them must not count as going down again, though both
    // keys stay held.
    input.KeyEvent(KeyCode::D, true);  // the platform's key repeat
    Frame();
    EXPECT_EQ(Last().first, KeyCode::None);
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::AnyKey());
}

TEST_F(InputFrames, MouseButtonsAreKeysAndPointerEvents) {
    input.MouseMove(5, 6);
    input.MouseButton(0, true, 10, 20);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    // The click's own coordinates replace the earlier move to (5, 6).
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    auto events = input.PointerEvents();
    // Events keep their order of arrival, the move first and the press second.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, PointerPhase::Move);
    EXPECT_EQ(events[1].pointerId, MousePointer);
    EXPECT_EQ(events[1].phase, PointerPhase::Down);
    EXPECT_EQ(events[1].position, Vec2(10, 20));

    input.MouseButton(0, false, 12, 20);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetKey(KeyCode::Mouse0));
    // The release happens at a new position, yet it adds no separate move event.
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].phase, PointerPhase::Up);
    Frame();
    EXPECT_TRUE(input.PointerEvents().empty());
}

// Looks a touch up by finger, so callers need not rely on its index. A function with a return
// value cannot use a fatal assertion, so a missing finger records a failure and yields a default
// touch.
Touch TouchOf(int fingerId) {
    for (int i = 0; i < Input::TouchCount(); ++i)
        if (Input::GetTouch(i).fingerId == fingerId) return Input::GetTouch(i);
    ADD_FAILURE() << "no touch for finger " << fingerId;
    return {};
}

TEST_F(InputFrames, TwoFingersAtOnceKeepTheirOwnPhases) {
    input.TouchEvent(1, TouchPhase::Began, 100, 100);
    input.TouchEvent(2, TouchPhase::Began, 300, 300);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

    input.TouchEvent(1, TouchPhase::Moved, 104, 101);
    input.TouchEvent(1, TouchPhase::Moved, 110, 105);
    Frame();
    EXPECT_EQ(TouchOf(1).phase, TouchPhase::Moved);
    EXPECT_EQ(TouchOf(1).position, Vec2(110, 105));
    // Both moves merge into one, measured from the last frame's (100, 100) to (110, 105), not from
    // the point (104, 101) in between.
    EXPECT_EQ(TouchOf(1).deltaPosition, Vec2(10, 5));
    // A finger that sent no event since the last frame turns from Began to Stationary.
    EXPECT_EQ(TouchOf(2).phase, TouchPhase::Stationary);
    EXPECT_EQ(TouchOf(2).deltaPosition, Vec2(0, 0));

    input.TouchEvent(1, TouchPhase::Ended, 110, 105);
    Frame();
    // An ended touch is still listed in the frame that reports its end, and is gone in the one
    // after.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(TouchOf(1).phase, TouchPhase::Ended);
    EXPECT_EQ(TouchOf(1).deltaPosition, Vec2(0, 0));
    // The resting second finger produces no pointer event.
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].pointerId, 1);
    EXPECT_EQ(input.PointerEvents()[0].phase, PointerPhase::Up);

    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputFrames, ATapBetweenTwoFramesBeginsOneFrameAndEndsTheNext) {
    // Three events arrive before one frame, but a finger shows one phase at a time, so they spread
    // over three frames: Began, Ended, Began.
    input.TouchEvent(7, TouchPhase::Began, 50, 60);
    input.TouchEvent(7, TouchPhase::Ended, 50, 60);
    input.TouchEvent(7, TouchPhase::Began, 80, 60);  // the same finger again, at once
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The position is that of the first touch; the second one at (80, 60) has to wait its turn.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(50, 60));
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(80, 60));
}

TEST_F(InputFrames, ACancelledTouchIsReportedAsCanceled) {
    input.TouchEvent(3, TouchPhase::Began, 10, 10);
    Frame();
    input.TouchEvent(3, TouchPhase::Canceled, 12, 10);
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    // Canceled reaches the pointer events as Cancel, distinct from the Up of a finger lifted
    // normally.
    EXPECT_EQ(input.PointerEvents()[0].phase, PointerPhase::Cancel);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputFrames, LosingTheFocusLiftsEveryKeyAndCancelsEveryFinger) {
    input.KeyEvent(KeyCode::W, true);
    input.TouchEvent(1, TouchPhase::Began, 10, 10);
    Frame();
    // The release takes effect at the next frame like other events: the key reports going up, and
    // the finger is Canceled instead of Ended.
    input.ReleaseAll();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::AnyKey());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace engine
