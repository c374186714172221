// The colour ramp laid over interface graphics.

#include "engine/widgets/WidgetFixture.h"

#include "engine/widgets/Image.h"
#include "ui/Gradient.h"

#include <cmath>
#include <vector>

namespace {

using engine::Color;

// Checks the colours a Gradient component leaves on the vertices of an image's quad. The fixture
// puts one Gradient on a 200 by 40 image. A test sets up the image and the effect first and then
// calls Mesh(), which builds the quad afresh, so a setting made later would not show in vertices
// already returned.
class HudGradient : public engine::testing::WidgetFixture {
protected:
    HudGradient() : image(MakeImage(MakeCanvas().GetTransform(), "band", {200, 40})) {
        gradient = &image.GetObject().AddComponent<Gradient>();
    }
    /// The quad of the image as the toolkit builds it (lower left, upper left, upper right,
    /// lower right).
    std::vector<engine::UIVertex> Mesh() {
        std::vector<engine::UIVertex> vertices;
        image.BuildMesh(vertices, {});
        return vertices;
    }

    engine::Image& image;
    Gradient* gradient = nullptr;
};

// The tolerance is one 8-bit step, because vertex colours are rounded to such steps: 0.5 * 255 is
// 127.5, so the stored value is about 0.002 away from 0.5.
void ExpectColor(const Color& got, const Color& want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1.0f / 255) << what;
    EXPECT_NEAR(got.g, want.g, 1.0f / 255) << what;
    EXPECT_NEAR(got.b, want.b, 1.0f / 255) << what;
    EXPECT_NEAR(got.a, want.a, 1.0f / 255) << what;
}

}  // namespace

TEST_F(HudGradient, BlendsTheRampWithTheGraphicsColourAlongItsAxis) {
    image.Color = {0.5f, 0.4f, 0.2f, 1};
    // Held by value, so the ramp outlives the temporary Gradient it is taken from.
    const engine::ColorGradient blackToWhite = Gradient{}.EffectGradient();
    // Colour keys come first, then alpha keys, each with its position. Halfway along, this ramp
    // gives (0.5, 0, 0.5) with alpha 0.75, which the offset case expects.
    const engine::ColorGradient redToBlue{{{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}},
                                          {{0, 1}, {1, 0.5f}}};
    const engine::ColorGradient redToBlueOpaque{{{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}}, {}};
    struct Case {
        const char* what;
        // A reference, so the ramps have to be declared before the table and live as long as it
        // does.
        const engine::ColorGradient& ramp;
        Gradient::Type axis;
        Gradient::Blend blend;
        float offset;
        Color lowerLeft, upperRight;
    };
    const Case cases[] = {
        {"default ramp, multiplied",
         blackToWhite,
         Gradient::Type::Horizontal,
         Gradient::Blend::Multiply,
         0,
         {0, 0, 0, 1},
         {0.5f, 0.4f, 0.2f, 1}},
        {"override",
         redToBlue,
         Gradient::Type::Horizontal,
         Gradient::Blend::Override,
         0,
         {1, 0, 0, 1},
         {0, 0, 1, 0.5f}},
        // Sums clamp to one.
        {"add",
         redToBlueOpaque,
         Gradient::Type::Horizontal,
         Gradient::Blend::Add,
         0,
         {1, 0.4f, 0.2f, 1},
         {0.5f, 0.4f, 1, 1}},
        // Along y the bottom is the ramp's start.
        {"vertical",
         redToBlue,
         Gradient::Type::Vertical,
         Gradient::Blend::Override,
         0,
         {1, 0, 0, 1},
         {0, 0, 1, 0.5f}},
        // Shifted by half: the far edge reads the ramp's middle, the near one its clamped start.
        {"offset",
         redToBlue,
         Gradient::Type::Horizontal,
         Gradient::Blend::Override,
         0.5f,
         {1, 0, 0, 1},
         {0.5f, 0, 0.5f, 0.75f}},
    };
    for (const Case& c : cases) {
        gradient->SetGradientType(c.axis);
        gradient->SetBlendMode(c.blend);
        gradient->SetOffset(c.offset);
        gradient->SetEffectGradient(c.ramp);
        const auto mesh = Mesh();
        ASSERT_EQ(mesh.size(), 4u);
        // Vertices 0 and 2 are opposite corners, so the same two checks reach both ends of the
        // ramp on either axis.
        ExpectColor(mesh[0].color, c.lowerLeft, c.what);
        ExpectColor(mesh[2].color, c.upperRight, c.what);
        // Colours are stored in 8-bit steps.
        for (const auto& v : mesh)
            EXPECT_FLOAT_EQ(v.color.g * 255, std::round(v.color.g * 255)) << c.what;
    }
}

TEST_F(HudGradient, LeavesAGraphicWithNoExtentAndAnOffEffectAlone) {
    image.Color = {0.5f, 0.4f, 0.2f, 1};
    image.GetObject().Get<engine::Widget>()->Size = {0, 40};
    for (const auto& v : Mesh()) ExpectColor(v.color, image.Color, "no width");

    // The width is restored first, so that only the switched-off effect can explain the unchanged
    // colours.
    image.GetObject().Get<engine::Widget>()->Size = {200, 40};
    gradient->SetEnabled(false);
    for (const auto& v : Mesh()) ExpectColor(v.color, image.Color, "switched off");
}
