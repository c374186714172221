/*
 * Turns a binary glTF file into meshes, materials, skins and a node tree in the engine's
 * left-handed space, and builds scene objects from them. FromFile reads the bytes and FromGlb
 * converts them in the order materials, meshes, skins, nodes, because later steps check their
 * indices against the earlier lists. The helpers report failure by returning false with a reason
 * in error, which FromGlb extends with the place and answers with null. Instantiate then creates
 * one object per reachable node and adds renderers that point into the model, so the model has to
 * outlive those objects. ModelInstance does this once for the object it sits on.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>

#include <fstream>
#include <iterator>

namespace engine {

namespace {

/// Mirrors z: the change of basis between glTF's right-handed space and ours.
const Mat4 MirrorZ = glm::scale(Mat4{1}, Vec3{1, 1, -1});

/// Reads any accessor as floats, `components` per element, honouring glTF's normalised
/// integers and byte strides. False (with `error`) when it does not fit its buffer.
bool ReadFloats(const tinygltf::Model& gltf, int index, int components, std::vector<float>& out,
                std::string& error) {
    // Attribute indices come straight from the file, so the range is checked before use.
    if (index < 0 || index >= static_cast<int>(gltf.accessors.size())) {
        error = fmt::format("accessor {} does not exist", index);
        return false;
    }
    const auto& acc = gltf.accessors[static_cast<size_t>(index)];
    const int have = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(acc.type));
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(acc.componentType));
    if (have <= 0 || size <= 0) {
        error = fmt::format("accessor {} has an unknown type", index);
        return false;
    }
    // Zero filling also covers elements narrower than requested: a three-part colour read with 4
    // components keeps 0 in the fourth place, which ReadPart has to replace with 1.
    out.assign(acc.count * static_cast<size_t>(components), 0.0f);
    if (acc.sparse.isSparse) {
        error = fmt::format("accessor {} is sparse, which models here do not use", index);
        return false;
    }
    if (acc.bufferView < 0) return true;  // all zeros by the format's rule
    const auto& view = gltf.bufferViews[static_cast<size_t>(acc.bufferView)];
    const auto& buffer = gltf.buffers[static_cast<size_t>(view.buffer)];
    const auto element = static_cast<size_t>(have) * size;
    // A stride of 0 means the elements are tightly packed, so the step is the element's own size.
    const size_t stride = view.byteStride ? view.byteStride : element;
    const size_t start = view.byteOffset + acc.byteOffset;
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes with
    // stride 16 end at 16 * 2 + 12 = 44, not 48. The end must lie inside both the whole buffer and
    // the view. An empty accessor is let through first, since count - 1 would wrap around.
    if (acc.count > 0 && (start + stride * (acc.count - 1) + element > buffer.data.size() ||
                          acc.byteOffset + stride * (acc.count - 1) + element > view.byteLength)) {
        error = fmt::format("accessor {} reaches past the end of its buffer", index);
        return false;
    }
    // Parts the file has beyond those asked for are dropped, and parts it lacks stay zero.
    const int n = std::min(have, components);
    for (size_t e = 0; e < acc.count; ++e) {
        const uint8_t* p = buffer.data.data() + start + e * stride;
        for (int c = 0; c < n; ++c) {
            const uint8_t* q = p + static_cast<size_t>(c) * size;
            float v = 0;
            switch (acc.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied bytewise because the address inside the buffer need not be aligned
                    // for a float; the 16 and 32 bit cases below do the same.
                    std::memcpy(&v, q, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    v = acc.normalized ? *q / 255.0f : *q;
                    break;
                case TINYGLTF_COMPONENT_TYPE_BYTE: {
                    const auto s = static_cast<int8_t>(*q);
                    // Signed bytes run from -128 to 127, so -128 / 127 would come out just under
                    // -1; the clamp keeps the result in -1 to 1. The signed 16 bit case has the
                    // same edge.
                    v = acc.normalized ? std::max(s / 127.0f, -1.0f) : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s = 0;
                    std::memcpy(&s, q, 2);
                    v = acc.normalized ? s / 65535.0f : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    int16_t s = 0;
                    std::memcpy(&s, q, 2);
                    v = acc.normalized ? std::max(s / 32767.0f, -1.0f) : s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    uint32_t s = 0;
                    std::memcpy(&s, q, 4);
                    // A float holds integers exactly only up to 2^24, so 16777217 becomes 16777216
                    // here. ReadIndices therefore fetches 32 bit values again from the buffer.
                    v = static_cast<float>(s);
                    break;
                }
                default:
                    error = fmt::format("accessor {} has an unknown component type", index);
                    return false;
            }
            out[e * static_cast<size_t>(components) + static_cast<size_t>(c)] = v;
        }
    }
    return true;
}

// Goes through ReadFloats first even for 32 bit indices, because that call checks the accessor and
// its buffer range and gives the element count. The direct copy below relies on those checks.
bool ReadIndices(const tinygltf::Model& gltf, int index, std::vector<uint32_t>& out,
                 std::string& error) {
    std::vector<float> raw;
    if (!ReadFloats(gltf, index, 1, raw, error)) return false;
    out.resize(raw.size());
    // Indices are integers of at most 32 bits; read exactly when wider than a float's mantissa.
    const auto& acc = gltf.accessors[static_cast<size_t>(index)];
    // Without a buffer view there are no bytes to copy, and the zeros from ReadFloats are used
    // instead.
    if (acc.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT && acc.bufferView >= 0) {
        const auto& view = gltf.bufferViews[static_cast<size_t>(acc.bufferView)];
        const auto& data = gltf.buffers[static_cast<size_t>(view.buffer)].data;
        const size_t stride = view.byteStride ? view.byteStride : 4;
        for (size_t i = 0; i < raw.size(); ++i)
            std::memcpy(&out[i], data.data() + view.byteOffset + acc.byteOffset + i * stride, 4);
    } else {
        for (size_t i = 0; i < raw.size(); ++i) out[i] = static_cast<uint32_t>(raw[i]);
    }
    return true;
}

// Converts one triangle primitive to a Part: reads the attributes, changes them to the engine's
// conventions, checks the indices and flips the winding. Only POSITION is required. An optional
// attribute that is present must have one entry per position, or the whole part fails.
bool ReadPart(const tinygltf::Model& gltf, const tinygltf::Primitive& prim, Model::Part& part,
              std::string& error) {
    MeshData d;
    auto attribute = [&](const char* name) {
        auto it = prim.attributes.find(name);
        return it == prim.attributes.end() ? -1 : it->second;
    };
    std::vector<float> f;
    const int pos = attribute("POSITION");
    if (pos < 0) {
        error = "a primitive has no POSITION";
        return false;
    }
    if (!ReadFloats(gltf, pos, 3, f, error)) return false;
    for (size_t i = 0; i < f.size(); i += 3)
        d.positions.push_back(math::FromRightHanded(Vec3{f[i], f[i + 1], f[i + 2]}));
    // Every later count and index check is made against this number, which is why positions are
    // read first.
    const size_t n = d.positions.size();
    auto sameCount = [&](const char* name, size_t count) {
        if (count == n) return true;
        error = fmt::format("{} has {} entries for {} positions", name, count, n);
        return false;
    };
    if (int a = attribute("NORMAL"); a >= 0) {
        if (!ReadFloats(gltf, a, 3, f, error) || !sameCount("NORMAL", f.size() / 3)) return false;
        for (size_t i = 0; i < f.size(); i += 3)
            d.normals.push_back(math::FromRightHanded(Vec3{f[i], f[i + 1], f[i + 2]}));
    }
    if (int a = attribute("COLOR_0"); a >= 0) {
        // Three-part colours come back with a fourth value of 0, which would be fully transparent,
        // so alpha is set to 1 for them.
        const bool rgba = gltf.accessors[static_cast<size_t>(a)].type == TINYGLTF_TYPE_VEC4;
        if (!ReadFloats(gltf, a, 4, f, error) || !sameCount("COLOR_0", f.size() / 4)) return false;
        for (size_t i = 0; i < f.size(); i += 4)
            d.colors.emplace_back(f[i], f[i + 1], f[i + 2], rgba ? f[i + 3] : 1.0f);
    }
    if (int a = attribute("TEXCOORD_0"); a >= 0) {
        if (!ReadFloats(gltf, a, 2, f, error) || !sameCount("TEXCOORD_0", f.size() / 2))
            return false;
        // glTF counts v from the top of the picture, we from the bottom.
        for (size_t i = 0; i < f.size(); i += 2) d.uvs.emplace_back(f[i], 1 - f[i + 1]);
    }
    const int joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
    // Skin data is taken only when both attributes exist; one without the other is ignored and the
    // part has no skin streams.
    if (joints >= 0 && weights >= 0) {
        std::vector<float> w;
        if (!ReadFloats(gltf, joints, 4, f, error) || !sameCount("JOINTS_0", f.size() / 4))
            return false;
        if (!ReadFloats(gltf, weights, 4, w, error) || !sameCount("WEIGHTS_0", w.size() / 4))
            return false;
        for (size_t i = 0; i < f.size(); i += 4) {
            // These numbers are places in the skin's joint list, not node indices. Instantiate
            // builds the bones in that same order.
            d.joints.push_back({static_cast<uint16_t>(f[i]), static_cast<uint16_t>(f[i + 1]),
                                static_cast<uint16_t>(f[i + 2]), static_cast<uint16_t>(f[i + 3])});
            d.weights.emplace_back(w[i], w[i + 1], w[i + 2], w[i + 3]);
        }
    }
    if (prim.indices >= 0) {
        if (!ReadIndices(gltf, prim.indices, d.indices, error)) return false;
    } else {
        // Without indices each run of three vertices is a triangle, so 6 positions give 0, 1, 2
        // and 3, 4, 5.
        d.indices.resize(n);
        for (size_t i = 0; i < n; ++i) d.indices[i] = static_cast<uint32_t>(i);
    }
    // Drops an incomplete last triangle, 7 indices becoming 6, so that the corner swap below can
    // step by three without running past the end.
    d.indices.resize(d.indices.size() / 3 * 3);
    for (uint32_t i : d.indices)
        if (i >= n) {
            error = fmt::format("index {} is past the {} positions", i, n);
            return false;
        }
    // Mirroring one axis turns every triangle inside out; swap two corners to turn it back.
    for (size_t t = 0; t < d.indices.size(); t += 3) std::swap(d.indices[t + 1], d.indices[t + 2]);
    d.RecalculateBounds();
    part.mesh = Mesh(std::move(d));
    // Must follow the corner swap, since the direction of the computed normals depends on the
    // order of the corners.
    if (part.mesh.Data().normals.empty()) part.mesh.RecalculateNormals();
    part.material = prim.material;
    return true;
}

// Fills the node's position, rotation and scale from either form glTF allows: a full matrix, which
// is taken apart, or separate values, where each missing one keeps its neutral default.
void ReadNodeTransform(const tinygltf::Node& src, Model::Node& node) {
    Vec3 t{0}, s{1};
    Quat r{1, 0, 0, 0};
    if (src.matrix.size() == 16) {
        // Both the file and glm store matrices column by column, so the 16 numbers can be copied
        // in sequence.
        Mat4 m;
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(src.matrix[static_cast<size_t>(i)]);
        t = Vec3(m[3]);
        // The first three columns are the rotated axes stretched by the scale, so their lengths
        // give the scale and dividing by them leaves the rotation. A column (0, 2, 0) gives scale
        // 2 and axis (0, 1, 0). The lower limit on the divisor avoids dividing by zero for a
        // flattened axis.
        s = {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
        Mat3 rot{Vec3(m[0]) / std::max(s.x, math::Epsilon),
                 Vec3(m[1]) / std::max(s.y, math::Epsilon),
                 Vec3(m[2]) / std::max(s.z, math::Epsilon)};
        r = glm::quat_cast(rot);
    } else {
        if (src.translation.size() == 3)
            t = {static_cast<float>(src.translation[0]), static_cast<float>(src.translation[1]),
                 static_cast<float>(src.translation[2])};
        if (src.rotation.size() == 4)  // x, y, z, w in the file
            r = Quat(static_cast<float>(src.rotation[3]), static_cast<float>(src.rotation[0]),
                     static_cast<float>(src.rotation[1]), static_cast<float>(src.rotation[2]));
        if (src.scale.size() == 3)
            s = {static_cast<float>(src.scale[0]), static_cast<float>(src.scale[1]),
                 static_cast<float>(src.scale[2])};
    }
    node.position = math::FromRightHanded(t);
    node.rotation = math::FromRightHanded(glm::normalize(r));
    // Scale needs no conversion: it works along each axis separately, and mirroring z before or
    // after it gives the same result.
    node.scale = s;
}

}  // namespace

// Reads the whole file into memory and leaves parsing to FromGlb. A file that cannot be opened
// gets its own message, apart from one with bad contents.
std::unique_ptr<Model> Model::FromFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return FromGlb(bytes, error);
}

std::unique_ptr<Model> Model::FromGlb(std::span<const uint8_t> bytes, std::string& error) {
    tinygltf::TinyGLTF loader;
    // Only base colours are used; pictures inside the file are not decoded.
    loader.SetImageLoader([](tinygltf::Image*, const int, std::string*, std::string*, int, int,
                             const unsigned char*, int, void*) { return true; },
                          nullptr);
    tinygltf::Model gltf;
    std::string err, warn;
    if (!loader.LoadBinaryFromMemory(&gltf, &err, &warn, bytes.data(),
                                     static_cast<unsigned>(bytes.size()))) {
        // The loader can fail without a message, so a general reason is given to keep error from
        // being empty.
        error = err.empty() ? "not a binary glTF file" : err;
        return nullptr;
    }
    auto model = std::make_unique<Model>();

    for (const auto& m : gltf.materials) {
        const auto& pbr = m.pbrMetallicRoughness;
        // Only the alpha mode "BLEND" selects a blending shader; every other mode is drawn as
        // opaque.
        auto mat = std::make_unique<Material>(m.alphaMode == "BLEND" ? ShaderKind::LitTransparent
                                                                     : ShaderKind::Lit);
        if (pbr.baseColorFactor.size() == 4)
            mat->SetColor("_Color", {static_cast<float>(pbr.baseColorFactor[0]),
                                     static_cast<float>(pbr.baseColorFactor[1]),
                                     static_cast<float>(pbr.baseColorFactor[2]),
                                     static_cast<float>(pbr.baseColorFactor[3])});
        // Set after construction because the Material constructor fills this field with the
        // shader's default.
        mat->DoubleSided = m.doubleSided;
        model->materials_.push_back(std::move(mat));
    }

    for (size_t i = 0; i < gltf.meshes.size(); ++i) {
        MeshParts parts;
        parts.name = gltf.meshes[i].name;
        for (const auto& prim : gltf.meshes[i].primitives) {
            // A mode of -1 means the file gave none, and glTF's default is triangles.
            if (prim.mode != TINYGLTF_MODE_TRIANGLES && prim.mode != -1) {
                Log::Warning("model mesh '{}': a primitive that is not triangles is skipped",
                             parts.name);
                continue;
            }
            Part part;
            if (!ReadPart(gltf, prim, part, error)) {
                error = fmt::format("mesh {} ('{}'): {}", i, parts.name, error);
                return nullptr;
            }
            // A material number past the list falls back to -1, which Instantiate treats as no
            // material, instead of failing the whole model.
            if (part.material >= static_cast<int>(model->materials_.size())) part.material = -1;
            parts.parts.push_back(std::move(part));
        }
        // The mesh is added even when all its primitives were skipped, so that mesh numbers in the
        // nodes still match this list.
        model->meshes_.push_back(std::move(parts));
    }

    for (size_t i = 0; i < gltf.skins.size(); ++i) {
        const auto& src = gltf.skins[i];
        Skin skin;
        skin.joints = src.joints;
        // Identity is the starting value for each joint, and it remains wherever the file supplies
        // no matrix.
        skin.inverseBinds.assign(src.joints.size(), Mat4{1});
        if (src.inverseBindMatrices >= 0) {
            std::vector<float> f;
            if (!ReadFloats(gltf, src.inverseBindMatrices, 16, f, error)) {
                error = fmt::format("skin {}: {}", i, error);
                return nullptr;
            }
            // Each matrix takes 16 floats and the loop ends at the shorter list: with 3 joints but
            // 2 matrices, j = 2 would need 48 of 32 floats, so the third joint keeps identity.
            // Mirroring on both sides takes a point to glTF space, applies the matrix there and
            // brings the result back.
            for (size_t j = 0; j < skin.joints.size() && (j + 1) * 16 <= f.size(); ++j)
                skin.inverseBinds[j] = MirrorZ * glm::make_mat4(&f[j * 16]) * MirrorZ;
        }
        // Instantiate uses joints as indices into its object list without checking again, so bad
        // ones have to be refused here.
        for (int joint : skin.joints)
            if (joint < 0 || joint >= static_cast<int>(gltf.nodes.size())) {
                error = fmt::format("skin {}: joint {} is not a node", i, joint);
                return nullptr;
            }
        model->skins_.push_back(std::move(skin));
    }

    const int nodeCount = static_cast<int>(gltf.nodes.size());
    // All nodes exist before the loop because a node writes the parent of its children, which may
    // come later in the list.
    model->nodes_.resize(gltf.nodes.size());
    for (int i = 0; i < nodeCount; ++i) {
        const auto& src = gltf.nodes[static_cast<size_t>(i)];
        Node& node = model->nodes_[static_cast<size_t>(i)];
        node.name = src.name.empty() ? fmt::format("node{}", i) : src.name;
        ReadNodeTransform(src, node);
        // A negative number means no mesh and passes through as it is; one past the list becomes
        // -1. Skins are treated alike.
        node.mesh = src.mesh < static_cast<int>(model->meshes_.size()) ? src.mesh : -1;
        node.skin = src.skin < static_cast<int>(model->skins_.size()) ? src.skin : -1;
        for (int c : src.children) {
            // Gives each node at most one parent, so a child listed twice or claimed by two nodes
            // is an error. It also keeps Instantiate's recursion finite: nodes that form a ring
            // all have their parent inside the ring, so no root can lead to them.
            if (c < 0 || c >= nodeCount || model->nodes_[static_cast<size_t>(c)].parent >= 0 ||
                c == i) {
                error = fmt::format("node {} ('{}'): child {} is not a node of its own", i,
                                    node.name, c);
                return nullptr;
            }
            model->nodes_[static_cast<size_t>(c)].parent = i;
            node.children.push_back(c);
        }
    }
    // Without a default scene the first one is used.
    const int sceneIndex = gltf.defaultScene >= 0 ? gltf.defaultScene : 0;
    if (sceneIndex < static_cast<int>(gltf.scenes.size())) {
        // Nodes that already hang under another node are left out, as they are built along with
        // their parent.
        for (int n : gltf.scenes[static_cast<size_t>(sceneIndex)].nodes)
            if (n >= 0 && n < nodeCount && model->nodes_[static_cast<size_t>(n)].parent < 0)
                model->roots_.push_back(n);
    } else {
        // A file without a usable scene shows all nodes that have no parent.
        for (int i = 0; i < nodeCount; ++i)
            if (model->nodes_[static_cast<size_t>(i)].parent < 0) model->roots_.push_back(i);
    }
    return model;
}

// Builds the node tree under parent and returns the root objects. It works in two passes, objects
// first and renderers second. A given material replaces those of the model on every part.
std::vector<Object*> Model::Instantiate(World& world, Transform& parent, Material* material) {
    const int layer = parent.GetObject().Layer();
    // Indexed like nodes_. Entries stay null for nodes that no root reaches, such as those outside
    // the chosen scene.
    std::vector<Object*> objects(nodes_.size(), nullptr);
    // Every node first, so that skins can find their bones wherever they sit in the tree.
    auto build = [&](auto& self, int index, Transform& under) -> void {
        const Node& node = nodes_[static_cast<size_t>(index)];
        Object& o = world.CreateObject(node.name, &under);
        // The whole tree takes the parent's layer as it is at this moment.
        o.SetLayer(layer);
        Transform& t = o.GetTransform();
        t.SetLocalPosition(node.position);
        t.SetLocalRotation(node.rotation);
        t.SetLocalScale(node.scale);
        objects[static_cast<size_t>(index)] = &o;
        // The lambda gets itself as an argument because it cannot name itself while it is being
        // defined.
        for (int c : node.children) self(self, c, t);
    };
    std::vector<Object*> roots;
    for (int r : roots_) {
        build(build, r, parent);
        roots.push_back(objects[static_cast<size_t>(r)]);
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        if (!objects[i] || node.mesh < 0) continue;
        // Each part gets its own renderer on the node's object, so a mesh with two materials gives
        // two renderers.
        for (Part& part : meshes_[static_cast<size_t>(node.mesh)].parts) {
            Material* m = material ? material
                          : part.material >= 0
                              ? materials_[static_cast<size_t>(part.material)].get()
                              : nullptr;
            // The choice depends on the node, not on the mesh, so one mesh can be drawn skinned
            // under one node and rigid under another.
            if (node.skin >= 0) {
                const Skin& skin = skins_[static_cast<size_t>(node.skin)];
                auto& r = objects[i]->AddComponent<SkinnedMeshRenderer>();
                std::vector<Transform*> bones;
                for (int j : skin.joints) {
                    Object* bone = objects[static_cast<size_t>(j)];
                    // A joint that was not built still takes a place as null, which keeps the
                    // bones in step with inverseBinds.
                    bones.push_back(bone ? &bone->GetTransform() : nullptr);
                }
                r.SetMesh(&part.mesh);
                r.SetBones(std::move(bones), skin.inverseBinds);
                r.SetMaterial(m);
            } else {
                auto& r = objects[i]->AddComponent<MeshRenderer>();
                // The renderer keeps only this pointer, so every instance of the model shares the
                // same mesh and GPU buffers.
                r.SetMesh(&part.mesh);
                r.SetMaterial(m);
            }
        }
    }
    return roots;
}

// Loads the model and builds its objects under this one, at most once: later calls return true
// without adding a second copy. After a failure built_ stays false, so a further call tries again.
bool ModelInstance::Build() {
    if (built_) return true;
    // An empty path skips the load and ends in the same error message as a failed one.
    Model* model = Path.empty() ? nullptr : GetWorld().GetResources().Load<Model>(Path);
    if (!model) {
        Log::Error("object '{}': model '{}' cannot be loaded", Name(), Path);
        return false;
    }
    model->Instantiate(GetWorld(), GetTransform(), Material);
    built_ = true;
    return true;
}

void ModelInstance::Loaded() {
    // The result is not needed here, since Build has already logged a failure and the object
    // simply stays without a model.
    Build();
}

}  // namespace engine
