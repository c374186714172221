/*
 * Breaks a string into lines and turns them into glyph quads over the font's atlas. Populate and
 * Lines both go through LayOut, which works in screen pixels and keeps its last result, so text
 * that stays the same is not measured again. Populate then places the lines by the alignment,
 * converts pixels back to local units, and appends shadow, outline and glyphs in that order.
 */
#include "engine/widgets/Text.h"

#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/detail/TextLayout.h"

#include <cmath>

namespace engine {

struct Text::Layout {
    // What the lines were broken for.
    std::string text;
    // This, the text above and the next three fields are the key that LayOut compares; whatever
    // else affects line breaking must be added to it. Alignment, colours and line spacing are
    // applied later, so changing them keeps the lines.
    const Font* font = nullptr;
    int pixelSize = 0;
    float widthPixels = 0;
    bool wrap = true;

    // Results for that key; advances runs parallel to codepoints, and lines hold index ranges into
    // both.
    std::vector<char32_t> codepoints;
    std::vector<float> advances;
    std::vector<widgets::TextLine> lines;
};

namespace {

// Font size 24 at scale 1.5 gives 36 pixels. The lower limit of 1 keeps a tiny scale from asking
// for size 0.
int PixelSizeFor(int fontSize, float scale) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)), 1,
                      Font::MaxPixelSize);
}

/// Where the rows and columns of an alignment put a line: 0 start, 0.5 centre, 1 end.
struct AlignShares {
    float horizontal, vertical;  ///< vertical: 0 upper, 1 lower
};
// Relies on the enum listing rows of three, from upper to lower and left to right: MiddleRight is
// 5, so 5 % 3 = 2 gives 1 (right) and 5 / 3 = 1 gives 0.5 (middle).
AlignShares SharesOf(TextAlignment a) {
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

Text::Text() {
    RaycastTarget = false;
}
Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Text", text_);
    fields("FontSize", FontSize);
    fields("Alignment", Alignment);
    fields("Wrap", Wrap);
    fields("LineSpacing", LineSpacing);
    fields("OutlineColor", OutlineColor);
    fields("OutlineWidth", OutlineWidth);
    fields("ShadowColor", ShadowColor);
    fields("ShadowOffset", ShadowOffset);
}

// The reference points into the cache, and a later call with other inputs overwrites it. The text
// is compared by content, so SetText has nothing to invalidate.
const Text::Layout& Text::LayOut(Font& font, int pixelSize, float widthPixels) const {
    if (!layout_) layout_ = std::make_unique<Layout>();
    Layout& l = *layout_;
    if (l.font == &font && l.pixelSize == pixelSize && l.widthPixels == widthPixels &&
        l.wrap == Wrap && l.text == text_)
        return l;
    l.text = text_;
    l.font = &font;
    l.pixelSize = pixelSize;
    l.widthPixels = widthPixels;
    l.wrap = Wrap;
    l.codepoints = widgets::DecodeUtf8(text_);
    l.advances.resize(l.codepoints.size());
    // A line break takes no width, and the font is not asked for a glyph for it.
    for (size_t i = 0; i < l.codepoints.size(); ++i)
        l.advances[i] = l.codepoints[i] == U'\n' ? 0 : font.Advance(l.codepoints[i], pixelSize);
    l.lines = widgets::BreakLines(l.codepoints, l.advances, widthPixels, Wrap);
    return l;
}

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> out;
    const Widget* widget = GetWidget();
    const Canvas* canvas = WidgetSystem::CanvasOf(GetTransform());
    auto* system = GetWorld().GetSystem<WidgetSystem>();
    Font* font = system ? system->GetFont() : nullptr;
    if (!widget || !canvas || !font) return out;
    const float scale = canvas->Scale();
    // Same size and width formulas as in Populate, so at the same scale both share one cached
    // layout.
    const Layout& l =
        LayOut(*font, PixelSizeFor(FontSize, scale), widget->LocalRect().width * scale);
    for (const auto& line : l.lines)
        out.push_back(widgets::EncodeUtf8(
            std::span(l.codepoints).subspan(line.begin, line.end - line.begin)));
    return out;
}

const Texture* Text::Populate(std::vector<UIVertex>& vertices, const Rect& rect,
                              const GraphicContext& context) {
    if (!context.font || text_.empty() || context.scale <= 0) return nullptr;
    Font& font = *context.font;
    const float scale = context.scale;
    const int pixelSize = PixelSizeFor(FontSize, scale);
    const Layout& l = LayOut(font, pixelSize, rect.width * scale);
    const Font::Metrics m = font.GetMetrics(pixelSize);
    const float lineHeight = m.lineHeight * LineSpacing;
    const size_t count = l.lines.size();
    // From the ascender of the first line to the descender of the last, with line heights only
    // between them: 3 lines with ascender 30, descender -10 and line height 50 take 40 + 100 =
    // 140.
    const float blockHeight =
        (m.ascender - m.descender) + lineHeight * static_cast<float>(count > 0 ? count - 1 : 0);
    const AlignShares shares = SharesOf(Alignment);

    // Lay out in whole pixels from the rectangle's upper-left corner, then turn into local units.
    const float rectWidthPx = rect.width * scale, rectHeightPx = rect.height * scale;
    // A block of 140 in 200 pixels, centred, starts at 30. A block that is too tall gives a
    // negative top and spills over both edges.
    const float top = std::round((rectHeightPx - blockHeight) * shares.vertical);
    const engine::Color color = DrawnColor();
    std::vector<UIVertex> glyphs;
    for (size_t li = 0; li < count; ++li) {
        const auto& line = l.lines[li];
        const float baseline = top + m.ascender + lineHeight * static_cast<float>(li);
        float pen = std::round((rectWidthPx - line.width) * shares.horizontal);
        for (size_t k = line.begin; k < line.end; ++k) {
            const Font::Glyph g = font.GetGlyph(l.codepoints[k], pixelSize);
            // A glyph without area, such as a space, adds no quad but still moves the pen.
            if (g.size.x > 0 && g.size.y > 0) {
                const float left = pen + g.bearing.x;
                const float glyphTop = std::round(baseline) - g.bearing.y;
                // Pixels count down from the top, local units up from the bottom. At scale 2 and
                // height 100, a glyph 30 pixels high with its top at 20 gets its lower edge at 100
                // - 25 = 75 and a height of 15.
                const Rect r{rect.x + left / scale,
                             rect.y + rect.height - (glyphTop + g.size.y) / scale, g.size.x / scale,
                             g.size.y / scale};
                AddQuad(glyphs, r, g.uv, color);
            }
            pen += l.advances[k];
        }
    }

    // Shadow, then outline, under the glyphs themselves.
    auto addCopy = [&](Vec2 offset, const engine::Color& c) {
        // Multiplied by the text's own alpha, so shadow and outline fade along with it.
        const engine::Color faded{c.r, c.g, c.b, c.a * color.a};
        for (UIVertex v : glyphs) {
            v.position += offset;
            v.color = faded;
            vertices.push_back(v);
        }
    };
    if (ShadowColor.a > 0) addCopy(ShadowOffset, ShadowColor);
    if (OutlineColor.a > 0) {
        const float w = OutlineWidth;
        // Four shifted copies make the outline; with a shadow, each visible glyph costs 1 + 4 + 1
        // = 6 quads.
        for (Vec2 d : {Vec2{-w, 0}, Vec2{w, 0}, Vec2{0, -w}, Vec2{0, w}}) addCopy(d, OutlineColor);
    }
    vertices.insert(vertices.end(), glyphs.begin(), glyphs.end());
    return font.Atlas();
}

}  // namespace engine
