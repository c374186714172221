// The sprite shop through its GuiManager, in a run of each kind, with the hero's real combo
// table: opened, bought from and left the way the arena's touches and the P key do it.

#include "LegacyUiFixture.h"

#include "engine/input/InputSystem.h"
#include "legacy_ui/GuiShop.h"
#include "legacy_ui/GuiShopLayout.h"

#include <string>

namespace {

using engine::Vec2;

class GuiShopTest : public LegacyUiFixture {
protected:
    /// 0.3 s of opening at 60 frames a second, and a little more.
    static constexpr int OpeningFrames = 20;

    GuiShopTest() {
        for (const char* scene : {"empty", "Comics", "level01", "dojo"})
            WriteScene(scene, R"({"objects": []})");
        W().AddSystem(input);
    }
    ~GuiShopTest() override { W().RemoveSystem(input); }

    /// Starts a run of `type` in an empty scene, then the interface and a hero with her combos.
    GuiShop& Begin(E_GameType type) {
        if (type == E_GameType::SinglePlayer) game->StartNewGame(E_GameDifficulty::Normal);
        if (type == E_GameType::ChapterOnly) game->StartChapterMode(0, E_GameDifficulty::Normal);
        if (type == E_GameType::Survival) game->StartSurvivalMode();
        Frames(2);
        EXPECT_EQ(game->GameType(), type);
        Hero().BuildComboTable({});
        MakeManager();
        return *manager->GuiShop;
    }

    void Open() {
        manager->ShowShop();
        Frames(OpeningFrames);
        ASSERT_EQ(manager->GuiShop->State(), GuiShop::E_State::Open);
    }

    void Levels(E_SwordLevel sword, E_HealthLevel health, E_ComboLevel combo, int money) {
        game->SwordLevel = sword;
        game->HealthLevel = health;
        game->ComboLevel.fill(combo);
        game->SetMoney(money);
    }

    void Tap(engine::KeyCode key) {
        input.KeyEvent(key, true);
        Frames(1);
        input.KeyEvent(key, false);
    }

    /// The number a digit group shows, read back from its visible digits' cells; "" for none.
    std::string Shown(const GuiNumbers* numbers) const {
        if (!numbers) return "<none>";
        std::string text;
        for (const Sprite* digit : numbers->Sprites) {
            if (!digit || digit->hidden()) continue;
            const int d = static_cast<int>(Cell(digit).x + 0.5f) - numbers->UvLeft;
            text.insert(text.begin(), static_cast<char>('0' + d / numbers->UvWidth));
        }
        return text;
    }
    static bool Visible(const Sprite* s) { return s && !s->hidden(); }

    engine::InputSystem input;
};

TEST_F(GuiShopTest, OpensAfterDimmingThenPausesAndShowsTheGamesFigures) {
    GuiShop& shop = Begin(E_GameType::SinglePlayer);
    Levels(E_SwordLevel::Three, E_HealthLevel::One, E_ComboLevel::One, 2500);

    manager->ShowShop();
    Frames(6);
    EXPECT_EQ(shop.State(), GuiShop::E_State::Opening);
    EXPECT_EQ(engine::Time::Scale(), 1) << "the game runs on while the screen dims";
    EXPECT_NEAR(manager->currentAlpha, 0.35f, 1e-3f) << "half way to 0.7 after 0.1 s";
    EXPECT_FALSE(Visible(GuiShopButtonOk::Instance().Sprite));
    EXPECT_FALSE(manager->GuiControls->On);
    EXPECT_FALSE(manager->GuiHud->On);

    Frames(OpeningFrames - 6);
    EXPECT_EQ(shop.State(), GuiShop::E_State::Open);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(game->GameState(), E_GameState::Shop);
    EXPECT_EQ(Shown(shop.Karma.get()), "2500");
    EXPECT_EQ(Shown(shop.ButtonHealth.Level.get()), "1");
    EXPECT_EQ(Shown(shop.ButtonHealth.Money.get()), "1500");
    EXPECT_EQ(Shown(shop.ButtonSword.Money.get()), "2000");
    EXPECT_EQ(shop.ButtonHealth.Money->Sprites[0]->color, (engine::Color{1, 1, 1, 1}));

    // Combos 0 to 3 want swords One to Three; 4 and 5 stay behind their big locks.
    for (int c = 0; c < 6; ++c) {
        const GuiShopCombo& combo = shop.ButtonCombo[c];
        const bool locked = c >= 4;
        EXPECT_TRUE(Visible(combo.SpriteB)) << c;
        EXPECT_EQ(Visible(combo.SpriteL), locked) << c;
        EXPECT_EQ(Visible(combo.SpriteC), !locked) << c;
        EXPECT_EQ(Shown(combo.Money.get()), locked ? "" : "1000") << c;
        ASSERT_EQ(combo.ProgressSprites.size(), 5u);
        for (const Sprite* icon : combo.ProgressSprites) EXPECT_EQ(Visible(icon), !locked) << c;
    }
    // Steps beyond the bought level show the small lock, the others their button: combo 0 is
    // X X X, then X at level Two and O at level Three.
    const auto& icons = shop.ButtonCombo[0].ProgressSprites;
    const float x = GuiShopIconX::UvLeft, lock = GuiShopIconLock::UvLeft;
    for (int i = 0; i < 5; ++i) ExpectAt(Cell(icons[i]), {i < 3 ? x : lock, 924}, "step icon");
    const auto& second = shop.ButtonCombo[1].ProgressSprites;  // O O O, X, X
    ExpectAt(Cell(second[0]), {static_cast<float>(GuiShopIconY::UvLeft), 924});
}

TEST_F(GuiShopTest, TheKindOfRunDecidesWhatTheShopSells) {
    struct Case {
        E_GameType type;
        bool money, healthAndSword, comboPrices;
    };
    const Case cases[] = {
        {E_GameType::SinglePlayer, true, true, true},
        {E_GameType::ChapterOnly, true, true, false},
        {E_GameType::Survival, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GuiShop& shop = Begin(c.type);
        Levels(E_SwordLevel::One, E_HealthLevel::One, E_ComboLevel::One, 5000);
        Open();
        EXPECT_EQ(shop.Karma != nullptr, c.money);
        EXPECT_EQ(Visible(GuiShopKarmaCaption::Instance().Sprite), c.money);
        EXPECT_EQ(Visible(GuiShopBackgroundTopMiddle::Instance().Sprite), c.money);
        EXPECT_TRUE(Visible(GuiShopBackgroundMiddleMiddle::Instance().Sprite));
        EXPECT_TRUE(Visible(GuiShopComboCaption::Instance().Sprite));
        EXPECT_TRUE(Visible(GuiShopButtonBack::Instance().Sprite));
        EXPECT_EQ(Visible(shop.ButtonHealth.SpriteB), c.healthAndSword);
        EXPECT_EQ(Visible(shop.ButtonSword.SpriteB), c.healthAndSword);
        EXPECT_EQ(Shown(shop.ButtonSword.Money.get()), c.healthAndSword ? "1000" : "<none>");
        EXPECT_EQ(Shown(shop.ButtonCombo[0].Money.get()), c.comboPrices ? "1000" : "<none>");
        // Every run shows the combos, locked by the sword and with their steps.
        EXPECT_TRUE(Visible(shop.ButtonCombo[0].ProgressSprites[0]));
        EXPECT_TRUE(Visible(shop.ButtonCombo[2].SpriteL));

        manager->HideShop(true);
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_EQ(game->GameState(), E_GameState::Game);
        EXPECT_FALSE(Visible(GuiShopButtonBack::Instance().Sprite));
        EXPECT_FALSE(Visible(shop.ButtonCombo[0].SpriteB));
        EXPECT_TRUE(manager->GuiHud->On);
    }
}

TEST_F(GuiShopTest, BuyingThroughTheDialogRefreshesTheShop) {
    GuiShop& shop = Begin(E_GameType::SinglePlayer);
    Levels(E_SwordLevel::One, E_HealthLevel::Two, E_ComboLevel::One, 4500);
    Open();
    const GuiShopInfo& dialog = shop.BuyScreen;

    // The last health level: its price goes and the level reads 3.
    manager->ShowShopInfo(game->CouldBuyHealthLevel(), 0);
    EXPECT_TRUE(Visible(dialog.SpriteS));
    EXPECT_TRUE(Visible(dialog.SpriteBuy));
    ExpectAt(Cell(dialog.SpriteC), {348, 956});
    ExpectAt(Cell(dialog.SpriteI), {602, 406});
    manager->HideShopInfo(true);
    EXPECT_FALSE(Visible(dialog.SpriteB));
    EXPECT_EQ(game->HealthLevel, E_HealthLevel::Three);
    EXPECT_EQ(Shown(shop.ButtonHealth.Level.get()), "3");
    EXPECT_EQ(Shown(shop.ButtonHealth.Money.get()), "");
    EXPECT_EQ(Shown(shop.Karma.get()), "1500");
    EXPECT_EQ(shop.ButtonSword.Money->Sprites[0]->color, (engine::Color{1, 1, 1, 1}));

    // The sword opens combo 2 (it wants sword Two) at once; what is left pays for nothing, so
    // every price turns grey.
    EXPECT_TRUE(Visible(shop.ButtonCombo[2].SpriteL));
    manager->ShowShopInfo(game->CouldBuySwordLevel(), 1);
    ExpectAt(Cell(dialog.SpriteC), {348, 984});
    ExpectAt(Cell(dialog.SpriteI), {602, 464});
    manager->HideShopInfo(true);
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Two);
    EXPECT_EQ(Shown(shop.Karma.get()), "500");
    EXPECT_EQ(Shown(shop.ButtonSword.Money.get()), "1500");
    const GuiShopCombo& opened = shop.ButtonCombo[2];
    EXPECT_FALSE(Visible(opened.SpriteL));
    EXPECT_TRUE(Visible(opened.SpriteC));
    EXPECT_TRUE(Visible(opened.ProgressSprites[0]));
    EXPECT_EQ(Shown(opened.Money.get()), "1000");
    for (const GuiNumbers* price :
         {shop.ButtonSword.Money.get(), opened.Money.get(), shop.ButtonCombo[0].Money.get()})
        EXPECT_EQ(price->Sprites[0]->color, GuiManager::DisabledColor);

    // A dialog that offers no Buy buys nothing, whatever it is told.
    manager->ShowShopInfo(false, 2);
    EXPECT_FALSE(Visible(dialog.SpriteBuy));
    ExpectAt(Cell(dialog.SpriteI), {602, 58});
    manager->HideShopInfo(true);
    EXPECT_EQ(game->ComboLevel[0], E_ComboLevel::One);
    EXPECT_EQ(game->Money(), 500);
    EXPECT_FALSE(Visible(dialog.SpriteS));
}

TEST_F(GuiShopTest, OkKeepsTheVisitAndBackUndoesOnlyThisVisit) {
    Begin(E_GameType::SinglePlayer);
    Levels(E_SwordLevel::One, E_HealthLevel::One, E_ComboLevel::One, 10000);

    Open();
    manager->ShowShopInfo(true, 1);
    manager->HideShopInfo(true);
    manager->HideShop(true);
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Two);
    EXPECT_EQ(game->Money(), 9000);

    Open();
    manager->ShowShopInfo(true, 0);
    manager->HideShopInfo(true);
    manager->ShowShopInfo(true, 3);
    manager->HideShopInfo(true);
    manager->ShowShopInfo(true, 1);
    manager->HideShopInfo(true);
    EXPECT_EQ(game->Money(), 9000 - 1500 - 1000 - 1500);
    manager->HideShop(false);
    EXPECT_EQ(game->Money(), 9000);
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Two) << "the first visit's sword stays";
    EXPECT_EQ(game->HealthLevel, E_HealthLevel::One);
    EXPECT_EQ(game->ComboLevel[1], E_ComboLevel::One);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(game->GameState(), E_GameState::Game);
    // The best-bought records of the story stay: the purchases were made.
    EXPECT_EQ(game->GetUnlockedSword(), E_SwordLevel::Three);
    EXPECT_EQ(game->GetUnlockedHealth(), E_HealthLevel::Two);

    // Back with nothing bought leaves everything as it is.
    Open();
    manager->HideShop(false);
    EXPECT_EQ(game->Money(), 9000);
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Two);
}

TEST_F(GuiShopTest, ASecondOpeningWhileOpenOrOpeningDoesNothing) {
    GuiShop& shop = Begin(E_GameType::SinglePlayer);
    Levels(E_SwordLevel::One, E_HealthLevel::One, E_ComboLevel::One, 10000);

    // Twice while opening, then OK as soon as it shows: it stays closed.
    manager->ShowShop();
    Frames(5);
    manager->ShowShop();
    Frames(OpeningFrames - 5);
    ASSERT_EQ(shop.State(), GuiShop::E_State::Open);
    manager->HideShop(true);
    Frames(OpeningFrames);
    EXPECT_EQ(shop.State(), GuiShop::E_State::Closed);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(Visible(GuiShopButtonOk::Instance().Sprite));

    // Again while open, after a purchase: Back still undoes back to the opening.
    Open();
    manager->ShowShopInfo(true, 0);
    manager->HideShopInfo(true);
    Tap(engine::KeyCode::P);
    Frames(OpeningFrames);
    manager->HideShop(false);
    EXPECT_EQ(game->Money(), 10000);
    EXPECT_EQ(game->HealthLevel, E_HealthLevel::One);
}

TEST_F(GuiShopTest, LeavingDuringTheOpeningCancelsItAndTouchesNothing) {
    GuiShop& shop = Begin(E_GameType::SinglePlayer);
    Levels(E_SwordLevel::Three, E_HealthLevel::Two, E_ComboLevel::Two, 4321);

    // Back before the shop ever opened in this scene, then during the opening.
    manager->HideShop(false);
    Tap(engine::KeyCode::P);
    Frames(3);
    ASSERT_EQ(shop.State(), GuiShop::E_State::Opening);
    manager->HideShop(false);
    EXPECT_EQ(shop.State(), GuiShop::E_State::Closed);
    EXPECT_TRUE(manager->GuiControls->On);
    Frames(70);  // past the opening, and the second of the fade back
    EXPECT_EQ(engine::Time::Scale(), 1) << "the cancelled opening never pauses";
    EXPECT_EQ(game->GameState(), E_GameState::Game);
    EXPECT_FALSE(Visible(GuiShopButtonBack::Instance().Sprite));
    EXPECT_EQ(manager->currentAlpha, 0) << "the dim lifts again";
    EXPECT_EQ(game->Money(), 4321);
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Three);
    EXPECT_EQ(game->HealthLevel, E_HealthLevel::Two);
    EXPECT_EQ(game->ComboLevel[5], E_ComboLevel::Two);

    // The dialog cannot be opened under a shop that is not open.
    manager->ShowShopInfo(true, 0);
    EXPECT_FALSE(Visible(shop.BuyScreen.SpriteB));
}

TEST_F(GuiShopTest, ThePKeyOpensItButNotOverThePauseMenu) {
    GuiShop& shop = Begin(E_GameType::ChapterOnly);
    game->SetGameState(E_GameState::IngameMenu);
    Tap(engine::KeyCode::P);
    EXPECT_EQ(shop.State(), GuiShop::E_State::Closed);

    game->SetGameState(E_GameState::Game);
    Tap(engine::KeyCode::P);
    Frames(OpeningFrames);
    EXPECT_EQ(shop.State(), GuiShop::E_State::Open);

    // A reset of the interface gives the game its time back.
    manager->Reset();
    EXPECT_EQ(shop.State(), GuiShop::E_State::Closed);
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(game->GameState(), E_GameState::Game);
    EXPECT_FALSE(Visible(shop.ButtonCombo[0].SpriteB));
}

TEST_F(GuiShopTest, SpritesStandAtTheirLayoutPlaces) {
    GuiShop& shop = Begin(E_GameType::SinglePlayer);
    Open();
    // On 1280 x 720: the money caption is 180 x 36 at (205, 623); every strip spans the panel.
    const Sprite* caption = GuiShopKarmaCaption::Instance().Sprite;
    ExpectAt(Corner(caption), {205, 623});
    EXPECT_EQ(caption->width(), 180);
    EXPECT_EQ(caption->height(), 36);
    for (const Sprite* strip :
         {GuiShopBackgroundMiddle::Instance().Sprite, GuiShopBackgroundTopTop::Instance().Sprite,
          GuiShopBackgroundDownBottom::Instance().Sprite}) {
        EXPECT_NEAR(Corner(strip).x, 144, 0.01f);
        EXPECT_EQ(strip->width(), 1024);
    }
    // Money digits run leftwards from the units at 0.444; a price's units digit is its
    // rightmost, four 31-pixel squares from the combo's price place.
    const GuiNumbers& money = *shop.Karma;
    ExpectAt(Corner(money.Sprites[0]), {569, 623});
    ExpectAt(Corner(money.Sprites[1]), {530, 623});
    const GuiNumbers& price = *shop.ButtonCombo[3].Money;
    ExpectAt(Corner(price.Sprites[3]), {966, 271});
    ExpectAt(Corner(price.Sprites[0]), {966 + 3 * 31, 271});
    EXPECT_EQ(price.Sprites[0]->width(), 31);
    EXPECT_EQ(price.Sprites[0]->height(), 31);
    // Step icons follow one another from the combo's first icon place.
    const auto& icons = shop.ButtonCombo[1].ProgressSprites;
    ExpectAt(Corner(icons[0]), {699, 372});
    ExpectAt(Corner(icons[2]), {699 + 2 * 31, 372});
    ExpectAt(Corner(shop.ButtonCombo[5].SpriteL), {856, 173});
}

}  // namespace
