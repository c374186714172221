#pragma once
// The interface font, rasterised on demand into one glyph atlas texture.

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Texture;

class Font {
    struct Impl;

public:
    /// Null (logged) when the file cannot be read as a font.
    static std::unique_ptr<Font> Load(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    struct Glyph {
        Vec4 uv{0};         ///< u0, v0 (top), u1, v1 (bottom) in the atlas
        Vec2 bearing{0};    ///< pixels from the pen to the bitmap's left edge and top edge
        Vec2 size{0};       ///< pixels
        float advance = 0;  ///< pixels
    };
    struct Metrics {
        float ascender = 0;    ///< pixels above the baseline
        float descender = 0;   ///< pixels below it (negative)
        float lineHeight = 0;  ///< baseline to baseline
    };

    bool HasGlyph(char32_t codepoint) const;
    /// Rasterises on first use. A full atlas is emptied and starts again.
    Glyph GetGlyph(char32_t codepoint, int pixelSize);
    float Advance(char32_t codepoint, int pixelSize) {
        return GetGlyph(codepoint, pixelSize).advance;
    }
    Metrics GetMetrics(int pixelSize);
    const Texture* Atlas() const;

    /// Glyphs are rasterised at most this tall.
    static constexpr int MaxPixelSize = 256;

    explicit Font(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
