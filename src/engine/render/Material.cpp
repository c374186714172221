/*
 * Keeps a material's shader kind, draw settings, and colours and textures by name, and reads
 * materials from JSON. A table gives each shader kind its name and default settings. SetShader
 * copies the defaults into public fields that may then be changed, while Blends looks in the table
 * each time and so follows the shader alone. FromJson relies on this order: shader first,
 * overrides after.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace engine {

namespace {

struct ShaderRow {
    ShaderKind kind;
    std::string_view name;
    bool blends;
    bool depthWrite;
    bool doubleSided;
    int queue;
};

// The blending kinds leave depth unwritten and use the transparent queue. A new ShaderKind needs a
// row here and a larger array size.
constexpr std::array<ShaderRow, 6> ShaderRows{{
    {ShaderKind::Lit, "lit", false, true, false, Material::OpaqueQueueDefault},
    {ShaderKind::LitTransparent, "lit_transparent", true, false, false,
     Material::TransparentQueueDefault},
    {ShaderKind::Unlit, "unlit", false, true, false, Material::OpaqueQueueDefault},
    {ShaderKind::UnlitTransparent, "unlit_transparent", true, false, false,
     Material::TransparentQueueDefault},
    {ShaderKind::Additive, "additive", true, false, true, Material::TransparentQueueDefault},
    {ShaderKind::Sprite, "sprite", true, false, true, Material::TransparentQueueDefault},
}};

const ShaderRow& RowOf(ShaderKind kind) {
    for (const auto& row : ShaderRows)
        if (row.kind == kind) return row;
    // A kind without a row is treated as the first one, so Lit has to stay at the top.
    return ShaderRows[0];
}

// Takes three or four numbers, with alpha 1 when it is left out: [1, 0.5, 0] gives (1, 0.5, 0, 1).
// `out` is untouched on failure.
bool ReadColor(const nlohmann::json& j, Color& out) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(),
           j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
}

}  // namespace

std::optional<ShaderKind> ShaderKindFromName(std::string_view name) {
    for (const auto& row : ShaderRows)
        if (row.name == name) return row.kind;
    return std::nullopt;
}

Material::Material(ShaderKind shader) : shader_(shader) {
    SetShader(shader);
}

// Overwrites all three settings, so changes to them must come after this call. Colours and
// textures stay.
void Material::SetShader(ShaderKind shader) {
    shader_ = shader;
    const ShaderRow& row = RowOf(shader);
    DepthWrite = row.depthWrite;
    DoubleSided = row.doubleSided;
    RenderQueue = row.queue;
}

std::unique_ptr<Material> Material::Clone() const {
    // The constructor sets the shader's defaults, which the lines below replace with this
    // material's own values. Texture pointers are copied, so both materials refer to the same
    // textures.
    auto copy = std::make_unique<Material>(shader_);
    copy->DoubleSided = DoubleSided;
    copy->DepthWrite = DepthWrite;
    copy->RenderQueue = RenderQueue;
    copy->colors_ = colors_;
    copy->textures_ = textures_;
    return copy;
}

void Material::SetColor(std::string_view name, const Color& color) {
    // Looks up by view first, so a string is built only for a new name.
    auto it = colors_.find(name);
    if (it == colors_.end())
        colors_.emplace(std::string(name), color);
    else
        it->second = color;
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    // A colour never set reads as white, and reading does not add it.
    return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetTexture(std::string_view name, const Texture* texture) {
    auto it = textures_.find(name);
    if (it == textures_.end())
        textures_.emplace(std::string(name), texture);
    else
        it->second = texture;
}

const Texture* Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    // Null means either a name never set or one set to null.
    return it == textures_.end() ? nullptr : it->second;
}

Color Material::DrawColor() const {
    // An additive material draws with _TintColor, so setting _Color does not change its result
    // here.
    return GetColor(shader_ == ShaderKind::Additive ? "_TintColor" : "_Color");
}

bool Material::Blends() const {
    return RowOf(shader_).blends;
}

std::unique_ptr<Material> Material::FromJson(std::string_view text, Resources* resources,
                                             std::string& error) {
    // With exceptions turned off, bad text comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    ShaderKind kind = ShaderKind::Lit;
    if (auto it = j.find("shader"); it != j.end()) {
        // A shader that is not a string ends in the same error as an unknown name; a missing key
        // means lit.
        auto parsed = it->is_string() ? ShaderKindFromName(it->get<std::string>()) : std::nullopt;
        if (!parsed) {
            error = fmt::format("shader: unknown shader {}", it->dump());
            return nullptr;
        }
        kind = *parsed;
    }
    // Made once the kind is known, so the keys below override its defaults: "sprite" with
    // "depthWrite": true writes depth but keeps the sprite's queue and both sides.
    auto material = std::make_unique<Material>(kind);
    for (auto [key, property] :
         {std::pair{"color", "_Color"}, std::pair{"tintColor", "_TintColor"}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        Color c;
        if (!ReadColor(*it, c)) {
            error = fmt::format("{}: expected [r, g, b] or [r, g, b, a]", key);
            return nullptr;
        }
        material->SetColor(property, c);
    }
    if (auto it = j.find("texture"); it != j.end()) {
        if (!it->is_string()) {
            error = "texture: expected a content path";
            return nullptr;
        }
        // Without resources the path's type is still checked but nothing is loaded, and _MainTex
        // is stored as null. With resources, a texture that fails to load fails the whole
        // material.
        const Texture* texture =
            resources ? resources->Load<Texture>(it->get<std::string>()) : nullptr;
        if (resources && !texture) {
            error = fmt::format("texture: cannot load '{}'", it->get<std::string>());
            return nullptr;
        }
        material->SetTexture("_MainTex", texture);
    }
    auto readBool = [&](const char* key, bool& out) {
        auto it = j.find(key);
        // A missing key counts as success and leaves the shader's default in place.
        if (it == j.end()) return true;
        if (!it->is_boolean()) {
            error = fmt::format("{}: expected true or false", key);
            return false;
        }
        out = it->get<bool>();
        return true;
    };
    if (!readBool("doubleSided", material->DoubleSided) ||
        !readBool("depthWrite", material->DepthWrite))
        return nullptr;
    if (auto it = j.find("renderQueue"); it != j.end()) {
        // A number written as 3000.0 is refused, because JSON reads it as floating point.
        if (!it->is_number_integer()) {
            error = "renderQueue: expected a whole number";
            return nullptr;
        }
        material->RenderQueue = it->get<int>();
    }
    return material;
}

}  // namespace engine
