#pragma once
// Private to the widgets: UTF-8 decoding and line breaking for the three languages.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::widgets {

/// Bytes that are not UTF-8 become U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::span<const char32_t> codepoints);

bool IsCjk(char32_t c);
/// Punctuation that may not begin a line (closing brackets, commas, full stops...).
bool IsClosingPunctuation(char32_t c);
/// Punctuation that may not end a line (opening brackets and quotes).
bool IsOpeningPunctuation(char32_t c);

struct TextLine {
    size_t begin = 0, end = 0;  ///< codepoints [begin, end), spaces at the end left out
    float width = 0;            ///< sum of the advances in the line
};

/// Breaks `text` (with one advance per codepoint) into lines no wider than `maxWidth` where
/// possible: at spaces, between CJK characters, never before closing punctuation; a word longer
/// than a line is cut. Without `wrap` only "\n" breaks.
std::vector<TextLine> BreakLines(std::span<const char32_t> text, std::span<const float> advances,
                                 float maxWidth, bool wrap);

}  // namespace engine::widgets
