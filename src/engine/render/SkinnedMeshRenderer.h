#pragma once
// A mesh bent by bones. The bones are ordinary objects (a model makes them) that clips move by
// name; the skinning itself runs on the GPU.

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr std::string_view TypeName = "SkinnedMeshRenderer";
    /// Bones beyond this many are not drawn (the shader holds this many matrices).
    static constexpr int MaxBones = 64;

    void SetMesh(const Mesh* mesh);
    const Mesh* DrawnMesh() const override { return mesh_; }
    /// `inverseBinds[i]` takes mesh space to the rest space of `bones[i]`.
    void SetBones(std::vector<Transform*> bones, std::vector<Mat4> inverseBinds);
    const std::vector<Transform*>& Bones() const { return bones_; }

    /// World matrix of each bone times its inverse bind: mesh space to world for the pose now.
    void PoseMatrices(std::vector<Mat4>& out) const;
    /// Every bone's reach (the farthest vertex it moves) around its current place, so bounds
    /// follow animated limbs.
    Bounds WorldBounds() const override;

private:
    void MeasureReach() const;

    const Mesh* mesh_ = nullptr;
    std::vector<Transform*> bones_;
    std::vector<Mat4> inverseBinds_;
    mutable std::vector<float> reach_;  ///< per bone, in mesh units
};

}  // namespace engine
