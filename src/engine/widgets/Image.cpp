/*
 * Builds the quads of an image from its widget rectangle, the sprite shown now and the drawn
 * colour. Populate works in two spaces side by side: the rectangle in local units and the matching
 * part of the sprite in its own pixels, which the sprite turns into uvs. The image type decides
 * how the two are cut: one quad, one shortened quad, or up to nine. Without a sprite the same
 * paths run with a null texture.
 */
#include "engine/widgets/Image.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"

#include <algorithm>

namespace engine {

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", Sprite);
    fields("Type", Type);
    fields("FillAmount", FillAmount);
    fields("FillOrigin", Origin);
    fields("PreserveAspect", PreserveAspect);
}

const engine::Sprite* Image::ActiveSprite() const {
    return override_ ? override_ : Sprite;
}

const Texture* Image::Populate(std::vector<UIVertex>& vertices, const Rect& rect,
                               const GraphicContext& /*context*/) {
    const engine::Sprite* sprite = ActiveSprite();
    const engine::Color color = DrawnColor();
    const Vec2 spriteSize = sprite ? sprite->Size() : Vec2{rect.width, rect.height};
    const Rect whole{0, 0, spriteSize.x, spriteSize.y};
    auto uvOf = [&](const Rect& part) { return sprite ? sprite->UvOf(part) : Vec4{0, 0, 1, 1}; };
    const Texture* texture = sprite ? sprite->texture : nullptr;

    switch (Type) {
        case ImageType::Simple: {
            Rect r = rect;
            // The size checks keep both divisions below from dividing by zero; when one fails, the
            // sprite is stretched. A square sprite in a 200 by 100 rectangle has aspect 1, below
            // 2, so the width becomes 100 and x moves by 50.
            if (PreserveAspect && spriteSize.x > 0 && spriteSize.y > 0 && rect.height > 0) {
                const float aspect = spriteSize.x / spriteSize.y;
                if (rect.width / rect.height > aspect) {
                    r.width = rect.height * aspect;
                    r.x += (rect.width - r.width) * 0.5f;
                } else {
                    r.height = rect.width / aspect;
                    r.y += (rect.height - r.height) * 0.5f;
                }
            }
            AddQuad(vertices, r, uvOf(whole), color);
            break;
        }
        case ImageType::Filled: {
            const float share = math::Clamp01(FillAmount);
            if (share <= 0) break;
            Rect r = rect, part = whole;
            r.width *= share;
            part.width *= share;
            // Rectangle and sprite part are cut by the same share, so the picture is uncovered,
            // not squeezed. From the right, both also skip what was cut off: at share 0.25 a width
            // of 200 becomes 50, moved by 150, and a 64 pixel sprite shows its last 16 from x 48.
            if (Origin == FillOrigin::Right) {
                r.x += rect.width - r.width;
                part.x += whole.width - part.width;
            }
            AddQuad(vertices, r, uvOf(part), color);
            break;
        }
        case ImageType::Sliced: {
            // Borders keep their size in canvas units; a rectangle too small for them shrinks
            // both sides of an axis alike.
            Vec4 b = sprite ? sprite->border : Vec4{0};
            // Borders of 20 and 30 in a width of 25 give a factor of 0.5, so they take 10 and 15
            // and leave no middle.
            const float sx = b.x + b.z > rect.width && b.x + b.z > 0 ? rect.width / (b.x + b.z) : 1;
            const float sy =
                b.y + b.w > rect.height && b.y + b.w > 0 ? rect.height / (b.y + b.w) : 1;
            const float xs[4] = {rect.x, rect.x + b.x * sx, rect.x + rect.width - b.z * sx,
                                 rect.x + rect.width};
            const float ys[4] = {rect.y, rect.y + b.y * sy, rect.y + rect.height - b.w * sy,
                                 rect.y + rect.height};
            // The cuts in the sprite are not scaled: shrunken borders still show their whole
            // picture.
            const float px[4] = {0, b.x, spriteSize.x - b.z, spriteSize.x};
            const float py[4] = {0, b.y, spriteSize.y - b.w, spriteSize.y};
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 3; ++i) {
                    const Rect r{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                    // Drops cells without area, such as those of a zero border. With no sprite all
                    // borders are 0, so just the centre cell is left, covering the rectangle.
                    if (r.width <= 0 || r.height <= 0) continue;
                    AddQuad(vertices, r, uvOf({px[i], py[j], px[i + 1] - px[i], py[j + 1] - py[j]}),
                            color);
                }
            break;
        }
    }
    return texture;
}

}  // namespace engine
