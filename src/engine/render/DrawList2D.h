#pragma once
// Screen-space drawing for the widget toolkit: textured, coloured triangles in pixels from the
// lower-left corner, drawn after the 3D cameras in the order they were added, with alpha blending
// and no depth test. Widgets fill one list per frame; the renderer draws and clears it.

#include "engine/math/Math.h"

#include <vector>

namespace engine {

class Texture;

struct Vertex2D {
    Vec2 position;  ///< pixels, from the lower left
    Vec2 uv;        ///< 0..1, v = 0 at the top of the texture
    Color color;
};

class DrawList2D {
public:
    /// A quad: corners lower-left, upper-left, upper-right, lower-right. Null texture = white.
    void AddQuad(const Texture* texture, const Vertex2D (&corners)[4]);
    void Clear();

    struct Batch {
        const Texture* texture = nullptr;
        size_t first = 0, count = 0;  ///< into Vertices()
    };
    const std::vector<Vertex2D>& Vertices() const { return vertices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    Batch& BatchFor(const Texture* texture);
    std::vector<Vertex2D> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
