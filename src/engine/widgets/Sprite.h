#pragma once
// A picture for widgets: a rectangle of a texture with an optional nine-slice border.
//
// Loaded by path like any asset: "ui/frame" is either "ui/frame.sprite.json",
//     {"texture": "ui/atlas", "rect": [x, y, width, height], "border": [left, bottom, right, top]}
// (pixels of the texture, the rectangle measured from its top-left corner), or "ui/frame.png",
// the whole texture. One pixel of a sprite is one canvas unit at its native size.

#include "engine/math/Math.h"
#include "engine/scene/Resources.h"

#include <memory>
#include <string_view>

namespace engine {

class Texture;

class Sprite : public Asset {
public:
    static constexpr std::string_view Kind = "Sprite";

    /// The whole texture.
    static std::unique_ptr<Sprite> FromTexture(const Texture* texture);

    const Texture* texture = nullptr;
    Rect pixels;              ///< in the texture, from its top-left corner
    Vec4 border{0, 0, 0, 0};  ///< left, bottom, right, top, in pixels

    Vec2 Size() const { return {pixels.width, pixels.height}; }
    /// u0, v0 (top), u1, v1 (bottom) of a part of the sprite given in its own pixels from the
    /// lower left.
    Vec4 UvOf(const Rect& part) const;
};

/// Registers the loader of sprites with `resources` (textures must load there too).
void RegisterSpriteLoader(Resources& resources);

}  // namespace engine
