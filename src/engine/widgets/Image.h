#pragma once
// A sprite (or a plain colour) filling a widget's rectangle.

#include "engine/widgets/Graphic.h"

#include <array>
#include <span>

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
inline constexpr std::array<EnumEntry<ImageType>, 3> ImageTypeNames{
    {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}}};
constexpr std::span<const EnumEntry<ImageType>> EnumTable(ImageType) {
    return ImageTypeNames;
}

enum class FillOrigin { Left, Right };
inline constexpr std::array<EnumEntry<FillOrigin>, 2> FillOriginNames{
    {{"Left", FillOrigin::Left}, {"Right", FillOrigin::Right}}};
constexpr std::span<const EnumEntry<FillOrigin>> EnumTable(FillOrigin) {
    return FillOriginNames;
}

class Image : public Graphic {
public:
    static constexpr std::string_view TypeName = "Image";

    engine::Sprite* Sprite = nullptr;  ///< null draws a plain rectangle of Color
    ImageType Type = ImageType::Simple;
    /// Sliced: the border keeps its size and the middle stretches. Filled: a horizontal share.
    float FillAmount = 1;  ///< 0..1
    FillOrigin Origin = FillOrigin::Left;
    /// Simple images keep the sprite's proportions, centred in the rectangle.
    bool PreserveAspect = false;

    void Describe(Fields& fields) override;

    /// The sprite drawn now: a button's state sprite, else Sprite.
    const engine::Sprite* ActiveSprite() const;
    /// Set by buttons for their state; null shows Sprite.
    void SetOverrideSprite(const engine::Sprite* sprite) { override_ = sprite; }

protected:
    const Texture* Populate(std::vector<UIVertex>& vertices, const Rect& rect,
                            const GraphicContext& context) override;

private:
    const engine::Sprite* override_ = nullptr;
};

}  // namespace engine
