#pragma once
// The upgrade shop of the level HUD: the player spends the run's money on the next health level,
// the next sword level and the next level of each of the hero's six combos. Opening it stops
// time; every purchase goes through a confirm panel and is carried out by Game, which holds the
// levels, the money and the prices. The rows are rebuilt from Game on every opening and after
// every purchase, so they keep nothing of their own beyond what the buy button needs.

#include "characters/ComponentPlayer.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

/// One row of the shop: health, sword or one combo.
class NewShopItem : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewShopItem";

    /// Row index of the health row; the sword row is 1 and combo k is ComboRowBase + k. The
    /// confirm panel's question is the language text "shop_info_" + the index.
    static constexpr int HealthRow = 0;
    static constexpr int SwordRow = 1;
    static constexpr int ComboRowBase = 10;

    engine::Text* no = nullptr;              ///< lock caption of a combo the sword cannot use yet
    engine::Object* has = nullptr;           ///< what a combo row shows once the sword opens it
    engine::Text* money = nullptr;           ///< the price of the next level
    engine::Text* itemName = nullptr;        ///< the row's name; scene data, nothing writes it
    engine::Object* zhaoshi = nullptr;       ///< the combo's step icons (combo rows only)
    engine::Sprite* aX = nullptr;            ///< step icon of an X attack
    engine::Sprite* aO = nullptr;            ///< step icon of any other attack
    engine::Sprite* aN = nullptr;            ///< step icon of a step the combo level does not open
    std::vector<engine::Image*> zhaoshiImg;  ///< one per step, at least as many as the combo has
    engine::Text* lv = nullptr;              ///< level caption (health and sword rows only)
    engine::Object* max = nullptr;           ///< shown once the row's level is at its top
    engine::Object* moneyObj = nullptr;      ///< the price group, shown while a next level exists
    /// The row's buy button, greyed out while the next level cannot be bought; optional.
    engine::Button* buyButton = nullptr;
    int comboIndex = 0;
    /// The hero's record of this row's combo (sword level and steps), taken at each refresh.
    ComponentPlayer::Combo comboData;
    int index = 0;        ///< HealthRow, SwordRow or ComboRowBase + combo
    bool canBuy = false;  ///< the next level can be bought now

    /// Price text while the next level can be bought, and while it cannot.
    static constexpr engine::Color Affordable{1, 1, 1, 1};
    static constexpr engine::Color Unaffordable{0.5f, 0.5f, 0.5f, 1};
    /// Achievement reported at every refresh of a health row at its top level.
    static constexpr int HealthMaxedAchievement = 22;

    void Describe(engine::Fields& fields) override;

    void SetHealth();
    void SetSword();
    /// Shows combo `combo` of the hero: locked by the sword level, at its top, or with a price.
    void SetComboData(int combo);
    void SetMoneyColor();
    /// Asks the HUD's shop to confirm this row's next level; nothing when it cannot be bought.
    void Buy();

private:
    /// The level caption ("level" with `level`), the price group or the top mark.
    void ShowLevel(int level, bool maxed, int price, bool affordable);
    /// The price group with `price`, or the top mark when `maxed`.
    void ShowPrice(bool maxed, int price, bool affordable);
};

/// The shop panel. Its root object is inactive until the HUD opens it.
class NewShop : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewShop";

    engine::Text* money = nullptr;  ///< the player's money
    NewShopItem* health = nullptr;
    NewShopItem* sword = nullptr;
    std::vector<NewShopItem*> combo;  ///< row k shows combo k
    engine::Object* ask = nullptr;    ///< the confirm panel
    engine::Text* askInfo = nullptr;  ///< its question
    int nowBuyIndex = 0;              ///< row index of the upgrade being confirmed

    void Describe(engine::Fields& fields) override;

    /// Refreshes the rows, stops time and puts the game in the shop state.
    void Show();
    void Refresh();
    /// Opens the confirm panel for row `index`.
    void ShowAsk(int index);
    /// Buys the upgrade being confirmed, closes the confirm panel and refreshes the rows.
    void Buy();
    void CloseAsk();
    /// Hides the panel and gives the game back. Time is left stopped: the camera rig writes its
    /// own time scale after every frame while the game is played, which ends the pause.
    void Close();
};
