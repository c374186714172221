#pragma once
// The sprite interface on a 1280 x 720 screen over a blank 1024 x 1024 atlas: a SpriteUI made
// from a template (so that its camera is made with its settings), a GuiManager drawing with it,
// and a Game with the default control places. The hero is there only when a test asks.

#include "engine/scene/SceneFixture.h"

#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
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
#include <stdexcept>
#include <vector>

class LegacyUiFixture : public engine::testing::SceneFixture {
protected:
    static constexpr int AtlasSize = 1024;
    static constexpr int UiLayer = 8;

    LegacyUiFixture() {
        engine::Preferences::DeleteAll();
        // An empty language table: the Game asks for one when it is made.
        VornixManage::instance = std::make_unique<VornixManage>();
        const std::vector<uint8_t> pixels(AtlasSize * AtlasSize * 4, 255);
        atlas = engine::Texture::FromPixels(AtlasSize, AtlasSize, pixels.data());
        auto material = std::make_unique<engine::Material>(engine::ShaderKind::Sprite);
        material->SetTexture("_MainTex", atlas.get());
        W().GetResources().Add(engine::Material::Kind, GuiManager::AtlasMaterial,
                               std::move(material));
        W().Types().Add<SpriteUI>();
        W().Types().Add<GuiManager>();

        game = &W().CreateObject("game").AddComponent<Game>();
        game->HealthLevel = E_HealthLevel::Three;
    }
    ~LegacyUiFixture() override {
        Player::Instance = nullptr;
        Game::Instance = nullptr;
        GuiManager::Instance = nullptr;
        VornixManage::instance.reset();
        engine::Time::SetScale(1);
    }

    SpriteUI& MakeUi(int zeroLocation = -1) {
        WriteFile("legacy/Ui.json", R"({"components": [{"type": "SpriteUI", "UILayer": )" +
                                        std::to_string((1 << UiLayer) | (1 << (UiLayer + 3))) +
                                        R"(, "DrawDepth": 50, "ZeroLocation": )" +
                                        std::to_string(zeroLocation) + "}]}");
        auto* t = W().GetResources().Load<engine::Template>("legacy/Ui");
        engine::Object* o = t ? W().Instantiate(*t) : nullptr;
        if (!o) throw std::runtime_error("sprite UI template broken");
        ui = o->Get<SpriteUI>();
        ui->SetMaterial(W().GetResources().Load<engine::Material>(GuiManager::AtlasMaterial));
        return *ui;
    }

    /// The interface as a scene starts it; `fadeIntoScene` off keeps the screen clear.
    GuiManager& MakeManager(bool fadeIntoScene = false) {
        MakeUi();
        auto& object = W().CreateObject("gui");
        manager = &object.AddComponent<GuiManager>();
        manager->DefaultSpriteUI = ui;
        manager->fadeIntoScene = fadeIntoScene;
        if (!fadeIntoScene) manager->startAlpha = 0;
        Frames(1);
        return *manager;
    }

    /// A hero outside the scene, for the use mode the controls ask about.
    ComponentPlayer& Hero() {
        Player::Instance = &hero;
        return hero;
    }

    /// The lower-left pixel corner of a quad, read back from its client's place.
    engine::Vec2 Corner(const Sprite* s) const {
        const engine::Vec3 p = s->client()->GetTransform().Position();
        return {p.x - ui->_xOffset - s->width() / 2, p.y + ui->_yOffset - s->height() / 2};
    }
    /// The atlas cell's left column and row that a quad shows.
    engine::Vec2 Cell(const Sprite* s) const {
        return {s->lowerLeftUV().x * AtlasSize, (1 - s->lowerLeftUV().y) * AtlasSize};
    }

    std::unique_ptr<engine::Texture> atlas;
    ComponentPlayer hero;
    Game* game = nullptr;
    SpriteUI* ui = nullptr;
    GuiManager* manager = nullptr;
};

inline void ExpectAt(const engine::Vec2& actual, const engine::Vec2& expected,
                     const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}
