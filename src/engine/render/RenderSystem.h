#pragma once
// Drawing, at stage 9 of the frame: first the visibility of every renderer against every enabled
// camera (also without a window, so that what the game senses does not depend on one), then,
// with a GL ES 3.0 context, every camera by depth and last the 2D overlay of the widgets.

#include "engine/render/DrawList2D.h"
#include "engine/scene/System.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;
class TypeRegistry;
class World;

/// What the last frame drawn cost.
struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
};

class RenderSystem : public System {
public:
    /// Registers the loaders of textures (.png), materials (.json) and models (.glb) with the
    /// world's resources. Add it to the world yourself (World::AddSystem).
    explicit RenderSystem(World& world);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// Adds "Camera", "Light", "RenderSettings", "MeshFilter", "MeshRenderer",
    /// "SkinnedMeshRenderer" and "Model".
    static void RegisterTypes(TypeRegistry& types);

    /// Call once a GL ES 3.0 context is current, before content is loaded (textures made before
    /// stay blank). False (logged) when the shaders do not build; it then stays headless.
    bool Init();
    /// Releases every GL object of the renderer while the context is still current.
    void Shutdown();
    bool HasContext() const;

    /// The drawing surface in pixels (the window's drawable size); also without a window.
    void SetScreenSize(int width, int height);

    void Draw() override;
    void SceneUnloading() override;

    const RenderStats& LastFrame() const { return stats_; }
    /// GL shaders compiled by this process so far.
    static int ShadersCompiled();
    /// Filled by the widgets each frame; drawn after all cameras and then emptied.
    DrawList2D& Overlay() { return overlay_; }

    /// The screen as drawn so far, RGBA rows from the top; empty without a context.
    std::vector<uint8_t> ReadPixels() const;
    bool SaveScreenshot(const std::filesystem::path& file) const;

private:
    struct Gpu;
    void ComputeVisibility();
    const Texture* ParticleTexture(const std::string& path);
    World& world_;
    std::unique_ptr<Gpu> gpu_;
    DrawList2D overlay_;
    RenderStats stats_;
};

}  // namespace engine
