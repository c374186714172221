#pragma once
// A collider made of triangles: level ground, walls and rocks. Static scenery: it follows its
// transform like any collider but never counts as a moving body.

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    static constexpr std::string_view TypeName = "MeshCollider";

    /// The triangles of the first MeshSource on the object (a model's mesh); null without one.
    const MeshData* Mesh() const;

    ColliderShape Shape() const override;
    bool IsDetectedByTriggers() const override { return false; }
};

}  // namespace engine
