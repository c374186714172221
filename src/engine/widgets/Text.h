#pragma once
// A text in a widget's rectangle: UTF-8, Latin and both Chinese scripts.
//
// Glyphs are drawn at the size they have on the screen (font size times the canvas scale), so a
// text is sharp at any window size. Latin wraps at spaces, Chinese between any two characters,
// and closing punctuation never starts a line. A "\n" always breaks. Unlike images, texts let
// pointer events through unless RaycastTarget is set.

#include "engine/widgets/Graphic.h"

#include <array>
#include <memory>
#include <span>
#include <string>

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
inline constexpr std::array<EnumEntry<TextAlignment>, 9> TextAlignmentNames{{
    {"UpperLeft", TextAlignment::UpperLeft},
    {"UpperCenter", TextAlignment::UpperCenter},
    {"UpperRight", TextAlignment::UpperRight},
    {"MiddleLeft", TextAlignment::MiddleLeft},
    {"MiddleCenter", TextAlignment::MiddleCenter},
    {"MiddleRight", TextAlignment::MiddleRight},
    {"LowerLeft", TextAlignment::LowerLeft},
    {"LowerCenter", TextAlignment::LowerCenter},
    {"LowerRight", TextAlignment::LowerRight},
}};
constexpr std::span<const EnumEntry<TextAlignment>> EnumTable(TextAlignment) {
    return TextAlignmentNames;
}

class Text : public Graphic {
public:
    static constexpr std::string_view TypeName = "Text";

    int FontSize = 24;  ///< canvas units
    TextAlignment Alignment = TextAlignment::UpperLeft;
    /// Breaks lines to fit the width; else only at "\n" (and lines may run out of the rectangle).
    bool Wrap = true;
    float LineSpacing = 1;  ///< times the font's line height
    /// Drawn around the glyphs when not transparent.
    engine::Color OutlineColor = engine::Color::Clear();
    float OutlineWidth = 1;  ///< canvas units
    /// Drawn under the glyphs when not transparent.
    engine::Color ShadowColor = engine::Color::Clear();
    Vec2 ShadowOffset{1, -1};  ///< canvas units

    Text();
    ~Text() override;

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// The lines as they are broken at the current size (UTF-8); empty without a font or canvas.
    std::vector<std::string> Lines() const;

protected:
    const Texture* Populate(std::vector<UIVertex>& vertices, const Rect& rect,
                            const GraphicContext& context) override;

private:
    struct Layout;
    /// Breaks the lines for this font, pixel size and width, reusing the last result.
    const Layout& LayOut(Font& font, int pixelSize, float widthPixels) const;

    std::string text_;
    mutable std::unique_ptr<Layout> layout_;
};

}  // namespace engine
