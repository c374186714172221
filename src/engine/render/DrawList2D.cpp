/*
 * Collects quads as triangles, starting a new batch whenever the texture changes, so drawing order
 * is kept.
 */
#include "engine/render/DrawList2D.h"

namespace engine {

DrawList2D::Batch& DrawList2D::BatchFor(const Texture* texture) {
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.first + last.count == vertices_.size()) return last;
    }
    // Quads with textures A, A, B, A make three batches of 12, 6 and 6 vertices.
    batches_.push_back({texture, vertices_.size(), 0});
    return batches_.back();
}

void DrawList2D::AddQuad(const Texture* texture, const Vertex2D (&corners)[4]) {
    Batch& batch = BatchFor(texture);
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
    batch.count += 6;
}

void DrawList2D::Clear() {
    vertices_.clear();
    batches_.clear();
}

}  // namespace engine
