/*
 * Draws the upgrade shop of the sprite interface and applies what is bought in it to the Game. The
 * first Show builds all sprites for the kind of run in progress, then a routine dims the scene,
 * waits, draws the panel, takes a snapshot of money and levels, and pauses time. From then on a
 * button opens the buy dialog, a confirmed purchase changes the Game directly and all prices are
 * redrawn. Leaving with OK keeps the changes, and leaving without it writes the snapshot back. The
 * state moves from Closed through Opening to Open, and the dialog works only in Open. Survival
 * runs drop the money, health and sword block and leave prices out.
 */
#include "legacy_ui/GuiShop.h"

#include "characters/Player.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "legacy_ui/GuiManager.h"
#include "legacy_ui/GuiShopLayout.h"
#include "legacy_ui/SpriteUI.h"
#include "presentation/Achievements.h"
#include "presentation/SpriteManager.h"
#include "ui/GuiElementData.h"
#include "world/Game.h"

namespace {

using engine::Vec2;
using Buttons = GuiShopComboButtons;
using Dialog = GuiShopBuyInfo;

// Button numbers index the layout tables and the dialog's texts, and arrive from outside through
// ShowShopInfo. Combo c is button c + 2, so combo 0 is button 2 and combo 5 is button 7; the order
// must match those tables.
constexpr int HealthButton = 0;
constexpr int SwordButton = 1;
constexpr int FirstComboButton = 2;

const engine::Color White{1, 1, 1, 1};
/// Ink lacquer, translucent: the shade behind the buy dialog.
const engine::Color ShadeColor{0.12f, 0.09f, 0.14f, 0.6f};

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}
float Px(int pixels) {
    return static_cast<float>(pixels);
}

Game* TheGame() {
    return Game::Instance;
}
// Without a Game neither this nor SurvivalRun holds. The shop then builds its full panel with
// health and sword prices, but the combos, which ask for a story run, get no price digits.
bool StoryRun() {
    return TheGame() && TheGame()->GameType() == E_GameType::SinglePlayer;
}
bool SurvivalRun() {
    return TheGame() && TheGame()->GameType() == E_GameType::Survival;
}

bool Visible(const Sprite* sprite) {
    return sprite && !sprite->hidden();
}

// Null sprites are skipped, which lets the buttons pass a caption or lock they never built without
// checking first.
void Show(SpriteUI* ui, Sprite* sprite) {
    if (ui && sprite) ui->ShowSprite(sprite);
}
void Hide(SpriteUI* ui, Sprite* sprite) {
    if (ui && sprite) ui->HideSprite(sprite);
}

/// A group of `count` shop digits of `width` x `height` pixels; digit k stands at `leftOf(k)`.
template <class LeftOf>
std::unique_ptr<GuiNumbers> MakeDigits(SpriteUI& ui, int count, LeftOf leftOf, int bottom,
                                       int width, int height) {
    // The group starts on the cell of digit 0, and the four values copied here let the number
    // drawing find the others. Slot k of Sprites holds decimal place k, units first; slots from
    // count upwards get no sprite.
    auto numbers = std::make_unique<GuiNumbers>();
    numbers->UvLeft = GuiShopNumbers::UvLeft;
    numbers->UvTop = GuiShopNumbers::UvTop;
    numbers->UvWidth = GuiShopNumbers::UvWidth;
    numbers->UvHeight = GuiShopNumbers::UvHeight;
    for (int k = 0; k < count; ++k)
        numbers->Sprites[k] = ui.AddElement(
            At(leftOf(k), bottom), Px(width), Px(height), GuiShop::Depth, GuiShopNumbers::UvLeft,
            GuiShopNumbers::UvTop, GuiShopNumbers::UvWidth, GuiShopNumbers::UvHeight);
    return numbers;
}

/// Four price digits whose leftmost one stands at `left`: the units digit is the rightmost.
std::unique_ptr<GuiNumbers> MakePrice(SpriteUI& ui, int left, int bottom, int width, int height) {
    // Slot 0 must be the units digit, so the places run backwards. With left 100 and width 20,
    // slots 0 to 3 stand at 160, 140, 120 and 100.
    return MakeDigits(
        ui, GuiShop::PriceDigits,
        [&](int k) { return left + (GuiShop::PriceDigits - 1 - k) * width; }, bottom, width,
        height);
}

// Goes over the whole array rather than the digits in use, so a group of any size can be passed. A
// null group, as in runs without prices, is fine too.
void HideDigits(SpriteUI* ui, GuiNumbers* numbers) {
    if (!numbers) return;
    for (Sprite* digit : numbers->Sprites) Hide(ui, digit);
}

void TintDigits(GuiNumbers* numbers, const engine::Color& color) {
    if (!numbers) return;
    for (Sprite* digit : numbers->Sprites)
        if (digit) digit->SetColor(color);
}

/// Shows a price tinted by whether the hero can pay it now.
void ShowPrice(::GuiManager* gui, GuiNumbers* price, int amount, bool affordable) {
    // The tint is worked out at this call only. After money changes the price has to be shown
    // again, or it keeps the colour of the old balance.
    if (!gui || !price) return;
    gui->ShowNumbers(*price, amount, GuiShop::MaxPrice);
    TintDigits(price, affordable ? White : GuiManager::DisabledColor);
}

// All buttons share one background cell and differ only in place and size, whereas captions have a
// cell for each button.
Sprite* AddButton(SpriteUI& ui, int button) {
    return ui.AddElement(At(Buttons::BScreenLeft(button), Buttons::BScreenBottom(button)),
                         Px(Buttons::BScreenWidth(button)), Px(Buttons::BScreenHeight(button)),
                         GuiShop::Depth, Buttons::BUvLeft, Buttons::BUvBottom, Buttons::BUvWidth,
                         Buttons::BUvHeight);
}

Sprite* AddCaption(SpriteUI& ui, int button) {
    return ui.AddElement(At(Buttons::CScreenLeft(button), Buttons::CScreenBottom(button)),
                         Px(Buttons::CScreenWidth()), Px(Buttons::CScreenHeight()), GuiShop::Depth,
                         Buttons::CUvLeft.at(button), Buttons::CUvBottom.at(button),
                         Buttons::CUvWidth, Buttons::CUvHeight);
}

Sprite* AddBigLock(SpriteUI& ui, int left, int bottom, int size) {
    return ui.AddElement(At(left, bottom), Px(size), Px(size), GuiShop::Depth,
                         GuiShopIconBigLock::UvLeft, GuiShopIconBigLock::UvTop,
                         GuiShopIconBigLock::UvWidth, GuiShopIconBigLock::UvHeight);
}

}  // namespace

// ------------------------------------------------------------------------------- combo button

GuiShopCombo::GuiShopCombo() = default;
GuiShopCombo::~GuiShopCombo() = default;

// Builds the sprites of one combo. ComboData is looked up anew here, and without a hero it stays
// empty: the button and caption still exist, but there are no step icons and Locked gives false.
void GuiShopCombo::Setup(::GuiManager& manager, int comboIndex) {
    Gui = &manager;
    DefaultSpriteUI = manager.DefaultSpriteUI;
    ComboIndex = comboIndex;
    SpriteUI& ui = *DefaultSpriteUI;

    ComboData.reset();
    if (Player::Instance)
        ComboData = Player::Instance->PlayerComboAttacks.at(comboIndex);
    else
        engine::Log::Error("ComboData is Null {}", comboIndex);

    const int button = FirstComboButton + comboIndex;
    SpriteB = AddButton(ui, button);
    SpriteC = AddCaption(ui, button);
    SpriteL = AddBigLock(ui, Buttons::LScreenLeft(comboIndex), Buttons::LScreenBottom(comboIndex),
                         Buttons::LScreenWidth());
    // The layout class keeps the sprites in tables shared by all buttons, so each Setup overwrites
    // the entry of its own button.
    Buttons::Buttons[button] = SpriteB;
    Buttons::Captions[button] = SpriteC;

    // A price exists only in a story run. Elsewhere Money stays null, and the price functions take
    // that as nothing to draw.
    Money.reset();
    if (StoryRun())
        Money = MakePrice(ui, GuiComboNumbers::ScreenLeft(comboIndex),
                          GuiComboNumbers::ScreenBottom(comboIndex), GuiComboNumbers::ScreenWidth(),
                          GuiComboNumbers::ScreenHeight());

    // One icon is made for each step, side by side from the left. UpdateComboProgress depends on
    // icon i belonging to step i, so no step may be skipped here.
    ProgressSprites.clear();
    if (!ComboData) return;
    const int iconWidth = Buttons::IScreenWidth();
    int i = 0;
    for (const ComponentPlayer::ComboStep& step : ComboData->ComboSteps) {
        // A step that is not X gets the Y icon. Both use the width and height of the X cell.
        const bool x = step.AttackType == E_AttackType::X;
        ProgressSprites.push_back(ui.AddElement(At(Buttons::IScreenLeft(comboIndex) + i * iconWidth,
                                                   Buttons::IScreenBottom(comboIndex)),
                                                Px(iconWidth), Px(Buttons::IScreenHeight()),
                                                GuiShop::Depth,
                                                x ? GuiShopIconX::UvLeft : GuiShopIconY::UvLeft,
                                                x ? GuiShopIconX::UvTop : GuiShopIconY::UvTop,
                                                GuiShopIconX::UvWidth, GuiShopIconX::UvHeight));
        ++i;
    }
}

// The combo opens as soon as the sword level equals the one it asks for. Without combo data or a
// Game it counts as unlocked.
bool GuiShopCombo::Locked() const {
    return ComboData && TheGame() && TheGame()->SwordLevel < ComboData->SwordLevel;
}

// Brings the button in line with the Game's present levels and money. It is called again after
// each purchase, so both branches must also hide what the other one shows: buying a sword level
// can turn a locked combo into an open one while the shop is up.
void GuiShopCombo::Show() {
    Game* game = TheGame();
    ::Show(DefaultSpriteUI, SpriteB);
    if (Locked()) {
        // Only the button and its lock until the sword is good enough.
        ::Show(DefaultSpriteUI, SpriteL);
        ::Hide(DefaultSpriteUI, SpriteC);
        for (Sprite* icon : ProgressSprites) ::Hide(DefaultSpriteUI, icon);
        HideMoney();
        return;
    }
    ::Hide(DefaultSpriteUI, SpriteL);
    ::Show(DefaultSpriteUI, SpriteC);
    for (Sprite* icon : ProgressSprites) ::Show(DefaultSpriteUI, icon);
    // Being maxed is tested first, because the level already held is the index into PriceCombo and
    // gives the price of the next one. A combo with nothing left to buy never reaches that lookup.
    if (!game || game->ComboLevelMaxed(ComboIndex))
        HideMoney();
    else if (Money)
        ShowPrice(Gui, Money.get(),
                  static_cast<int>(
                      Game::PriceCombo.at(static_cast<size_t>(game->ComboLevel[ComboIndex]))),
                  game->CouldBuyComboLevel(ComboIndex));
    UpdateComboProgress();
}

void GuiShopCombo::Hide() {
    ::Hide(DefaultSpriteUI, SpriteB);
    ::Hide(DefaultSpriteUI, SpriteC);
    ::Hide(DefaultSpriteUI, SpriteL);
    for (Sprite* icon : ProgressSprites) ::Hide(DefaultSpriteUI, icon);
    HideMoney();
}

void GuiShopCombo::HideMoney() {
    HideDigits(DefaultSpriteUI, Money.get());
}

void GuiShopCombo::SetColor(const engine::Color& color) {
    TintDigits(Money.get(), color);
}

// Each icon shows its attack once the bought level reaches the step's level, and a padlock before
// that. With level 1 bought, steps of level 1 or lower show X or Y and a step of level 2 shows the
// lock.
void GuiShopCombo::UpdateComboProgress() {
    const Game* game = TheGame();
    if (!game || !ComboData || !DefaultSpriteUI) return;
    const E_ComboLevel bought = game->ComboLevel[ComboIndex];
    for (size_t i = 0; i < ProgressSprites.size(); ++i) {
        const ComponentPlayer::ComboStep& step = ComboData->ComboSteps[i];
        int left = GuiShopIconLock::UvLeft, top = GuiShopIconLock::UvTop;
        if (bought >= step.ComboLevel) {
            const bool x = step.AttackType == E_AttackType::X;
            left = x ? GuiShopIconX::UvLeft : GuiShopIconY::UvLeft;
            top = x ? GuiShopIconX::UvTop : GuiShopIconY::UvTop;
        }
        // Only the corner of the cell moves. Its size stays as given in Setup, so the lock cell
        // has to match the size of the X and Y cells.
        ProgressSprites[i]->SetLowerLeftUV(DefaultSpriteUI->PixelCoordToUVCoord(left, top));
    }
}

// ------------------------------------------------------------------------------ health button

GuiShopHealth::GuiShopHealth() = default;
GuiShopHealth::~GuiShopHealth() = default;

void GuiShopHealth::Setup(::GuiManager& manager) {
    Gui = &manager;
    DefaultSpriteUI = manager.DefaultSpriteUI;
    SpriteUI& ui = *DefaultSpriteUI;
    SpriteB = AddButton(ui, HealthButton);
    SpriteC = AddCaption(ui, HealthButton);
    Buttons::Buttons[HealthButton] = SpriteB;
    Buttons::Captions[HealthButton] = SpriteC;

    // Only a survival run leaves the price out, so other kinds of run get one here, unlike the
    // combo buttons, which have it in a story run alone.
    Money.reset();
    if (!SurvivalRun())
        Money = MakePrice(ui, GuiHealthNumbers::ScreenLeft(), GuiHealthNumbers::ScreenBottom(),
                          GuiHealthNumbers::ScreenWidth(), GuiHealthNumbers::ScreenHeight());
    // The level is a single digit, so the place function ignores its slot number.
    Level = MakeDigits(
        ui, 1, [](int) { return GuiHealthLevel::ScreenLeft(); }, GuiHealthLevel::ScreenBottom(),
        GuiHealthLevel::ScreenWidth(), GuiHealthLevel::ScreenHeight());

    // Checked while the shop is being built, so a hero who already has level Three when it first
    // opens is credited then.
    if (TheGame() && TheGame()->HealthLevel == E_HealthLevel::Three)
        Achievements::UnlockAchievement(GuiShop::FullHealthAchievement);
}

void GuiShopHealth::Show() {
    Game* game = TheGame();
    ::Show(DefaultSpriteUI, SpriteB);
    ::Show(DefaultSpriteUI, SpriteC);
    if (!game) return;
    // The digit drawn is the numeric value of the level held, not of the one on sale.
    if (Gui && Level)
        Gui->ShowNumbers(*Level, static_cast<int>(game->HealthLevel), GuiShop::MaxLevel);
    // As with the combos, the level held indexes the price table, so a maxed level must hide the
    // price instead of looking one up.
    if (game->HealthLevelMaxed())
        HideDigits(DefaultSpriteUI, Money.get());
    else
        ShowPrice(Gui, Money.get(),
                  static_cast<int>(Game::PriceHealth.at(static_cast<size_t>(game->HealthLevel))),
                  game->CouldBuyHealthLevel());
}

void GuiShopHealth::Hide() {
    ::Hide(DefaultSpriteUI, SpriteB);
    ::Hide(DefaultSpriteUI, SpriteC);
    HideDigits(DefaultSpriteUI, Level.get());
    HideDigits(DefaultSpriteUI, Money.get());
}

void GuiShopHealth::SetColor(const engine::Color& color) {
    TintDigits(Money.get(), color);
}

// ------------------------------------------------------------------------------- sword button

GuiShopSword::GuiShopSword() = default;
GuiShopSword::~GuiShopSword() = default;

void GuiShopSword::Setup(::GuiManager& manager) {
    Gui = &manager;
    DefaultSpriteUI = manager.DefaultSpriteUI;
    SpriteUI& ui = *DefaultSpriteUI;
    SpriteB = AddButton(ui, SwordButton);
    Buttons::Buttons[SwordButton] = SpriteB;
    // Cleared before the branch, since a survival run returns early with a lock but no caption or
    // price, and other runs never get a lock.
    SpriteC = SpriteL = nullptr;
    Money.reset();
    if (SurvivalRun()) {
        SpriteL = AddBigLock(ui, Buttons::CLScreenLeft(), Buttons::CLScreenBottom(),
                             Buttons::CLScreenWidth());
        // The caption table is shared and may still hold an earlier sprite, so the entry is
        // cleared explicitly.
        Buttons::Captions[SwordButton] = nullptr;
        return;
    }
    SpriteC = AddCaption(ui, SwordButton);
    Buttons::Captions[SwordButton] = SpriteC;
    Money = MakePrice(ui, GuiSwordNumbers::ScreenLeft(), GuiSwordNumbers::ScreenBottom(),
                      GuiSwordNumbers::ScreenWidth(), GuiSwordNumbers::ScreenHeight());
}

// Null sprites are passed over, so this draws whichever of caption and lock Setup has built.
void GuiShopSword::Show() {
    Game* game = TheGame();
    ::Show(DefaultSpriteUI, SpriteB);
    ::Show(DefaultSpriteUI, SpriteC);
    ::Show(DefaultSpriteUI, SpriteL);
    // Testing Money here sends runs without a price to HideMoney, which accepts a null group.
    if (game && !game->SwordLevelMaxed() && Money)
        ShowPrice(Gui, Money.get(),
                  static_cast<int>(Game::PriceSword.at(static_cast<size_t>(game->SwordLevel))),
                  game->CouldBuySwordLevel());
    else
        HideMoney();
}

void GuiShopSword::Hide() {
    ::Hide(DefaultSpriteUI, SpriteB);
    ::Hide(DefaultSpriteUI, SpriteC);
    ::Hide(DefaultSpriteUI, SpriteL);
    HideMoney();
}

void GuiShopSword::HideMoney() {
    HideDigits(DefaultSpriteUI, Money.get());
}

void GuiShopSword::SetColor(const engine::Color& color) {
    TintDigits(Money.get(), color);
}

// --------------------------------------------------------------------------------- buy dialog

void GuiShopInfo::Setup(::GuiManager& manager) {
    // Builds the five dialog sprites once; every button uses the same ones, and Show only swaps
    // two atlas cells.
    DefaultSpriteUI = manager.DefaultSpriteUI;
    SpriteUI& ui = *DefaultSpriteUI;
    SpriteS = ui.AddElement(At(Dialog::SScreenLeft(), Dialog::SScreenBottom()),
                            Px(Dialog::SScreenWidth()), Px(Dialog::SScreenHeight()), GuiShop::Depth,
                            Dialog::SUvLeft, Dialog::SUvTop, Dialog::SUvWidth, Dialog::SUvHeight);
    // The shade's cell is a white texel: tinted, it darkens the shop under the dialog.
    SpriteS->SetColor(ShadeColor);
    SpriteB = ui.AddElement(At(Dialog::BScreenLeft(), Dialog::BScreenBottom()),
                            Px(Dialog::BScreenWidth()), Px(Dialog::BScreenHeight()), GuiShop::Depth,
                            Dialog::BUvLeft, Dialog::BUvTop, Dialog::BUvWidth, Dialog::BUvHeight);
    // The caption and the description below start on the health button's cells merely to have
    // valid ones. Show replaces both before the dialog is seen.
    SpriteC = ui.AddElement(At(Dialog::CScreenLeft(), Dialog::CScreenBottom()),
                            Px(Dialog::CScreenWidth()), Px(Dialog::CScreenHeight()), GuiShop::Depth,
                            Buttons::CUvLeft[HealthButton], Buttons::CUvBottom[HealthButton],
                            Buttons::CUvWidth, Buttons::CUvHeight);
    SpriteI =
        ui.AddElement(At(Dialog::IScreenLeft(), Dialog::IScreenBottom()),
                      Px(Dialog::IScreenWidth()), Px(Dialog::IScreenHeight()), GuiShop::Depth,
                      Dialog::IUvLeft, Dialog::IUvTop[0], Dialog::IUvWidth, Dialog::IUvHeight);
    SpriteBuy =
        ui.AddElement(At(Dialog::OkScreenLeft(), Dialog::OkScreenBottom()),
                      Px(Dialog::OkScreenWidth()), Px(Dialog::OkScreenHeight()), GuiShop::Depth,
                      Dialog::OkUvLeft, Dialog::OkUvTop, Dialog::OkUvWidth, Dialog::OkUvHeight);
}

// An index outside the buttons is ignored altogether: a dialog already up keeps its texts and its
// remembered button.
void GuiShopInfo::Show(bool showBuy, int buttonIndex) {
    if (!DefaultSpriteUI || buttonIndex < 0 || buttonIndex >= Buttons::ButtonCount) return;
    // Remembered for Hide(bool), which is told only whether to buy and not what.
    ButtonIndex = buttonIndex;
    ::Show(DefaultSpriteUI, SpriteS);
    ::Show(DefaultSpriteUI, SpriteB);
    // The same caption the button carries, and the description of what it buys.
    SpriteC->SetLowerLeftUV(DefaultSpriteUI->PixelCoordToUVCoord(Buttons::CUvLeft[buttonIndex],
                                                                 Buttons::CUvBottom[buttonIndex]));
    SpriteI->SetLowerLeftUV(
        DefaultSpriteUI->PixelCoordToUVCoord(Dialog::IUvLeft, Dialog::IUvTop[buttonIndex]));
    ::Show(DefaultSpriteUI, SpriteC);
    ::Show(DefaultSpriteUI, SpriteI);
    // The visibility of this sprite is also the record that a purchase was offered, since
    // BuyOffered reads it back. The else branch is needed because the sprite may still be up from
    // a call for another button.
    if (showBuy)
        ::Show(DefaultSpriteUI, SpriteBuy);
    else
        ::Hide(DefaultSpriteUI, SpriteBuy);
}

// Turns the remembered button back into a purchase, then hides the dialog whether or not anything
// was bought. Button 5, for example, buys a level of combo 3.
void GuiShopInfo::Hide(bool buy) {
    if (buy) {
        if (Game* game = TheGame()) {
            if (ButtonIndex == SwordButton)
                game->BuySwordLevel();
            else if (ButtonIndex == HealthButton)
                game->BuyHealthLevel();
            else
                game->BuyComboLevel(ButtonIndex - FirstComboButton);
        }
    }
    Hide();
}

void GuiShopInfo::Hide() {
    for (Sprite* s : {SpriteS, SpriteB, SpriteC, SpriteI, SpriteBuy}) ::Hide(DefaultSpriteUI, s);
}

// The dialog keeps no flag of its own: the background sprite, which every Show and Hide touches,
// tells whether it is up.
bool GuiShopInfo::Shown() const {
    return Visible(SpriteB);
}

bool GuiShopInfo::BuyOffered() const {
    return Shown() && Visible(SpriteBuy);
}

// ------------------------------------------------------------------------------------ the shop

GuiShop::GuiShop() = default;
GuiShop::~GuiShop() = default;

// Keeps the pointers and draws nothing. The sprites wait for the first Show, because their choice
// depends on the kind of run and on the hero's combos.
void GuiShop::Setup(::GuiManager& manager) {
    GuiManager = &manager;
    DefaultSpriteUI = manager.DefaultSpriteUI;
}

// The sprite goes into the shared layout record and also into panel_, the list by which the panel
// is shown and hidden as one. Buttons, digits and the dialog are not in it and look after
// themselves.
void GuiShop::AddPanelElement(GuiElementData& record) {
    record.Sprite = DefaultSpriteUI->AddElement(At(record.ScreenLeft(), record.ScreenBottom()),
                                                Px(record.ScreenWidth()), Px(record.ScreenHeight()),
                                                Depth, record.UvLeft(), record.UvTop(),
                                                record.UvWidth(), record.UvHeight());
    panel_.push_back(record.Sprite);
}

// Runs once, on the first opening. The kind of run is read here and kept in survival_, so later
// openings of this shop use the same layout.
void GuiShop::Initialize() {
    // Set at the start because the Hide() that ends this method returns early, leaving the new
    // sprites on screen, while the flag is false.
    Initialized = true;
    survival_ = SurvivalRun();
    SpriteUI& ui = *DefaultSpriteUI;
    panel_.clear();

    // The upper block holds money, health and sword, which a survival run does without.
    GuiElementData* upper[] = {
        &GuiShopBackgroundMiddle::Instance(),    &GuiShopBackgroundTop::Instance(),
        &GuiShopBackgroundBottom::Instance(),    &GuiShopBackgroundTopTop::Instance(),
        &GuiShopBackgroundTopMiddle::Instance(), &GuiShopBackgroundTopBottom::Instance()};
    for (GuiElementData* record : upper) {
        // The records are shared instances, so in a survival run the pointer is cleared rather
        // than left on an earlier sprite.
        if (survival_)
            record->Sprite = nullptr;
        else
            AddPanelElement(*record);
    }
    GuiElementData* always[] = {
        &GuiShopBackgroundMiddleMiddle::Instance(), &GuiShopBackgroundMiddleTop::Instance(),
        &GuiShopBackgroundMiddleBottom::Instance(), &GuiShopBackgroundDownMiddle::Instance(),
        &GuiShopBackgroundDownTop::Instance(),      &GuiShopBackgroundDownBottom::Instance()};
    for (GuiElementData* record : always) AddPanelElement(*record);

    if (survival_)
        GuiShopKarmaCaption::Instance().Sprite = nullptr;
    else
        AddPanelElement(GuiShopKarmaCaption::Instance());
    AddPanelElement(GuiShopComboCaption::Instance());
    AddPanelElement(GuiShopButtonOk::Instance());
    AddPanelElement(GuiShopButtonBack::Instance());

    // The money digits grow leftwards from the units place. With left 300 and width 20, slots 0, 1
    // and 2 stand at 300, 280 and 260.
    Karma.reset();
    if (!survival_) {
        const auto& caption = GuiShopKarmaCaption::Instance();
        const int left = caption.NScreenLeft(), width = caption.NScreenWidth();
        Karma = MakeDigits(
            ui, MoneyDigits, [&](int k) { return left - k * width; }, caption.NScreenBottom(),
            width, caption.NScreenHeight());
    }

    for (int c = 0; c < static_cast<int>(ButtonCombo.size()); ++c)
        ButtonCombo[c].Setup(*GuiManager, c);
    ButtonHealth.Setup(*GuiManager);
    ButtonSword.Setup(*GuiManager);
    BuyScreen.Setup(*GuiManager);

    // Everything just built is put out of sight until the opening delay has passed. This also
    // starts a FadeIn, which the FadeOut in _Show then replaces.
    Hide();
}

// Does nothing unless the shop is closed, so two opening routines can never run side by side.
void GuiShop::Show() {
    if (state_ != E_State::Closed || !GuiManager || !DefaultSpriteUI) return;
    if (!Initialized) Initialize();
    state_ = E_State::Opening;
    snapshotTaken_ = false;
    // The handle is kept so that Hide(bool) and Reset can stop the opening during its wait.
    opening_ = GuiManager->StartRoutine(_Show(), "GuiShop._Show");
}

// Once the wait is over, the rest runs in one go without another pause. No other code can
// therefore meet a drawn panel that has no snapshot yet or is not yet Open.
engine::Routine GuiShop::_Show() {
    GuiManager->FadeOut(DimTime, DimAlpha);
    // The game is still running during this wait; time stops only further down, once the panel is
    // up.
    co_await engine::Seconds(OpeningTime);

    for (Sprite* s : panel_) ::Show(DefaultSpriteUI, s);
    ShowMembers();

    Game* game = TheGame();
    if (game) {
        // The snapshot must cover everything the shop can change. A new kind of purchase needs a
        // saved value here and a matching restore in Hide(bool).
        SaveExperience = game->Money();
        SaveSwordLevel = game->SwordLevel;
        SaveHealthlevel = game->HealthLevel;
        SaveComboLevels = game->ComboLevel;
        snapshotTaken_ = true;
    }
    state_ = E_State::Open;
    // Stops game time while the shop is up. Each way out of the Open state, Hide(bool) or Reset,
    // has to set the scale back to 1.
    engine::Time::SetScale(0);
    if (game) game->SetGameState(E_GameState::Shop);
}

// Redraws all buttons, not just the one bought from, because a single purchase changes the
// balance, and with it the tint of every price, and a better sword may unlock combos. The money
// digits exist only outside survival runs.
void GuiShop::ShowMembers() {
    if (!survival_) {
        ButtonHealth.Show();
        ButtonSword.Show();
    }
    for (GuiShopCombo& combo : ButtonCombo) combo.Show();
    if (Karma && GuiManager && TheGame())
        GuiManager->ShowNumbers(*Karma, TheGame()->Money(), MaxMoney);
}

// Leaves the shop. With `ok` the purchases stay, since they were applied to the Game as they were
// made; otherwise the values saved on entry return.
void GuiShop::Hide(bool ok) {
    if (state_ == E_State::Closed) return;
    Game* game = TheGame();
    // The routine has to be stopped here, or it would go on after its wait to draw the panel and
    // pause a game whose shop is already closed.
    if (state_ == E_State::Opening) {
        // Left before it ever showed: nothing was paused or bought.
        GuiManager->StopRoutine(opening_);
        state_ = E_State::Closed;
        Hide();
        return;
    }
    engine::Time::SetScale(1);
    // Entering with 500, spending 300 on a sword level and leaving without `ok` gives back 500 and
    // the old sword level. snapshotTaken_ guards against writing values that were never saved, as
    // when no Game existed on opening.
    if (!ok && snapshotTaken_ && game) {
        game->SetMoney(SaveExperience);
        game->SwordLevel = SaveSwordLevel;
        game->HealthLevel = SaveHealthlevel;
        game->ComboLevel = SaveComboLevels;
    }
    snapshotTaken_ = false;
    state_ = E_State::Closed;
    Hide();
    if (game) game->SetGameState(E_GameState::Game);
}

// Takes the sprites off screen and clears the dimming, but touches neither the state, the time
// scale nor the purchases; the callers deal with those. Initialize uses it as well, before the
// shop has ever been shown.
void GuiShop::Hide() {
    if (GuiManager) GuiManager->FadeIn();
    if (!Initialized) return;
    for (Sprite* s : panel_) ::Hide(DefaultSpriteUI, s);
    ButtonHealth.Hide();
    ButtonSword.Hide();
    BuyScreen.Hide();
    for (GuiShopCombo& combo : ButtonCombo) combo.Hide();
    HideDigits(DefaultSpriteUI, Karma.get());
}

// Refused while the shop is still fading in, as the panel is not drawn and no snapshot exists to
// undo a purchase.
void GuiShop::ShowShopInfo(bool showBuy, int buttonIndex) {
    if (state_ != E_State::Open) return;
    BuyScreen.Show(showBuy, buttonIndex);
}

// Closes the dialog and buys only when both `ok` and an offered Buy hold. Pressing OK on a dialog
// without Buy simply closes it.
void GuiShop::HideShopInfo(bool ok) {
    if (state_ != E_State::Open || !BuyScreen.Shown()) return;
    // Buy buys only what the dialog offered.
    const bool buy = ok && BuyScreen.BuyOffered();
    BuyScreen.Hide(buy);
    // Redrawn after a purchase only; a dialog that is just closed leaves prices and levels as they
    // were.
    if (buy) ShowMembers();
}

// Closes the shop at once from whatever state it is in. It drops the snapshot without writing it
// back, so the Game's money and levels stay as they are at that moment.
void GuiShop::Reset() {
    if (state_ == E_State::Opening && GuiManager) GuiManager->StopRoutine(opening_);
    // Noted before the state is overwritten. Only an open shop has paused time and changed the
    // game state, so only then are they put back; doing it for a closed shop would override a
    // pause that belongs to something else.
    const bool wasOpen = state_ == E_State::Open;
    state_ = E_State::Closed;
    snapshotTaken_ = false;
    // A shop that was never opened has no sprites to hide and has not dimmed the scene.
    if (!Initialized) return;
    Hide();
    if (wasOpen) {
        engine::Time::SetScale(1);
        if (Game* game = TheGame()) game->SetGameState(E_GameState::Game);
    }
}
