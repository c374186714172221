/*
 * Runs the pause menu: it builds the sprites of two pages, dims and stops the game, and turns
 * touches into button presses or drags of the on-screen controls. Show starts a short opening
 * routine, TouchUpdate then works on the page named by State, and Resume or Quit leads out. Setup
 * has to come first, since the other methods use the manager and sprite UI it stores. The dragged
 * offsets live in the Game, so the Controls page changes them in place and either stores them or
 * loads the old ones back. Time scale, volume, fade and the hero's movement are shared with the
 * game and must be given back on the way out.
 */
#include "legacy_ui/IngameMenu.h"

#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/audio/AudioListener.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "legacy_ui/GuiManager.h"
#include "legacy_ui/SpriteUI.h"
#include "presentation/SpriteManager.h"
#include "world/Game.h"
#include "world/Mission.h"

#include <initializer_list>

namespace {

using engine::Vec2;

// The rectangle is turned into pixels once, here, so a sprite keeps the size it had when Setup
// ran.
Sprite* Add(SpriteUI& ui, const GuiMenuElement& e) {
    return ui.AddElement(
        Vec2(static_cast<float>(e.ScreenLeft()), static_cast<float>(e.ScreenBottom())),
        static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight()),
        IngameMenu::Depth, e.UvLeft, e.UvTop, e.UvWidth, e.UvHeight);
}

/// Main-page buttons take a touch strictly inside their rectangle.
bool Hits(const GuiMenuElement& e, const Vec2& p) {
    const auto left = static_cast<float>(e.ScreenLeft());
    const auto bottom = static_cast<float>(e.ScreenBottom());
    return left < p.x && p.x < left + static_cast<float>(e.ScreenWidth()) && bottom < p.y &&
           p.y < bottom + static_cast<float>(e.ScreenHeight());
}

/// The Controls page's buttons are small and sit on the screen's edge, so each takes a band
/// three heights tall: one below its rectangle, two above its bottom edge.
bool HitsBand(const GuiMenuElement& e, const Vec2& p) {
    const auto left = static_cast<float>(e.ScreenLeft());
    const auto bottom = static_cast<float>(e.ScreenBottom());
    const auto height = static_cast<float>(e.ScreenHeight());
    // With bottom 20 and height 50, y is accepted between -30 and 120, both ends excluded; x gets
    // no such margin.
    return left < p.x && p.x < left + static_cast<float>(e.ScreenWidth()) &&
           bottom - height < p.y && p.y < bottom + 2 * height;
}

float Distance(const Vec2& a, const Vec2& b) {
    return engine::math::Length(engine::Vec3(a.x - b.x, a.y - b.y, 0));
}

// Without a hero in the scene there is nobody to hold still, so this does nothing.
void SetStopped(bool stopped) {
    if (Player::Instance) Player::Instance->StopMove(stopped);
}

}  // namespace

// The sprites go into static fields of GuiInGameMenu, so running this again replaces the pointers
// for every user of them. The closing Hide(true) does more than hide the new sprites: it also sets
// the time scale to 1, the game state to Game, and starts a fade-in.
void IngameMenu::Setup(::GuiManager& manager) {
    GuiManager = &manager;
    DefaultSpriteUI = manager.DefaultSpriteUI;
    SpriteUI& ui = *DefaultSpriteUI;
    using M = GuiInGameMenu;
    M::SpriteControlsBackground = Add(ui, M::CB);
    if (M::SpriteControlsBackground) M::SpriteControlsBackground->SetColor(BarColor);
    M::SpriteResume = Add(ui, M::R);
    M::SpriteControls = Add(ui, M::C);
    M::SpriteControlsOk = Add(ui, M::COK);
    M::SpriteControlsCancel = Add(ui, M::CC);
    M::SpriteControlsReset = Add(ui, M::CR);
    M::SpriteQuit = Add(ui, M::Q);
    Hide(true);
}

void IngameMenu::ShowMainPage(bool shown) {
    for (Sprite* s :
         {GuiInGameMenu::SpriteControls, GuiInGameMenu::SpriteResume, GuiInGameMenu::SpriteQuit}) {
        if (shown)
            DefaultSpriteUI->ShowSprite(s);
        else
            DefaultSpriteUI->HideSprite(s);
    }
}

void IngameMenu::ShowControlsPage(bool shown) {
    for (Sprite* s :
         {GuiInGameMenu::SpriteControlsOk, GuiInGameMenu::SpriteControlsCancel,
          GuiInGameMenu::SpriteControlsReset, GuiInGameMenu::SpriteControlsBackground}) {
        if (shown)
            DefaultSpriteUI->ShowSprite(s);
        else
            DefaultSpriteUI->HideSprite(s);
    }
}

void IngameMenu::Show() {
    if (IsOn || !GuiManager) return;
    // Set at once rather than when the page appears, so a second Show during the opening does
    // nothing.
    IsOn = true;
    State = E_State::IngameMenu;
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::IngameMenu);
    SetStopped(true);
    // The id is kept so that Hide can stop an opening that is still waiting.
    m_Opening = GuiManager->StartRoutine(_Show());
}

engine::Routine IngameMenu::_Show() {
    GuiManager->FadeOut(DimTime, DimAlpha);
    engine::Listener::SetVolume(PausedVolume);
    co_await engine::Seconds(OpeningTime);
    // The opening can no longer be cancelled from here on; clearing the id keeps a later Hide from
    // stopping a finished routine.
    m_Opening = {};
    ShowMainPage(true);
    ShowControlsPage(false);
    engine::Time::SetScale(0);
}

// Must work at any stage: during the opening it stops the routine first, or the page would appear
// and time would halt after the menu had closed. Volume and the hero's movement are left to the
// callers. With `resume` false the dimming stays, as Quit needs.
void IngameMenu::Hide(bool resume) {
    if (m_Opening && GuiManager) {
        GuiManager->StopRoutine(m_Opening);
        m_Opening = {};
    }
    ShowMainPage(false);
    ShowControlsPage(false);
    engine::Time::SetScale(1);
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::Game);
    if (resume && GuiManager) GuiManager->FadeIn();
    IsOn = false;
}

void IngameMenu::TouchUpdate() {
    if (!IsOn || engine::Input::TouchCount() < 1) return;
    // Only the first touch counts; further fingers are ignored.
    const engine::Touch touch = engine::Input::GetTouch(0);
    const Vec2 p = touch.position;
    using M = GuiInGameMenu;

    if (State == E_State::IngameMenu) {
        if (touch.phase != engine::TouchPhase::Began) return;
        if (Hits(M::C, p)) {
            GuiManager->PlayButtonSound();
            ShowControls();
        } else if (Hits(M::R, p)) {
            GuiManager->PlayButtonSound();
            Resume();
        } else if (Hits(M::Q, p)) {
            GuiManager->PlayButtonSound();
            Quit();
        }
        // Without this return the touch that opened the Controls page would run on into the switch
        // below and could press a button there or pick up a control.
        return;
    }

    Game* game = Game::Instance;
    switch (touch.phase) {
        case engine::TouchPhase::Began: {
            if (HitsBand(M::COK, p)) {
                GuiManager->PlayButtonSound();
                HideControls(true);
            } else if (HitsBand(M::CC, p)) {
                GuiManager->PlayButtonSound();
                HideControls(false);
            } else if (HitsBand(M::CR, p)) {
                GuiManager->PlayButtonSound();
                ResetControls();
            } else if (game) {
                // The cluster first: where both reaches overlap, it is the one picked.
                const Vec2 cluster = GuiButtonY::Instance().Center() + game->ControlsButtonOffset;
                // Centre plus offset is the control's present place, so one that was dragged
                // before is picked up where it now stands.
                const Vec2 stick = GuiJoystick::Instance().Center() + game->ControlsJoystickOffset;
                if (Distance(p, cluster) < ClusterReach) {
                    ButtonSelected = true;
                    JoystickSelected = false;
                } else if (Distance(p, stick) < StickReach) {
                    JoystickSelected = true;
                    ButtonSelected = false;
                }
            }
            break;
        }
        case engine::TouchPhase::Moved:
            if (game && ButtonSelected)
                game->ControlsButtonOffset += touch.deltaPosition;
            else if (game && JoystickSelected)
                game->ControlsJoystickOffset += touch.deltaPosition;
            // The offsets are only numbers until this call passes the change on to the controls on
            // show.
            GuiManager->UpdateControlsForCustomize();
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            // Letting go ends the drag but keeps the offset reached, so several drags add up until
            // OK or Cancel.
            ButtonSelected = JoystickSelected = false;
            break;
        case engine::TouchPhase::Stationary:
            break;
    }
}

void IngameMenu::ShowControls() {
    State = E_State::Controls;
    // The controls are seen plainly while they are arranged.
    GuiManager->SetFadeOut(0);
    ShowMainPage(false);
    ShowControlsPage(true);
    GuiManager->ShowControlsForCustomize(true);
    ButtonSelected = JoystickSelected = false;
}

void IngameMenu::HideControls(bool save) {
    State = E_State::IngameMenu;
    GuiManager->SetFadeOut(DimAlpha);
    ShowControlsPage(false);
    GuiManager->ShowControlsForCustomize(false);
    ShowMainPage(true);
    if (Game* game = Game::Instance) {
        if (save) {
            game->SaveControls();
            if (Player::Instance) Player::Instance->UpdateControlsPosition();
        } else {
            // Every drag and Reset since the last store is undone.
            game->LoadControls();
        }
    }
}

// Zero offsets put both controls back at their layout centres. Nothing is stored yet: OK keeps the
// reset, Cancel loads the earlier offsets again.
void IngameMenu::ResetControls() {
    if (Game* game = Game::Instance) {
        game->ControlsButtonOffset = Vec2(0);
        game->ControlsJoystickOffset = Vec2(0);
    }
    GuiManager->UpdateControlsForCustomize();
}

void IngameMenu::Resume() {
    engine::Listener::SetVolume(1);
    SetStopped(false);
    GuiManager->HideIngameMenu();
}

void IngameMenu::Quit() {
    engine::Listener::SetVolume(1);
    // DoQuit runs under its own id, not m_Opening, so the Hide inside it does not stop the routine
    // that called it.
    GuiManager->StartRoutine(DoQuit());
}

engine::Routine IngameMenu::DoQuit() {
    engine::Time::SetScale(1);
    // Passing false skips the fade-in, which would otherwise work against the fade to dark started
    // below.
    Hide(false);
    if (Mission* mission = Mission::Instance)
        mission->StartRoutine(mission->FadeOutMusic(QuitMusicFade), "FadeOutMusic");
    GuiManager->FadeOut();
    // Leaves the picture and music time to fade before the main menu is loaded.
    co_await engine::Seconds(QuitDelay);
    Mission::Instance = nullptr;
    if (Game::Instance) Game::Instance->LoadMainMenu();
}
