#pragma once
// Numbers drawn with a digit group's sprites: each digit's quad takes its cell of the atlas row.

#include <cstdint>

class GuiNumbers;
class SpriteUI;

/// The most digits a group shows.
inline constexpr int MostShownDigits = 5;

/// Shows `value` (0 to 99999) with the group's digits, only the ones it needs (the units always),
/// and hides the rest. Returns how many digits it shows.
int ShowDigits(SpriteUI& ui, GuiNumbers& numbers, int64_t value);
