#pragma once
// A world with the renderer in it and helpers to place a camera and boxes.

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include <memory>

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

struct RenderScene {
    explicit RenderScene(engine::WorldOptions options = {})
        : world(std::move(options)), render(world) {
        world.AddSystem(render);
        render.SetScreenSize(1280, 720);
        camera = &world.CreateObject("Camera").AddComponent<engine::Camera>();
        camera->IsMain = true;
    }

    engine::MeshRenderer& Box(engine::Vec3 position, int layer = 0,
                              engine::Vec3 size = engine::Vec3{1},
                              engine::Color color = engine::Color::White()) {
        engine::Object& o = world.CreateObject("Box");
        o.GetTransform().SetPosition(position);
        o.SetLayer(layer);
        o.AddComponent<engine::MeshFilter>().GetMesh().SetData(BoxData(size, color));
        return o.AddComponent<engine::MeshRenderer>();
    }

    void Frame() { world.Frame(1.0f / 60); }

    engine::World world;
    engine::RenderSystem render;
    engine::Camera* camera = nullptr;
};

}  // namespace test
