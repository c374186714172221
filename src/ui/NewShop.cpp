/*
 * Shows the upgrade rows from the levels, prices and money held by Game, and passes confirmed
 * purchases back to it. A purchase takes two steps: a row's Buy only opens the confirm panel
 * through the HUD's shop, and NewShop::Buy then has Game carry it out and refreshes the rows. The
 * row index ties these together, as it selects the question text, is kept in nowBuyIndex and
 * decides which Game call is made. Each row's canBuy is worked out at refresh, so a change to
 * money or levels needs another Refresh before the rows reflect it.
 */
#include "ui/NewShop.h"

#include "characters/Player.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"
#include "presentation/Achievements.h"
#include "ui/NewUIManager.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <algorithm>
#include <string>

namespace {

// Both overloads accept null, so a row can leave out the widgets it has no use for, as the health
// row may do with the combo icons.
void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Show(engine::Component* component, bool shown) {
    if (component) component->GetObject().SetActive(shown);
}

std::string Caption(std::string_view key, int argument) {
    return VornixManage::GetInstance().GetLanguageText(key, {std::to_string(argument)});
}

/// The shop that the rows and the confirm panel answer to: the HUD's.
NewShop* HudShop() {
    return NewUIManager::Instance ? NewUIManager::Instance->shop : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------- a row

void NewShopItem::Describe(engine::Fields& fields) {
    fields("no", no);
    fields("has", has);
    fields("money", money);
    fields("itemName", itemName);
    fields("zhaoshi", zhaoshi);
    fields("aX", aX);
    fields("aO", aO);
    fields("aN", aN);
    fields("zhaoshiImg", zhaoshiImg);
    fields("lv", lv);
    fields("max", max);
    fields("moneyObj", moneyObj);
    fields("buyButton", buyButton);
    fields("comboIndex", comboIndex);
    fields("index", index);
    fields.Handler("SetHealth", [this](const engine::HandlerArg&) { SetHealth(); });
    fields.Handler("SetSword", [this](const engine::HandlerArg&) { SetSword(); });
    fields.Handler("SetComboData", [this](const engine::HandlerArg& a) { SetComboData(a.i); });
    fields.Handler("SetMoneyColor", [this](const engine::HandlerArg&) { SetMoneyColor(); });
    fields.Handler("Buy", [this](const engine::HandlerArg&) { Buy(); });
}

// At the top level the method returns before touching the price text, its colour or the button;
// canBuy = false is what makes Buy do nothing then.
void NewShopItem::ShowPrice(bool maxed, int price, bool affordable) {
    if (maxed) {
        Show(moneyObj, false);
        Show(max, true);
        canBuy = false;
        return;
    }
    Show(moneyObj, true);
    Show(max, false);
    if (money) money->SetText(std::to_string(price));
    // This must be set before SetMoneyColor, which takes both the text colour and the button state
    // from it.
    canBuy = affordable;
    SetMoneyColor();
}

void NewShopItem::ShowLevel(int level, bool maxed, int price, bool affordable) {
    Show(zhaoshi, false);
    Show(lv, true);
    if (lv) lv->SetText(Caption("level", level));
    ShowPrice(maxed, price, affordable);
}

void NewShopItem::SetHealth() {
    // The index is set before the Game check, so the row knows its identity even when there is no
    // Game to read.
    index = HealthRow;
    Game* game = Game::Instance;
    if (!game) return;
    const bool maxed = game->HealthLevelMaxed();
    // Reported at every refresh at the top, not only on the purchase that reached it.
    if (maxed) Achievements::UnlockAchievement(HealthMaxedAchievement);
    const int level = static_cast<int>(game->HealthLevel);
    engine::Log::Info(
        "Game.Instance.HealthLevelMaxed()Game.Instance.HealthLevelMaxed()Game.Instance."
        "HealthLevelMaxed()  {}",
        maxed ? "True" : "False");
    // The price table is indexed by the current level: at level 2 the next upgrade costs
    // PriceHealth[2]. The top level has no next price, so maxed is tested first and the table is
    // not read.
    ShowLevel(level, maxed, maxed ? 0 : static_cast<int>(Game::PriceHealth[level]),
              !maxed && game->CouldBuyHealthLevel());
}

void NewShopItem::SetSword() {
    index = SwordRow;
    Game* game = Game::Instance;
    if (!game) return;
    const bool maxed = game->SwordLevelMaxed();
    const int level = static_cast<int>(game->SwordLevel);
    // Same rule as for health: the table is read only while a next level exists, and 0 stands in
    // for the price otherwise.
    ShowLevel(level, maxed, maxed ? 0 : static_cast<int>(Game::PriceSword[level]),
              !maxed && game->CouldBuySwordLevel());
}

void NewShopItem::SetComboData(int combo) {
    // Combo 3 becomes row 13, which keeps combo rows apart from health (0) and sword (1).
    index = ComboRowBase + combo;
    Show(zhaoshi, true);
    Show(lv, false);
    comboIndex = combo;
    Game* game = Game::Instance;
    // The record is copied into the row. Without a player, or with a combo outside the player's
    // list, the row keeps the record it had before.
    if (Player::Instance && combo >= 0 &&
        combo < static_cast<int>(Player::Instance->PlayerComboAttacks.size()))
        comboData = Player::Instance->PlayerComboAttacks[static_cast<size_t>(combo)];
    if (!game || combo < 0 || combo >= Game::ComboCount) return;

    // A sword level equal to the combo's requirement is enough to open it: a combo asking for 2 is
    // locked at 1 and open at 2.
    if (game->SwordLevel < comboData.SwordLevel) {
        // Locked: the step icons and the price stay as they were, hidden with the group.
        Show(no, true);
        if (no) no->SetText(Caption("shop_open", static_cast<int>(comboData.SwordLevel)));
        Show(has, false);
        canBuy = false;
        return;
    }
    Show(no, false);
    Show(has, true);
    const E_ComboLevel level = game->ComboLevel[static_cast<size_t>(combo)];
    const bool maxed = game->ComboLevelMaxed(combo);
    ShowPrice(maxed, maxed ? 0 : static_cast<int>(Game::PriceCombo[static_cast<int>(level)]),
              !maxed && game->CouldBuyComboLevel(combo));

    // All icons are hidden first, so those beyond the combo's last step don't stay visible.
    for (engine::Image* image : zhaoshiImg) Show(image, false);
    const size_t shown = std::min(comboData.ComboSteps.size(), zhaoshiImg.size());
    for (size_t i = 0; i < shown; ++i) {
        engine::Image* image = zhaoshiImg[i];
        if (!image) continue;
        const ComponentPlayer::ComboStep& step = comboData.ComboSteps[i];
        Show(image, true);
        // The level test comes before the attack type: with the combo at level 1, a step that
        // needs level 2 gets aN whether or not it is an X attack.
        image->Sprite = level < step.ComboLevel ? aN : step.AttackType == E_AttackType::X ? aX : aO;
    }
}

void NewShopItem::SetMoneyColor() {
    if (money) money->Color = canBuy ? Affordable : Unaffordable;
    if (buyButton) buyButton->Interactable = canBuy;
}

// Spends nothing; it passes the row index to the confirm panel, and without a HUD shop it does
// nothing.
void NewShopItem::Buy() {
    if (!canBuy) return;
    if (NewShop* shop = HudShop()) shop->ShowAsk(index);
}

// ------------------------------------------------------------------------------------ the panel

void NewShop::Describe(engine::Fields& fields) {
    fields("money", money);
    fields("health", health);
    fields("sword", sword);
    fields("combo", combo);
    fields("ask", ask);
    fields("askInfo", askInfo);
    fields("nowBuyIndex", nowBuyIndex);
    fields.Handler("Show", [this](const engine::HandlerArg&) { Show(); });
    fields.Handler("Refresh", [this](const engine::HandlerArg&) { Refresh(); });
    fields.Handler("ShowAsk", [this](const engine::HandlerArg& a) { ShowAsk(a.i); });
    fields.Handler("Buy", [this](const engine::HandlerArg&) { Buy(); });
    fields.Handler("CloseAsk", [this](const engine::HandlerArg&) { CloseAsk(); });
    fields.Handler("Close", [this](const engine::HandlerArg&) { Close(); });
}

// The rows are filled before time stops and the state changes. The panel's own object is not
// activated here.
void NewShop::Show() {
    Refresh();
    engine::Time::SetScale(0);
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::Shop);
}

void NewShop::Refresh() {
    if (money && Game::Instance) money->SetText(std::to_string(Game::Instance->Money()));
    if (health) health->SetHealth();
    if (sword) sword->SetSword();
    // An empty slot is skipped but keeps its number, so the later rows still show the combo of
    // their own position.
    for (size_t k = 0; k < combo.size(); ++k)
        if (combo[k]) combo[k]->SetComboData(static_cast<int>(k));
}

void NewShop::ShowAsk(int index) {
    // Kept until the player confirms, because Buy takes no argument. Combo 2 arrives as 12 and
    // asks "shop_info_12".
    nowBuyIndex = index;
    if (askInfo)
        askInfo->SetText(
            VornixManage::GetInstance().GetLanguageText("shop_info_" + std::to_string(index)));
    ::Show(ask, true);
}

// Money is not checked here; the Game call gets only the chosen upgrade. An index other than 0 or
// 1 is taken as a combo row, so 12 buys for combo 2.
void NewShop::Buy() {
    if (Game* game = Game::Instance) {
        if (nowBuyIndex == NewShopItem::HealthRow)
            game->BuyHealthLevel();
        else if (nowBuyIndex == NewShopItem::SwordRow)
            game->BuySwordLevel();
        else
            game->BuyComboLevel(nowBuyIndex - NewShopItem::ComboRowBase);
    }
    CloseAsk();
    // The rows to redraw are those of the HUD's shop, which need not be this object; this one is
    // the fallback when there is no HUD.
    NewShop* shop = HudShop();
    (shop ? shop : this)->Refresh();
}

// The helper is called with :: here and in ShowAsk because the member Show() hides the free
// functions of that name.
void NewShop::CloseAsk() {
    ::Show(ask, false);
}

void NewShop::Close() {
    GetObject().SetActive(false);
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::Game);
}
