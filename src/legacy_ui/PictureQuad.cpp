/*
 * Turns scene data into a drawn quad in one pass at creation: the picture first moves under its
 * bone, if one is named, then gets a material, a mesh and a renderer. The fields are read only
 * then, so a later change to them does not reach the quad; colour is changed through the material.
 */
#include "legacy_ui/PictureQuad.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Log.h"

#include <vector>

// Defined here, where Material is a complete type, because the header only declares it and
// unique_ptr must be able to delete it.
PictureQuad::PictureQuad() = default;
PictureQuad::~PictureQuad() = default;

void PictureQuad::Describe(engine::Fields& fields) {
    fields("Texture", Texture);
    fields("Cell", Cell);
    fields("Size", Size);
    fields("Transparent", Transparent);
    fields("Color", Color);
    fields("RenderQueue", RenderQueue);
    fields("Bone", Bone);
}

void PictureQuad::OnCreate() {
    if (!Bone.empty()) {
        engine::Transform& self = GetTransform();
        engine::Transform* parent = self.Parent();
        engine::Transform* bone = parent ? parent->FindDeep(Bone) : nullptr;
        if (bone) {
            // Read before the move and written back after it, so the same numbers then count from
            // the bone.
            const engine::Vec3 position = self.LocalPosition();
            const engine::Quat rotation = self.LocalRotation();
            const engine::Vec3 scale = self.LocalScale();
            self.SetParent(bone, false);
            self.SetLocalPosition(position);
            self.SetLocalRotation(rotation);
            self.SetLocalScale(scale);
        } else {
            engine::Log::Warning("picture {}: no node \"{}\" to ride on", Name(), Bone);
        }
    }
    Build();
}

void PictureQuad::Build() {
    material_ = std::make_unique<engine::Material>(
        Transparent ? engine::ShaderKind::UnlitTransparent : engine::ShaderKind::Unlit);
    material_->SetTexture("_MainTex", Texture);
    material_->SetColor("_Color", Color);
    if (Transparent) material_->RenderQueue = RenderQueue;

    // Texture rows count from the top here and from the bottom in the mesh.
    engine::Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (Texture && Cell.width > 0 && Cell.height > 0) {
        const auto w = static_cast<float>(Texture->Width());
        const auto h = static_cast<float>(Texture->Height());
        // A 64 by 32 cell at (64, 0) of a 256 by 128 texture gives uvMin (0.25, 0.75) and uvMax
        // (0.5, 1).
        uvMin = {Cell.x / w, 1 - (Cell.y + Cell.height) / h};
        uvMax = {(Cell.x + Cell.width) / w, 1 - Cell.y / h};
    }
    const float x = Size.x / 2, y = Size.y / 2;
    engine::Mesh& mesh = GetObject().AddComponent<engine::MeshFilter>().GetMesh();
    mesh.SetPositions({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}});
    mesh.SetNormals(std::vector<engine::Vec3>(4, engine::Vec3{0, 0, -1}));
    mesh.SetUvs({{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}});
    // Clockwise as the camera sees the face.
    mesh.SetIndices({0, 2, 1, 0, 3, 2});
    mesh.RecalculateBounds();
    // The renderer gets a bare pointer; material_ stays the owner.
    GetObject().AddComponent<engine::MeshRenderer>().SetMaterial(material_.get());
}
