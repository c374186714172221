#pragma once
// Geometry on the CPU: what a model holds, what colliders are built from, what the renderer
// uploads. Positions are in our left-handed space.

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

struct Bounds {
    Vec3 min{0}, max{0};
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vec3& p);
};

struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;                    ///< empty or one per position
    std::vector<Color> colors;                    ///< empty or one per position
    std::vector<Vec2> uvs;                        ///< empty or one per position
    std::vector<std::array<uint16_t, 4>> joints;  ///< skinned meshes only
    std::vector<Vec4> weights;                    ///< skinned meshes only
    std::vector<uint32_t> indices;                ///< triangles
    Bounds bounds;

    void RecalculateBounds();
    size_t TriangleCount() const { return indices.size() / 3; }
};

/// A component that can hand out the geometry it shows (a collider may be built from it).
class MeshSource {
public:
    virtual ~MeshSource() = default;
    virtual const MeshData* GetMeshData() const = 0;
};

}  // namespace engine
