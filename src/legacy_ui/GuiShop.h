#pragma once
// The upgrade shop of the sprite interface: money, health, sword and six combo buttons on a
// panel of stretched strips over a dimmed, paused game, OK and Back, and a buy dialog for one
// button at a time. Prices, levels, affordability and the purchases themselves are the Game's;
// the shop shows them and calls it. Captions and descriptions are atlas pictures: the shop has
// no text of its own.
//
// Driving it from a scene (the GuiManager owns the shop; the P key opens it):
//   - GuiManager::ShowShop()            opens it; does nothing while it is open or opening, or
//                                       while the pause menu is up.
//   - GuiManager::HideShop(true/false)  OK keeps this visit's purchases, Back undoes them.
//                                       During the 0.3 s opening it cancels the opening, and the
//                                       game is never paused.
//   - GuiManager::ShowShopInfo(showBuy, button), GuiManager::HideShopInfo(buy): the buy dialog
//                                       for button 0 health, 1 sword, 2..7 combos 0..5.
// Whoever reads the touches decides which button was hit, against the shop rectangles of the
// layout table: a health, sword or unlocked combo button opens the dialog with Buy offered when
// the Game's CouldBuy test for it holds (health and sword only outside survival runs); a locked
// combo does nothing; Buy calls HideShopInfo(true), the dialog's Back area HideShopInfo(false).
// HideShopInfo(true) buys only when the open dialog offered Buy.
//
// The shop's form (with or without money, health, sword and prices) follows the kind of run of
// the scene in which it first opens.

#include "characters/ComponentPlayer.h"
#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class GuiElementData;
class GuiManager;
class GuiNumbers;
class Sprite;
class SpriteUI;

/// One combo button: the button, its caption, the big lock, four price digits (story runs
/// only) and one icon per combo step.
class GuiShopCombo {
public:
    ::GuiManager* Gui = nullptr;
    SpriteUI* DefaultSpriteUI = nullptr;
    Sprite* SpriteB = nullptr;          ///< button
    Sprite* SpriteC = nullptr;          ///< caption
    Sprite* SpriteL = nullptr;          ///< big lock
    std::unique_ptr<GuiNumbers> Level;  ///< never set
    std::unique_ptr<GuiNumbers> Money;  ///< null outside story runs
    int ComboIndex = 0;
    /// The hero's combo: the sword level it needs and its steps. Empty when there was no hero
    /// to ask.
    std::optional<ComponentPlayer::Combo> ComboData;
    std::vector<Sprite*> ProgressSprites;  ///< one per step

    GuiShopCombo();
    ~GuiShopCombo();

    void Setup(::GuiManager& manager, int comboIndex);
    void Show();
    void Hide();
    void HideMoney();
    void SetColor(const engine::Color& color);
    /// Each step icon shows X or O once bought, else the small lock.
    void UpdateComboProgress();
    /// The sword is not yet good enough for this combo.
    bool Locked() const;
};

/// The health button: button, caption, the current level and the price of the next.
class GuiShopHealth {
public:
    ::GuiManager* Gui = nullptr;
    SpriteUI* DefaultSpriteUI = nullptr;
    Sprite* SpriteB = nullptr;
    Sprite* SpriteC = nullptr;
    std::unique_ptr<GuiNumbers> Level;  ///< one digit
    std::unique_ptr<GuiNumbers> Money;  ///< four price digits; null in survival runs

    GuiShopHealth();
    ~GuiShopHealth();

    void Setup(::GuiManager& manager);
    void Show();
    void Hide();
    void SetColor(const engine::Color& color);
};

/// The sword button: button, caption and price; in survival runs a big lock instead.
class GuiShopSword {
public:
    ::GuiManager* Gui = nullptr;
    SpriteUI* DefaultSpriteUI = nullptr;
    Sprite* SpriteB = nullptr;
    Sprite* SpriteC = nullptr;          ///< null in survival runs
    Sprite* SpriteL = nullptr;          ///< only in survival runs
    std::unique_ptr<GuiNumbers> Money;  ///< null in survival runs

    GuiShopSword();
    ~GuiShopSword();

    void Setup(::GuiManager& manager);
    void Show();
    void Hide();
    void HideMoney();
    void SetColor(const engine::Color& color);
};

/// The buy dialog: a shade over the shop, a panel, the button's caption, a picture of what the
/// purchase does and, when offered, Buy.
class GuiShopInfo {
public:
    SpriteUI* DefaultSpriteUI = nullptr;
    Sprite* SpriteC = nullptr;    ///< caption
    Sprite* SpriteB = nullptr;    ///< panel
    Sprite* SpriteS = nullptr;    ///< shade
    Sprite* SpriteI = nullptr;    ///< description
    Sprite* SpriteBuy = nullptr;  ///< Buy
    int ButtonIndex = 0;          ///< the shop button the dialog is about

    void Setup(::GuiManager& manager);
    void Show(bool showBuy, int buttonIndex);
    /// Buys for ButtonIndex when `buy` holds, then closes.
    void Hide(bool buy);
    void Hide();
    bool Shown() const;
    bool BuyOffered() const;
};

class GuiShop {
public:
    enum class E_State { Closed, Opening, Open };

    static constexpr float Depth = 9;
    static constexpr float DimTime = 0.2f;      ///< seconds to dim the game
    static constexpr float DimAlpha = 0.7f;     ///< how dark
    static constexpr float OpeningTime = 0.3f;  ///< seconds of game time before it shows
    static constexpr int MaxMoney = 99999;      ///< the money counter's five digits
    static constexpr int MaxPrice = 9999;       ///< a price's four digits
    static constexpr int MaxLevel = 5;          ///< the health level's one digit
    static constexpr int MoneyDigits = 5;
    static constexpr int PriceDigits = 4;
    /// Reported when the shop is first built at full health.
    static constexpr int FullHealthAchievement = 22;

    ::GuiManager* GuiManager = nullptr;
    SpriteUI* DefaultSpriteUI = nullptr;
    std::unique_ptr<GuiNumbers> Karma;  ///< the money counter; null in survival runs
    GuiShopHealth ButtonHealth;
    GuiShopSword ButtonSword;
    GuiShopInfo BuyScreen;
    std::array<GuiShopCombo, 6> ButtonCombo;
    // What the Game held when this visit opened; Back puts it back.
    E_SwordLevel SaveSwordLevel = E_SwordLevel::One;
    E_HealthLevel SaveHealthlevel = E_HealthLevel::One;
    std::array<E_ComboLevel, 6> SaveComboLevels{};
    int SaveExperience = 0;
    bool Initialized = false;  ///< the sprites have been built

    GuiShop();
    ~GuiShop();

    void Setup(::GuiManager& manager);
    /// Builds the sprites on the first call, dims the game and, 0.3 s later, shows the shop and
    /// pauses. Does nothing unless the shop is closed.
    void Show();
    /// Leaves: `ok` keeps this visit's purchases, otherwise they are undone. Closing during the
    /// opening cancels it. Does nothing while closed.
    void Hide(bool ok);
    /// Hides every sprite and starts the fade back to clear.
    void Hide();
    /// Opens the buy dialog for a shop button; only while the shop is open.
    void ShowShopInfo(bool showBuy, int buttonIndex);
    /// Closes the dialog, buying when `ok` holds and Buy was offered, and shows the new levels.
    void HideShopInfo(bool ok);
    /// Cancels an opening and hides the shop; an open shop gives time back to the game, keeping
    /// what was bought.
    void Reset();
    void Step() {}

    E_State State() const { return state_; }
    bool IsClosed() const { return state_ == E_State::Closed; }

private:
    engine::Routine _Show();
    void Initialize();
    /// Shows money, health, sword and the combos as the Game has them now.
    void ShowMembers();
    void AddPanelElement(GuiElementData& record);
    bool Survival() const { return survival_; }

    E_State state_ = E_State::Closed;
    bool survival_ = false;
    bool snapshotTaken_ = false;  ///< in this visit
    engine::RoutineId opening_;
    std::vector<Sprite*> panel_;  ///< strips, captions, OK and Back
};
