/*
 * Keeps the on-screen controls of the sprite interface: stick and knob, action buttons, pause
 * button, and the rings that mark a press. Setup builds the sprites and must run first, since the
 * other methods use them and the SpriteUI it stores. The sprites are held by the shared GUI
 * elements, while resting places are read from Game at each use, so a changed layout takes effect
 * at the next move. Slides and fades run as routines on the manager; customizing and the knob set
 * positions at once. The player's UseMode chooses between the Use button and the X, O and Roll
 * set.
 */
#include "legacy_ui/GuiControls.h"

#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "core/Mathfx.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "legacy_ui/GuiManager.h"
#include "legacy_ui/SpriteUI.h"
#include "presentation/SpriteManager.h"
#include "ui/GuiElementData.h"
#include "world/Game.h"

#include <algorithm>

namespace {

using engine::Vec2;
using Name = PlayerControls::E_ButtonsName;

// Takes the getter as a member pointer so that the five places below share one check. Without a
// Game each of them is (0, 0).
Vec2 Stored(Vec2 (Game::*place)() const) {
    return Game::Instance ? (Game::Instance->*place)() : Vec2(0);
}
Vec2 StoredX() {
    return Stored(&Game::ButtonXPositon);
}
Vec2 StoredO() {
    return Stored(&Game::ButtonOPositon);
}
Vec2 StoredRoll() {
    return Stored(&Game::ButtonRPositon);
}
Vec2 StoredStick() {
    return Stored(&Game::JoystickPositon);
}
Vec2 StoredKnob() {
    return Stored(&Game::JoystickHatPositon);
}

}  // namespace

void GuiControls::Setup(::GuiManager& manager) {
    // Set together with DefaultSpriteUI; Slide relies on that when it tests GuiManager alone.
    GuiManager = &manager;
    DefaultSpriteUI = manager.DefaultSpriteUI;
    SpriteUI& ui = *DefaultSpriteUI;

    // Size and texture rectangle are passed apart because a ring has the size of its button but
    // the picture of GuiButtonSelect.
    const auto add = [&ui](const GuiElementData& size, int uvLeft, int uvTop, int uvWidth,
                           int uvHeight, const Vec2& at) {
        return ui.AddElement(at, static_cast<float>(size.ScreenWidth()),
                             static_cast<float>(size.ScreenHeight()), Depth, uvLeft, uvTop, uvWidth,
                             uvHeight);
    };
    // Leaves the sprite in the shared element, which is where the sliding and hiding methods look
    // for it.
    const auto own = [&add](GuiElementData& e, const Vec2& at) {
        e.Sprite = add(e, e.UvLeft(), e.UvTop(), e.UvWidth(), e.UvHeight(), at);
    };
    const auto ring = [&add](const GuiElementData& size, const Vec2& at) {
        return add(size, GuiButtonSelect::UvLeft, GuiButtonSelect::UvTop, GuiButtonSelect::UvWidth,
                   GuiButtonSelect::UvHeight, at);
    };

    own(GuiButtonX::Instance(), StoredX());
    own(GuiButtonY::Instance(), StoredO());
    // In use mode the Use button stands where O stood.
    own(GuiButtonUse::Instance(), StoredO());
    own(GuiButtonRoll::Instance(), StoredRoll());
    own(GuiJoystick::Instance(), StoredStick());
    // The knob is reached through static members, not an Instance, so it is added by hand.
    GuiJoystickHat::Sprite = ui.AddElement(
        StoredKnob(), static_cast<float>(GuiJoystickHat::ScreenWidth()),
        static_cast<float>(GuiJoystickHat::ScreenHeight()), Depth, GuiJoystickHat::UvLeft,
        GuiJoystickHat::UvTop, GuiJoystickHat::UvWidth, GuiJoystickHat::UvHeight);
    // The pause button stands at its layout corner and not at a place stored in Game.
    auto& pause = GuiButtonInGameMenu::Instance();
    own(pause,
        Vec2(static_cast<float>(pause.ScreenLeft()), static_cast<float>(pause.ScreenBottom())));

    // Each ring gets the size and place of its control. Slides do not carry the rings along;
    // HideAfterCustomize is what places them again.
    GuiButtonSelect::SpriteX = ring(GuiButtonX::Instance(), StoredX());
    GuiButtonSelect::SpriteO = ring(GuiButtonY::Instance(), StoredO());
    GuiButtonSelect::SpriteUse = ring(GuiButtonUse::Instance(), StoredO());
    GuiButtonSelect::SpriteRoll = ring(GuiButtonRoll::Instance(), StoredRoll());
    GuiButtonSelect::SpriteJoystick = ring(GuiJoystick::Instance(), StoredStick());
    // A ring marks a press; none is pressed yet.
    HideRings(true);
    // Use and O share a place: only the buttons of the hero's mode start on screen.
    const auto away = [&ui](GuiElementData& e) {
        ui.SetSpritePosition(e.Sprite, OffRight(e.Sprite, e.ScreenBottom()));
    };
    // Needs the sprites made above. The idle set is put out of view at once, without a slide.
    if (InUseMode()) {
        away(GuiButtonX::Instance());
        away(GuiButtonY::Instance());
        away(GuiButtonRoll::Instance());
    } else {
        away(GuiButtonUse::Instance());
    }
}

// With no player the controls count as being in combat mode.
bool GuiControls::InUseMode() {
    return Player::Instance && Player::Instance->UseMode;
}

// Starts one routine per sprite, so calls made in a row move their sprites side by side. A null
// sprite, or a call before Setup, does nothing.
void GuiControls::Slide(Sprite* sprite, const Vec2& to, float time, float delay) {
    if (!sprite || !GuiManager) return;
    GuiManager->StartRoutine(DefaultSpriteUI->MoveSprite(sprite, time, delay, to));
}

// A sprite 120 wide goes to x = -120, just past the left edge. The height comes from the layout
// and not from Game, so a control the player has moved may also shift up or down on its way out.
Vec2 GuiControls::OffLeft(Sprite* sprite, int layoutBottom) {
    return {-sprite->width(), static_cast<float>(layoutBottom)};
}

// On a screen 960 wide, a sprite 100 wide goes to x = 1060, one full width beyond the right edge.
// The sprite must not be null, here as in OffLeft.
Vec2 GuiControls::OffRight(Sprite* sprite, int layoutBottom) {
    return {static_cast<float>(engine::Screen::Width()) + sprite->width(),
            static_cast<float>(layoutBottom)};
}

// Brings in only the set of the current mode, since Use and O would otherwise land on the same
// place.
void GuiControls::FadeIn() {
    Slide(GuiJoystickHat::Sprite, StoredKnob());
    Slide(GuiJoystick::Instance().Sprite, StoredStick());
    if (InUseMode()) {
        Slide(GuiButtonUse::Instance().Sprite, StoredO());
    } else {
        Slide(GuiButtonX::Instance().Sprite, StoredX());
        Slide(GuiButtonY::Instance().Sprite, StoredO());
        Slide(GuiButtonRoll::Instance().Sprite, StoredRoll());
    }
    // The pause button keeps its place and fades where the others slide.
    if (GuiManager)
        GuiManager->StartRoutine(
            ShowSprite(GuiButtonInGameMenu::Instance().Sprite, PauseButtonFade));
}

// A positive time moves only the set of the current mode, the other one having been put away by
// Setup or a mode switch. Zero or less sends out all four buttons.
void GuiControls::SlideOut(float time) {
    auto& stick = GuiJoystick::Instance();
    // Tested here because OffLeft reads the sprite's width before Slide could make its own null
    // check.
    if (Sprite* knob = GuiJoystickHat::Sprite)
        Slide(knob, OffLeft(knob, GuiJoystickHat::ScreenBottom()), time);
    if (stick.Sprite) Slide(stick.Sprite, OffLeft(stick.Sprite, stick.ScreenBottom()), time);
    const auto out = [this, time](GuiElementData& e) {
        if (e.Sprite) Slide(e.Sprite, OffRight(e.Sprite, e.ScreenBottom()), time);
    };
    if (time <= 0) {
        // Everything at once, whatever the mode.
        for (GuiElementData* e : {static_cast<GuiElementData*>(&GuiButtonX::Instance()),
                                  static_cast<GuiElementData*>(&GuiButtonY::Instance()),
                                  static_cast<GuiElementData*>(&GuiButtonRoll::Instance()),
                                  static_cast<GuiElementData*>(&GuiButtonUse::Instance())})
            out(*e);
    } else if (InUseMode()) {
        out(GuiButtonUse::Instance());
    } else {
        out(GuiButtonX::Instance());
        out(GuiButtonY::Instance());
        out(GuiButtonRoll::Instance());
    }
}

void GuiControls::FadeOut() {
    SlideOut(SlideTime);
    if (GuiManager)
        GuiManager->StartRoutine(
            DisappearSprite(GuiButtonInGameMenu::Instance().Sprite, PauseButtonFade));
}

void GuiControls::Show() {
    FadeIn();
    // From here on ButtonDown and ButtonUp respond.
    On = true;
}

void GuiControls::Hide() {
    FadeOut();
    // Cleared while the sprites are still on their way out, so presses during the slide are
    // already ignored.
    On = false;
}

// The mode switches and the in-game menu pass false, which leaves the ring of a stick that is
// being held as it is.
void GuiControls::HideRings(bool joystickToo) {
    for (Sprite* s : {GuiButtonSelect::SpriteX, GuiButtonSelect::SpriteO,
                      GuiButtonSelect::SpriteUse, GuiButtonSelect::SpriteRoll})
        DefaultSpriteUI->HideSprite(s);
    if (joystickToo) DefaultSpriteUI->HideSprite(GuiButtonSelect::SpriteJoystick);
}

// Clears the screen without waiting for slides of any length; `On` is left as it was.
void GuiControls::Reset() {
    SlideOut(0);
    HideRings(true);
    DefaultSpriteUI->HideSprite(GuiButtonInGameMenu::Instance().Sprite);
}

// Returns the controls to their unpressed look: no rings, knob at rest. Buttons stay where they
// are.
void GuiControls::ResetControls() {
    HideRings(true);
    DefaultSpriteUI->SetSpritePosition(GuiJoystickHat::Sprite, StoredKnob());
}

// Shows the controls at their stored places at once. Use is left out because it has no place of
// its own and would cover O.
void GuiControls::ShowForCustomize() {
    SpriteUI& ui = *DefaultSpriteUI;
    ui.SetSpritePosition(GuiJoystickHat::Sprite, StoredKnob());
    ui.SetSpritePosition(GuiJoystick::Instance().Sprite, StoredStick());
    ui.SetSpritePosition(GuiButtonX::Instance().Sprite, StoredX());
    ui.SetSpritePosition(GuiButtonY::Instance().Sprite, StoredO());
    ui.SetSpritePosition(GuiButtonRoll::Instance().Sprite, StoredRoll());
}

void GuiControls::HideAfterCustomize() {
    SpriteUI& ui = *DefaultSpriteUI;
    // The rings follow the places the player has just chosen.
    ui.SetSpritePosition(GuiButtonSelect::SpriteX, StoredX());
    ui.SetSpritePosition(GuiButtonSelect::SpriteO, StoredO());
    ui.SetSpritePosition(GuiButtonSelect::SpriteRoll, StoredRoll());
    // Use takes O's place, so its ring moves with O's.
    ui.SetSpritePosition(GuiButtonSelect::SpriteUse, StoredO());
    ui.SetSpritePosition(GuiButtonSelect::SpriteJoystick, StoredStick());
    HideRings(true);

    auto& stick = GuiJoystick::Instance();
    if (Sprite* knob = GuiJoystickHat::Sprite)
        ui.SetSpritePosition(knob, OffLeft(knob, GuiJoystickHat::ScreenBottom()));
    if (stick.Sprite)
        ui.SetSpritePosition(stick.Sprite, OffLeft(stick.Sprite, stick.ScreenBottom()));
    // The casts give the list one common pointer type; a braced list of different element types
    // would not compile in this loop. The buttons come back at their new places with the next
    // FadeIn.
    for (GuiElementData* e : {static_cast<GuiElementData*>(&GuiButtonX::Instance()),
                              static_cast<GuiElementData*>(&GuiButtonY::Instance()),
                              static_cast<GuiElementData*>(&GuiButtonRoll::Instance())})
        if (e->Sprite) ui.SetSpritePosition(e->Sprite, OffRight(e->Sprite, e->ScreenBottom()));
}

// Moves the sprites only; UseMode itself is neither read nor set here or in SwitchToCombatMode.
void GuiControls::SwitchToUseMode() {
    for (GuiElementData* e : {static_cast<GuiElementData*>(&GuiButtonX::Instance()),
                              static_cast<GuiElementData*>(&GuiButtonY::Instance()),
                              static_cast<GuiElementData*>(&GuiButtonRoll::Instance())})
        if (e->Sprite) Slide(e->Sprite, OffRight(e->Sprite, e->ScreenBottom()));
    // Delayed so that O has begun to leave the place both share before Use comes in.
    Slide(GuiButtonUse::Instance().Sprite, StoredO(), SlideTime, ModeSwitchDelay);
    // Shown at once, as SwitchToIngameMenu may have hidden it.
    DefaultSpriteUI->ShowSprite(GuiButtonInGameMenu::Instance().Sprite);
    HideRings(false);
}

void GuiControls::SwitchToCombatMode() {
    auto& use = GuiButtonUse::Instance();
    // Use leaves first and the three others follow after the same delay, the reverse of
    // SwitchToUseMode.
    if (use.Sprite) Slide(use.Sprite, OffRight(use.Sprite, use.ScreenBottom()));
    Slide(GuiButtonX::Instance().Sprite, StoredX(), SlideTime, ModeSwitchDelay);
    Slide(GuiButtonY::Instance().Sprite, StoredO(), SlideTime, ModeSwitchDelay);
    Slide(GuiButtonRoll::Instance().Sprite, StoredRoll(), SlideTime, ModeSwitchDelay);
    DefaultSpriteUI->ShowSprite(GuiButtonInGameMenu::Instance().Sprite);
    HideRings(false);
}

// Hides the buttons where they stand, so their positions are kept. The stick, its knob and its
// ring are not touched.
void GuiControls::SwitchToIngameMenu() {
    for (Sprite* s : {GuiButtonX::Instance().Sprite, GuiButtonY::Instance().Sprite,
                      GuiButtonRoll::Instance().Sprite, GuiButtonUse::Instance().Sprite,
                      GuiButtonInGameMenu::Instance().Sprite})
        DefaultSpriteUI->HideSprite(s);
    HideRings(false);
}

// The knob starts from rest, whatever the last drag left behind.
void GuiControls::JoystickDown() {
    DefaultSpriteUI->ShowSprite(GuiButtonSelect::SpriteJoystick);
    DefaultSpriteUI->SetSpritePosition(GuiJoystickHat::Sprite, StoredKnob());
}

// `dir` is the knob's whole displacement from rest, not a step since the last call, so repeated
// calls do not add up. With a layout left of 100, a player's offset of 20 and a dir.x of 15, the
// knob stands at x = 135.
void GuiControls::JoystickUpdate(const Vec2& dir) {
    const Vec2 offset = Game::Instance ? Game::Instance->ControlsJoystickOffset : Vec2(0);
    DefaultSpriteUI->SetSpritePosition(
        GuiJoystickHat::Sprite,
        Vec2(static_cast<float>(GuiJoystickHat::ScreenLeft()) + offset.x + dir.x,
             static_cast<float>(GuiJoystickHat::ScreenBottom()) + offset.y + dir.y));
}

void GuiControls::JoystickUp() {
    DefaultSpriteUI->HideSprite(GuiButtonSelect::SpriteJoystick);
    DefaultSpriteUI->SetSpritePosition(GuiJoystickHat::Sprite, StoredKnob());
}

// Null means the button has no ring, which ButtonDown and ButtonUp both have to handle.
Sprite* GuiControls::RingOf(Name button) const {
    switch (button) {
        case Name::AttackX:
            return GuiButtonSelect::SpriteX;
        case Name::AttackO:
            return GuiButtonSelect::SpriteO;
        case Name::Roll:
            return GuiButtonSelect::SpriteRoll;
        case Name::Use:
            return GuiButtonSelect::SpriteUse;
        default:
            return nullptr;
    }
}

void GuiControls::ButtonDown(Name button) {
    if (!On) return;
    if (Sprite* ring = RingOf(button)) DefaultSpriteUI->ShowSprite(ring);
}

void GuiControls::ButtonUp(Name button) {
    if (!On) return;
    // A button with a ring loses it on release; one without a ring plays the button sound instead.
    if (Sprite* ring = RingOf(button))
        DefaultSpriteUI->HideSprite(ring);
    else if (GuiManager)
        GuiManager->PlayButtonSound();
}

// Hands back the routine for the caller to start on the manager, as FadeIn does. Setup must have
// run; the same holds for DisappearSprite.
engine::Routine GuiControls::ShowSprite(Sprite* sprite, float time) {
    return DefaultSpriteUI->FadeInSprite(sprite, time);
}

engine::Routine GuiControls::DisappearSprite(Sprite* sprite, float time) {
    return DefaultSpriteUI->FadeOutSprite(sprite, time);
}

// Both sides run towards finalWidth, so the sprite ends up square. `speed` is the share of the
// change made per second, 4 giving 0.25 seconds, and must be above 0 for the loop to end.
engine::Routine GuiControls::ChangeButtonSize(Sprite* sprite, float finalWidth, float /*height*/,
                                              float speed) {
    if (!sprite) co_return;
    // Read once before the loop, because SetSizeXY changes the sprite's size every frame and the
    // blend needs the starting one.
    const float width = sprite->width(), height = sprite->height();
    float progress = 0;
    while (progress < 1) {
        // Capped at 1 so the last step lands on the end of the blend: at speed 4 and frames of 0.1
        // seconds, progress goes 0.4, 0.8, 1.
        progress = std::min(progress + speed * engine::Time::Delta(), 1.0f);
        sprite->SetSizeXY(Mathfx::Sinerp(width, finalWidth, progress),
                          Mathfx::Sinerp(height, finalWidth, progress));
        co_await engine::EndOfFrame{};
    }
}
