/*
 * Checks how materials are read from JSON, which colour they draw with, how a renderer gets its
 * private copy, and how one loads from a content folder together with its texture. The first tests
 * parse strings directly and pass no resources, which suffices because those strings name no
 * texture. The last one writes real files to a temporary folder and loads them through a world. No
 * test here opens a window.
 */
#include "RenderScene.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using engine::Color;
using engine::Material;
using engine::ShaderKind;

namespace {

TEST(Material, FileGivesShaderAndItsDefaults) {
    struct Case {
        const char* json;
        ShaderKind shader;
        bool depthWrite, doubleSided, blends;
        int queue;
    };
    // Left to its defaults, a blending shader writes no depth and is queued at 3000, after the
    // solid ones at 2000. The last row shows that a file can override these settings one by one.
    const Case cases[] = {
        {R"({})", ShaderKind::Lit, true, false, false, 2000},
        {R"({"shader": "unlit"})", ShaderKind::Unlit, true, false, false, 2000},
        {R"({"shader": "lit_transparent"})", ShaderKind::LitTransparent, false, false, true, 3000},
        {R"({"shader": "additive"})", ShaderKind::Additive, false, true, true, 3000},
        {R"({"shader": "sprite"})", ShaderKind::Sprite, false, true, true, 3000},
        {R"({"shader": "unlit_transparent", "depthWrite": true, "doubleSided": true, "renderQueue": 3100})",
         ShaderKind::UnlitTransparent, true, true, true, 3100},
    };
    for (const Case& c : cases) {
        std::string error;
        auto m = Material::FromJson(c.json, nullptr, error);
        ASSERT_TRUE(m) << c.json << ": " << error;
        EXPECT_EQ(m->Shader(), c.shader) << c.json;
        EXPECT_EQ(m->DepthWrite, c.depthWrite) << c.json;
        EXPECT_EQ(m->DoubleSided, c.doubleSided) << c.json;
        EXPECT_EQ(m->Blends(), c.blends) << c.json;
        EXPECT_EQ(m->RenderQueue, c.queue) << c.json;
    }
}

TEST(Material, BrokenFileNamesTheField) {
    // Each broken text is paired with a word that the error must contain. The values have the
    // wrong form: a colour of two numbers, a queue that is not whole, a number for a boolean, and
    // an array where an object belongs.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shader": "glossy"})", "shader"},    {R"({"color": [1, 0]})", "color"},
        {R"({"tintColor": "red"})", "tintColor"}, {R"({"renderQueue": 2.5})", "renderQueue"},
        {R"({"depthWrite": 1})", "depthWrite"},   {R"([1, 2])", "object"},
    };
    for (auto [json, field] : cases) {
        std::string error;
        EXPECT_FALSE(Material::FromJson(json, nullptr, error)) << json;
        EXPECT_NE(error.find(field), std::string::npos) << json << " gave: " << error;
    }
}

TEST(Material, NamedColoursAndTheDrawColour) {
    std::string error;
    auto m = Material::FromJson(
        R"({"shader": "additive", "color": [0, 0, 1], "tintColor": [1, 0.5, 0, 0.25]})", nullptr,
        error);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetColor("_Color"), Color(0, 0, 1, 1)) << "alpha defaults to 1";
    EXPECT_EQ(m->DrawColor(), Color(1, 0.5f, 0, 0.25f)) << "additive draws with _TintColor";
    EXPECT_EQ(m->GetColor("_Unset"), Color::White());
    // Both colours stay stored in the material; the shader only decides which one DrawColor
    // returns.
    m->SetShader(ShaderKind::Unlit);
    EXPECT_EQ(m->DrawColor(), Color(0, 0, 1, 1));
}

TEST(Material, RendererCopyFadesAloneAndSharedOneStays) {
    test::RenderScene scene;
    Material shared(ShaderKind::LitTransparent);
    auto& a = scene.Box({0, 0, 5});
    auto& b = scene.Box({1, 0, 5});
    a.SetMaterial(&shared);
    b.SetMaterial(&shared);

    // The first call copies the shared material and puts the copy on this renderer, so GetMaterial
    // returns it from then on.
    Material* own = a.InstanceMaterial();
    // Were this the shared material, the fade below would also change b, which still uses it.
    ASSERT_NE(own, &shared);
    EXPECT_EQ(a.InstanceMaterial(), own) << "made once";
    EXPECT_EQ(own->Shader(), ShaderKind::LitTransparent);
    own->SetColor("_Color", {1, 1, 1, 0});
    EXPECT_EQ(a.GetMaterial()->GetColor("_Color").a, 0);
    EXPECT_EQ(shared.GetColor("_Color").a, 1);
    EXPECT_EQ(b.GetMaterial(), &shared);

    // Swapping materials (diffuse back after a fade) and copying again copies the new one.
    Material diffuse(ShaderKind::Lit);
    diffuse.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    a.SetMaterial(&diffuse);
    // The copy must be made from diffuse: returning the earlier one would bring back the
    // transparent shader and alpha 0.
    Material* again = a.InstanceMaterial();
    EXPECT_EQ(again->Shader(), ShaderKind::Lit);
    EXPECT_EQ(again->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST(Material, LoadsFromContentWithItsTexture) {
    const auto dir = std::filesystem::temp_directory_path() / "render_material_test";
    // Clears what an earlier run may have left behind if it stopped before its own clean-up.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "materials");
    std::filesystem::create_directories(dir / "image");
    // 8 wide * 4 high * 4 channels = 128 bytes, fully white and opaque.
    const std::vector<uint8_t> pixels(8 * 4 * 4, 255);
    ASSERT_TRUE(engine::detail::WritePng(dir / "image" / "atlas.png", 8, 4, pixels));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything loads it.
    std::ofstream(dir / "materials" / "Shadow.json")
        << R"({"shader": "sprite", "texture": "image/atlas"})";
    std::ofstream(dir / "materials" / "Broken.json")
        << R"({"shader": "sprite", "texture": "image/none"})";

    test::RenderScene scene(engine::WorldOptions{dir});
    // The name has no extension and differs in case from Shadow.json, and must still find it.
    auto* m = scene.world.GetResources().Load<Material>("materials/shadow");
    ASSERT_TRUE(m);
    const engine::Texture* atlas = m->GetTexture("_MainTex");
    ASSERT_TRUE(atlas);
    // Without a window a texture still knows its size, which the sprite code measures by.
    EXPECT_EQ(atlas->Width(), 8);
    EXPECT_EQ(atlas->Height(), 4);
    // Handle 0 means that no GL texture was made.
    EXPECT_EQ(atlas->Handle(), 0u);
    // A texture that cannot be found fails the whole material, so the caller gets null and not a
    // material without its picture.
    EXPECT_EQ(scene.world.GetResources().Load<Material>("materials/broken"), nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
