#pragma once
// What every drawn component shares: a material, visibility and bounds for the view test.

#include "engine/scene/Component.h"
#include "engine/scene/MeshData.h"

#include <memory>
#include <string_view>

namespace engine {

class Material;
class Mesh;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    /// The material drawn with (shared with whoever else uses it); null draws plain lit white.
    Material* GetMaterial() const { return material_; }
    void SetMaterial(Material* material) { material_ = material; }
    /// This renderer's own copy of its current material, made on first use and after every
    /// SetMaterial, so that a colour change (a body fading out) touches this renderer alone.
    Material* InstanceMaterial();

    /// Seen by at least one enabled camera whose culling mask holds this object's layer, as of
    /// the last frame drawn (with or without a window). False before the first frame.
    bool IsVisible() const { return visible_; }

    /// The geometry drawn, or null.
    virtual const Mesh* DrawnMesh() const = 0;
    /// World-space bounds for the view test, on the generous side.
    virtual Bounds WorldBounds() const;

    void Describe(Fields& fields) override;

protected:
    void Attached() override;

private:
    friend class RenderSystem;
    Material* material_ = nullptr;
    std::unique_ptr<Material> instance_;
    bool visible_ = false;
};

}  // namespace engine
