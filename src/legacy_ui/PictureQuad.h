#pragma once
// A flat picture on a 3D object: a painted face on a menu plaque, a comic page on a sheet of the
// book, a digit on the page counter. It draws one rectangle of a texture on a quad of its own,
// facing -z in its object's frame (towards a camera that looks along +z), unlit so that paper
// and lettering keep their colours.
//
// Pieces of a baked model (a plaque, a page) are bones that exist only once the model is built,
// so scene data cannot put a picture under them directly. `Bone` names such a node below the
// picture's parent: on creation the picture moves under it and reads its own position, rotation
// and scale as relative to that node, so it rides with every clip that moves it.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class Material;
class Texture;
}  // namespace engine

class PictureQuad : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PictureQuad";

    engine::Texture* Texture = nullptr;
    /// The part of the texture shown, in pixels from its top-left corner; an empty rectangle
    /// shows the whole texture.
    engine::Rect Cell{0, 0, 0, 0};
    /// Width and height of the quad in metres, before the object's scale.
    engine::Vec2 Size{1, 1};
    /// Blends by the picture's alpha and by the colour's (dimmed buttons, the loading veil).
    bool Transparent = true;
    engine::Color Color{1, 1, 1, 1};
    /// Drawing order among transparent things: higher draws later, over the rest.
    int RenderQueue = 3000;
    /// A node below the parent to ride on; empty keeps the picture where scene data put it.
    std::string Bone;

    PictureQuad();
    ~PictureQuad() override;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;

    /// The material drawn with; colour changes show at once.
    engine::Material* GetMaterial() const { return material_.get(); }

private:
    void Build();

    std::unique_ptr<engine::Material> material_;
};
