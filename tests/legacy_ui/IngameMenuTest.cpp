// The sprite pause menu driven by fingers through the input system, as a player's touches arrive:
// its opening and the pause it brings, the buttons of both pages, the drags of the controls
// editor with OK, Cancel and Reset, and Quit.

#include "LegacyUiFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/Preferences.h"
#include "legacy_ui/IngameMenu.h"

#include <memory>
#include <vector>

namespace {

using engine::TouchPhase;
using engine::Vec2;
using M = GuiInGameMenu;

class IngameMenuScreen : public LegacyUiFixture {
protected:
    IngameMenuScreen() {
        // The world tells its systems when it goes, so the input outlives it.
        static std::vector<std::unique_ptr<engine::InputSystem>> inputs;
        input = inputs.emplace_back(std::make_unique<engine::InputSystem>()).get();
        W().AddSystem(*input);
        WriteScene("MainMenu", R"({"objects": []})");
        Hero();
        gui = &MakeManager();
        menu = gui->IngameMenu.get();
        gui->HideIngameMenu();  // play as it runs: HUD and controls shown
        Frames(20);
    }
    ~IngameMenuScreen() override { engine::Listener::SetVolume(1); }

    /// A finger down and up again a frame later, at (x, y).
    void Tap(const Vec2& at) {
        input->TouchEvent(0, TouchPhase::Began, at.x, at.y);
        Frames(1);
        input->TouchEvent(0, TouchPhase::Ended, at.x, at.y);
        Frames(1);
    }
    /// A finger that comes down at `from` and moves to `to` in `steps` frames, then lifts.
    void Drag(const Vec2& from, const Vec2& to, int steps = 4) {
        input->TouchEvent(0, TouchPhase::Began, from.x, from.y);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const Vec2 at = from + (to - from) * (static_cast<float>(i) / steps);
            input->TouchEvent(0, TouchPhase::Moved, at.x, at.y);
            Frames(1);
        }
        input->TouchEvent(0, TouchPhase::Ended, to.x, to.y);
        Frames(1);
    }
    static Vec2 Middle(const GuiMenuElement& e) {
        return {static_cast<float>(e.ScreenLeft()) + static_cast<float>(e.ScreenWidth()) / 2,
                static_cast<float>(e.ScreenBottom()) + static_cast<float>(e.ScreenHeight()) / 2};
    }
    /// Opened and waited out, so that the main page is up and time stands still.
    void Open() {
        gui->ShowIngameMenu();
        Frames(20);
        ASSERT_EQ(engine::Time::Scale(), 0);
    }
    void ExpectClosedAndRunning() {
        EXPECT_FALSE(menu->IsOn);
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_EQ(game->GameState(), E_GameState::Game);
        for (Sprite* s :
             {M::SpriteResume, M::SpriteControls, M::SpriteQuit, M::SpriteControlsOk,
              M::SpriteControlsCancel, M::SpriteControlsReset, M::SpriteControlsBackground})
            EXPECT_TRUE(s->hidden());
    }

    engine::InputSystem* input = nullptr;
    GuiManager* gui = nullptr;
    IngameMenu* menu = nullptr;
};

TEST_F(IngameMenuScreen, OpensOnceDimsAndStopsTimeAfterItsOpening) {
    ExpectClosedAndRunning();
    for (const auto& [sprite, element] : {std::pair{M::SpriteResume, &M::R},
                                          {M::SpriteControls, &M::C},
                                          {M::SpriteControlsOk, &M::COK},
                                          {M::SpriteControlsBackground, &M::CB}}) {
        ExpectAt(Corner(sprite), {static_cast<float>(element->ScreenLeft()),
                                  static_cast<float>(element->ScreenBottom())});
        ExpectAt(Cell(sprite),
                 {static_cast<float>(element->UvLeft), static_cast<float>(element->UvTop)});
    }
    EXPECT_EQ(M::SpriteControlsBackground->width(), 1280);

    gui->ShowIngameMenu();
    EXPECT_TRUE(menu->IsOn);
    EXPECT_EQ(game->GameState(), E_GameState::IngameMenu);
    EXPECT_FLOAT_EQ(engine::Listener::Volume(), IngameMenu::PausedVolume);
    EXPECT_FALSE(gui->GuiHud->On);
    EXPECT_FALSE(gui->GuiControls->On);
    const int routines = gui->RoutineCount();
    menu->Show();
    EXPECT_EQ(gui->RoutineCount(), routines) << "a second Show starts no second opening";

    Frames(15);  // a quarter of a second
    EXPECT_EQ(engine::Time::Scale(), 1) << "the game still runs while the menu opens";
    EXPECT_TRUE(M::SpriteResume->hidden());
    // Dimmed by then, give or take the fade's last frame.
    EXPECT_NEAR(gui->currentAlpha, IngameMenu::DimAlpha, 0.06f);

    Frames(5);
    EXPECT_EQ(engine::Time::Scale(), 0);
    for (Sprite* s : {M::SpriteResume, M::SpriteControls, M::SpriteQuit}) EXPECT_FALSE(s->hidden());
    for (Sprite* s : {M::SpriteControlsOk, M::SpriteControlsCancel, M::SpriteControlsReset,
                      M::SpriteControlsBackground})
        EXPECT_TRUE(s->hidden());
}

TEST_F(IngameMenuScreen, ResumeTakesOnlyAFreshTouchInsideItsButton) {
    Open();
    const float left = static_cast<float>(M::R.ScreenLeft());
    const float middleY = Middle(M::R).y;
    // On the edge is outside; a mouse is not a finger.
    Tap({left, middleY});
    input->MouseButton(0, true, Middle(M::R).x, middleY);
    Frames(1);
    input->MouseButton(0, false, Middle(M::R).x, middleY);
    Frames(1);
    // A finger slid onto the button from elsewhere does not press it either.
    Drag({left - 60, middleY}, Middle(M::R));
    EXPECT_TRUE(menu->IsOn);
    EXPECT_EQ(engine::Time::Scale(), 0);

    Tap({left + 1, middleY});
    ExpectClosedAndRunning();
    EXPECT_TRUE(gui->GuiHud->On);
    EXPECT_TRUE(gui->GuiControls->On);
    EXPECT_FLOAT_EQ(engine::Listener::Volume(), 1);
    Frames(60);
    EXPECT_EQ(gui->currentAlpha, 0) << "the dimming fades away";
}

TEST_F(IngameMenuScreen, ClosingDuringTheOpeningCancelsItsPause) {
    // By the menu's own Resume, already live while the page is still to come...
    gui->ShowIngameMenu();
    Frames(6);
    Tap(Middle(M::R));
    ExpectClosedAndRunning();
    Frames(30);
    ExpectClosedAndRunning();

    // ...and by the manager from outside.
    gui->ShowIngameMenu();
    Frames(6);
    gui->HideIngameMenu();
    Frames(30);
    ExpectClosedAndRunning();

    // The menu opens whole again afterwards.
    Open();
    EXPECT_FALSE(M::SpriteQuit->hidden());
}

TEST_F(IngameMenuScreen, DragsMoveTheClusterOrTheStickAndOkStoresThem) {
    Open();
    Tap(Middle(M::C));
    EXPECT_EQ(menu->State, IngameMenu::E_State::Controls);
    EXPECT_EQ(gui->currentAlpha, 0) << "the controls are seen plainly";
    EXPECT_TRUE(M::SpriteResume->hidden());
    EXPECT_FALSE(M::SpriteControlsOk->hidden());
    ExpectAt(Corner(GuiButtonX::Instance().Sprite), game->ButtonXPositon());

    const Vec2 cluster = GuiButtonY::Instance().Center();
    const Vec2 stick = GuiJoystick::Instance().Center();
    Drag(cluster + Vec2(150, 0), cluster + Vec2(130, 40));  // within 200 of the O button
    ExpectAt(game->ControlsButtonOffset, {-20, 40});
    ExpectAt(Corner(GuiButtonX::Instance().Sprite), game->ButtonXPositon());
    Drag(stick + Vec2(0, 90), stick + Vec2(30, 100));  // within 100 of the stick
    ExpectAt(game->ControlsJoystickOffset, {30, 10});
    ExpectAt(Corner(GuiJoystick::Instance().Sprite), game->JoystickPositon());
    // Out of both reaches nothing follows.
    Drag({640, 400}, {700, 460});
    ExpectAt(game->ControlsButtonOffset, {-20, 40});
    ExpectAt(game->ControlsJoystickOffset, {30, 10});

    // OK answers a finger a little below its rectangle too.
    Tap(Middle(M::COK) - Vec2(0, static_cast<float>(M::COK.ScreenHeight())));
    EXPECT_EQ(menu->State, IngameMenu::E_State::IngameMenu);
    EXPECT_NEAR(gui->currentAlpha, IngameMenu::DimAlpha, 1e-4f);
    EXPECT_FALSE(M::SpriteResume->hidden());
    EXPECT_TRUE(M::SpriteControlsBackground->hidden());
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("ControlsButtonOffsetX", 0), -20);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("ControlsJoystickOffsetY", 0), 10);
    EXPECT_GT(Corner(GuiButtonX::Instance().Sprite).x, 1280) << "parked while the menu is open";

    Tap(Middle(M::R));
    Frames(20);
    ExpectAt(Corner(GuiButtonX::Instance().Sprite), game->ButtonXPositon());
    ExpectAt(game->ButtonXPositon(), Vec2(GuiButtonX::Instance().ScreenLeft() - 20,
                                          GuiButtonX::Instance().ScreenBottom() + 40));
}

TEST_F(IngameMenuScreen, CancelAndResetTurnBackToTheStoredOrDefaultPlaces) {
    engine::Preferences::SetFloat("ControlsButtonOffsetX", -50);
    game->LoadControls();
    Open();
    Tap(Middle(M::C));
    const Vec2 cluster = GuiButtonY::Instance().Center() + game->ControlsButtonOffset;

    // A drag, then Cancel: the stored place again.
    Drag(cluster, cluster + Vec2(-40, 0));
    ExpectAt(game->ControlsButtonOffset, {-90, 0});
    Tap(Middle(M::CC) + Vec2(0, static_cast<float>(M::CC.ScreenHeight())));
    EXPECT_EQ(menu->State, IngameMenu::E_State::IngameMenu);
    ExpectAt(game->ControlsButtonOffset, {-50, 0});

    // Reset, then Cancel: still the stored place.
    Tap(Middle(M::C));
    Tap(Middle(M::CR));
    ExpectAt(game->ControlsButtonOffset, {0, 0});
    ExpectAt(Corner(GuiButtonX::Instance().Sprite), game->ButtonXPositon());
    EXPECT_EQ(menu->State, IngameMenu::E_State::Controls) << "Reset stays on the page";
    Tap(Middle(M::CC));
    ExpectAt(game->ControlsButtonOffset, {-50, 0});

    // Reset, then OK: the defaults are stored.
    Tap(Middle(M::C));
    Tap(Middle(M::CR));
    Tap(Middle(M::COK));
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("ControlsButtonOffsetX", 99), 0);
}

TEST_F(IngameMenuScreen, QuitFadesToBlackAndLoadsTheMainMenuAfterASecond) {
    Open();
    Tap(Middle(M::Q));
    ExpectClosedAndRunning();
    EXPECT_EQ(gui->targetAlpha, 1);
    Frames(60);  // a second
    EXPECT_NE(W().SceneName(), "MainMenu");
    EXPECT_NEAR(gui->currentAlpha, 1, 1e-4f);
    Frames(8);
    EXPECT_EQ(W().SceneName(), "MainMenu");
}

}  // namespace
