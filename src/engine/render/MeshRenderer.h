#pragma once
// A static or dynamic mesh on an object, and the renderer that draws it.

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Holds a mesh made in code (the sprite batcher's quads, generated shapes).
class MeshFilter : public Component, public MeshSource {
public:
    static constexpr std::string_view TypeName = "MeshFilter";

    Mesh& GetMesh() { return mesh_; }
    const Mesh& GetMesh() const { return mesh_; }
    const MeshData* GetMeshData() const override { return &mesh_.Data(); }

private:
    Mesh mesh_;
};

/// Draws its own shared mesh (set by a model) or else the MeshFilter on the same object.
class MeshRenderer : public Renderer, public MeshSource {
public:
    static constexpr std::string_view TypeName = "MeshRenderer";

    /// A mesh owned elsewhere (a model); null goes back to the object's MeshFilter.
    void SetMesh(const Mesh* mesh) { mesh_ = mesh; }
    const Mesh* DrawnMesh() const override;
    const MeshData* GetMeshData() const override;

private:
    const Mesh* mesh_ = nullptr;
    mutable MeshFilter* filter_ = nullptr;
};

}  // namespace engine
