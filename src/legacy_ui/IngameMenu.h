#pragma once
// The pause menu of the sprite interface. Its main page offers Resume, Controls and Quit; the
// Controls page lets the player drag the attack-button cluster and the stick to new places and
// leave with OK (store them), Cancel (back to the stored places) or Reset (the default places,
// stored only by OK). While it is open the game stands still and the hero takes no input.
//
// It reads touches only: a mouse click does nothing here (see docs/legacy-ui.md for getting
// touches from a mouse). The GuiManager owns it, runs its touch handling once per frame and
// hosts its routines.

#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "ui/GuiElementData.h"

#include <cstdint>

class GuiManager;
class Sprite;
class SpriteUI;

/// One element of the pause menu as the menu's code reads it: its screen rectangle in fractions
/// and its atlas cell, bound to the menu's own numbers, turned into pixels by the layout table's
/// rule on every read.
struct GuiMenuElement {
    const float &_ScreenLeft, &_ScreenBottom, &_ScreenWidth, &_ScreenHeight;
    const int &UvLeft, &UvTop, &UvWidth, &UvHeight;

    int ScreenLeft() const { return GuiPixels::AlongWidth(_ScreenLeft); }
    int ScreenBottom() const { return GuiPixels::AlongHeight(_ScreenBottom); }
    int ScreenWidth() const { return GuiPixels::AlongWidth(_ScreenWidth); }
    int ScreenHeight() const { return GuiPixels::Height(_ScreenHeight, _ScreenWidth); }
};

// One element named by its prefix P: the fractions _PScreenLeft.._PScreenHeight, the atlas cell
// PUvLeft..PUvHeight, the pixel getters PScreenLeft..PScreenHeight, and the element P itself.
#define SG_MENU_ELEMENT(P, left, bottom, width, height, uvLeft, uvTop, uvWidth, uvHeight)       \
    static inline float _##P##ScreenLeft = (left), _##P##ScreenBottom = (bottom),               \
                        _##P##ScreenWidth = (width), _##P##ScreenHeight = (height);             \
    static inline int P##UvLeft = (uvLeft), P##UvTop = (uvTop), P##UvWidth = (uvWidth),         \
                      P##UvHeight = (uvHeight);                                                 \
    static int P##ScreenLeft() {                                                                \
        return (P).ScreenLeft();                                                                \
    }                                                                                           \
    static int P##ScreenBottom() {                                                              \
        return (P).ScreenBottom();                                                              \
    }                                                                                           \
    static int P##ScreenWidth() {                                                               \
        return (P).ScreenWidth();                                                               \
    }                                                                                           \
    static int P##ScreenHeight() {                                                              \
        return (P).ScreenHeight();                                                              \
    }                                                                                           \
    static inline const GuiMenuElement P {                                                      \
        _##P##ScreenLeft, _##P##ScreenBottom, _##P##ScreenWidth, _##P##ScreenHeight, P##UvLeft, \
            P##UvTop, P##UvWidth, P##UvHeight                                                   \
    }

/// Where the pause menu's seven sprites sit and which cells of the interface atlas draw them;
/// also the holder of the sprites.
class GuiInGameMenu {
public:
    SG_MENU_ELEMENT(R, 0.38f, 0.6f, 0.266f, 0.086f, 0, 882, 266, 56);        ///< Resume
    SG_MENU_ELEMENT(C, 0.38f, 0.48f, 0.266f, 0.086f, 492, 840, 266, 56);     ///< Controls
    SG_MENU_ELEMENT(Q, 0.38f, 0.36f, 0.266f, 0.086f, 758, 840, 266, 56);     ///< Quit
    SG_MENU_ELEMENT(COK, 0.81f, 0.026f, 0.164f, 0.056f, 326, 694, 164, 36);  ///< OK
    SG_MENU_ELEMENT(CC, 0.05f, 0.028f, 0.144f, 0.056f, 528, 760, 144, 36);   ///< Cancel
    SG_MENU_ELEMENT(CR, 0.466f, 0.028f, 0.11f, 0.056f, 236, 822, 110, 36);   ///< Reset
    /// The bar behind OK, Cancel and Reset: one texel stretched over the screen's width.
    SG_MENU_ELEMENT(CB, 0, 0.02f, 1, 0.068f, 808, 1022, 1, 1);

    static inline Sprite* SpriteResume = nullptr;
    static inline Sprite* SpriteQuit = nullptr;
    static inline Sprite* SpriteControls = nullptr;
    static inline Sprite* SpriteControlsOk = nullptr;
    static inline Sprite* SpriteControlsCancel = nullptr;
    static inline Sprite* SpriteControlsReset = nullptr;
    static inline Sprite* SpriteControlsBackground = nullptr;
};

#undef SG_MENU_ELEMENT

class IngameMenu {
public:
    enum class E_State : int32_t { IngameMenu = 0, Controls = 1 };
    /// Not used.
    enum class E_PressedButton : int32_t { Resume = 0, Achievements = 1, Quit = 2 };

    static constexpr float Depth = 9;
    static constexpr float DimTime = 0.2f;       ///< seconds the screen takes to dim
    static constexpr float DimAlpha = 0.7f;      ///< how dark the game stands behind the menu
    static constexpr float OpeningTime = 0.3f;   ///< game seconds before the page shows
    static constexpr float PausedVolume = 0.3f;  ///< master volume while the menu is open
    static constexpr float QuitMusicFade = 1;    ///< seconds
    static constexpr float QuitDelay = 1.1f;     ///< seconds between Quit and the main menu
    static constexpr float ClusterReach = 200;  ///< pixels round the O button that pick the cluster
    static constexpr float StickReach = 100;    ///< pixels round the stick that pick it
    /// A drawn texel is white; the bar reads as a lacquer tray under its buttons.
    static inline const engine::Color BarColor{0.12f, 0.09f, 0.14f, 0.8f};

    ::GuiManager* GuiManager = nullptr;
    SpriteUI* DefaultSpriteUI = nullptr;
    bool IsOn = false;
    E_State State = E_State::IngameMenu;
    bool ButtonSelected = false;    ///< the drag moves the attack-button cluster
    bool JoystickSelected = false;  ///< the drag moves the stick

    virtual ~IngameMenu() = default;

    /// Makes the seven sprites and leaves the menu closed, the game running.
    void Setup(::GuiManager& manager);
    /// Opens on the main page; the page shows and time stops 0.3 s later. Does nothing while
    /// the menu is open.
    void Show();
    /// Closes the menu and lets time run; `resume` fades the dimming away. A close during the
    /// opening cancels it, so time is never stopped under a menu that is gone.
    void Hide(bool resume);
    void Reset() {}
    /// Once per frame: the first finger on the screen.
    void TouchUpdate();
    /// Not called.
    virtual void OnTouchUp(Sprite* /*sprite*/, engine::Vec2 /*pos*/, int /*touch*/) {}

    void ShowControls();
    void HideControls(bool save);
    void ResetControls();
    void Resume();
    void Quit();

private:
    engine::Routine _Show();
    engine::Routine DoQuit();
    void ShowMainPage(bool shown);
    void ShowControlsPage(bool shown);

    /// The opening routine while it waits; empty once the page is up.
    engine::RoutineId m_Opening{};
};
