/*
 * Translates SDL keyboard and mouse button numbers into the engine's own. Low key numbers are
 * taken over unchanged once KeyName confirms that the engine knows them, while the others are
 * looked up in a table. Buttons have a small table of their own. Nothing is stored between calls,
 * and an unknown number gives a result that says so instead of an error.
 */
#include "engine/input/SdlKeys.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <array>

namespace engine {
namespace {

struct SdlRow {
    int sdl;
    KeyCode code;
};

// Keys whose SDL code is not their own character (SDL gives printable keys their character, the
// same as ours; the rest live above 1 << 30).
constexpr std::array kSdlKeys{
    SdlRow{SDLK_UP, KeyCode::UpArrow},
    SdlRow{SDLK_DOWN, KeyCode::DownArrow},
    SdlRow{SDLK_RIGHT, KeyCode::RightArrow},
    SdlRow{SDLK_LEFT, KeyCode::LeftArrow},
    SdlRow{SDLK_INSERT, KeyCode::Insert},
    SdlRow{SDLK_HOME, KeyCode::Home},
    SdlRow{SDLK_END, KeyCode::End},
    SdlRow{SDLK_PAGEUP, KeyCode::PageUp},
    SdlRow{SDLK_PAGEDOWN, KeyCode::PageDown},
    SdlRow{SDLK_F1, KeyCode::F1},
    SdlRow{SDLK_F2, KeyCode::F2},
    SdlRow{SDLK_F3, KeyCode::F3},
    SdlRow{SDLK_F4, KeyCode::F4},
    SdlRow{SDLK_F5, KeyCode::F5},
    SdlRow{SDLK_F6, KeyCode::F6},
    SdlRow{SDLK_F7, KeyCode::F7},
    SdlRow{SDLK_F8, KeyCode::F8},
    SdlRow{SDLK_F9, KeyCode::F9},
    SdlRow{SDLK_F10, KeyCode::F10},
    SdlRow{SDLK_F11, KeyCode::F11},
    SdlRow{SDLK_F12, KeyCode::F12},
    SdlRow{SDLK_KP_0, KeyCode::Keypad0},
    SdlRow{SDLK_KP_1, KeyCode::Keypad1},
    SdlRow{SDLK_KP_2, KeyCode::Keypad2},
    SdlRow{SDLK_KP_3, KeyCode::Keypad3},
    SdlRow{SDLK_KP_4, KeyCode::Keypad4},
    SdlRow{SDLK_KP_5, KeyCode::Keypad5},
    SdlRow{SDLK_KP_6, KeyCode::Keypad6},
    SdlRow{SDLK_KP_7, KeyCode::Keypad7},
    SdlRow{SDLK_KP_8, KeyCode::Keypad8},
    SdlRow{SDLK_KP_9, KeyCode::Keypad9},
    SdlRow{SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    SdlRow{SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    SdlRow{SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    SdlRow{SDLK_KP_MINUS, KeyCode::KeypadMinus},
    SdlRow{SDLK_KP_PLUS, KeyCode::KeypadPlus},
    SdlRow{SDLK_KP_ENTER, KeyCode::KeypadEnter},
    SdlRow{SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    SdlRow{SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    SdlRow{SDLK_CAPSLOCK, KeyCode::CapsLock},
    SdlRow{SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    SdlRow{SDLK_RSHIFT, KeyCode::RightShift},
    SdlRow{SDLK_LSHIFT, KeyCode::LeftShift},
    SdlRow{SDLK_RCTRL, KeyCode::RightControl},
    SdlRow{SDLK_LCTRL, KeyCode::LeftControl},
    SdlRow{SDLK_RALT, KeyCode::RightAlt},
    SdlRow{SDLK_LALT, KeyCode::LeftAlt},
    SdlRow{SDLK_RGUI, KeyCode::RightSuper},
    SdlRow{SDLK_LGUI, KeyCode::LeftSuper},
    SdlRow{SDLK_PRINTSCREEN, KeyCode::Print},
    SdlRow{SDLK_MENU, KeyCode::Menu},
    SdlRow{SDLK_PAUSE, KeyCode::Pause},
    SdlRow{SDLK_CLEAR, KeyCode::Clear},
    // Android's back button arrives as this key; the game treats it as Escape.
    SdlRow{SDLK_AC_BACK, KeyCode::Escape},
};

struct SdlButtonRow {
    int sdl;
    int button;
};

// A table is used because the two orders differ: SDL counts middle as 2 and right as 3, while here
// right is 1 and middle is 2. Subtracting one would swap them.
constexpr std::array kSdlButtons{
    SdlButtonRow{SDL_BUTTON_LEFT, 0},   SdlButtonRow{SDL_BUTTON_RIGHT, 1},
    SdlButtonRow{SDL_BUTTON_MIDDLE, 2}, SdlButtonRow{SDL_BUTTON_X1, 3},
    SdlButtonRow{SDL_BUTTON_X2, 4},
};

}  // namespace

KeyCode KeyFromSdl(int sdlKeycode) {
    // Printable keys and the few control characters (Return, Escape, Backspace, Tab, Delete)
    // share our numbers; SDL reports letters in lower case whatever the shift state.
    if (sdlKeycode > 0 && sdlKeycode <= static_cast<int>(KeyCode::Delete)) {
        // This value may not match any enumerator yet; the next check decides.
        const auto code = static_cast<KeyCode>(sdlKeycode);
        // KeyName falls back to the plain number for a code it has no name for, so a result equal
        // to that number means the key is unknown. Digit keys still pass, because their names
        // carry the Alpha prefix.
        if (KeyName(code) != std::to_string(sdlKeycode)) return code;
        return KeyCode::None;
    }
    // Zero and negative numbers also come here, since the range test above leaves them out. No row
    // holds such a value, so they end as None.
    for (const SdlRow& row : kSdlKeys)
        if (row.sdl == sdlKeycode) return row.code;
    return KeyCode::None;
}

// The result counts from 0, so a caller must test for -1 before using it as an index or adding it
// to KeyCode::Mouse0.
int MouseButtonFromSdl(int sdlButton) {
    for (const SdlButtonRow& row : kSdlButtons)
        if (row.sdl == sdlButton) return row.button;
    return -1;
}

}  // namespace engine
