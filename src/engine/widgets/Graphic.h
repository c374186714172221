#pragma once
// What widgets draw: quads in the widget's local units, rebuilt every time it is drawn.

#include "engine/animation/AlphaTarget.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Texture;
class Font;
class Widget;

/// One corner of a widget quad. Quads come four vertices at a time: lower left, upper left,
/// upper right, lower right.
struct UIVertex {
    Vec2 position{0};  ///< local units of the widget
    Vec2 uv{0};        ///< v = 0 at the top of the texture
    engine::Color color;
};

/// Rewrites the quads of the graphic on its object each time they are built (a colour gradient,
/// an outline...). Effects run in the order they are listed on the object.
class MeshEffect : public Component {
public:
    static constexpr std::string_view TypeName = "MeshEffect";
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

/// What a graphic needs to build its quads.
struct GraphicContext {
    Font* font = nullptr;
    float scale = 1;  ///< pixels per canvas unit
};

/// An animator's alpha track fades it (AlphaTarget).
class Graphic : public Component, public AlphaTarget {
public:
    static constexpr std::string_view TypeName = "Graphic";

    engine::Color Color;
    /// Takes pointer events (and shields what lies under it).
    bool RaycastTarget = true;

    void Describe(Fields& fields) override;

    /// Color, times the tint of a button that drives it, times the alpha it is faded to.
    engine::Color DrawnColor() const;
    /// Set by buttons and toggles for their state.
    void SetTint(const engine::Color& tint) { tint_ = tint; }
    engine::Color Tint() const { return tint_; }
    /// A multiplier of the drawn opacity, set by animation clips.
    float Alpha() const { return alpha_; }
    void SetAnimatedAlpha(float alpha) override { alpha_ = alpha; }

    Widget* GetWidget() const;
    /// The quads in local units, after the mesh effects; returns the texture (null: white).
    const Texture* BuildMesh(std::vector<UIVertex>& vertices, const GraphicContext& context);

protected:
    virtual const Texture* Populate(std::vector<UIVertex>& vertices, const Rect& rect,
                                    const GraphicContext& context) = 0;
    /// Appends a quad over `rect` with uvs u0, v0 (top), u1, v1 (bottom).
    static void AddQuad(std::vector<UIVertex>& vertices, const Rect& rect, Vec4 uv,
                        const engine::Color& color);

private:
    engine::Color tint_;
    float alpha_ = 1;
};

}  // namespace engine
