// The sprite HUD and controls drawn for real over a scene, with the baked interface atlas, and
// read back pixel by pixel where a player would look.

#include "engine/render/RenderScene.h"
#include "support/GlContext.h"

#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "legacy_ui/GuiControls.h"
#include "legacy_ui/GuiHud.h"
#include "legacy_ui/GuiManager.h"
#include "legacy_ui/SpriteUI.h"
#include "presentation/SpriteManager.h"
#include "ui/GuiElementData.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int Width = 1280, Height = 720;
constexpr int UiLayer = 8;
const engine::Color Backdrop{0.2f, 0.5f, 0.3f, 1};

struct Rgb {
    int r, g, b;
};

class HudDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        context = test::GlContext::Make(Width, Height);
        if (!context) GTEST_SKIP() << "no GL ES 3.0 context here";
        engine::Preferences::DeleteAll();
        VornixManage::instance = std::make_unique<VornixManage>();
        scene = std::make_unique<test::RenderScene>(
            engine::WorldOptions{std::filesystem::path(SG_BUILD_DIR) / "content"});
        ASSERT_TRUE(scene->render.Init());
        scene->camera->Background = Backdrop;
        scene->camera->CullingMask = ~(1 << UiLayer);

        engine::World& w = scene->world;
        game = &w.CreateObject("game").AddComponent<Game>();
        game->SetMoney(1250);
        game->HealthLevel = E_HealthLevel::Three;

        auto& uiObject = w.CreateObject("ui");
        uiObject.SetLayer(UiLayer);
        ui = &uiObject.AddComponent<SpriteUI>();
        ui->UILayer = 1 << UiLayer;
        ui->_uiCamera->CullingMask = ui->UILayer;
        gui = &w.CreateObject("gui").AddComponent<GuiManager>();
        gui->DefaultSpriteUI = ui;
        gui->fadeIntoScene = false;
        gui->startAlpha = 0;
        scene->Frame();
        ASSERT_NE(ui->material, nullptr) << "the atlas Gui/Gui4G is missing from the baked content";
    }
    void TearDown() override {
        if (scene) scene->render.Shutdown();
        scene.reset();
        Game::Instance = nullptr;
        GuiManager::Instance = nullptr;
        VornixManage::instance.reset();
    }

    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) scene->Frame();
        pixels = scene->render.ReadPixels();
        ASSERT_EQ(pixels.size(), static_cast<size_t>(Width * Height * 4));
    }
    /// The pixel at (x, y) counted from the lower left.
    Rgb Pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(Height - 1 - y) * Width + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    static bool IsBackdrop(const Rgb& c) {
        return std::abs(c.r - 51) < 4 && std::abs(c.g - 128) < 4 && std::abs(c.b - 77) < 4;
    }

    std::unique_ptr<test::GlContext> context;
    std::unique_ptr<test::RenderScene> scene;
    Game* game = nullptr;
    SpriteUI* ui = nullptr;
    GuiManager* gui = nullptr;
    std::vector<uint8_t> pixels;
};

TEST_F(HudDrawing, ShowsTheBarTheButtonsAndTheCountersAndFadesToBlack) {
    gui->HideIngameMenu();
    gui->SetHealthPercent(60, 100);
    gui->ShowComboProgress({E_AttackType::X, E_AttackType::O, E_AttackType::X});
    gui->SetHitsCount(12);
    gui->ShowMessage(GuiManager::E_HudMessageType::E_DOJO_START);
    Draw(90);

    // The X button: red lacquer round a paper cross.
    const engine::Vec2 x = game->ButtonXPositon();
    const int size = GuiButtonX::Instance().ScreenWidth();
    const Rgb rim = Pixel(static_cast<int>(x.x) + size / 2, static_cast<int>(x.y) + size / 8);
    EXPECT_GT(rim.r, rim.g + 50) << "red plaque";
    const Rgb cross = Pixel(static_cast<int>(x.x) + size / 2, static_cast<int>(x.y) + size / 2 + 2);
    EXPECT_GT(cross.g, 180) << "paper cross in the middle";

    // The health fill: red for the 60 % the hero has, the dark channel after it.
    const int left = GuiHealthBar::HScreenLeft(), width = GuiHealthBar::HScreenWidth();
    const int mid = GuiHealthBar::HScreenBottom() + GuiHealthBar::HScreenHeight() / 2;
    const Rgb full = Pixel(left + width * 3 / 10, mid);
    const Rgb empty = Pixel(left + width * 9 / 10, mid);
    EXPECT_GT(full.r, full.g + 60);
    EXPECT_LT(empty.r, 80);
    EXPECT_LT(empty.g, 80);

    // Open ground stays the scene's.
    EXPECT_TRUE(IsBackdrop(Pixel(640, 150)));

    // The shade comes up with the frame after (the batcher has sent its mesh by the time the
    // fade steps).
    gui->SetFadeOut(1);
    Draw(2);
    const Rgb black = Pixel(640, 150);
    EXPECT_LT(black.r + black.g + black.b, 10);
    const Rgb corner = Pixel(2, 2);
    EXPECT_LT(corner.r + corner.g + corner.b, 10) << "the fade reaches the screen's edges";
}

}  // namespace
