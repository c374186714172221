/*
 * Checks what the interface manager leaves on its sprites: the full-screen shade, the digit
 * groups, the centre message, and the HUD and controls. Each test builds a manager, calls it
 * directly, steps the world with Frames() where the effect needs time, then compares hidden flags,
 * atlas cells and screen corners. Fades and slides progress frame by frame, so their expected
 * values depend on the frames run before them.
 */
#include "LegacyUiFixture.h"

#include <array>

namespace {

using engine::Vec2;
using Kind = GuiManager::E_HudMessageType;

using GuiManagerScreen = LegacyUiFixture;

TEST_F(GuiManagerScreen, FadesIntoTheSceneFromBlackAndHidesTheShadeOnceClear) {
    MakeUi();
    auto& gui = W().CreateObject("gui").AddComponent<GuiManager>();
    gui.DefaultSpriteUI = ui;
    gui.fadeDuration = 0.5f;
    // The instance is already set here, before the first frame has run.
    EXPECT_EQ(GuiManager::Instance, &gui);
    Frames(1, 0.05f);
    ASSERT_NE(gui.Fade, nullptr);
    EXPECT_EQ(gui.Fade->width(), 1280);
    EXPECT_EQ(gui.Fade->height(), 720);
    EXPECT_FALSE(gui.Fade->hidden());
    EXPECT_NEAR(gui.Fade->color.a, 0.9f, 1e-4f) << "one frame of a 0.5 s fade from black";
    EXPECT_EQ(gui.Fade->color.r, 0);

    // With the first frame this makes 0.55 s, past the 0.5 s duration, so alpha has to stop at
    // exactly 0 and not run below it.
    Frames(10, 0.05f);
    EXPECT_EQ(gui.currentAlpha, 0);
    EXPECT_TRUE(gui.Fade->hidden());

    // A fade to black half way, then a fade back from where it stands.
    gui.FadeOut(1);
    Frames(10, 0.05f);
    EXPECT_NEAR(gui.currentAlpha, 0.5f, 1e-4f);
    gui.FadeIn(1);
    // The difference is the alpha still to cover, 0.5 down to 0, spread over the whole second:
    // 0.25 s then takes off 0.125 and leaves 0.375.
    EXPECT_NEAR(gui.alphaDifference, 0.5f, 1e-4f);
    Frames(5, 0.05f);
    EXPECT_NEAR(gui.currentAlpha, 0.375f, 1e-4f) << "the half covered in the full second";

    // Paused, the fade stands still.
    engine::Time::SetScale(0);
    Frames(5, 0.05f);
    EXPECT_NEAR(gui.currentAlpha, 0.375f, 1e-4f);
    engine::Time::SetScale(1);

    // Unlike FadeOut(1), which needed ten frames to get half way, this reaches full black within
    // one frame.
    gui.SetFadeOut(1);
    Frames(1);
    EXPECT_EQ(gui.Fade->color.a, 1);
    EXPECT_FALSE(gui.Fade->hidden());
}

TEST_F(GuiManagerScreen, ShowsNumbersWithOnlyTheDigitsTheyNeed) {
    GuiManager& gui = MakeManager();
    GuiNumbers& money = *gui.GuiHud->SpriteMoneyNumbers;
    const int digitWidth = money.UvWidth;
    struct Case {
        int number, max;
        // Units come first, so 1234 reads {4, 3, 2, 1, -1}.
        std::array<int, 5> digits;  ///< -1: hidden
    };
    // A number above its maximum shows the maximum (1234 capped at 999), zero keeps one digit,
    // inner zeros stay, and a negative number hides the whole group.
    const Case cases[] = {
        {1234, 99999, {4, 3, 2, 1, -1}},   {1234, 999, {9, 9, 9, -1, -1}},
        {0, 99999, {0, -1, -1, -1, -1}},   {70005, 99999, {5, 0, 0, 0, 7}},
        {-1, 99999, {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        gui.ShowNumbers(money, c.number, c.max);
        for (int d = 0; d < 5; ++d) {
            const Sprite* s = money.Sprites[d];
            if (c.digits[d] < 0) {
                EXPECT_TRUE(s->hidden()) << c.number << " digit " << d;
                continue;
            }
            EXPECT_FALSE(s->hidden()) << c.number << " digit " << d;
            // Digit cells lie side by side in the atlas, so a 3 sits three digit widths right of
            // UvLeft.
            ExpectAt(Cell(s), {static_cast<float>(money.UvLeft + c.digits[d] * digitWidth),
                               static_cast<float>(money.UvTop)});
        }
    }
}

TEST_F(GuiManagerScreen, CentreMessageTakesItsRecordOrKeepsTheLastPicture) {
    GuiManager& gui = MakeManager();
    Sprite* message = gui.Message.MessageSprite;
    EXPECT_TRUE(message->hidden()) << "no message as the scene starts";

    gui.ShowMessage(Kind::E_GO);
    EXPECT_FALSE(message->hidden());
    ExpectAt(Cell(message), {290, 106});
    ExpectAt(Corner(message), {50, 206});

    gui.ShowMessage(Kind::E_DEATH);
    const auto& death = GuiMessageDeath::Instance();
    ExpectAt(Cell(message), {0, 418});
    ExpectAt(Corner(message),
             {static_cast<float>(death.ScreenLeft()), static_cast<float>(death.ScreenBottom())});
    EXPECT_EQ(message->width(), death.ScreenWidth());
    EXPECT_EQ(message->height(), death.ScreenHeight());

    gui.ShowMessage(Kind::E_NONE);
    EXPECT_TRUE(message->hidden());
    // Hiding the sprite did not clear its cell, so this kind, which sets no picture, still has the
    // one from E_DEATH.
    gui.ShowMessage(Kind::E_NEW_COMBO);
    ExpectAt(Cell(message), {0, 418}, "the last picture given");
    gui.ShowMessage(Kind::E_AREA_CLEAR);
    ExpectAt(Cell(message), {0, 246});
}

TEST_F(GuiManagerScreen, ShopAndPauseMenuPutTheHudAndControlsAwayAndResetBringsThemBack) {
    GuiManager& gui = MakeManager();
    GuiHud& hud = *gui.GuiHud;
    GuiControls& controls = *gui.GuiControls;
    EXPECT_FALSE(hud.On);
    EXPECT_TRUE(hud.SpriteHealthBackground->hidden());

    gui.HideIngameMenu();
    EXPECT_TRUE(hud.On);
    EXPECT_TRUE(controls.On);
    EXPECT_FALSE(hud.SpriteHealthBackground->hidden());

    gui.ShowShop();
    EXPECT_FALSE(hud.On);
    EXPECT_FALSE(controls.On);
    EXPECT_TRUE(hud.SpriteHealthBackground->hidden());
    // The On flags flip at once, but the buttons need frames to slide away.
    Frames(10);
    EXPECT_GT(Corner(GuiButtonX::Instance().Sprite).x, 1280) << "slid off to the right";

    // Reset stops the slides still running and starts from scratch.
    gui.HideShop(true);
    // Gives Reset a visible hit count to clear.
    gui.SetHitsCount(5);
    gui.Reset();
    EXPECT_TRUE(hud.On);
    EXPECT_TRUE(controls.On);
    EXPECT_TRUE(hud.SpriteHitNumbers.Sprites[0]->hidden());
    Frames(10);
    ExpectAt(Corner(GuiButtonX::Instance().Sprite), game->ButtonXPositon());
}

}  // namespace
