/*
 * Recolours a graphic's vertices in place from a colour ramp. ModifyMesh first measures the mesh
 * along x or y, then gives each vertex its share of that extent, reads the ramp there and blends
 * the result with the vertex's own colour.
 */
#include "ui/Gradient.h"

#include <algorithm>
#include <cmath>

namespace {

/// Vertex colours are kept in 8-bit channels.
float ToByteChannel(float c) {
    // The clamp comes first because an Add blend can pass 1: a sum of 1.4 ends as 1, while 0.5
    // becomes 128/255.
    return std::round(std::clamp(c, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

}  // namespace

void Gradient::Describe(engine::Fields& fields) {
    fields("_gradientType", _gradientType);
    fields("_blendMode", _blendMode);
    fields("_offset", _offset);
    fields("_effectGradient", _effectGradient);
}

void Gradient::ModifyMesh(std::vector<engine::UIVertex>& vertices) {
    if (vertices.empty()) return;
    if (_gradientType != Type::Horizontal && _gradientType != Type::Vertical) return;
    const bool horizontal = _gradientType == Type::Horizontal;
    auto along = [horizontal](const engine::UIVertex& v) {
        return horizontal ? v.position.x : v.position.y;
    };
    float lowest = along(vertices.front()), highest = lowest;
    for (const auto& v : vertices) {
        lowest = std::min(lowest, along(v));
        highest = std::max(highest, along(v));
    }
    // A graphic with no extent along the axis has no ramp to show: it keeps its colours.
    if (highest <= lowest) return;
    const float scale = 1.0f / (highest - lowest);
    for (auto& v : vertices) {
        // The lowest vertex reads the ramp at -_offset and the highest at 1 - _offset. With an
        // offset of 0.25 the middle vertex reads it at 0.25, so a positive offset moves the ramp
        // towards higher coordinates.
        const engine::Color g = _effectGradient.Evaluate((along(v) - lowest) * scale - _offset);
        engine::Color c = v.color;
        switch (_blendMode) {
            case Blend::Override:
                c = g;
                break;
            case Blend::Add:
                c = {c.r + g.r, c.g + g.g, c.b + g.b, c.a + g.a};
                break;
            case Blend::Multiply:
                c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
                break;
        }
        v.color = {ToByteChannel(c.r), ToByteChannel(c.g), ToByteChannel(c.b), ToByteChannel(c.a)};
    }
}
