/*
 * Converts between UTF-8 and codepoints and splits codepoints into lines of limited width.
 * BreakLines goes through the text with one advance per codepoint, remembers the last place where
 * a break is allowed and cuts there when the next character no longer fits. CanBreakBefore decides
 * on those places from spaces, the CJK ranges and the two punctuation tables. The resulting lines
 * are index ranges into the caller's text, so they mean something only together with that same
 * text.
 */
#include "engine/widgets/detail/TextLayout.h"

#include <algorithm>
#include <array>

namespace engine::widgets {

namespace {

constexpr char32_t Replacement = 0xFFFD;

struct Range {
    char32_t first, last;
};

/// Scripts written without spaces, where a line may break between any two characters.
constexpr std::array<Range, 9> CjkRanges{{
    {0x2E80, 0x2FDF},    // radicals
    {0x3000, 0x303F},    // CJK symbols and punctuation
    {0x3040, 0x30FF},    // kana
    {0x3100, 0x31BF},    // bopomofo
    {0x3400, 0x4DBF},    // extension A
    {0x4E00, 0x9FFF},    // unified ideographs
    {0xF900, 0xFAFF},    // compatibility ideographs
    {0xFF00, 0xFFEF},    // full-width forms
    {0x20000, 0x3FFFF},  // supplementary ideographs
}};

// These may not begin a line, so they stay with the character before them.
constexpr std::u32string_view Closing =
    U"!%),.:;?]}\u00A2\u00B0\u2019\u201D\u2026\u2030\u2032\u2033\u3001\u3002\u3009\u300B\u300D"
    U"\u300F\u3011\u3015\u3017\u3019\u301B\u301E\u30FB\u30FC\uFE50\uFE51\uFE52\uFE54\uFE55"
    U"\uFE56\uFE57\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\uFF64";
// These may not end a line, so they stay with the character after them.
constexpr std::u32string_view Opening =
    U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301A\u301D\uFF08\uFF3B"
    U"\uFF5B\uFF5F";

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// May a line end before text[i]?
bool CanBreakBefore(std::span<const char32_t> text, size_t i) {
    // Needs i of at least 1; BreakLines asks only when i is past the start of the line.
    const char32_t prev = text[i - 1], cur = text[i];
    if (IsSpace(cur)) return false;  // spaces stay at the end of the line before
    // Tested before the space and CJK rules, so punctuation wins over both: "a )" does not break
    // before the bracket.
    if (IsClosingPunctuation(cur) || IsOpeningPunctuation(prev)) return false;
    if (IsSpace(prev)) return true;
    return IsCjk(cur) || IsCjk(prev);
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07;
        } else {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // The whole sequence has to fit. E4 B8 at the end of the text lacks its third byte and
        // becomes two replacement characters, one for each byte.
        bool ok = i + extra < text.size();
        // Each following byte adds six bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
        for (int k = 1; ok && k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (n & 0x3F);
        }
        if (!ok) {
            out.push_back(Replacement);
            // Skips just the lead byte, since the next one may begin a valid character.
            ++i;
            continue;
        }
        // Four-byte sequences can hold values up to 0x1FFFFF, beyond the last Unicode codepoint.
        out.push_back(c > 0x10FFFF ? Replacement : c);
        i += 1 + extra;
    }
    return out;
}

std::string EncodeUtf8(std::span<const char32_t> codepoints) {
    std::string out;
    for (char32_t c : codepoints) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // 0xE9 becomes C3 A9: the upper bits, 3, go into the lead byte and the lower six,
            // 0x29, into the second.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsCjk(char32_t c) {
    return std::any_of(CjkRanges.begin(), CjkRanges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

bool IsClosingPunctuation(char32_t c) {
    return Closing.find(c) != std::u32string_view::npos;
}
bool IsOpeningPunctuation(char32_t c) {
    return Opening.find(c) != std::u32string_view::npos;
}

std::vector<TextLine> BreakLines(std::span<const char32_t> text, std::span<const float> advances,
                                 float maxWidth, bool wrap) {
    std::vector<TextLine> lines;
    auto push = [&](size_t begin, size_t end) {
        // Trailing spaces are left out of both the range and the width, so they do not affect how
        // wide the line counts.
        TextLine line{begin, end, 0};
        while (line.end > line.begin && IsSpace(text[line.end - 1])) --line.end;
        for (size_t k = line.begin; k < line.end; ++k) line.width += advances[k];
        lines.push_back(line);
    };
    size_t start = 0, i = 0, lastBreak = 0;
    float x = 0;
    while (i < text.size()) {
        const char32_t c = text[i];
        if (c == U'\n') {
            push(start, i);
            // The newline belongs to neither line, and the width and break position start over
            // after it.
            start = i = i + 1;
            x = 0;
            lastBreak = start;
            continue;
        }
        if (i > start && CanBreakBefore(text, i)) lastBreak = i;
        // The test i > start gives each line at least one character even when that alone is wider
        // than maxWidth; without it the loop would not move on. Spaces do not overflow, as they
        // are trimmed at the line's end.
        const bool overflows = wrap && !IsSpace(c) && i > start && x + advances[i] > maxWidth;
        // Without a place to break, closing punctuation hangs past the edge rather than start a
        // line; anything else cuts the word.
        if (overflows && (lastBreak > start || !IsClosingPunctuation(c))) {
            // With advances of 1 and maxWidth 4, "ab cde" overflows at the d, index 4. The last
            // break is at 3, so the line is "ab" and the scan goes back to the c to measure "cde"
            // afresh.
            const size_t cut = lastBreak > start ? lastBreak : i;
            push(start, cut);
            start = i = cut;
            while (i < text.size() && IsSpace(text[i])) ++i;
            start = i;
            lastBreak = start;
            x = 0;
            continue;
        }
        x += advances[i];
        ++i;
    }
    // Runs for empty text too, so the result has at least one line. Text that ends in a newline
    // gets a last, empty line.
    push(start, text.size());
    return lines;
}

}  // namespace engine::widgets
