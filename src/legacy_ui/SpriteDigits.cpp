#include "legacy_ui/SpriteDigits.h"

#include "legacy_ui/SpriteUI.h"
#include "ui/GuiElementData.h"

#include <array>

namespace {

/// The value of a unit of each digit, and the least value that needs the digit.
constexpr std::array<int64_t, MostShownDigits> DigitWeight{1, 10, 100, 1000, 10000};

}  // namespace

int ShowDigits(SpriteUI& ui, GuiNumbers& numbers, int64_t value) {
    int shown = 0;
    for (int d = 0; d < GuiNumbers::DigitCount; ++d) {
        Sprite* digit = numbers.Sprites[d];
        if (!digit) continue;
        if (d >= MostShownDigits || (d > 0 && value < DigitWeight[d])) {
            ui.HideSprite(digit);
            continue;
        }
        const int cell = static_cast<int>(value / DigitWeight[d] % 10);
        digit->SetLowerLeftUV(
            ui.PixelCoordToUVCoord(numbers.UvLeft + cell * numbers.UvWidth, numbers.UvTop));
        ui.ShowSprite(digit);
        ++shown;
    }
    return shown;
}
