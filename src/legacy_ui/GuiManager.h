#pragma once
// The driver of the sprite-drawn in-game interface. It loads the interface atlas, owns the
// on-screen controls and the sprite HUD, draws the centre message and the full-screen fade,
// shows numbers with digit sprites and plays the click sound. The HUD's and controls' slides,
// fades and pulses run as routines of this component, so Reset stops them all at once.
//
// Nothing else in the game calls into it: it runs wherever a scene holds it with its SpriteUI.

#include "characters/PlayerControls.h"
#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "legacy_ui/SpriteFade.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class AudioSource;
}
class GuiControls;
class GuiHud;
class GuiShop;
class IngameMenu;
class GuiNumbers;
class Sprite;
class SpriteUI;

class GuiManager : public engine::Component, public SpriteFade<GuiManager> {
public:
    static constexpr std::string_view TypeName = "GuiManager";
    /// The interface atlas, a material whose texture holds every cell of the layout table.
    static constexpr std::string_view AtlasMaterial = "Gui/Gui4G";

    enum class E_HudMessageType : int32_t {
        E_NONE = 0,
        E_DEATH = 1,
        E_DOJO_START = 2,
        E_AREA_CLEAR = 3,
        E_GO = 4,
        E_NEW_COMBO = 5,
    };
    /// Not used.
    enum class E_PressedButton : int32_t {
        E_NONE = 0,
        E_INGAME_MENU = 1,
        E_COMBO = 2,
        E_SHOP = 3,
        E_RESUME = 4,
        E_QUIT = 5,
    };

    /// The centre message.
    struct MessageUI {
        Sprite* MessageSprite = nullptr;
        E_HudMessageType CurrentMessage = E_HudMessageType::E_NONE;
    };

    // The message quad as the scene starts, before any message has chosen its record.
    static constexpr engine::Vec2 MessageStartPlace{50, 206};
    static constexpr int MessageStartWidth = 222, MessageStartHeight = 52;
    static constexpr int MessageStartUvLeft = 290, MessageStartUvTop = 106;
    static constexpr float MessageDepth = 3;
    // One white atlas pixel stretched over the screen.
    static constexpr int FadeUvLeft = 808, FadeUvTop = 1020;
    static constexpr float FadeDepth = 10;
    /// The largest number a digit group of five shows.
    static constexpr int MaxNumber = 99999;

    /// The tint of a price the hero cannot afford.
    static inline const engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1};
    /// The scene's manager, set when it is created.
    static inline GuiManager* Instance = nullptr;

    SpriteUI* DefaultSpriteUI = nullptr;
    float startAlpha = 1;    ///< fade opacity as the scene starts
    float fadeDuration = 1;  ///< seconds of a fade given no time
    bool fadeIntoScene = true;
    float currentAlpha = 1;
    float currentDuration = 0;
    int fadeDirection = -1;  ///< +1 towards black, -1 towards clear
    float targetAlpha = 0;
    float alphaDifference = 0;
    engine::Color alphaColor{0, 0, 0, 1};
    Sprite* Fade = nullptr;
    std::unique_ptr<::GuiControls> GuiControls;
    std::unique_ptr<::GuiHud> GuiHud;
    std::unique_ptr<::GuiShop> GuiShop;        ///< the upgrade shop; the P key opens it
    std::unique_ptr<::IngameMenu> IngameMenu;  ///< the pause menu
    MessageUI Message;
    engine::AudioSource* Audio = nullptr;

    GuiManager();
    ~GuiManager() override;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;
    void AfterStep() override;

    void ShowMessage(E_HudMessageType kind);
    /// Shows a non-negative number, at most `max`, with the digit sprites of `numbers`; -1
    /// hides the digits. `max` must fit the group's digits and stay at most 99999.
    void ShowNumbers(GuiNumbers& numbers, int number, int max);

    // FadeIn, FadeOut and SetFadeOut: the sprite screen's fade (SpriteFade).

    // Screen switching. The shop and the pause menu of the sprite interface draw themselves
    // over these; here the controls slide away and the HUD hides, and come back.
    /// Opens the shop unless it is open or opening, or the pause menu is up.
    void ShowShop();
    /// Leaves the shop: `saveResult` keeps this visit's purchases, otherwise they are undone.
    void HideShop(bool saveResult);
    /// The shop's buy dialog for shop button `index` (0 health, 1 sword, 2..7 the combos).
    void ShowShopInfo(bool showBuy, int index);
    /// Closes the dialog, buying when `ok` holds and the dialog offered it.
    void HideShopInfo(bool ok);
    void ShowIngameMenu();
    void HideIngameMenu();
    /// Stops every slide and fade, puts controls and HUD back to their first state and
    /// shows them.
    void Reset();
    void ShowControlsForCustomize(bool show);
    void UpdateControlsForCustomize();

    // The HUD.
    void SetHealthPercent(float current, float max);
    void ShowComboProgress(const std::vector<E_AttackType>& steps);
    void ShowComboMessage(int index);
    void SetHitsCount(int hits);
    void SetMoney(int oldMoney, int newMoney);
    void ShowSaveProgress();
    void ShowBloodSplash();

    // The controls.
    void SwitchToUseMode();
    void SwitchToCombatMode();
    void JoystickDown();
    void JoystickUp();
    void JoystickUpdate(const engine::Vec2& direction);
    void ButtonDown(PlayerControls::E_ButtonsName button);
    void ButtonUp(PlayerControls::E_ButtonsName button);
    void ResetControls();

    void SetFPS(float /*fps*/) {}
    void ShowScoreTable() {}
    /// The click of the interface, once.
    void PlayButtonSound();

private:
};
