#pragma once
// Geometry that can be drawn: the CPU copy (MeshData) and GPU buffers that follow it. Each stream
// (positions, normals, colours, uvs, skin, indices) has its own dirty flag and is uploaded, when
// next drawn, only if it changed, so a dynamic mesh that moves its vertices sends only those.
//
// Texture coordinates have v = 0 at the bottom of the picture. A stream whose length differs from
// the positions' is drawn as absent (white colour, zero uv, normal up).

#include "engine/scene/MeshData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct MeshGpu;
}

class Mesh {
public:
    enum Stream : uint32_t {
        Positions = 1u << 0,
        Normals = 1u << 1,
        Colors = 1u << 2,
        Uvs = 1u << 3,
        Skin = 1u << 4,  ///< joints and weights
        Indices = 1u << 5,
        AllStreams = (1u << 6) - 1,
    };
    static constexpr int StreamCount = 6;

    Mesh();
    explicit Mesh(MeshData data);
    ~Mesh();
    Mesh(Mesh&&) noexcept;
    Mesh& operator=(Mesh&&) noexcept;

    const MeshData& Data() const { return data_; }
    const Bounds& GetBounds() const { return data_.bounds; }
    size_t VertexCount() const { return data_.positions.size(); }
    size_t TriangleCount() const { return data_.TriangleCount(); }

    /// Empties every stream.
    void Clear();
    void SetData(MeshData data);
    void SetPositions(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> normals);
    void SetColors(std::vector<Color> colors);
    void SetUvs(std::vector<Vec2> uvs);
    void SetIndices(std::vector<uint32_t> indices);
    /// For editing in place: the stream is marked changed.
    std::vector<Vec3>& EditPositions();
    std::vector<Color>& EditColors();
    std::vector<Vec2>& EditUvs();
    void RecalculateBounds() { data_.RecalculateBounds(); }
    /// Face normals for faceted shapes that came without normals (shared vertices average).
    void RecalculateNormals();

    /// A mesh rewritten often; its buffers are made for streaming.
    void SetDynamic(bool dynamic) { dynamic_ = dynamic; }

    /// How often a stream (one Stream bit) has been sent to the GPU.
    int UploadCount(Stream stream) const;

    /// Renderer only: brings the GPU buffers up to date (needs a current context) and gives them.
    detail::MeshGpu& Upload() const;

private:
    MeshData data_;
    mutable uint32_t dirty_ = AllStreams;
    mutable std::array<int, StreamCount> uploads_{};
    mutable std::unique_ptr<detail::MeshGpu> gpu_;
    bool dynamic_ = false;
};

}  // namespace engine
