/*
 * Joins a world, its render system and one main camera at 1280 by 720, so that a test only has to
 * add boxes, call Frame and read what the renderers report.
 */
#pragma once
// A world with the renderer in it and helpers to place a camera and boxes.

#include "support/BoxMesh.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include <memory>

namespace test {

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

    // Must stay declared before render: members are built in declaration order and render's
    // constructor takes the world, which in turn is destroyed after it.
    engine::World world;
    engine::RenderSystem render;
    engine::Camera* camera = nullptr;
};

}  // namespace test
