#pragma once
// The on-screen controls of the sprite interface: X, O, Roll and Use buttons, the stick's base
// and knob, the pause button, and a highlight ring for each pressed control. It reads no
// input; the GuiManager that owns it tells it what to show. Positions come from the stored
// control places of the Game (defaults plus the player's offsets), sizes and cells from the
// layout table. The sprites it makes are kept in the layout records themselves.

#include "characters/PlayerControls.h"
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"

#include <array>

namespace engine {
class SoundClip;
}
class GuiManager;
class Sprite;
class SpriteUI;

class GuiControls {
public:
    static constexpr float Depth = 9;
    static constexpr float SlideTime = 0.1f;        ///< seconds
    static constexpr float ModeSwitchDelay = 0.2f;  ///< before the new mode's buttons come in
    static constexpr float PauseButtonFade = 0.2f;

    std::array<engine::SoundClip*, 1> ButtonSounds{};  ///< not read
    SpriteUI* DefaultSpriteUI = nullptr;
    ::GuiManager* GuiManager = nullptr;
    bool On = false;  ///< presses are shown

    /// Makes every sprite at its stored place.
    void Setup(::GuiManager& manager);

    void FadeIn();
    void FadeOut();
    /// Slides the controls in and shows presses from now on.
    void Show();
    /// Slides them out; presses are no longer shown.
    void Hide();
    /// Every control off screen at once, rings and pause button hidden.
    void Reset();
    void ResetControls();
    void ShowForCustomize();
    void HideAfterCustomize();
    void SwitchToUseMode();
    void SwitchToCombatMode();
    void SwitchToIngameMenu();
    void JoystickDown();
    /// `dir` is the knob's offset from its resting place, in pixels.
    void JoystickUpdate(const engine::Vec2& dir);
    void JoystickUp();
    void ButtonDown(PlayerControls::E_ButtonsName button);
    void ButtonUp(PlayerControls::E_ButtonsName button);
    void Step() {}

    engine::Routine ShowSprite(Sprite* sprite, float time);
    engine::Routine DisappearSprite(Sprite* sprite, float time);
    /// Eases width and height towards finalWidth; `height` is not used.
    engine::Routine ChangeButtonSize(Sprite* sprite, float finalWidth, float height, float speed);

private:
    void Slide(Sprite* sprite, const engine::Vec2& to, float time = SlideTime, float delay = 0);
    /// Past the left edge, at the element's own height on screen.
    static engine::Vec2 OffLeft(Sprite* sprite, int layoutBottom);
    /// Past the right edge.
    static engine::Vec2 OffRight(Sprite* sprite, int layoutBottom);
    void SlideOut(float time);
    void HideRings(bool joystickToo);
    static bool InUseMode();
    Sprite* RingOf(PlayerControls::E_ButtonsName button) const;
};
