/*
 * Turns a plain description of nodes, vertices and an optional skin into the bytes of a GLB.
 * BuildGlb lays the data out in a single buffer through AddAccessor, which hands back the accessor
 * index that the primitive or the skin then stores. There is one mesh, one material and at most
 * one skin, so they are referred to by index 0. The vertex arrays run in parallel: the length of
 * positions decides how much is read from the others that are given.
 */
#pragma once
// Builds small binary glTF files in memory for the model tests, in glTF's own right-handed terms.

#include <tiny_gltf.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace test {

struct GlbNode {
    std::string name;
    // An index into GlbSpec::nodes; a negative one makes the node a root of the scene.
    int parent = -1;
    std::array<double, 3> translation{0, 0, 0};
    std::array<double, 4> rotation{0, 0, 0, 1};  ///< x, y, z, w
    bool hasMesh = false;
};

struct GlbSpec {
    std::vector<std::array<float, 3>> positions;
    // Optional, like colors and joints: an empty array leaves its attribute out, a filled one
    // needs an entry for each position.
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<uint8_t, 4>> colors;  ///< normalised unsigned bytes
    std::vector<uint16_t> indices;
    std::vector<std::array<uint16_t, 4>> joints;
    // Read whenever joints is filled, so the two are given together.
    std::vector<std::array<float, 4>> weights;
    std::vector<GlbNode> nodes;
    std::vector<int> skinJoints;  ///< node indices; empty: no skin
    // Column-major, one for each entry of skinJoints and in the same order.
    std::vector<std::array<float, 16>> inverseBinds;
    std::array<double, 4> baseColor{1, 1, 1, 1};
};

// Appends the data to buffer 0, which must already exist, and returns the index of the new
// accessor. bytes is count times the element size, such as 36 for three float triples.
inline int AddAccessor(tinygltf::Model& m, const void* data, size_t bytes, size_t count,
                       int componentType, int type, bool normalized = false, int target = 0) {
    auto& buffer = m.buffers[0].data;
    while (buffer.size() % 4) buffer.push_back(0);
    // Taken after the padding, as glTF wants data aligned to its component size: after three
    // 16-bit indices, 6 bytes, the next block starts at 8.
    const size_t offset = buffer.size();
    buffer.resize(offset + bytes);
    std::memcpy(buffer.data() + offset, data, bytes);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = bytes;
    view.target = target;
    m.bufferViews.push_back(view);
    tinygltf::Accessor acc;
    acc.bufferView = static_cast<int>(m.bufferViews.size() - 1);
    acc.count = count;
    acc.componentType = componentType;
    acc.type = type;
    acc.normalized = normalized;
    m.accessors.push_back(acc);
    return static_cast<int>(m.accessors.size() - 1);
}

inline std::vector<uint8_t> BuildGlb(const GlbSpec& spec) {
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.buffers.resize(1);
    tinygltf::Primitive prim;
    prim.mode = TINYGLTF_MODE_TRIANGLES;
    const size_t n = spec.positions.size();
    {
        const int a = AddAccessor(m, spec.positions.data(), n * 12, n,
                                  TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
        // Writers must give POSITION bounds.
        std::array<double, 3> lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
        // The wide start values give way to the first position; x values of -1 and 2 end as the
        // bounds -1 and 2.
        for (auto& p : spec.positions)
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min<double>(lo[i], p[i]);
                hi[i] = std::max<double>(hi[i], p[i]);
            }
        m.accessors[a].minValues = {lo.begin(), lo.end()};
        m.accessors[a].maxValues = {hi.begin(), hi.end()};
        prim.attributes["POSITION"] = a;
    }
    if (!spec.normals.empty())
        prim.attributes["NORMAL"] = AddAccessor(m, spec.normals.data(), n * 12, n,
                                                TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
    if (!spec.colors.empty())
        prim.attributes["COLOR_0"] =
            AddAccessor(m, spec.colors.data(), n * 4, n, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                        TINYGLTF_TYPE_VEC4, true);
    if (!spec.joints.empty()) {
        // Four 16-bit joints make 8 bytes a vertex, four float weights 16. The joint values index
        // the skin's joint list, not the node list.
        prim.attributes["JOINTS_0"] =
            AddAccessor(m, spec.joints.data(), n * 8, n, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                        TINYGLTF_TYPE_VEC4);
        prim.attributes["WEIGHTS_0"] = AddAccessor(
            m, spec.weights.data(), n * 16, n, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4);
    }
    prim.indices = AddAccessor(m, spec.indices.data(), spec.indices.size() * 2, spec.indices.size(),
                               TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
    prim.material = 0;
    tinygltf::Material material;
    material.pbrMetallicRoughness.baseColorFactor = {spec.baseColor.begin(), spec.baseColor.end()};
    m.materials.push_back(material);
    tinygltf::Mesh mesh;
    mesh.name = "body";
    mesh.primitives.push_back(prim);
    m.meshes.push_back(mesh);

    if (!spec.skinJoints.empty()) {
        tinygltf::Skin skin;
        skin.joints = spec.skinJoints;
        skin.inverseBindMatrices = AddAccessor(
            m, spec.inverseBinds.data(), spec.inverseBinds.size() * 64, spec.inverseBinds.size(),
            TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
        m.skins.push_back(skin);
    }
    tinygltf::Scene scene;
    // A parent has to come before its children, because m.nodes holds only the entries up to i
    // when a child is attached: node 2 may hang under 0 or 1, but not under 3.
    for (size_t i = 0; i < spec.nodes.size(); ++i) {
        const GlbNode& src = spec.nodes[i];
        tinygltf::Node node;
        node.name = src.name;
        node.translation = {src.translation.begin(), src.translation.end()};
        node.rotation = {src.rotation.begin(), src.rotation.end()};
        if (src.hasMesh) {
            node.mesh = 0;
            // glTF allows a skin only on a node that also has a mesh.
            if (!spec.skinJoints.empty()) node.skin = 0;
        }
        m.nodes.push_back(node);
        if (src.parent < 0)
            scene.nodes.push_back(static_cast<int>(i));
        else
            m.nodes[static_cast<size_t>(src.parent)].children.push_back(static_cast<int>(i));
    }
    m.scenes.push_back(scene);
    m.defaultScene = 0;

    tinygltf::TinyGLTF writer;
    std::ostringstream out;
    // The last two arguments turn pretty printing off and the binary container on.
    writer.WriteGltfSceneToStream(&m, out, false, true);
    const std::string s = out.str();
    return {s.begin(), s.end()};
}

}  // namespace test
