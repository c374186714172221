/*
 * Builds a graphic's vertices: Populate produces them from the widget's rectangle, then the active
 * MeshEffect components alter them in component order, each working on the result of the one
 * before.
 */
#include "engine/widgets/Graphic.h"

#include "engine/widgets/Widget.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields("Color", Color);
    fields("RaycastTarget", RaycastTarget);
}

engine::Color Graphic::DrawnColor() const {
    // Only the alpha channel takes alpha_ as well: 0.8 with a tint alpha of 0.5 and alpha_ 0.5
    // gives 0.2.
    return {Color.r * tint_.r, Color.g * tint_.g, Color.b * tint_.b, Color.a * tint_.a * alpha_};
}

Widget* Graphic::GetWidget() const {
    return GetObject().Get<Widget>();
}

const Texture* Graphic::BuildMesh(std::vector<UIVertex>& vertices, const GraphicContext& context) {
    vertices.clear();
    const Widget* widget = GetWidget();
    if (!widget) return nullptr;
    const Texture* texture = Populate(vertices, widget->LocalRect(), context);
    for (const auto& c : GetObject().Components())
        if (auto* effect = dynamic_cast<MeshEffect*>(c.get());
            effect && effect->IsActiveAndEnabled())
            effect->ModifyMesh(vertices);
    return texture;
}

void Graphic::AddQuad(std::vector<UIVertex>& vertices, const Rect& r, Vec4 uv,
                      const engine::Color& color) {
    // The rectangle's y grows upwards while uv.y is the top edge of the image, so r.y pairs with
    // uv.w. Corners run bottom left, top left, top right, bottom right.
    vertices.push_back({{r.x, r.y}, {uv.x, uv.w}, color});
    vertices.push_back({{r.x, r.y + r.height}, {uv.x, uv.y}, color});
    vertices.push_back({{r.x + r.width, r.y + r.height}, {uv.z, uv.y}, color});
    vertices.push_back({{r.x + r.width, r.y}, {uv.z, uv.w}, color});
}

}  // namespace engine
