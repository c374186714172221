/*
 * Renders characters with FreeType and packs them into one texture, remembering where each one
 * went. Load opens the face and creates the blank atlas; GetGlyph answers from the cache or
 * renders, reserves a place, uploads the pixels and records the result. GetGlyph and GetMetrics
 * share one face, so both set its size before reading from it. Emptying the atlas drops the cached
 * glyphs as well, so texture coordinates hold only until then.
 */
#include "engine/widgets/Font.h"

#include "engine/render/Texture.h"
#include "engine/scene/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

/// Room for a few thousand glyphs of text sizes; a full atlas is emptied and refilled.
constexpr int AtlasPixels = 2048;
/// Empty pixels around each glyph so that filtering never bleeds a neighbour in.
constexpr int GlyphPadding = 1;

// FreeType counts in 64ths of a pixel here: 864 is 13.5 pixels.
float FromFixed26_6(long v) {
    return static_cast<float>(v) / 64.0f;
}

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int currentSize = 0;
    std::unique_ptr<Texture> atlas;
    // Glyphs fill rows from left to right; rowHeight is the tallest in the current row and decides
    // where the next one starts.
    int penX = GlyphPadding, penY = GlyphPadding, rowHeight = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;
    std::vector<uint8_t> rgba;

    ~Impl() {
        // The face goes first, because closing the library also frees the faces it still owns.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    void SetSize(int pixels) {
        if (pixels == currentSize) return;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        currentSize = pixels;
    }

    void EmptyAtlas() {
        glyphs.clear();
        penX = penY = GlyphPadding;
        rowHeight = 0;
    }

    /// A place for a w x h bitmap, emptying the atlas when it is full.
    bool Reserve(int w, int h, int& x, int& y) {
        // Refuses what would not fit even in an empty atlas. The largest side is 2046 pixels, so
        // after EmptyAtlas the place below is always within bounds.
        if (w + 2 * GlyphPadding > AtlasPixels || h + 2 * GlyphPadding > AtlasPixels) return false;
        if (penX + w + GlyphPadding > AtlasPixels) {
            penX = GlyphPadding;
            penY += rowHeight + GlyphPadding;
            rowHeight = 0;
        }
        if (penY + h + GlyphPadding > AtlasPixels) EmptyAtlas();
        x = penX;
        y = penY;
        penX += w + GlyphPadding;
        rowHeight = std::max(rowHeight, h);
        return true;
    }
};

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& file) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) {
        Log::Error("the font library cannot start");
        return nullptr;
    }
    if (FT_New_Face(impl->library, file.c_str(), 0, &impl->face) != 0) {
        Log::Error("{}: cannot be read as a font", file);
        return nullptr;
    }
    std::vector<uint8_t> clear(static_cast<size_t>(AtlasPixels) * AtlasPixels * 4, 0);
    impl->atlas = Texture::FromPixels(AtlasPixels, AtlasPixels, clear.data(), true, false);
    return std::make_unique<Font>(std::move(impl));
}

bool Font::HasGlyph(char32_t codepoint) const {
    return FT_Get_Char_Index(impl_->face, codepoint) != 0;
}

Font::Glyph Font::GetGlyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // The size fills the upper 32 bits and the character the lower, so one character at two sizes
    // makes two entries.
    const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return it->second;

    Impl& f = *impl_;
    f.SetSize(pixelSize);
    Glyph g;
    const FT_UInt index = FT_Get_Char_Index(f.face, codepoint);
    if (FT_Load_Glyph(f.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        // The blank glyph is cached too, so a failing character is not loaded again on every
        // request.
        f.glyphs.emplace(key, g);
        return g;
    }
    const FT_GlyphSlot slot = f.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    g.advance = FromFixed26_6(slot->advance.x);
    g.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    int x = 0, y = 0;
    // A space has no bitmap but keeps its advance, with a size of zero.
    if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && f.Reserve(w, h, x, y)) {
        // White pixels with the coverage in alpha let the colour come from elsewhere. Source rows
        // are stepped by pitch, which can exceed the width.
        f.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                f.rgba[(static_cast<size_t>(row) * w + col) * 4 + 3] =
                    bitmap.buffer[row * bitmap.pitch + col];
        f.atlas->Update(x, y, w, h, f.rgba.data());
        const auto a = static_cast<float>(AtlasPixels);
        g.size = {static_cast<float>(w), static_cast<float>(h)};
        g.uv = {x / a, y / a, (x + w) / a, (y + h) / a};
    }
    // Must follow Reserve, which may clear the map.
    f.glyphs.emplace(key, g);
    return g;
}

Font::Metrics Font::GetMetrics(int pixelSize) {
    impl_->SetSize(std::clamp(pixelSize, 1, MaxPixelSize));
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    return {FromFixed26_6(m.ascender), FromFixed26_6(m.descender), FromFixed26_6(m.height)};
}

const Texture* Font::Atlas() const {
    return impl_->atlas.get();
}

}  // namespace engine
