/*
 * Turns key codes into text names and names back into codes. Both directions search the same two
 * tables: first the keys that have a name of their own, then runs of keys whose names are built
 * from a letter or from a prefix and a number. Sharing the tables means that a name produced for a
 * listed key reads back as that key, in upper or lower case. A code found in neither table is
 * written as its decimal number, and such text reads back as None.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

struct KeyRow {
    KeyCode code;
    std::string_view name;
};

// Keys named one by one. Letters, digits, F keys, keypad digits and mouse buttons follow a rule
// (see RangeName) and are not listed.
constexpr std::array kNamedKeys{
    KeyRow{KeyCode::None, "None"},
    KeyRow{KeyCode::Backspace, "Backspace"},
    KeyRow{KeyCode::Tab, "Tab"},
    KeyRow{KeyCode::Clear, "Clear"},
    KeyRow{KeyCode::Return, "Return"},
    KeyRow{KeyCode::Pause, "Pause"},
    KeyRow{KeyCode::Escape, "Escape"},
    KeyRow{KeyCode::Space, "Space"},
    KeyRow{KeyCode::Exclaim, "Exclaim"},
    KeyRow{KeyCode::DoubleQuote, "DoubleQuote"},
    KeyRow{KeyCode::Hash, "Hash"},
    KeyRow{KeyCode::Dollar, "Dollar"},
    KeyRow{KeyCode::Percent, "Percent"},
    KeyRow{KeyCode::Ampersand, "Ampersand"},
    KeyRow{KeyCode::Quote, "Quote"},
    KeyRow{KeyCode::LeftParen, "LeftParen"},
    KeyRow{KeyCode::RightParen, "RightParen"},
    KeyRow{KeyCode::Asterisk, "Asterisk"},
    KeyRow{KeyCode::Plus, "Plus"},
    KeyRow{KeyCode::Comma, "Comma"},
    KeyRow{KeyCode::Minus, "Minus"},
    KeyRow{KeyCode::Period, "Period"},
    KeyRow{KeyCode::Slash, "Slash"},
    KeyRow{KeyCode::Colon, "Colon"},
    KeyRow{KeyCode::Semicolon, "Semicolon"},
    KeyRow{KeyCode::Less, "Less"},
    KeyRow{KeyCode::Equals, "Equals"},
    KeyRow{KeyCode::Greater, "Greater"},
    KeyRow{KeyCode::Question, "Question"},
    KeyRow{KeyCode::At, "At"},
    KeyRow{KeyCode::LeftBracket, "LeftBracket"},
    KeyRow{KeyCode::Backslash, "Backslash"},
    KeyRow{KeyCode::RightBracket, "RightBracket"},
    KeyRow{KeyCode::Caret, "Caret"},
    KeyRow{KeyCode::Underscore, "Underscore"},
    KeyRow{KeyCode::BackQuote, "BackQuote"},
    KeyRow{KeyCode::LeftCurlyBracket, "LeftCurlyBracket"},
    KeyRow{KeyCode::Pipe, "Pipe"},
    KeyRow{KeyCode::RightCurlyBracket, "RightCurlyBracket"},
    KeyRow{KeyCode::Tilde, "Tilde"},
    KeyRow{KeyCode::Delete, "Delete"},
    KeyRow{KeyCode::KeypadPeriod, "KeypadPeriod"},
    KeyRow{KeyCode::KeypadDivide, "KeypadDivide"},
    KeyRow{KeyCode::KeypadMultiply, "KeypadMultiply"},
    KeyRow{KeyCode::KeypadMinus, "KeypadMinus"},
    KeyRow{KeyCode::KeypadPlus, "KeypadPlus"},
    KeyRow{KeyCode::KeypadEnter, "KeypadEnter"},
    KeyRow{KeyCode::KeypadEquals, "KeypadEquals"},
    KeyRow{KeyCode::UpArrow, "UpArrow"},
    KeyRow{KeyCode::DownArrow, "DownArrow"},
    KeyRow{KeyCode::RightArrow, "RightArrow"},
    KeyRow{KeyCode::LeftArrow, "LeftArrow"},
    KeyRow{KeyCode::Insert, "Insert"},
    KeyRow{KeyCode::Home, "Home"},
    KeyRow{KeyCode::End, "End"},
    KeyRow{KeyCode::PageUp, "PageUp"},
    KeyRow{KeyCode::PageDown, "PageDown"},
    KeyRow{KeyCode::Numlock, "Numlock"},
    KeyRow{KeyCode::CapsLock, "CapsLock"},
    KeyRow{KeyCode::ScrollLock, "ScrollLock"},
    KeyRow{KeyCode::RightShift, "RightShift"},
    KeyRow{KeyCode::LeftShift, "LeftShift"},
    KeyRow{KeyCode::RightControl, "RightControl"},
    KeyRow{KeyCode::LeftControl, "LeftControl"},
    KeyRow{KeyCode::RightAlt, "RightAlt"},
    KeyRow{KeyCode::LeftAlt, "LeftAlt"},
    KeyRow{KeyCode::RightSuper, "RightSuper"},
    KeyRow{KeyCode::LeftSuper, "LeftSuper"},
    KeyRow{KeyCode::Print, "Print"},
    KeyRow{KeyCode::Menu, "Menu"},
};

// A run of keys with consecutive codes. Name and code are both worked out from the same offset, so
// an enumerator slipped into the middle of a run would shift every name after it.
struct KeyRange {
    KeyCode first;
    // The run covers first up to, but not including, first + count.
    int count;
    std::string_view prefix;
    int firstNumber;  ///< Number written after the prefix for `first`; -1 for a letter.
};

constexpr std::array kKeyRanges{
    KeyRange{KeyCode::A, 26, "", -1},
    KeyRange{KeyCode::Alpha0, 10, "Alpha", 0},
    KeyRange{KeyCode::Keypad0, 10, "Keypad", 0},
    KeyRange{KeyCode::F1, 12, "F", 1},
    KeyRange{KeyCode::Mouse0, MouseButtonCount, "Mouse", 0},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths keep b[i] in range below and stop F1 from matching the start of F10.
    if (a.size() != b.size()) return false;
    // Characters go through unsigned char because tolower has undefined behaviour for most
    // negative values, which a plain char can hold.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The offset must lie in 0 to count - 1; callers see to that. Offset 2 in the letter run gives 'A'
// + 2, so C; offset 4 in the F run gives 1 + 4, so F5.
std::string RangeName(const KeyRange& range, int offset) {
    if (range.firstNumber < 0) return std::string(1, static_cast<char>('A' + offset));
    return std::string(range.prefix) + std::to_string(range.firstNumber + offset);
}

}  // namespace

std::string KeyName(KeyCode code) {
    for (const KeyRow& row : kNamedKeys)
        if (row.code == code) return std::string(row.name);
    const int value = static_cast<int>(code);
    for (const KeyRange& range : kKeyRanges) {
        const int offset = value - static_cast<int>(range.first);
        // F12 has offset 11 in the F run and passes; offset 12 is already outside it, and the
        // search goes on to the next run.
        if (offset >= 0 && offset < range.count) return RangeName(range, offset);
    }
    // KeyFromSdl compares against exactly this decimal text to tell whether a code has a name, so
    // the two must change together.
    return std::to_string(value);
}

// None is the answer both for the name None and for text that matches nothing, so a caller cannot
// tell these apart from the result alone.
KeyCode KeyFromName(std::string_view name) {
    for (const KeyRow& row : kNamedKeys)
        if (SameIgnoringCase(row.name, name)) return row.code;
    // Each candidate name is built and compared in turn. For f5 the match comes at offset 4 of the
    // F run, and the result is the code of F1 plus 4.
    for (const KeyRange& range : kKeyRanges)
        for (int offset = 0; offset < range.count; ++offset)
            if (SameIgnoringCase(RangeName(range, offset), name))
                return static_cast<KeyCode>(static_cast<int>(range.first) + offset);
    return KeyCode::None;
}

}  // namespace engine
