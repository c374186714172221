/*
 * Checks the vertices that images and texts put into the draw list, and a whole screen loaded from
 * scene data. The fixture points the world's resources at a temporary folder; tests write sprite
 * or scene files there, load them by name without folder root or suffix, run a frame and compare
 * the result. Each quad takes six vertices, two triangles, so the fixed indices in the checks
 * depend on the order in which widgets are drawn.
 */
#include "WidgetFixture.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {
namespace {

using testing::WidgetFixture;

/// Red at the left edge of the mesh, blue at the right, as the game's gradient effect would.
class LeftToRight : public MeshEffect {
public:
    static constexpr std::string_view TypeName = "LeftToRight";
    int rebuilds = 0;
    // Takes the horizontal extent of the whole mesh, then colours each vertex by its place in it.
    // From x = 540 to 740, a vertex at 590 has t = 0.25 and becomes (0.75, 0, 0.25); alpha is
    // kept. The mesh needs at least one vertex and some width, as the code reads the first vertex
    // and divides by hi - lo.
    void ModifyMesh(std::vector<UIVertex>& vertices) override {
        ++rebuilds;
        float lo = vertices.front().position.x, hi = lo;
        for (auto& v : vertices) lo = std::min(lo, v.position.x), hi = std::max(hi, v.position.x);
        for (auto& v : vertices) {
            const float t = (v.position.x - lo) / (hi - lo);
            v.color = {1 - t, 0, t, v.color.a};
        }
    }
};

/// Offers a handler, for screens built from scene data.
class Menu : public Component {
public:
    static constexpr std::string_view TypeName = "Menu";
    std::vector<int> begun;
    void Describe(Fields& fields) override {
        // Keeps the integer of each call, so a test sees both how often the handler ran and which
        // argument the scene data gave it.
        fields.Handler("Begin", [this](const HandlerArg& arg) { begun.push_back(arg.i); });
    }
};

class Graphics : public WidgetFixture {
protected:
    Graphics() {
        dir_ =
            std::filesystem::temp_directory_path() / ("sg-widgets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        world.GetResources().SetContentDir(dir_);
    }
    ~Graphics() override { std::filesystem::remove_all(dir_); }

    void WriteFile(const std::string& relative, const std::string& text) {
        const auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        // The stream above is a temporary and already closed, so the rescan finds the finished
        // file.
        world.GetResources().Rescan();
    }

    Canvas& canvas = MakeCanvas();

private:
    std::filesystem::path dir_;
};

TEST_F(Graphics, AMeshEffectRewritesTheVertexColoursOfEveryRebuild) {
    Image& image = MakeImage(canvas.GetTransform(), "bar", {200, 40});
    auto& effect = image.GetObject().AddComponent<LeftToRight>();
    // Text quads go through the same hook.
    Object& label = world.CreateObject("label", &image.GetTransform());
    label.AddComponent<Widget>().Size = {200, 40};
    label.AddComponent<Text>().SetText("HP");
    auto& labelEffect = label.AddComponent<LeftToRight>();

    Frame();
    Frame();
    // Nothing changes between the two frames, yet the effect runs in both: the mesh is built anew
    // each frame.
    EXPECT_EQ(effect.rebuilds, 2);
    EXPECT_EQ(labelEffect.rebuilds, 2);
    const auto& v = widgets.DrawList().Vertices();
    ASSERT_GE(v.size(), 6u);
    // The image's quad comes first: lower left, upper left, upper right, lower right.
    EXPECT_EQ(v[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(v[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(v[2].color, Color(0, 0, 1, 1));
    // The second triangle ends at index 5 with the lower right corner, so both right-hand corners
    // are blue.
    EXPECT_EQ(v[5].color, Color(0, 0, 1, 1));
}

TEST_F(Graphics, SlicedSpritesKeepTheirBordersAndFilledOnesShowTheirShare) {
    // The pixel values don't matter here; the size does, since the texture coordinates below are
    // divided by 64 and 32.
    const std::vector<uint8_t> pixels(64 * 32 * 4, 255);
    world.GetResources().Add(Texture::Kind, "ui/atlas", Texture::FromPixels(64, 32, pixels.data()));
    WriteFile("ui/frame.sprite.json",
              R"({"texture": "ui/atlas", "rect": [16, 0, 32, 16], "border": [4, 4, 4, 4]})");
    auto* sprite = world.GetResources().Load<Sprite>("ui/frame");
    ASSERT_NE(sprite, nullptr);

    Image& image = MakeImage(canvas.GetTransform(), "panel", {200, 100});
    image.Sprite = sprite;
    image.Type = ImageType::Sliced;
    Frame();
    const auto& v = widgets.DrawList().Vertices();
    // The borders cut the sprite into a grid of three by three patches, each one quad of six
    // vertices.
    ASSERT_EQ(v.size(), 9u * 6);
    // The lower-left corner: 4 by 4 pixels of the sprite's lower-left corner, at the panel's.
    EXPECT_EQ(v[0].position, Vec2(540, 310));
    // The panel is centred at (640, 360), which puts its lower-left corner at (540, 310). The
    // border adds 4 to each and is not stretched with the panel.
    EXPECT_EQ(v[2].position, Vec2(544, 314));
    EXPECT_EQ(v[0].uv, Vec2(16 / 64.0f, 16 / 32.0f));
    // The sprite's rectangle counts y from the top of the texture, so its lower edge is at 0 + 16
    // = 16 and going up by the border of 4 gives 12.
    EXPECT_EQ(v[2].uv, Vec2(20 / 64.0f, 12 / 32.0f));

    image.Type = ImageType::Filled;
    image.FillAmount = 0.25f;
    Frame();
    ASSERT_EQ(widgets.DrawList().Vertices().size(), 6u);
    // A quarter of 200 is 50, so the quad ends at x = 540 + 50 = 590 and keeps its full height up
    // to 410.
    EXPECT_EQ(widgets.DrawList().Vertices()[2].position, Vec2(590, 410));
    // The texture is cut by the same share rather than squeezed: 16 + 0.25 * 32 = 24.
    EXPECT_EQ(widgets.DrawList().Vertices()[2].uv.x, 24 / 64.0f);
}

TEST_F(Graphics, ScreensAreBuiltFromSceneData) {
    // The scene refers to this component by its type name, so the type has to be registered before
    // the scene is loaded.
    world.Types().Add<Menu>();
    WriteFile("scenes/menu.json", R"({"objects": [
        {"id": "menu", "name": "Menu", "components": [{"type": "Menu"}]},
        {"name": "Canvas", "components": [{"type": "Canvas", "ReferenceSize": [1280, 720], "SortOrder": 2}],
         "children": [
            {"name": "Begin", "position": [-40, 30, 0],
             "components": [
                {"type": "Widget", "AnchorMin": [1, 0], "AnchorMax": [1, 0], "Pivot": [1, 0], "Size": [160, 50]},
                {"type": "Image", "Color": [0.2, 0.4, 0.6, 1]},
                {"type": "Button", "Colors": {"Hover": [1, 1, 0, 1]},
                 "OnClick": [{"Target": "@menu", "Handler": "Menu.Begin", "Kind": "Int", "Int": 3}]}],
             "children": [
                {"name": "Caption", "components": [
                    {"type": "Widget", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "Size": [0, 0]},
                    {"type": "Text", "Text": "開始", "FontSize": 28, "Alignment": "MiddleCenter",
                     "ShadowColor": [0, 0, 0, 0.5]}]}]},
            {"name": "Health", "components": [
                {"type": "Widget", "Size": [300, 20]},
                {"type": "Scrollbar", "Handle": "@fill", "Size": 3, "Direction": "RightToLeft"}],
             "children": [{"id": "fill", "name": "Fill", "components": [{"type": "Widget", "Size": [0, 0]}]}]}
         ]}
    ]})");
    const auto error = world.LoadSceneNow("menu");
    ASSERT_FALSE(error) << error->Message();

    const auto buttons = widgets.VisibleButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].handler, "Menu.Begin");
    EXPECT_EQ(buttons[0].argument.kind, HandlerArg::Kind::Int);
    // Anchor and pivot are both the lower-right corner, so the button's corner is at (1280 - 40,
    // 30). Its centre is half of 160 by 50 further in, at (1160, 55).
    EXPECT_EQ(buttons[0].center, Vec2(1280 - 40 - 80, 30 + 25));
    EXPECT_EQ(widgets.VisibleTexts(), std::vector<std::string>{"開始"});
    // The scene asks for a size of 3, which is clamped to 1 on loading just as it would be through
    // the setter.
    EXPECT_EQ(world.Find("Health")->Get<Scrollbar>()->Size(), 1.0f);
    EXPECT_EQ(world.Find("Health")->Get<Scrollbar>()->Direction, ScrollDirection::RightToLeft);

    MouseMove(buttons[0].center);
    // The hover colour comes from the scene, and the tint holds it alone, without the image's own
    // colour mixed in.
    EXPECT_EQ(world.Find("Begin")->Get<Image>()->Tint(), Color(1, 1, 0, 1));
    Click(buttons[0].center);
    EXPECT_EQ(world.Find("Menu")->Get<Menu>()->begun, std::vector<int>{3});
}

}  // namespace
}  // namespace engine
