#pragma once
// A box to draw or to look through, for the render tests and the contact sheet.

#include "engine/scene/MeshData.h"

#include <cstdint>

namespace test {

/// An axis-aligned box of `size`, faces wound for our space, with one colour.
inline engine::MeshData BoxData(engine::Vec3 size = engine::Vec3{1},
                                engine::Color color = engine::Color::White()) {
    using engine::Vec3;
    engine::MeshData d;
    const Vec3 h = size * 0.5f;
    // Each face: its outward normal and two axes along it, so that (u x v) = n in our space.
    const Vec3 faces[6][3] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}}};
    for (auto& f : faces) {
        const auto base = static_cast<uint32_t>(d.positions.size());
        const Vec3 n = f[0], u = f[1], v = f[2];
        for (Vec3 corner : {n - u - v, n - u + v, n + u + v, n + u - v}) {
            d.positions.push_back(corner * h);
            d.normals.push_back(n);
            d.colors.push_back(color);
        }
        // Clockwise seen from outside: a, b, c then a, c, d.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) d.indices.push_back(base + i);
    }
    d.RecalculateBounds();
    return d;
}

}  // namespace test
