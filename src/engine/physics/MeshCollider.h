#pragma once
// A collider made of triangles: level ground, walls and rocks. Static scenery: it follows its
// transform like any collider but never counts as a moving body.

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "MeshCollider";

    /// Uses these triangles from now on instead of the object's MeshSource; keeps a copy.
    void SetMesh(const MeshData& mesh);
    /// The triangles in use: set in code, else those of the first MeshSource on the object;
    /// null when there is neither.
    const MeshData* Mesh() const;

    ColliderShape Shape() const override;
    bool IsDetectedByTriggers() const override { return false; }

private:
    MeshData own_;
    bool hasOwn_ = false;
    uint64_t version_ = 0;
};

}  // namespace engine
