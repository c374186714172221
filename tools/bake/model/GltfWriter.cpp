// Binary glTF output. glTF is right-handed and we are left-handed, so every position and
// direction has its z mirrored on the way out, triangles are wound the other way round (the
// mirror would otherwise turn them inside out) and rotations are mirrored to match.

#include "../Source.h"
#include "Model.h"

#include <tiny_gltf.h>

#include <cstring>

namespace bake {

namespace {

// Passed as the target of buffer views that hold vertex data; keyframes and inverse bind matrices
// pass 0 instead, since they are neither vertices nor indices.
constexpr int ArrayBuffer = 34962;
constexpr int ElementArrayBuffer = 34963;
// Counts corners, not the highest index: 65535 corners use indices 0 to 65534, which keeps 65535
// free, a value glTF forbids as a 16-bit index because it means primitive restart.
constexpr size_t MaxShortIndex = 65535;

Vec3 Mirror(const Vec3& v) {
    return {v.x, v.y, -v.z};
}
/// The same rotation seen in the mirrored space.
Quat Mirror(const Quat& q) {
    // The constructor takes w first. A mirror in z keeps the sense of a turn about z and reverses
    // turns about x and y, so only those two components change sign.
    return {q.w, -q.x, -q.y, q.z};
}

// Gathers all data in one binary buffer. Each Add appends a block and returns the index of its
// accessor, which is what primitives, samplers and skins store.
class GltfBuilder {
public:
    tinygltf::Model gltf;

    GltfBuilder() {
        gltf.asset.version = "2.0";
        gltf.asset.generator = "Seven Gates bake";
        // Add writes into buffers[0], so the buffer has to exist before the first call.
        gltf.buffers.emplace_back();
    }

    template <class T>
    int Add(const std::vector<T>& items, int componentType, int type, int target,
            std::vector<double> min = {}, std::vector<double> max = {}) {
        // Accessors must start on a multiple of their component size, so each block is padded to 4
        // bytes: after 6 bytes of short indices, two zeros go in and the next block starts at 8.
        auto& data = gltf.buffers[0].data;
        while (data.size() % 4) data.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Taken after the padding and before the resize, so it marks where this block begins.
        view.byteOffset = data.size();
        view.byteLength = items.size() * sizeof(T);
        view.target = target;
        data.resize(data.size() + view.byteLength);
        std::memcpy(data.data() + view.byteOffset, items.data(), view.byteLength);
        gltf.bufferViews.push_back(view);

        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(gltf.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        // Counts elements by bytes, because T may be a whole element or just one component: 12
        // floats added as VEC3 are 48 / (4 * 3) = 4 elements.
        accessor.count = items.size() * sizeof(T) /
                         (tinygltf::GetComponentSizeInBytes(componentType) *
                          tinygltf::GetNumComponentsInType(type));
        // Left empty when the caller gives no bounds; glTF demands them for POSITION and for the
        // times of an animation.
        accessor.minValues = std::move(min);
        accessor.maxValues = std::move(max);
        gltf.accessors.push_back(accessor);
        return static_cast<int>(gltf.accessors.size()) - 1;
    }

    int AddVec3(const std::vector<Vec3>& v, bool bounds, int target = ArrayBuffer) {
        std::vector<float> flat;
        // The limits start beyond any expected coordinate, so the first point replaces both.
        std::vector<double> lo(3, 1e30), hi(3, -1e30);
        for (const auto& p : v) {
            for (int i = 0; i < 3; ++i) {
                flat.push_back(p[i]);
                lo[i] = std::min<double>(lo[i], p[i]);
                hi[i] = std::max<double>(hi[i], p[i]);
            }
        }
        if (!bounds) lo.clear(), hi.clear();
        return Add(flat, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, target, lo, hi);
    }
};

/// Indices of loose triangles, each with two corners swapped.
template <class Index>
std::vector<Index> TurnedRound(size_t corners) {
    // Corners are not shared, so the index is simply the corner's place in the arrays: 6 corners
    // give 0, 2, 1, 3, 5, 4.
    std::vector<Index> indices;
    for (size_t i = 0; i + 2 < corners; i += 3) {
        indices.insert(indices.end(), {static_cast<Index>(i), static_cast<Index>(i + 2),
                                       static_cast<Index>(i + 1)});
    }
    return indices;
}

// Fills `primitive` from the model's mesh. Position, normal, colour, joint and weight arrays run
// in parallel, one entry per triangle corner, and have to stay the same length.
void AddMesh(GltfBuilder& b, const Model& model, tinygltf::Primitive& primitive) {
    const BakedMesh& mesh = model.mesh;
    std::vector<Vec3> positions, normals;
    for (const auto& p : mesh.positions) positions.push_back(Mirror(p));
    for (const auto& n : mesh.normals) normals.push_back(Mirror(n));
    primitive.attributes["POSITION"] = b.AddVec3(positions, true);
    primitive.attributes["NORMAL"] = b.AddVec3(normals, false);
    // Colours go out as they are: they have no direction to mirror, and they are already linear,
    // as glTF expects of COLOR_0.
    primitive.attributes["COLOR_0"] = b.AddVec3(mesh.colors, false);
    // Emit writes joints only for a model with a rig, so a boneless mesh gets neither skinning
    // attribute.
    if (!mesh.joints.empty()) {
        primitive.attributes["JOINTS_0"] = b.Add(
            mesh.joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC4, ArrayBuffer);
        primitive.attributes["WEIGHTS_0"] =
            b.Add(mesh.weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, ArrayBuffer);
    }
    // The mirror turns each triangle over; swapping two corners turns it back.
    const size_t count = mesh.positions.size();
    if (count <= MaxShortIndex) {
        auto indices = TurnedRound<uint16_t>(count);
        primitive.indices = b.Add(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                  TINYGLTF_TYPE_SCALAR, ElementArrayBuffer);
    } else {
        auto indices = TurnedRound<uint32_t>(count);
        primitive.indices = b.Add(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                  TINYGLTF_TYPE_SCALAR, ElementArrayBuffer);
    }
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = 0;
}

// Writes one sampled clip as a glTF animation. Bone i must be node firstBoneNode + i, which holds
// because WriteGlb adds the bone nodes in rig order before any clip.
void AddClip(GltfBuilder& b, const SampledClip& clip, int firstBoneNode) {
    tinygltf::Animation animation;
    animation.name = clip.name;
    tinygltf::Value::Object extras;
    extras["loop"] = tinygltf::Value(clip.loop);
    extras["wrap"] = tinygltf::Value(clip.wrap);
    animation.extras = tinygltf::Value(extras);
    // One accessor of times serves all channels. The bounds are the first and last entry, so the
    // times must be ascending and there must be at least one.
    int input = b.Add(clip.times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, 0,
                      {clip.times.front()}, {clip.times.back()});
    // Adds a sampler and the channel that uses it as a pair, so the channel's sampler is the one
    // just pushed.
    auto channel = [&](int output, size_t bone, const char* path) {
        tinygltf::AnimationSampler sampler;
        sampler.input = input;
        sampler.output = output;
        sampler.interpolation = "LINEAR";
        animation.samplers.push_back(sampler);
        tinygltf::AnimationChannel c;
        c.sampler = static_cast<int>(animation.samplers.size()) - 1;
        c.target_node = firstBoneNode + static_cast<int>(bone);
        c.target_path = path;
        animation.channels.push_back(c);
    };
    for (size_t bone = 0; bone < clip.rotations.size(); ++bone) {
        // A bone the clip leaves gets no channel at all, not even a translation. `leaves` may be
        // shorter than the rig; bones past its end count as animated.
        if (bone < clip.leaves.size() && clip.leaves[bone]) continue;
        std::vector<float> rotations;
        for (const auto& q : clip.rotations[bone]) {
            // glTF wants unit quaternions, stored x, y, z, w, whereas the Quat constructor takes w
            // first.
            Quat m = glm::normalize(Mirror(q));
            rotations.insert(rotations.end(), {m.x, m.y, m.z, m.w});
        }
        channel(b.Add(rotations, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4, 0), bone,
                "rotation");
        // BuildModel has made `moves` the same for all clips. An animated translation replaces the
        // node's own, so the samples must hold the full offset from the parent.
        if (clip.moves[bone]) {
            std::vector<Vec3> moves;
            for (const auto& t : clip.translations[bone]) moves.push_back(Mirror(t));
            channel(b.AddVec3(moves, false, 0), bone, "translation");
        }
    }
    b.gltf.animations.push_back(std::move(animation));
}

}  // namespace

void WriteGlb(const Model& model, const std::filesystem::path& out) {
    GltfBuilder b;
    tinygltf::Material material;
    material.name = "vertex colour";
    // The vertex colour is multiplied by this factor, so white lets the baked colour through
    // unchanged.
    material.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, 1};
    // Set explicitly because glTF takes a missing metallic factor as 1, full metal.
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.roughnessFactor = 1;
    b.gltf.materials.push_back(material);

    tinygltf::Mesh mesh;
    mesh.name = model.name;
    mesh.primitives.emplace_back();
    AddMesh(b, model, mesh.primitives.back());
    b.gltf.meshes.push_back(mesh);

    tinygltf::Scene scene;
    tinygltf::Node meshNode;
    meshNode.name = model.name;
    meshNode.mesh = 0;
    b.gltf.nodes.push_back(meshNode);
    // Node 0 is the mesh and the bones follow from node 1, so bone i is node 1 + i throughout.
    scene.nodes.push_back(0);

    const Rig& rig = model.rig;
    if (!rig.Empty()) {
        const int firstBone = 1;
        tinygltf::Skin skin;
        skin.name = model.name;
        std::vector<float> inverseBinds;
        for (size_t i = 0; i < rig.bones.size(); ++i) {
            const Bone& bone = rig.bones[i];
            tinygltf::Node node;
            node.name = bone.name;
            // Rest positions are in model space but a node's translation is relative to its
            // parent. A bone at (0, 1.5, 0.2) under one at (0, 1, 0) gets (0, 0.5, 0.2), written
            // as (0, 0.5, -0.2).
            Vec3 local = bone.rest - (bone.parent >= 0 ? rig.bones[bone.parent].rest : Vec3(0));
            Vec3 t = Mirror(local);
            if (glm::length(t) > 0) node.translation = {t.x, t.y, t.z};
            b.gltf.nodes.push_back(node);
            // ReadRig puts a parent before its children, so the parent's node is already in the
            // list.
            if (bone.parent >= 0) {
                b.gltf.nodes[firstBone + bone.parent].children.push_back(firstBone +
                                                                         static_cast<int>(i));
            } else {
                scene.nodes.push_back(firstBone + static_cast<int>(i));
            }
            // Joint i is bone i, which lets the mesh store rig indices as joint numbers without a
            // lookup.
            skin.joints.push_back(firstBone + static_cast<int>(i));
            // Bones rest unturned, so binding only undoes the rest position (column-major).
            Vec3 r = Mirror(bone.rest);
            inverseBinds.insert(inverseBinds.end(),
                                {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -r.x, -r.y, -r.z, 1});
        }
        skin.skeleton = firstBone;
        skin.inverseBindMatrices =
            b.Add(inverseBinds, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, 0);
        b.gltf.skins.push_back(skin);
        b.gltf.nodes[0].skin = 0;
        for (const auto& clip : model.clips) AddClip(b, clip, firstBone);
    }
    b.gltf.scenes.push_back(scene);
    b.gltf.defaultScene = 0;

    tinygltf::TinyGLTF writer;
    // The flags after the path are: embed images no, embed buffers yes, pretty print no, binary
    // yes. The result is a single .glb with its buffer inside.
    if (!writer.WriteGltfSceneToFile(&b.gltf, out.string(), false, true, false, true)) {
        throw BakeError("", "cannot write " + out.string());
    }
}

}  // namespace bake
