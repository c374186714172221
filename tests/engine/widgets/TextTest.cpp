/*
 * Checks text on its way from UTF-8 bytes through line breaking to the glyph quads in the draw
 * list. The line breaking test works on plain numbers and needs no font or world; the others share
 * a fixture that holds a canvas and the widget system's font. Sizes go in as canvas units and come
 * out as pixels. Wrapped lines are read straight after a text is made, but vertices are read only
 * after a frame has run on the new screen size or alignment.
 */
#include "WidgetFixture.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/detail/TextLayout.h"

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

using testing::WidgetFixture;

// Line breaking with every character 10 pixels wide.
TEST(LineBreaking, FollowsTheRulesOfEachScript) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // Widths are exact multiples of 10, so a line may fill its width completely: "Seven lantern"
    // is 13 characters, 130 pixels, and still fits in 130. In the mixed case "Gate 七道" is 7
    // characters and fills 70.
    const Case cases[] = {
        {"Seven lantern gates", 130, {"Seven lantern", "gates"}},
        {"Seven   gates", 60, {"Seven", "gates"}},  // spaces hang at the line's end
        {"Sevengates", 50, {"Seven", "gates"}},     // a word longer than a line is cut
        {"Seven\ngates", 1000, {"Seven", "gates"}},
        {"七道门照亮", 30, {"七道门", "照亮"}},  // between any two ideographs
        {"七道门。", 30, {"七道", "门。"}},      // a full stop never starts a line
        {"山路，「七道门」", 40, {"山路，", "「七道", "门」"}},
        {"。。。", 10, {"。。。"}},  // nowhere to break: it hangs
        {"Gate 七道門 gate", 70, {"Gate 七道", "門 gate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Breaking works on code points, not bytes, so each ideograph counts as one character with
        // one advance.
        const auto text = widgets::DecodeUtf8(c.text);
        const std::vector<float> advances(text.size(), 10);
        std::vector<std::string> got;
        // A line is a half-open range of code point indices; subspan wants a count, hence end
        // minus begin.
        for (const auto& line : widgets::BreakLines(text, advances, c.width, true))
            got.push_back(
                widgets::EncodeUtf8(std::span(text).subspan(line.begin, line.end - line.begin)));
        EXPECT_EQ(got, c.lines);
    }
    // The literal is split because a hex escape takes in every hex digit after it: "\xffb" would
    // be read as one escape. The byte 0xFF can't occur in UTF-8, so it decodes to the replacement
    // character.
    EXPECT_EQ(widgets::DecodeUtf8("a\xff"
                                  "b")
                  .at(1),
              char32_t{0xFFFD});
}

class Texts : public WidgetFixture {
protected:
    Text& MakeText(const std::string& text, Vec2 size, int fontSize = 24) {
        Widget& w = MakeWidget(canvas.GetTransform(), "text", size);
        auto& t = w.GetObject().AddComponent<Text>();
        t.SetText(text);
        t.FontSize = fontSize;
        return t;
    }
    /// The width in pixels of a line as the font sets it.
    float Measure(const std::string& line, int pixelSize) {
        // Adds up bare advances, trailing spaces included.
        float width = 0;
        for (char32_t c : widgets::DecodeUtf8(line)) width += font.Advance(c, pixelSize);
        return width;
    }

    // The base class is built first, so the world and its systems stand before the canvas is made
    // here.
    Canvas& canvas = MakeCanvas();
    Font& font = *widgets.GetFont();
};

TEST_F(Texts, TheFontCoversAllThreeLanguages) {
    for (const char* s : {"Seven Gates", "七道门", "七道門", "，。「」"}) {
        for (char32_t c : widgets::DecodeUtf8(s))
            EXPECT_TRUE(c == U' ' || font.HasGlyph(c)) << s << " U+" << std::hex << uint32_t(c);
    }
    // A private use code point shows that HasGlyph can also say no.
    EXPECT_FALSE(font.HasGlyph(0x10FFFD));
}

TEST_F(Texts, WrapWithinTheirWidthInEnglishAndChinese) {
    struct Case {
        const char* text;
        const char* joiner;
    };
    const Case cases[] = {
        {"Seven lantern gates light a mountain road, and the last warden climbs.", " "},
        {"七道灯门照亮山路，一条大蛇盘踞在山顶的神社，熄灭了所有的灯。", ""},
        {"七道燈門照亮山路，一條大蛇盤踞在山頂的神社，熄滅了所有的燈。", ""},
    };
    for (int screen : {720, 1080}) {
        SetScreen(screen * 16 / 9, screen);
        const float scale = canvas.Scale();
        // Advances are asked for at a whole pixel size: at a scale of 1.5, 24 units become 36
        // pixels.
        const int pixelSize = static_cast<int>(std::lround(24 * scale));
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.text << " at " << screen);
            Text& text = MakeText(c.text, {230, 200});
            const auto lines = text.Lines();
            // Without a least number of lines, a text left unbroken could reach the checks below
            // as a single line.
            EXPECT_GE(lines.size(), 3u);
            std::string joined;
            for (const auto& line : lines) {
                EXPECT_LE(Measure(line, pixelSize), 230 * scale + 0.5f) << line;
                // This must stop the test, since front() on an empty line is undefined.
                ASSERT_FALSE(line.empty());
                EXPECT_FALSE(widgets::IsClosingPunctuation(widgets::DecodeUtf8(line).front()))
                    << line;
                // English loses the space at which a line breaks, so it is put back between lines;
                // Chinese loses nothing. The joined lines must then equal the source, which shows
                // that no character was dropped or doubled.
                joined += (joined.empty() ? "" : c.joiner) + line;
            }
            EXPECT_EQ(joined, c.text);
            text.GetObject().Destroy();
        }
    }
}

// Sharp: every glyph is drawn one texel to one pixel, on whole pixels, at any window size.
TEST_F(Texts, GlyphsAreRasterisedAtTheirSizeOnTheScreen) {
    MakeText("Seven Gates 七道门", {600, 100}, 30).Alignment = TextAlignment::MiddleCenter;
    // This one width converts both u and v to texels, so the checks hold only for a square atlas
    // that keeps its width through the loop.
    const float atlas = static_cast<float>(font.Atlas()->Width());
    for (int height : {720, 1080, 768}) {
        // The third size is 1024 x 768, which is 4:3, so the scale isn't tried on 16:9 alone.
        SetScreen(height == 768 ? 1024 : height * 16 / 9, height);
        Frame();
        const auto& v = widgets.DrawList().Vertices();
        ASSERT_FALSE(v.empty());
        float tallest = 0;
        for (size_t q = 0; q + 5 < v.size(); q += 6) {  // two triangles: ll, ul, ur, ll, ur, lr
            const Vertex2D &ll = v[q], &ur = v[q + 2];
            EXPECT_NEAR((ur.uv.x - ll.uv.x) * atlas, ur.position.x - ll.position.x, 1e-2f);
            // Positions grow upwards while v grows downwards, so the lower corner has the larger v
            // and the subtraction is turned round.
            EXPECT_NEAR((ll.uv.y - ur.uv.y) * atlas, ur.position.y - ll.position.y, 1e-2f);
            EXPECT_NEAR(ll.position.x, std::round(ll.position.x), 1e-3f);
            EXPECT_NEAR(ll.position.y, std::round(ll.position.y), 1e-3f);
            tallest = std::max(tallest, ur.position.y - ll.position.y);
        }
        // Ideographs fill most of the em square: about 30 units times the scale.
        EXPECT_NEAR(tallest, 30 * height / 720.0f, 5 * height / 720.0f);
    }
}

TEST_F(Texts, AlignmentPlacesTheBlockInItsRectangle) {
    // Centred on 1280 x 720, 400 x 200 units at scale 1 reach 200 pixels either side of 640 and
    // 100 either side of 360.
    Text& text = MakeText("Gate", {400, 200});
    struct Case {
        TextAlignment alignment;
        float minX, maxX, minY, maxY;  ///< where the glyphs may lie, in pixels
    };
    // The rectangle spans 440..840 and 260..460.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 440, 520, 410, 460},
        {TextAlignment::MiddleCenter, 580, 700, 330, 390},
        {TextAlignment::LowerRight, 760, 840, 260, 310},
    };
    // The same text is aligned anew each time, so a layout kept from the previous case would fall
    // outside the next one's bounds.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        text.Alignment = c.alignment;
        Frame();
        for (const Vertex2D& p : widgets.DrawList().Vertices()) {
            EXPECT_GE(p.position.x, c.minX);
            EXPECT_LE(p.position.x, c.maxX);
            EXPECT_GE(p.position.y, c.minY);
            EXPECT_LE(p.position.y, c.maxY);
        }
    }
}

}  // namespace
}  // namespace engine
