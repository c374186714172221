#pragma once
// A model from a binary glTF file (.glb): a tree of named nodes, meshes, skins and plain
// materials (base colour only). glTF is right-handed; on loading, z is mirrored and triangle
// winding flipped so that everything here is in our left-handed space.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class World;

class Model : public Asset {
public:
    static constexpr std::string_view Kind = "Model";

    struct Node {
        std::string name;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        int parent = -1;
        std::vector<int> children;
        int mesh = -1;  ///< into Meshes()
        int skin = -1;  ///< into Skins()
    };
    /// One drawable piece of a glTF mesh with its material (-1: none).
    struct Part {
        Mesh mesh;
        int material = -1;
    };
    struct MeshParts {
        std::string name;
        std::vector<Part> parts;
    };
    struct Skin {
        std::vector<int> joints;  ///< node indices
        std::vector<Mat4> inverseBinds;
    };

    /// Null on failure with the reason in `error`.
    static std::unique_ptr<Model> FromGlb(std::span<const uint8_t> bytes, std::string& error);
    static std::unique_ptr<Model> FromFile(const std::filesystem::path& file, std::string& error);

    const std::vector<Node>& Nodes() const { return nodes_; }
    const std::vector<MeshParts>& Meshes() const { return meshes_; }
    const std::vector<Skin>& Skins() const { return skins_; }
    const std::vector<std::unique_ptr<Material>>& Materials() const { return materials_; }

    /// Builds the node tree as child objects of `parent` (on its layer), with a MeshRenderer or
    /// SkinnedMeshRenderer for each mesh part; `material` overrides every part's material. The
    /// meshes stay owned by the model. Returns the objects of the root nodes.
    std::vector<Object*> Instantiate(World& world, Transform& parent, Material* material = nullptr);

private:
    std::vector<Node> nodes_;
    std::vector<int> roots_;
    std::vector<MeshParts> meshes_;
    std::vector<Skin> skins_;
    std::vector<std::unique_ptr<Material>> materials_;
};

/// Puts a model under its object when the scene or template is loaded, so that its bones exist
/// before any creation handler of the game runs.
class ModelInstance : public Component {
public:
    static constexpr std::string_view TypeName = "Model";

    std::string Path;                      ///< content path of the .glb, without extension
    engine::Material* Material = nullptr;  ///< optional: replaces every part's material

    void Describe(Fields& fields) override {
        fields("Path", Path);
        fields("Material", Material);
    }

    /// Builds the model now if it has not been built yet (for objects made in code). False when
    /// the model cannot be loaded (logged).
    bool Build();
    bool Built() const { return built_; }

protected:
    void Loaded() override;

private:
    bool built_ = false;
};

}  // namespace engine
