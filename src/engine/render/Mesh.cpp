/*
 * Keeps a mesh's vertex and index arrays on the CPU and copies the changed ones into OpenGL
 * buffers on request. The setters and Edit functions only store data and raise bits in dirty_;
 * Upload reads those bits, refills the matching buffers, renews the attribute setup of the vertex
 * array and clears the bits. Replacing or editing positions leaves the bounds as they were, so the
 * caller has to run RecalculateBounds afterwards. BindDefaults supplies constant values for
 * attributes that have no usable stream.
 */
#include "engine/render/Mesh.h"

#include "engine/render/detail/MeshGpu.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

// Turns a stream's bit into its array slot by counting the zeros below it: Uvs is 1 << 3, so it
// gives 3. The argument must be a single bit; AllStreams would give 0, the slot of Positions.
constexpr int StreamIndex(Mesh::Stream s) {
    return std::countr_zero(static_cast<uint32_t>(s));
}

}  // namespace

// These are defined here because destroying or moving the unique_ptr to MeshGpu needs the complete
// type, which Mesh.h only forward declares.
Mesh::Mesh() = default;
Mesh::Mesh(MeshData data) : data_(std::move(data)) {}
Mesh::~Mesh() = default;
Mesh::Mesh(Mesh&&) noexcept = default;
Mesh& Mesh::operator=(Mesh&&) noexcept = default;

void Mesh::Clear() {
    data_ = MeshData{};
    dirty_ = AllStreams;
}

void Mesh::SetData(MeshData data) {
    data_ = std::move(data);
    // Streams that are empty in the new data are marked too, so that buffers filled from the old
    // data get emptied.
    dirty_ = AllStreams;
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
    data_.positions = std::move(positions);
    dirty_ |= Positions;
}
void Mesh::SetNormals(std::vector<Vec3> normals) {
    data_.normals = std::move(normals);
    dirty_ |= Normals;
}
void Mesh::SetColors(std::vector<Color> colors) {
    data_.colors = std::move(colors);
    dirty_ |= Colors;
}
void Mesh::SetUvs(std::vector<Vec2> uvs) {
    data_.uvs = std::move(uvs);
    dirty_ |= Uvs;
}
void Mesh::SetIndices(std::vector<uint32_t> indices) {
    data_.indices = std::move(indices);
    dirty_ |= Indices;
}
// The bit is raised when the reference is handed out, not when it is written through. Writes made
// after a later Upload go unnoticed, so fetch the reference again for each round of edits.
std::vector<Vec3>& Mesh::EditPositions() {
    dirty_ |= Positions;
    return data_.positions;
}
std::vector<Color>& Mesh::EditColors() {
    dirty_ |= Colors;
    return data_.colors;
}
std::vector<Vec2>& Mesh::EditUvs() {
    dirty_ |= Uvs;
    return data_.uvs;
}

// Sums the raw cross product of each triangle into its three corners, then normalises the sums.
// The product's length is twice the triangle's area, so large faces pull a shared normal more than
// small ones.
void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(data_.positions.size(), Vec3{0});
    const auto& p = data_.positions;
    for (size_t t = 0; t + 2 < data_.indices.size(); t += 3) {
        const uint32_t a = data_.indices[t], b = data_.indices[t + 1], c = data_.indices[t + 2];
        if (a >= p.size() || b >= p.size() || c >= p.size()) continue;
        // Clockwise seen from the front in our left-handed space.
        const Vec3 n = math::Cross(p[b] - p[a], p[c] - p[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) n = math::Normalized(n);
    SetNormals(std::move(normals));
}

int Mesh::UploadCount(Stream stream) const {
    return uploads_[StreamIndex(stream)];
}

namespace detail {

// Current attribute values belong to the GL context, not to the vertex array, so Upload cannot
// store them once with the mesh.
void MeshGpu::BindDefaults() const {
    if (!Has(StreamIndexNormal)) glVertexAttrib3f(SlotNormal, 0, 1, 0);
    if (!Has(StreamIndexColor)) glVertexAttrib4f(SlotColor, 1, 1, 1, 1);
    if (!Has(StreamIndexUv)) glVertexAttrib2f(SlotUv, 0, 0);
    if (!Has(StreamIndexSkin)) {
        glVertexAttrib4f(SlotJoints, 0, 0, 0, 0);
        glVertexAttrib4f(SlotWeights, 0, 0, 0, 0);
    }
}

}  // namespace detail

detail::MeshGpu& Mesh::Upload() const {
    using namespace detail;
    if (!gpu_) gpu_ = std::make_unique<MeshGpu>();
    MeshGpu& gpu = *gpu_;
    // While GL is not ready the dirty bits stay set, so the data still goes out on a later call.
    if (!GlReady() || dirty_ == 0) return gpu;
    if (!gpu.vao) gpu.vao = MakeVertexArray();
    // Has to be bound before the buffers below: the index buffer binding and the attribute
    // pointers are recorded in the vertex array bound at that moment.
    glBindVertexArray(gpu.vao.Get());
    const GLenum usage = dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;

    auto send = [&](Stream stream, GLenum target, const void* data, size_t count,
                    size_t elementSize) {
        const int i = StreamIndex(stream);
        if (!(dirty_ & stream)) return;
        if (!gpu.buffers[i]) gpu.buffers[i] = MakeBuffer();
        glBindBuffer(target, gpu.buffers[i].Get());
        glBufferData(target, static_cast<GLsizeiptr>(count * elementSize), count ? data : nullptr,
                     usage);
        gpu.counts[i] = count;
        ++uploads_[i];
    };
    const MeshData& d = data_;
    send(Positions, GL_ARRAY_BUFFER, d.positions.data(), d.positions.size(), sizeof(Vec3));
    send(Normals, GL_ARRAY_BUFFER, d.normals.data(), d.normals.size(), sizeof(Vec3));
    send(Colors, GL_ARRAY_BUFFER, d.colors.data(), d.colors.size(), sizeof(Color));
    send(Uvs, GL_ARRAY_BUFFER, d.uvs.data(), d.uvs.size(), sizeof(Vec2));
    if (dirty_ & Skin) {
        // Joints and weights share one flag but live in two buffers; a skin is whole or absent.
        const size_t n = d.joints.size() == d.weights.size() ? d.joints.size() : 0;
        const int i = StreamIndex(Skin);
        if (!gpu.buffers[i]) gpu.buffers[i] = MakeBuffer();
        if (!gpu.skinWeights) gpu.skinWeights = MakeBuffer();
        glBindBuffer(GL_ARRAY_BUFFER, gpu.buffers[i].Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(d.joints[0])),
                     n ? d.joints.data() : nullptr, usage);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.skinWeights.Get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(Vec4)),
                     n ? d.weights.data() : nullptr, usage);
        gpu.counts[i] = n;
        ++uploads_[i];
    }
    if (dirty_ & Indices) {
        send(Indices, GL_ELEMENT_ARRAY_BUFFER, d.indices.data(), d.indices.size(),
             sizeof(uint32_t));
        gpu.maxIndex =
            d.indices.empty() ? 0 : *std::max_element(d.indices.begin(), d.indices.end());
    }

    // Attribute pointers follow which streams are whole after this upload.
    auto attach = [&](int stream, GLuint buffer, GLuint slot, GLint size, GLenum type,
                      GLboolean normalized) {
        // Runs for attributes whose data was not sent as well: going from 4 to 5 positions leaves
        // 4 old colours that no longer match, and that array must be switched off.
        if (gpu.Has(stream)) {
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glVertexAttribPointer(slot, size, type, normalized, 0, nullptr);
            glEnableVertexAttribArray(slot);
        } else {
            glDisableVertexAttribArray(slot);
        }
    };
    attach(0, gpu.buffers[0].Get(), SlotPosition, 3, GL_FLOAT, GL_FALSE);
    attach(StreamIndexNormal, gpu.buffers[StreamIndexNormal].Get(), SlotNormal, 3, GL_FLOAT,
           GL_FALSE);
    attach(StreamIndexColor, gpu.buffers[StreamIndexColor].Get(), SlotColor, 4, GL_FLOAT, GL_FALSE);
    attach(StreamIndexUv, gpu.buffers[StreamIndexUv].Get(), SlotUv, 2, GL_FLOAT, GL_FALSE);
    attach(StreamIndexSkin, gpu.buffers[StreamIndexSkin].Get(), SlotJoints, 4, GL_UNSIGNED_SHORT,
           GL_FALSE);
    attach(StreamIndexSkin, gpu.skinWeights.Get(), SlotWeights, 4, GL_FLOAT, GL_FALSE);
    glBindVertexArray(0);
    dirty_ = 0;
    return gpu;
}

}  // namespace engine
