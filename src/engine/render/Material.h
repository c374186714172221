#pragma once
// How a surface is drawn: a shader, named colours and textures, and the blending that goes with
// the shader. Loaded from `<path>.json`:
//
//     {"shader": "lit", "color": [1, 0.8, 0.6, 1], "texture": "image/atlas",
//      "tintColor": [..], "doubleSided": false, "depthWrite": true, "renderQueue": 2000}
//
// Shaders: "lit" (vertex colour x "_Color", per-vertex sun and sky light, fog), "lit_transparent",
// "unlit" and "unlit_transparent" (texture x vertex colour x "_Color"), "additive" (adds texture x
// vertex colour x "_TintColor") and "sprite" (like unlit_transparent, both faces, no depth write).

#include "engine/math/Math.h"
#include "engine/scene/Resources.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Texture;

enum class ShaderKind { Lit, LitTransparent, Unlit, UnlitTransparent, Additive, Sprite };

/// The names used in material files, one row per shader.
std::optional<ShaderKind> ShaderKindFromName(std::string_view name);

class Material : public Asset {
public:
    static constexpr std::string_view Kind = "Material";

    /// Draw order: below this a material counts as opaque.
    static constexpr int TransparentQueue = 2500;
    static constexpr int OpaqueQueueDefault = 2000;
    static constexpr int TransparentQueueDefault = 3000;

    /// Takes the shader's defaults for depth writes, faces and queue.
    explicit Material(ShaderKind shader = ShaderKind::Lit);

    /// A copy with its own properties, for one renderer (fading one body leaves the rest alone).
    std::unique_ptr<Material> Clone() const;

    /// Parses a material file; `resources` loads its texture (may be null: no texture). On failure
    /// gives null and sets `error` to the reason.
    static std::unique_ptr<Material> FromJson(std::string_view text, Resources* resources,
                                              std::string& error);

    ShaderKind Shader() const { return shader_; }
    /// Also resets depth writes, faces and queue to the new shader's defaults.
    void SetShader(ShaderKind shader);

    /// "_Color" is the main colour, "_TintColor" the additive shader's. A colour never set reads
    /// as white.
    void SetColor(std::string_view name, const Color& color);
    Color GetColor(std::string_view name) const;
    /// "_MainTex" is the one texture the shaders sample; null draws as plain white.
    void SetTexture(std::string_view name, const Texture* texture);
    const Texture* GetTexture(std::string_view name) const;

    /// The colour the shader multiplies by: "_TintColor" for additive, else "_Color".
    Color DrawColor() const;
    const Texture* MainTexture() const { return GetTexture("_MainTex"); }

    /// True for every shader that blends (transparent, additive, sprite).
    bool Blends() const;
    bool Lit() const { return shader_ == ShaderKind::Lit || shader_ == ShaderKind::LitTransparent; }
    bool IsTransparent() const { return RenderQueue >= TransparentQueue; }

    bool DoubleSided = false;
    bool DepthWrite = true;
    int RenderQueue = OpaqueQueueDefault;

private:
    ShaderKind shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, const Texture*, std::less<>> textures_;
};

}  // namespace engine
