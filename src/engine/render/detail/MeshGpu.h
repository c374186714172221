#pragma once
// Private to the renderer: the GPU side of a Mesh.

#include "engine/render/Mesh.h"
#include "engine/render/detail/Gl.h"

#include <array>

namespace engine::detail {

/// Attribute slots, shared by every shader.
enum AttributeSlot : GLuint {
    SlotPosition = 0,
    SlotNormal = 1,
    SlotColor = 2,
    SlotUv = 3,
    SlotJoints = 4,
    SlotWeights = 5,
};

/// Positions of the streams in MeshGpu's arrays (the bit number of each Mesh::Stream).
constexpr int StreamIndexPosition = 0, StreamIndexNormal = 1, StreamIndexColor = 2,
              StreamIndexUv = 3, StreamIndexSkin = 4, StreamIndexIndices = 5;

struct MeshGpu {
    GlVertexArray vao;
    std::array<GlBuffer, Mesh::StreamCount> buffers;  ///< the skin slot holds the joints
    GlBuffer skinWeights;
    /// Elements last uploaded per stream (vertices, or indices for the index stream).
    std::array<size_t, Mesh::StreamCount> counts{};
    uint32_t maxIndex = 0;

    size_t VertexCount() const { return counts[0]; }
    size_t IndexCount() const { return counts[StreamIndexIndices]; }
    /// A vertex stream takes part only when it has one entry per position.
    bool Has(int stream) const { return counts[stream] != 0 && counts[stream] == VertexCount(); }
    bool Drawable() const {
        return VertexCount() > 0 && IndexCount() >= 3 && maxIndex < VertexCount();
    }
    /// Sets the constant values that stand in for absent streams (global GL state, so per draw).
    void BindDefaults() const;
};

}  // namespace engine::detail
