#pragma once
// A picture on the GPU. Loaded from PNG by path ("image/level01_1") or made from pixels.
// Without a GL context (the headless driver) it keeps only its size, so everything that
// measures a texture behaves the same with and without a window.

#include "engine/scene/Resources.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Texture : public Asset {
public:
    static constexpr std::string_view Kind = "Texture";

    /// RGBA8 rows from the top. `linear` filtering (else nearest); mipmaps for scaled art.
    static std::unique_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba,
                                               bool linear = true, bool mipmaps = false);
    ~Texture() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Replaces a region (rows from the top); used by the glyph atlas.
    void Update(int x, int y, int width, int height, const uint8_t* rgba);
    /// The GL name, or 0 without a context.
    unsigned Handle() const { return handle_; }

private:
    int width_ = 0, height_ = 0;
    unsigned handle_ = 0;
};

}  // namespace engine
