/*
 * Runs the sprite interface of a scene: it builds the message and fade quads itself and hands the
 * controls, HUD, shop and pause menu to four owned parts, most of the methods being thin calls
 * into them. Start must find a SpriteUI before anything is drawn; without one it returns early,
 * Fade stays null and Step does nothing. Each switch between the fight, the shop and the pause
 * menu pairs hiding the controls and HUD with showing the other screen, and the reverse on the way
 * back. The fade is advanced once a frame in AfterStep and is shared with the shop, which dims the
 * scene through it.
 */
#include "legacy_ui/GuiManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/scene/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "legacy_ui/GuiControls.h"
#include "legacy_ui/GuiHud.h"
#include "legacy_ui/GuiShop.h"
#include "legacy_ui/IngameMenu.h"
#include "legacy_ui/SpriteDigits.h"
#include "legacy_ui/SpriteUI.h"
#include "presentation/SoundDataManager.h"
#include "presentation/SpriteManager.h"
#include "ui/GuiElementData.h"
#include "world/Game.h"

#include <algorithm>
#include <array>

namespace {

using engine::Vec2;
using Kind = GuiManager::E_HudMessageType;

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

GuiManager::GuiManager()
    : GuiControls(std::make_unique<::GuiControls>()),
      GuiHud(std::make_unique<::GuiHud>()),
      GuiShop(std::make_unique<::GuiShop>()),
      IngameMenu(std::make_unique<::IngameMenu>()) {}

// The check matters when another manager has been created since: its pointer must survive the end
// of this one.
GuiManager::~GuiManager() {
    if (Instance == this) Instance = nullptr;
}

void GuiManager::Describe(engine::Fields& fields) {
    fields("DefaultSpriteUI", DefaultSpriteUI);
    fields("startAlpha", startAlpha);
    fields("fadeDuration", fadeDuration);
    fields("fadeIntoScene", fadeIntoScene);
}

void GuiManager::OnCreate() {
    Instance = this;
    Audio = GetObject().Get<engine::AudioSource>();
}

// The parts receive this manager in Setup and draw through its DefaultSpriteUI, so the early
// return comes before any of them is set up. A missing atlas is only warned about, and the quads
// are still built.
void GuiManager::Start() {
    if (!DefaultSpriteUI) {
        engine::Log::Warning("GuiManager '{}': no SpriteUI to draw with; the interface stays off",
                             Name());
        return;
    }
    auto* atlas = GetWorld().GetResources().Load<engine::Material>(AtlasMaterial);
    if (atlas)
        DefaultSpriteUI->SetMaterial(atlas);
    else
        engine::Log::Warning("GuiManager '{}': the atlas {} is missing; its cells will not line up",
                             Name(), AtlasMaterial);

    GuiControls->Setup(*this);
    GuiHud->Setup(*this);

    Message.MessageSprite = DefaultSpriteUI->AddElement(
        MessageStartPlace, MessageStartWidth, MessageStartHeight, MessageDepth, MessageStartUvLeft,
        MessageStartUvTop, MessageStartWidth, MessageStartHeight);
    Message.CurrentMessage = Kind::E_NONE;

    // The quad takes the screen size read here, once. A one-pixel cell is enough, since it is
    // stretched over the whole area and coloured by alphaColor.
    Fade = DefaultSpriteUI->AddElement(Vec2(0), static_cast<float>(engine::Screen::Width()),
                                       static_cast<float>(engine::Screen::Height()), FadeDepth,
                                       FadeUvLeft, FadeUvTop, 1, 1);

    // The shop only keeps its pointers here; its sprites are built the first time it opens.
    GuiShop->Setup(*this);
    IngameMenu->Setup(*this);

    // Start leaves the message quad hidden, as AddElement has just created it with a placeholder
    // cell.
    ShowMessage(Kind::E_NONE);
    // The quad gets its opacity before the first fade begins. With the defaults, startAlpha 1 and
    // fadeIntoScene true, the scene opens fully black and clears over fadeDuration, 1 second; with
    // fadeIntoScene false it stays at startAlpha until something else starts a fade.
    currentAlpha = startAlpha;
    alphaColor.a = currentAlpha;
    if (Fade) Fade->SetColor(alphaColor);
    if (fadeIntoScene) FadeIn(fadeDuration, 0);
}

void GuiManager::Step() {
    if (!Fade) return;  // not started: nothing was drawn to act on
    IngameMenu->TouchUpdate();
    // The keyboard's way into the shop.
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) ShowShop();
}

void GuiManager::AfterStep() {
    FadeStep();
}

// Picks the layout record of the message and reshapes the one shared quad to it, so a new message
// replaces the one on screen. It stays up until E_NONE hides it; no timer runs here.
void GuiManager::ShowMessage(E_HudMessageType kind) {
    Sprite* quad = Message.MessageSprite;
    if (!quad || !DefaultSpriteUI) return;
    const GuiElementData* record = nullptr;
    switch (kind) {
        case Kind::E_NONE:
            DefaultSpriteUI->HideSprite(quad);
            return;
        case Kind::E_DEATH:
            record = &GuiMessageDeath::Instance();
            break;
        case Kind::E_DOJO_START:
            record = &GuiMessageHajime::Instance();
            break;
        case Kind::E_AREA_CLEAR:
            record = &GuiMessageRoundDone::Instance();
            break;
        default:
            // Shows whatever the quad was last given.
            break;
    }
    // Place, size and atlas cell change together, because the records differ in all three. E_GO
    // and E_NEW_COMBO have no record and skip this.
    if (record)
        DefaultSpriteUI->UpdateSpriteSize(
            quad, At(record->ScreenLeft(), record->ScreenBottom()),
            static_cast<float>(record->ScreenWidth()), static_cast<float>(record->ScreenHeight()),
            record->UvLeft(), record->UvTop(), record->UvWidth(), record->UvHeight());
    DefaultSpriteUI->ShowSprite(quad);
}

// The smallest of number, max and MaxNumber is drawn: 120000 with a max of 99999 shows 99999, and
// 250 shows 250. Only -1 hides the group, so callers use it, not 0, to blank a counter.
void GuiManager::ShowNumbers(GuiNumbers& numbers, int number, int max) {
    if (!DefaultSpriteUI) return;
    if (number == -1) {
        for (int d = 0; d < MostShownDigits; ++d) DefaultSpriteUI->HideSprite(numbers.Sprites[d]);
        return;
    }
    ShowDigits(*DefaultSpriteUI, numbers, std::min(number, std::min(max, MaxNumber)));
}

// A shop that is already opening does not count as closed, so pressing P again during its fade
// does nothing. The controls and HUD go at once, while the shop panel appears only after its
// opening delay.
void GuiManager::ShowShop() {
    if (!GuiShop->IsClosed() || !DefaultSpriteUI) return;
    if (Game::Instance && Game::Instance->GameState() == E_GameState::IngameMenu) return;
    GuiControls->Hide();
    GuiHud->Hide();
    GuiShop->Show();
}

// Without the guard, a call with the shop closed would bring the controls and HUD back over
// another screen, such as the pause menu.
void GuiManager::HideShop(bool saveResult) {
    if (GuiShop->IsClosed()) return;
    GuiControls->Show();
    GuiHud->Show();
    GuiShop->Hide(saveResult);
}

void GuiManager::ShowShopInfo(bool showBuy, int index) {
    GuiShop->ShowShopInfo(showBuy, index);
}

void GuiManager::HideShopInfo(bool ok) {
    GuiShop->HideShopInfo(ok);
}

void GuiManager::ShowIngameMenu() {
    GuiHud->Hide();
    GuiControls->Hide();
    IngameMenu->Show();
}

void GuiManager::HideIngameMenu() {
    GuiHud->Show();
    IngameMenu->Hide(true);
    GuiControls->Show();
}

// The routines stop first, or a slide still running could move sprites that the resets have just
// put back. The shop's opening routine also runs on this component and ends here, so the shop's
// own Reset has to follow to take it out of its opening state. The controls and HUD are shown
// last, on top of their first state.
void GuiManager::Reset() {
    StopAllRoutines();
    GuiControls->Reset();
    GuiHud->Reset();
    GuiShop->Reset();
    IngameMenu->Reset();
    GuiControls->Show();
    GuiHud->Show();
}

void GuiManager::ShowControlsForCustomize(bool show) {
    if (show)
        GuiControls->ShowForCustomize();
    else
        GuiControls->HideAfterCustomize();
}

void GuiManager::UpdateControlsForCustomize() {
    GuiControls->ShowForCustomize();
}

void GuiManager::SetHealthPercent(float current, float max) {
    GuiHud->SetHealthPercent(current, max);
}
void GuiManager::ShowComboProgress(const std::vector<E_AttackType>& steps) {
    GuiHud->ShowComboProgress(steps);
}
void GuiManager::ShowComboMessage(int index) {
    GuiHud->ShowComboMessage(index);
}
void GuiManager::SetHitsCount(int hits) {
    GuiHud->SetHitsCount(hits, true);
}
void GuiManager::SetMoney(int oldMoney, int newMoney) {
    GuiHud->SetMoney(oldMoney, newMoney);
}
void GuiManager::ShowSaveProgress() {
    GuiHud->ShowSaveProgress();
}
void GuiManager::ShowBloodSplash() {
    GuiHud->ShowBloodSplash();
}

void GuiManager::SwitchToUseMode() {
    GuiControls->SwitchToUseMode();
}
void GuiManager::SwitchToCombatMode() {
    GuiControls->SwitchToCombatMode();
}
void GuiManager::JoystickDown() {
    GuiControls->JoystickDown();
}
void GuiManager::JoystickUp() {
    GuiControls->JoystickUp();
}
void GuiManager::JoystickUpdate(const Vec2& direction) {
    GuiControls->JoystickUpdate(direction);
}
void GuiManager::ButtonDown(PlayerControls::E_ButtonsName button) {
    GuiControls->ButtonDown(button);
}
void GuiManager::ButtonUp(PlayerControls::E_ButtonsName button) {
    GuiControls->ButtonUp(button);
}
void GuiManager::ResetControls() {
    GuiControls->ResetControls();
}

// Stays silent when the object has no audio source, no sound data exists or that data has no
// control sound.
void GuiManager::PlayButtonSound() {
    if (!Audio || !SoundDataManager::Instance) return;
    if (engine::SoundClip* click = SoundDataManager::Instance->ControlSound())
        Audio->PlayOneShot(click);
}
