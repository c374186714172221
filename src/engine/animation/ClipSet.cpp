/*
 * Turns the animations of a glTF file into clips. ClipSet::Load parses the file and hands each
 * animation to ReadClip, which checks every channel's indices, reads key times and values through
 * ReadAccessor, and adds them to the track named after the target node. Errors travel upwards:
 * ReadAccessor fills a reason, ReadClip adds the channel it was working on, and Load logs both
 * with the file name. One bad channel rejects the whole file, so a ClipSet is never half filled.
 */
#include "engine/animation/ClipSet.h"

#include "engine/scene/Log.h"

#include <tiny_gltf.h>
#include <cmath>

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine {

namespace {

/// Why a file could not be read, and where in it.
struct Problem {
    // A path into the file, such as "animations[0].channels[3]"; ReadClip sets it before it checks
    // a channel, so that a failure names the right one.
    std::string place;
    std::string reason;
};

// One number as a float. Wider types are copied out with memcpy because `p` may be unaligned for
// them. Normalised signed values are clamped since their range is lopsided: a byte of -128 gives
// -128 / 127 = -1.008, which becomes -1.
float ReadComponent(const unsigned char* p, int componentType, bool normalized) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f = NAN;
            std::memcpy(&f, p, sizeof f);
            return f;
        }
        // Rotations may be stored as normalised integers.
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto v = static_cast<float>(*reinterpret_cast<const int8_t*>(p));
            return normalized ? std::max(v / 127.0f, -1.0f) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: {
            auto v = static_cast<float>(*p);
            return normalized ? v / 255.0f : v;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t s = 0;
            std::memcpy(&s, p, sizeof s);
            auto v = static_cast<float>(s);
            return normalized ? std::max(v / 32767.0f, -1.0f) : v;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t s = 0;
            std::memcpy(&s, p, sizeof s);
            auto v = static_cast<float>(s);
            return normalized ? v / 65535.0f : v;
        }
        default:
            return 0;
    }
}

/// All elements of an accessor as `width` floats each.
std::optional<std::vector<float>> ReadAccessor(const tinygltf::Model& model, int index, int width,
                                               std::string& why) {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) {
        why = "accessor index out of range";
        return std::nullopt;
    }
    const tinygltf::Accessor& acc = model.accessors[index];
    int components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(acc.type));
    // Callers index the result in steps of `width`, so a mismatch has to fail here: a rotation (4)
    // that points to a three-component accessor is refused.
    if (components != width) {
        why = "accessor " + std::to_string(index) + " has " + std::to_string(components) +
              " components, not " + std::to_string(width);
        return std::nullopt;
    }
    int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(acc.componentType));
    if (componentSize <= 0) {
        why = "accessor " + std::to_string(index) + " has an unknown component type";
        return std::nullopt;
    }
    std::vector<float> out(acc.count * static_cast<size_t>(width), 0.0f);
    if (acc.bufferView < 0) return out;  // all zeros, as glTF allows
    if (acc.bufferView >= static_cast<int>(model.bufferViews.size())) {
        why = "accessor " + std::to_string(index) + " names a missing buffer view";
        return std::nullopt;
    }
    const tinygltf::BufferView& view = model.bufferViews[acc.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) {
        why = "buffer view " + std::to_string(acc.bufferView) + " names a missing buffer";
        return std::nullopt;
    }
    const std::vector<unsigned char>& data = model.buffers[view.buffer].data;
    // Sizes in bytes: three floats make an element of 12. A byteStride of 0 means the elements are
    // tightly packed; a larger one steps over interleaved data.
    size_t element = static_cast<size_t>(componentSize) * width;
    size_t stride = view.byteStride ? view.byteStride : element;
    size_t start = view.byteOffset + acc.byteOffset;
    // The last element needs its own bytes but not a full stride: 10 elements of 12 bytes at
    // stride 16 take 16 * 9 + 12 = 156 bytes after `start`. The test for a count above 0 keeps
    // `count - 1` from wrapping around.
    if (acc.count > 0 && start + stride * (acc.count - 1) + element > data.size()) {
        why = "accessor " + std::to_string(index) + " reads past the end of its buffer";
        return std::nullopt;
    }
    for (size_t i = 0; i < acc.count; ++i)
        for (int c = 0; c < width; ++c)
            out[i * width + c] = ReadComponent(
                data.data() + start + i * stride + static_cast<size_t>(c) * componentSize,
                acc.componentType, acc.normalized);
    return out;
}

/// Skips image decoding: clips need none.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                 const unsigned char*, int, void*) {
    // Reporting success lets a file with images load; false would make the loader fail.
    return true;
}

// "wrap" is tried before "wrapMode", and a value that is not a string is passed over as if the key
// were absent.
WrapMode WrapOf(const tinygltf::Animation& anim) {
    for (const char* key : {"wrap", "wrapMode"})
        if (anim.extras.IsObject() && anim.extras.Has(key) && anim.extras.Get(key).IsString())
            return WrapModeFromName(anim.extras.Get(key).Get<std::string>());
    return WrapMode::Default;
}

// Builds one clip, or returns nothing with `problem` filled in. An unnamed animation is called by
// its index, such as "animation2".
std::optional<AnimationClip> ReadClip(const tinygltf::Model& model, size_t index,
                                      Problem& problem) {
    const tinygltf::Animation& anim = model.animations[index];
    AnimationClip clip(anim.name.empty() ? "animation" + std::to_string(index) : anim.name);
    clip.SetWrap(WrapOf(anim));
    float length = 0;
    for (size_t c = 0; c < anim.channels.size(); ++c) {
        const tinygltf::AnimationChannel& ch = anim.channels[c];
        problem.place =
            "animations[" + std::to_string(index) + "].channels[" + std::to_string(c) + "]";
        int width = ch.target_path == "translation" ? 3
                    : ch.target_path == "scale"     ? 3
                    : ch.target_path == "rotation"  ? 4
                                                    : 0;
        // Skipped before the node and sampler checks, so a channel we do not use cannot fail the
        // file.
        if (width == 0) continue;  // morph weights and extensions: nothing of ours moves
        if (ch.target_node < 0 || ch.target_node >= static_cast<int>(model.nodes.size())) {
            problem.reason = "the channel targets no node";
            return std::nullopt;
        }
        if (ch.sampler < 0 || ch.sampler >= static_cast<int>(anim.samplers.size())) {
            problem.reason = "the channel names a missing sampler";
            return std::nullopt;
        }
        const tinygltf::AnimationSampler& sampler = anim.samplers[ch.sampler];
        std::string why;
        auto times = ReadAccessor(model, sampler.input, 1, why);
        // Values are read only if the times were, so `why` still holds the first failure.
        auto values = times ? ReadAccessor(model, sampler.output, width, why) : std::nullopt;
        if (!times || !values) {
            problem.reason = why;
            return std::nullopt;
        }
        bool cubic = sampler.interpolation == "CUBICSPLINE";
        size_t count = times->size();
        // A cubic spline stores in-tangent, value, out-tangent per key; we keep the values
        // and move linearly between them.
        size_t per = cubic ? 3 : 1;
        // Guards the pointer arithmetic below. Five cubic rotation keys need 5 * 3 * 4 = 60
        // floats; the message counts elements rather than floats, so 60 is reported as 15.
        if (values->size() != count * per * width) {
            problem.reason = "the sampler has " + std::to_string(count) + " times but " +
                             std::to_string(values->size() / width) + " values";
            return std::nullopt;
        }
        // Equal neighbouring times pass. The order also makes `times->back()` the latest key,
        // which the clip's length relies on.
        if (!std::is_sorted(times->begin(), times->end())) {
            problem.reason = "the key times do not rise";
            return std::nullopt;
        }
        const tinygltf::Node& node = model.nodes[ch.target_node];
        // Tracks are matched to bones by name, so an unnamed node gets one made from its index,
        // such as "node7".
        std::string bone = node.name.empty() ? "node" + std::to_string(ch.target_node) : node.name;
        BoneTrack& track = clip.Track(bone);
        bool step = sampler.interpolation == "STEP";
        for (size_t k = 0; k < count; ++k) {
            // For a cubic spline the extra 1 skips the in-tangent. With key 2 and width 3 the
            // value starts at float (2 * 3 + 1) * 3 = 21; without tangents it starts at 2 * 3 = 6.
            const float* v = values->data() + (k * per + (cubic ? 1 : 0)) * width;
            float t = (*times)[k];
            if (ch.target_path == "translation") {
                track.position.Add(t, math::FromRightHanded(Vec3{v[0], v[1], v[2]}));
            } else if (ch.target_path == "scale") {
                // Unlike position and rotation, scale needs no change of handedness: mirroring an
                // axis does not alter the size along it.
                track.scale.Add(t, Vec3{v[0], v[1], v[2]});
            } else {
                Quat q{v[3], v[0], v[1], v[2]};  // glTF stores x, y, z, w
                float len = glm::length(q);
                // Normalises the rotation. One of almost no length has no direction to keep and
                // would divide by nearly zero, so it becomes the identity.
                q = len > 1e-6f ? q / len : math::Identity();
                track.rotation.Add(t, math::FromRightHanded(q));
            }
        }
        if (ch.target_path == "translation") track.position.step = step;
        if (ch.target_path == "scale") track.scale.step = step;
        if (ch.target_path == "rotation") track.rotation.step = step;
        // The clip lasts until the latest key of all its channels: ends at 1.2 and 2.0 give 2.0.
        // Time before the first key counts too, so keys from 0.5 to 2.0 also give 2.0. Without any
        // keys the length stays 0.
        if (count > 0) length = std::max(length, times->back());
    }
    clip.SetLength(length);
    return clip;
}

}  // namespace

std::unique_ptr<ClipSet> ClipSet::Load(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&IgnoreImage, nullptr);
    tinygltf::Model model;
    std::string err, warn;
    // The extension picks the parser: exactly ".gltf" is read as text, anything else as binary.
    bool ok = file.extension() == ".gltf"
                  ? loader.LoadASCIIFromFile(&model, &err, &warn, file.string())
                  : loader.LoadBinaryFromFile(&model, &err, &warn, file.string());
    if (!ok) {
        // The loader may fail without a message or end it with line breaks; either way one tidy
        // log line comes out.
        if (err.empty()) err = "not a readable glTF file";
        while (!err.empty() && err.back() == '\n') err.pop_back();
        Log::Error("{}: {}", file.string(), err);
        return nullptr;
    }
    std::vector<AnimationClip> clips;
    clips.reserve(model.animations.size());
    for (size_t i = 0; i < model.animations.size(); ++i) {
        Problem problem;
        auto clip = ReadClip(model, i, problem);
        if (!clip) {
            Log::Error("{}: {}: {}", file.string(), problem.place, problem.reason);
            // Clips read so far are dropped with the vector.
            return nullptr;
        }
        clips.push_back(std::move(*clip));
    }
    return std::make_unique<ClipSet>(std::move(clips));
}

void ClipSet::RegisterLoader(Resources& resources) {
    resources.RegisterLoader(Kind, {".glb", ".gltf"},
                             [](const std::filesystem::path& file,
                                std::string_view) -> std::unique_ptr<Asset> { return Load(file); });
}

}  // namespace engine
