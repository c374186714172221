// The upgrade shop as the HUD holds it: the panel from its template in the baked content, with a
// Game, the hero's combo table and a camera rig, clicked through the widgets like a player does.

#include "LogCapture.h"

#include "app/GameTypes.h"
#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetSystem.h"
#include "presentation/CameraBehaviour.h"
#include "ui/NewShop.h"
#include "ui/NewUIManager.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

class ShopTest : public ::testing::Test {
public:
    ShopTest() {
        engine::Preferences::DeleteAll();
        // The expected captions are in English. The singleton is reset after this so that it picks
        // the language up from the store.
        engine::Preferences::SetInt("now_language", VornixManage::LanguageEn);
        VornixManage::instance.reset();
        Game::Instance = &game;
        // Turns any error reported while loading content into a test failure, even if the shop
        // still appears.
        world.onContentError = [](const engine::ContentError& e) { ADD_FAILURE() << e.Message(); };
        world.AddSystem(input);
        world.AddSystem(widgets);
        render.SetScreenSize(1280, 720);
        // The game's component types are registered before the shop template that uses them is
        // loaded and instantiated.
        RegisterGameTypes(world.Types());

        engine::Object& heroObject = world.CreateObject("hero");
        heroObject.AddComponent<Agent>().BlackBoard.DontUpdate = true;
        heroObject.AddComponent<ComponentPlayer>();
        world.CreateObject("rig").AddComponent<CameraBehaviour>();

        engine::Object& canvas = world.CreateObject("hud");
        canvas.AddComponent<engine::Canvas>();
        hud = &canvas.AddComponent<NewUIManager>();
        const auto* prefab = world.GetResources().Load<engine::Template>("Hud/Shop");
        if (!prefab) {
            ADD_FAILURE() << "Hud/Shop is missing from the baked content";
            // Every test works through the shop pointer, so there is no point in going on without
            // the template.
            std::abort();
        }
        shop = world.Instantiate(*prefab, &canvas.GetTransform())->Get<NewShop>();
        hud->shop = shop;
        Frame();  // start-up: the hero builds her combo table
    }
    ~ShopTest() override {
        // Both systems are members declared after the world and are therefore destroyed before it;
        // removing them first leaves the world no pointer to a dead system.
        world.RemoveSystem(widgets);
        world.RemoveSystem(input);
        // The time scale is global and an open shop holds it at 0. Tests that end with the shop
        // open would otherwise leave time stopped for the next one.
        engine::Time::SetScale(1);
        // These static pointers refer to the fixture's Game and to the hero in its world, which
        // both go away with the fixture.
        Game::Instance = nullptr;
        Player::Instance = nullptr;
        VornixManage::instance.reset();
    }

    void Frame() { world.Frame(1.0f / 60); }

    /// Opens the shop as the HUD does.
    void Open() {
        // The panel is activated before Show fills it, and the frame that follows brings the
        // widgets up to date so that their buttons can be found and clicked.
        shop->GetObject().SetActive(true);
        shop->Show();
        Frame();
    }

    /// The on-screen button of `object`; fails the test when it cannot be reached.
    engine::WidgetSystem::ButtonInfo ButtonOf(const engine::Object& object) {
        for (const auto& b : widgets.VisibleButtons())
            if (b.object == &object) return b;
        ADD_FAILURE() << "'" << object.Name() << "' is not a button on the screen";
        // After a failure the caller gets an empty description; the test is already marked as
        // failed and simply runs on.
        return {};
    }
    /// Presses and releases the mouse on the centre of `object`'s button.
    void Click(const engine::Object& object) {
        const engine::Vec2 at = ButtonOf(object).center;
        // Press and release fall in separate frames, so the widgets see the button go down and
        // then come up, as with a real click.
        input.MouseButton(0, true, at.x, at.y);
        Frame();
        input.MouseButton(0, false, at.x, at.y);
        Frame();
    }
    /// The object of the button inside the panel bound to `handler`.
    const engine::Object& Bound(std::string_view handler) {
        // Returns the first visible button with this handler, so it suits handlers that one button
        // on the screen uses.
        for (const auto& b : widgets.VisibleButtons())
            if (b.handler == handler) return *b.object;
        ADD_FAILURE() << "no button on the screen calls " << handler;
        // A reference has to be returned even after the failure, and the shop's own object is one
        // that surely exists.
        return shop->GetObject();
    }

    static std::string TextOf(const engine::Text* text) {
        return text ? text->GetText() : "<none>";
    }
    // Counts a null pointer as not shown and takes inactive parents into account, so a row inside
    // a closed panel is not shown either.
    static bool Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(const engine::Component* c) { return c && Shown(&c->GetObject()); }

    Game game;
    // The baked content is read from the build directory, so it has to be built before these tests
    // run.
    engine::World world{engine::WorldOptions{std::string(SG_BUILD_DIR) + "/content"}};
    engine::RenderSystem render{world};
    engine::InputSystem input;
    engine::WidgetSystem widgets{world};
    NewUIManager* hud = nullptr;
    NewShop* shop = nullptr;
};

}  // namespace

TEST_F(ShopTest, OpeningStopsTimeAndShowsEveryRowFromTheGame) {
    game.SetMoney(2500);
    game.SwordLevel = E_SwordLevel::Three;
    Open();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(game.GameState(), E_GameState::Shop);
    EXPECT_EQ(TextOf(shop->money), "2500");

    // An assertion that stops the test, because the loop below indexes six rows.
    ASSERT_EQ(shop->combo.size(), 6u);
    EXPECT_EQ(TextOf(shop->health->lv), "Level 1");
    // Prices are for the next level: going from health level 1 costs 1500, and from sword level 3
    // it costs 2000.
    EXPECT_EQ(TextOf(shop->health->money), "1500");
    EXPECT_EQ(TextOf(shop->sword->lv), "Level 3");
    EXPECT_EQ(TextOf(shop->sword->money), "2000");
    EXPECT_EQ(TextOf(shop->combo[2]->money), "1000");
    // The row names come from the template's language keys.
    EXPECT_EQ(TextOf(shop->combo[0]->itemName), "Crane Wing");
    for (size_t k = 0; k < 6; ++k) {
        const NewShopItem* row = shop->combo[k];
        // Combo rows are numbered from 10, so combo 3 has index 13.
        EXPECT_EQ(row->index, 10 + static_cast<int>(k));
        // Combos 4 and 5 wait for sword levels 4 and 5.
        EXPECT_EQ(Shown(row->has), k < 4) << "combo " << k;
        EXPECT_EQ(Shown(row->no), k >= 4) << "combo " << k;
        EXPECT_FALSE(Shown(row->lv));
    }
    EXPECT_FALSE(Shown(shop->health->zhaoshi));
    EXPECT_FALSE(Shown(shop->ask));
}

TEST_F(ShopTest, BuyingEachKindOfUpgradeGoesThroughTheConfirmPanel) {
    struct Case {
        const char* what;
        // A pointer to member names a row held in a field of the shop. Combo rows sit in a vector
        // instead, so their case leaves this null and gives an index.
        NewShopItem* NewShop::*row;
        int combo;  ///< -1: not a combo row
        int price;
        const char* question;
    };
    const Case cases[] = {
        {"health", &NewShop::health, -1, 1500, "Raise your health by one level?"},
        {"sword", &NewShop::sword, -1, 3000, "Raise your sword by one level?"},
        {"combo 4", nullptr, 4, 1000, "Learn the next move of\nBamboo Gale?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same levels and money, since the one before it has bought
        // something. 5000 covers the dearest price, 3000.
        game.HealthLevel = E_HealthLevel::One;
        game.ComboLevel[4] = E_ComboLevel::One;
        game.SetMoney(5000);
        game.SwordLevel = E_SwordLevel::Four;  // opens combo 4
        Open();
        NewShopItem* row = c.row ? shop->*(c.row) : shop->combo[static_cast<size_t>(c.combo)];

        Click(row->buyButton->GetObject());
        ASSERT_TRUE(Shown(shop->ask));
        EXPECT_EQ(TextOf(shop->askInfo), c.question);
        // The question shields the rows beneath it.
        const auto buttons = widgets.VisibleButtons();
        EXPECT_TRUE(std::none_of(buttons.begin(), buttons.end(), [&](const auto& b) {
            return b.object == &row->buyButton->GetObject();
        }));
        // Asking costs nothing; the money goes only when the question is confirmed.
        EXPECT_EQ(game.Money(), 5000);

        Click(Bound("NewShop.Buy"));
        EXPECT_FALSE(Shown(shop->ask));
        // That leaves 3500 after health, 2000 after the sword and 4000 after the combo.
        EXPECT_EQ(game.Money(), 5000 - c.price);
        EXPECT_EQ(TextOf(shop->money), std::to_string(5000 - c.price));
        if (c.combo >= 0) {
            EXPECT_EQ(game.ComboLevel[static_cast<size_t>(c.combo)], E_ComboLevel::Two);
            // The row already offers the next step at its own price: 1000 for the first, 2000 for
            // the second.
            EXPECT_EQ(TextOf(row->money), "2000");
        } else if (c.row == &NewShop::health) {
            EXPECT_EQ(game.HealthLevel, E_HealthLevel::Two);
            EXPECT_EQ(TextOf(row->lv), "Level 2");
        } else {
            EXPECT_EQ(game.SwordLevel, E_SwordLevel::Five);
            EXPECT_EQ(TextOf(row->lv), "Level 5");
            EXPECT_TRUE(Shown(shop->combo[5]->has)) << "the new sword opens the last combo";
        }
        // Ends the case with the shop closed, so the next Open starts from the game again.
        shop->Close();
    }
}

TEST_F(ShopTest, CancellingTheQuestionBuysNothing) {
    game.SetMoney(5000);
    Open();
    Click(shop->sword->buyButton->GetObject());
    Click(Bound("NewShop.CloseAsk"));
    EXPECT_FALSE(Shown(shop->ask));
    EXPECT_EQ(game.Money(), 5000);
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::One);
}

TEST_F(ShopTest, RowsThatCannotBeBoughtIgnoreTheirButton) {
    LogCapture log;
    // 1400 lies between two prices: too little for health at 1500, enough for a combo at 1000.
    // Sword level 2 keeps combo 3 locked, and combo 1 is set to its top level, so each reason for
    // refusal has its own row.
    game.SetMoney(1400);
    game.SwordLevel = E_SwordLevel::Two;
    game.ComboLevel[1] = E_ComboLevel::Three;
    Open();

    // Short of money: the price stays readable, in grey, and its button is greyed out.
    NewShopItem* health = shop->health;
    EXPECT_EQ(TextOf(health->money), "1500");
    EXPECT_EQ(health->money->Color, NewShopItem::Unaffordable);
    EXPECT_FALSE(ButtonOf(health->buyButton->GetObject()).enabled);
    EXPECT_EQ(shop->combo[0]->money->Color, NewShopItem::Affordable);
    EXPECT_TRUE(ButtonOf(shop->combo[0]->buyButton->GetObject()).enabled);

    // At the top: the mark instead of a price.
    NewShopItem* maxed = shop->combo[1];
    EXPECT_TRUE(Shown(maxed->max));
    EXPECT_FALSE(Shown(maxed->moneyObj));

    // Locked by the sword: the caption names the level that opens it, and nothing else shows.
    NewShopItem* locked = shop->combo[3];
    EXPECT_TRUE(Shown(locked->no));
    EXPECT_EQ(TextOf(locked->no), "Unlocks at sword level 3");
    EXPECT_FALSE(Shown(locked->has));
    EXPECT_FALSE(Shown(locked->zhaoshi));

    for (NewShopItem* row : {health, maxed, locked}) {
        EXPECT_FALSE(row->canBuy) << row->Name();
        // Calls the row directly, past the disabled button, so the row's own canBuy check has to
        // stop the purchase.
        row->Buy();  // as if its button were pressed anyway
        Frame();
        EXPECT_FALSE(Shown(shop->ask)) << row->Name();
    }
    EXPECT_EQ(game.Money(), 1400);

    // At the top health level the achievement comes with every refresh.
    game.HealthLevel = E_HealthLevel::Three;
    // Two refreshes must log the achievement exactly twice. Opening the shop above adds none,
    // because health was not at its top level then.
    shop->Refresh();
    shop->Refresh();
    EXPECT_TRUE(Shown(health->max));
    EXPECT_EQ(std::count_if(
                  log.lines.begin(), log.lines.end(),
                  [](const LogCapture::Line& l) { return l.text.starts_with("achievement 22 "); }),
              2);
}

TEST_F(ShopTest, StepIconsShowWhatTheComboLevelOpens) {
    // Combo 0 is X X X, then X at level two and O at level three.
    struct Case {
        E_ComboLevel level;
        const char* icons;  ///< x, o, or - for a step not open yet
    };
    for (const Case& c : {Case{E_ComboLevel::One, "xxx--"}, Case{E_ComboLevel::Two, "xxxx-"},
                          Case{E_ComboLevel::Three, "xxxxo"}}) {
        game.ComboLevel[0] = c.level;
        // The shop is opened again without being closed, so Show has to read the combo level
        // afresh each time.
        Open();
        const NewShopItem* row = shop->combo[0];
        ASSERT_EQ(row->zhaoshiImg.size(), 5u);
        std::string seen;
        for (const engine::Image* image : row->zhaoshiImg) {
            EXPECT_TRUE(Shown(image));
            // Builds one letter per icon, so a whole row compares as a single word: level two
            // gives four open steps and one closed, "xxxx-".
            seen += image->Sprite == row->aX ? 'x' : image->Sprite == row->aO ? 'o' : '-';
        }
        EXPECT_EQ(seen, c.icons);
        // The letters tell open from closed steps only if the two sprites differ.
        EXPECT_NE(row->aX, row->aN);
    }
}

TEST_F(ShopTest, TimeRunsAgainAfterEveryWayOfClosing) {
    struct Case {
        const char* how;
        // Lambdas without captures convert to this plain function pointer. They reach the fixture
        // through a ShopTest reference, which is why its members are public.
        void (*close)(ShopTest&);
    };
    const Case cases[] = {
        {"the close button", [](ShopTest& t) { t.Click(t.Bound("NewShop.Close")); }},
        {"the HUD", [](ShopTest& t) { t.hud->HideShop(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Open();
        // Another frame with the shop open shows that time stays stopped and is not released by
        // the next update.
        Frame();
        EXPECT_EQ(engine::Time::Scale(), 0);
        c.close(*this);
        EXPECT_FALSE(Shown(shop));
        EXPECT_EQ(game.GameState(), E_GameState::Game);
        // The panel and the game state change at once, but the time scale is checked only after a
        // further frame has run.
        Frame();
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
}
