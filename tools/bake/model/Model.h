#pragma once
// A model source read and built: one flat-shaded, vertex-coloured mesh (skinned when there is
// a rig) and its clips sampled into tracks. Still in our left-handed space; the glTF writer
// converts.

#include "Rig.h"

#include "engine/math/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Three corners per triangle, nothing shared, so every face keeps its own normal and colour.
struct BakedMesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec3> colors;                     ///< linear RGB, light and occlusion baked in
    std::vector<std::array<uint16_t, 4>> joints;  ///< empty without a rig
    std::vector<engine::Vec4> weights;            ///< sum to 1; empty without a rig
};

struct Model {
    std::string name;
    BakedMesh mesh;
    Rig rig;
    std::vector<SampledClip> clips;
};

/// Builds a model from its source; throws BakeError naming the place in the document.
Model BuildModel(const nlohmann::json& source);

/// A source that names a `base` (a model in `folder`) laid over that base: lists (bones, parts,
/// clips, cuts) add to the base's, named tables (palette, templates, poses) lay over it, other
/// values replace it. Every file read is added to `read`.
nlohmann::json WithBase(const nlohmann::json& source, const std::filesystem::path& folder,
                        std::vector<std::filesystem::path>& read);

/// Writes a binary glTF 2.0 file (right-handed: z mirrored, winding turned round).
void WriteGlb(const Model& model, const std::filesystem::path& out);

}  // namespace bake
