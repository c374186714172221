#include "engine/render/DrawList2D.h"

namespace engine {

DrawList2D::Batch& DrawList2D::BatchFor(const Texture* texture) {
    const bool clipped = !clips_.empty();
    const Rect clip = clipped ? clips_.back() : Rect{};
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip) &&
            last.first + last.count == vertices_.size())
            return last;
    }
    batches_.push_back({texture, clip, clipped, vertices_.size(), 0});
    return batches_.back();
}

void DrawList2D::AddQuad(const Texture* texture, const Vertex2D (&corners)[4]) {
    Batch& batch = BatchFor(texture);
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
    batch.count += 6;
}

void DrawList2D::AddTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices) {
    const size_t whole = vertices.size() / 3 * 3;
    if (whole == 0) return;
    Batch& batch = BatchFor(texture);
    vertices_.insert(vertices_.end(), vertices.begin(),
                     vertices.begin() + static_cast<long>(whole));
    batch.count += whole;
}

void DrawList2D::PushClip(const Rect& pixels) {
    // A nested clip never shows more than the one around it.
    Rect r = pixels;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        const float x0 = std::max(r.x, outer.x), y0 = std::max(r.y, outer.y);
        const float x1 = std::min(r.x + r.width, outer.x + outer.width);
        const float y1 = std::min(r.y + r.height, outer.y + outer.height);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(r);
}

void DrawList2D::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList2D::Clear() {
    vertices_.clear();
    batches_.clear();
    clips_.clear();
}

}  // namespace engine
