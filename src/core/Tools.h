#pragma once
// Small static helpers for keys and interface sprites.

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

#include <memory>
#include <string_view>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

class Tools {
public:
    /// An interface sprite over the whole texture at `path` (loaded through ResManager, so in
    /// lower case); null, with an error line, when there is no such texture.
    static std::unique_ptr<engine::Sprite> CreatSprite(std::string_view path);
    /// A sprite over the whole texture, pivot at its centre.
    static std::unique_ptr<engine::Sprite> CreatSprite(const engine::Texture* texture);
    /// Widgets place a sprite by their own rectangle, so the pivot does not change the result;
    /// it is taken for callers that name one.
    static std::unique_ptr<engine::Sprite> CreatSprite(const engine::Texture* texture,
                                                       engine::Vec2 pivot);
    /// A sprite over `rect` of the texture (pixels from its top-left corner).
    static std::unique_ptr<engine::Sprite> CreatSprite(const engine::Texture* texture,
                                                       const engine::Rect& rect,
                                                       engine::Vec2 pivot);

    /// The key that went down this frame (the lowest code of several), its name logged; None
    /// when no key did.
    static engine::KeyCode GetKeyDownCode();
    /// Some key other than a mouse button went down this frame.
    static bool AnyKeyDown();
};
