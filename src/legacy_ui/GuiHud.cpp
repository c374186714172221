/*
 * Draws the HUD from sprite quads that Setup makes once and hides; later calls only resize them,
 * swap their texture cells or change their opacity. Show turns on the flag that health, money and
 * blood updates test, so it has to come before them, and Hide turns it off. Changes over time are
 * coroutines handed to the manager through Run, each moving one frame per resume and sharing the
 * sprites with the direct calls. Blood quads move between a free list and an in-use list, and
 * membership of the second decides whether a finished splash still has to be given back.
 */
#include "legacy_ui/GuiHud.h"

#include "core/Mathfx.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "legacy_ui/GuiManager.h"
#include "legacy_ui/SpriteUI.h"
#include "presentation/Achievements.h"
#include "presentation/SpriteManager.h"
#include "world/Game.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec2;
using CP = GuiCombatProgress;

constexpr int BloodPlaces = GuiBlood::Places;
/// A place gets a splash when a draw from 0..99 is at most this.
constexpr int BloodChance = 24;
/// Splash kinds drawn (0..2); the fourth cell is spare.
constexpr int BloodKindsDrawn = 3;
// Opacity runs from 0 to 1, so a splash appears in 0.2 seconds and takes 4 seconds to vanish.
constexpr float BloodFadeInRate = 5;  ///< opacity per second
constexpr float BloodFadeOutRate = 0.25f;
// Half a second each way, which with the hold keeps the saving sign up for about 2.5 seconds.
constexpr float SavingFadeRate = 2;
constexpr float SavingHold = 1.5f;  ///< seconds

// Hit counts that earn an achievement.
struct HitAchievement {
    int hits, achievement;
};
// Pairs of hit count and achievement number. The last count lies above MaxHits, so SetHitsCount
// compares the real count and not the capped one it displays.
constexpr HitAchievement HitAchievements[] = {{10, 11}, {50, 12}, {100, 13}};

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Fades go through this so that only the opacity varies and the colour channels stay at full.
engine::Color White(float alpha) {
    return {1, 1, 1, alpha};
}

/// One frame of a pulse: progress runs from 0 to 2 while the size eases out to base x scale
/// and back. Gives the new progress.
float PulseFrame(Sprite* sprite, float progress, float speed, float scale, float basewidth,
                 float baseHeight) {
    // The cap at 2 makes the last frame land exactly on the end of the pulse, where the size is
    // back at its base, however long that frame was. Callers loop until they get 2 back.
    progress = std::min(progress + speed * engine::Time::Delta(), 2.0f);
    sprite->SetSizeXY(Mathfx::Sinerp(basewidth, basewidth * scale, progress),
                      Mathfx::Sinerp(baseHeight, baseHeight * scale, progress));
    return progress;
}

}  // namespace

// Before Setup has stored the manager there is nothing to run a routine on, and the routine is
// dropped. Routines started here keep using this object across frames, so it has to outlive them.
void GuiHud::Run(engine::Routine routine) {
    if (GuiManager) GuiManager->StartRoutine(std::move(routine));
}

// Points a quad at another cell of the texture, given in pixels; its size and place on screen stay
// as they were.
void GuiHud::SetCell(Sprite* sprite, int uvLeft, int uvTop, int uvWidth, int uvHeight) {
    if (!sprite) return;
    sprite->SetLowerLeftUV(DefaultSpriteUI->PixelCoordToUVCoord(uvLeft, uvTop));
    sprite->SetUvDimensions(DefaultSpriteUI->PixelSpaceToUVSpace(uvWidth, uvHeight));
}

void GuiHud::FadeInIfHidden(Sprite* sprite) {
    if (sprite && sprite->hidden()) Run(ShowSprite(sprite, QuickFade));
}

void GuiHud::FadeOutIfShown(Sprite* sprite) {
    if (sprite && !sprite->hidden()) Run(DisappearSprite(sprite, QuickFade));
}

// The manager and its SpriteUI are stored first because the helpers and Hide work through them.
// Hide comes last, once every sprite it touches exists.
void GuiHud::Setup(::GuiManager& manager) {
    GuiManager = &manager;
    DefaultSpriteUI = manager.DefaultSpriteUI;
    SpriteUI& ui = *DefaultSpriteUI;
    const auto w = [](int pixels) { return static_cast<float>(pixels); };

    // Places run from right to left: quad 0 sits at the layout's left value, quad 6 six icon
    // widths further left. ShowComboProgress relies on this order.
    for (int k = 0; k < ComboStripLength; ++k)
        SpriteComboProgress[k] =
            ui.AddElement(At(CP::CPScreenLeft() - k * CP::CPScreenWidth(), CP::CPScreenBottom()),
                          w(CP::CPScreenWidth()), w(CP::CPScreenHeight()), Depth, CP::XUvLeft,
                          CP::XUvTop, CP::XUvWidth, CP::XUvHeight);

    using HB = GuiHealthBar;
    SpriteHealthBackground = ui.AddElement(At(HB::BScreenLeft(), HB::BScreenBottom()),
                                           w(HB::BScreenWidth()), w(HB::BScreenHeight()), Depth,
                                           HB::BUvLeft, HB::BUvTop, HB::BUvWidth, HB::BUvHeight);
    SpriteHealthBar = ui.AddElement(At(HB::HBScreenLeft(), HB::HBScreenBottom()),
                                    w(HB::HBScreenWidth()), w(HB::HBScreenHeight()), Depth,
                                    HB::HBUvLeft, HB::HBUvTop, HB::HBUvWidth, HB::HBUvHeight);
    SpriteHealth = ui.AddElement(At(HB::HScreenLeft(), HB::HScreenBottom()), w(HB::HScreenWidth()),
                                 w(HB::HScreenHeight()), Depth, HB::HUvLeft, HB::HUvTop,
                                 HB::HUvWidth, HB::HUvHeight);

    SpriteHitsMessage = ui.AddElement(At(CP::HScreenLeft(), CP::HScreenBottom()),
                                      w(CP::HScreenWidth()), w(CP::HScreenHeight()), Depth,
                                      CP::HUvLeft, CP::HUvTop, CP::HUvWidth, CP::HUvHeight);

    const auto& hits = GuiHitNumbers::Instance();
    SpriteHitNumbers.UvLeft = hits.UvLeft();
    SpriteHitNumbers.UvTop = hits.UvTop();
    SpriteHitNumbers.UvWidth = hits.UvWidth();
    SpriteHitNumbers.UvHeight = hits.UvHeight();
    // Digit 0 is the units place on the right, and each further digit stands one digit width to
    // its left.
    for (int d = 0; d < HitDigits; ++d)
        SpriteHitNumbers.Sprites[d] =
            ui.AddElement(At(hits.ScreenLeft() - d * hits.ScreenWidth(), hits.ScreenBottom()),
                          w(hits.ScreenWidth()), w(hits.ScreenHeight()), Depth, hits.UvLeft(),
                          hits.UvTop(), hits.UvWidth(), hits.UvHeight());

    SpriteComboMessage =
        ui.AddElement(At(CP::CMScreenLeft(), CP::CMScreenBottom()), w(CP::CMScreenWidth()),
                      w(CP::CMScreenHeight()), Depth, CP::CMUvLeft[0], CP::CMUvTop[0],
                      CP::CMUvWidth, CP::CMUvHeight);

    // Cleared before the test, so that setting up for a survival run leaves it null even if an
    // earlier setup made it. The other methods take null to mean that there is no money counter.
    SpriteMoneyNumbers.reset();
    if (!Game::Instance || Game::Instance->GameType() != E_GameType::Survival) {
        const auto& money = GuiMoneyNumbers::Instance();
        SpriteMoneyNumbers = std::make_unique<GuiNumbers>();
        SpriteMoneyNumbers->UvLeft = money.UvLeft();
        SpriteMoneyNumbers->UvTop = money.UvTop();
        SpriteMoneyNumbers->UvWidth = money.UvWidth();
        SpriteMoneyNumbers->UvHeight = money.UvHeight();
        for (int d = 0; d < MoneyDigits; ++d)
            SpriteMoneyNumbers->Sprites[d] = ui.AddElement(
                At(money.ScreenLeft() - d * money.ScreenWidth(), money.ScreenBottom()),
                w(money.ScreenWidth()), w(money.ScreenHeight()), Depth, money.UvLeft(),
                money.UvTop(), money.UvWidth(), money.UvHeight());
    }

    // The combo message is drawn tilted.
    if (SpriteComboMessage->client()) {
        SpriteComboMessage->client()->GetTransform().SetEulerAngles({0, 0, ComboMessageTilt});
        SpriteComboMessage->Transform();
    }

    // This sprite is kept in the shared layout record and not in the HUD, so Show, Hide and
    // _ShowSaving each fetch it from there.
    auto& saving = GuiSaving::Instance();
    saving.Sprite =
        ui.AddElement(At(saving.ScreenLeft(), saving.ScreenBottom()), w(saving.ScreenWidth()),
                      w(saving.ScreenHeight()), Depth, saving.UvLeft(), saving.UvTop(),
                      saving.UvWidth(), saving.UvHeight());

    // Both lists hold plain pointers to quads of an earlier setup, so they are emptied before new
    // ones go in.
    BloodSplashes.GuiSprites.clear();
    BloodSplashes.GuiSpritesInUse.clear();
    for (int i = 0; i < BloodPlaces; ++i) {
        // Made without size or cell; ShowBlood gives a splash its place, size and picture when it
        // takes one from the pool.
        Sprite* splash = ui.AddElement(Vec2(0), 0, 0, BloodDepth, 0, 0, 0, 0);
        ui.HideSprite(splash);
        BloodSplashes.GuiSprites.push_back(splash);
    }
    Hide();
}

// The flag is set first because SetMoney, called at the end, returns at once while it is off.
// Message and hit counter stay hidden until something happens that calls for them.
void GuiHud::Show() {
    On = true;
    for (Sprite* s : {SpriteHealthBackground, SpriteHealth, SpriteHealthBar})
        DefaultSpriteUI->ShowSprite(s);
    for (Sprite* s : {SpriteComboMessage, SpriteHitsMessage, SpriteHitNumbers.Sprites[0],
                      SpriteHitNumbers.Sprites[1]})
        DefaultSpriteUI->HideSprite(s);
    if (SpriteMoneyNumbers) {
        // Only the units digit is switched on here; the SetMoney call below then draws the actual
        // amount.
        DefaultSpriteUI->ShowSprite(SpriteMoneyNumbers->Sprites[0]);
        for (int d = 1; d < MoneyDigits; ++d)
            DefaultSpriteUI->HideSprite(SpriteMoneyNumbers->Sprites[d]);
    }
    DefaultSpriteUI->HideSprite(GuiSaving::Instance().Sprite);
    const int money = Game::Instance ? Game::Instance->Money() : 0;
    // Passing the same amount twice takes the direct path in SetMoney, so the counter appears at
    // its value without counting up.
    SetMoney(money, money);
}

// Takes back every splash on screen at once. Their ShowBlood routines may still be running; they
// look in the in-use list when they end, and a splash missing from it is not returned a second
// time.
void GuiHud::ReturnSplashes() {
    for (Sprite* splash : BloodSplashes.GuiSpritesInUse) {
        DefaultSpriteUI->HideSprite(splash);
        BloodSplashes.GuiSprites.push_back(splash);
    }
    BloodSplashes.GuiSpritesInUse.clear();
}

// The flag goes off last, and from then on health, money and new blood calls are ignored until
// Show.
void GuiHud::Hide() {
    for (Sprite* s : {SpriteHealthBackground, SpriteHealth, SpriteHealthBar, SpriteComboMessage,
                      SpriteHitsMessage, SpriteHitNumbers.Sprites[0], SpriteHitNumbers.Sprites[1]})
        DefaultSpriteUI->HideSprite(s);
    if (SpriteMoneyNumbers)
        for (int d = 0; d < MoneyDigits; ++d)
            DefaultSpriteUI->HideSprite(SpriteMoneyNumbers->Sprites[d]);
    ReturnSplashes();
    DefaultSpriteUI->HideSprite(GuiSaving::Instance().Sprite);
    On = false;
}

void GuiHud::Reset() {
    ReturnSplashes();
    ComboMessageOn = false;
    // A count of zero leaves SetHitsCount early, so the blink flag has no effect here. The fades
    // it may start are overtaken by Hide, which hides the same sprites directly.
    SetHitsCount(0, true);
    Hide();
}

// The fill is health over maximum, times the bar's length at this level. With a full length of
// 200, level two gives a bar of 150, and 40 health out of 100 fills 60 of it. Zero health hides
// the fill, and a zero maximum gives no width instead of a division by zero.
void GuiHud::SetHealthPercent(float currentHealth, float maxHealth) {
    if (!On) return;
    using HB = GuiHealthBar;
    // The bar grows with the health level: half its length at the first, all of it at the third.
    auto width = static_cast<float>(HB::HScreenWidth());
    const E_HealthLevel level = Game::Instance ? Game::Instance->HealthLevel : E_HealthLevel::One;
    if (level == E_HealthLevel::One)
        width *= 0.5f;
    else if (level == E_HealthLevel::Two)
        width *= 0.75f;

    if (currentHealth != 0) {
        DefaultSpriteUI->ShowSprite(SpriteHealth);
        const float fill = maxHealth != 0 ? currentHealth / maxHealth * width : 0;
        DefaultSpriteUI->UpdateSpriteSize(SpriteHealth, At(HB::HScreenLeft(), HB::HScreenBottom()),
                                          fill, static_cast<float>(HB::HScreenHeight()));
    } else {
        DefaultSpriteUI->HideSprite(SpriteHealth);
    }
    DefaultSpriteUI->UpdateSpriteSize(SpriteHealthBar, At(HB::HBScreenLeft(), HB::HBScreenBottom()),
                                      width, static_cast<float>(HB::HBScreenHeight()));
}

// Each call redraws the strip from nothing: all places are hidden, then the end icons and the
// steps between them are put back. An empty list leaves the strip blank.
void GuiHud::ShowComboProgress(const std::vector<E_AttackType>& steps) {
    for (Sprite* s : SpriteComboProgress) DefaultSpriteUI->HideSprite(s);
    if (steps.empty()) return;
    // A longer combo than the strip holds shows its last steps.
    const int n = std::min(static_cast<int>(steps.size()), MaxComboSteps);
    // Six steps give n = 5 and first = 1, so steps[0] is dropped.
    const int first = static_cast<int>(steps.size()) - n;
    const auto show = [this](int quad, int uvLeft) {
        Sprite* s = SpriteComboProgress[quad];
        SetCell(s, uvLeft, CP::XUvTop, CP::XUvWidth, CP::XUvHeight);
        DefaultSpriteUI->ShowSprite(s);
    };
    show(0, CP::LUvLeft);
    // Quads count from the right, so the steps are read backwards to put the newest beside the
    // right-hand end icon. With six steps, k = 1 shows steps[5] and k = 5 shows steps[1], and the
    // left end icon takes quad 6, the last one there is.
    for (int k = 1; k <= n; ++k)
        show(k, steps[first + n - k] == E_AttackType::X ? CP::XUvLeft : CP::OUvLeft);
    show(n + 1, CP::FUvLeft);
}

void GuiHud::ShowComboMessage(int comboIndex) {
    // An index outside the table shows the nearest existing message instead of reading past the
    // array.
    const int i = std::clamp(comboIndex, 0, static_cast<int>(CP::CMUvLeft.size()) - 1);
    SetCell(SpriteComboMessage, CP::CMUvLeft[i], CP::CMUvTop[i], CP::CMUvWidth, CP::CMUvHeight);
    // One pulse at speed 2 lasts a second: half a second growing to 1.6 times the size, half a
    // second shrinking while it fades. With a single pulse the decrease of 0.1 never comes into
    // play.
    Run(BlinkComboMessage(SpriteComboMessage, 1.6f, 2, 1, 0.1f, static_cast<float>(CP::CMUvWidth),
                          static_cast<float>(CP::CMUvHeight)));
}

// Zero fades the counter out and stops there. Any other count brings up the caption and the
// digits, with a pulse on each if blink is set. BlinkComboMessage calls this without blink to
// restore the counter.
void GuiHud::SetHitsCount(int hits, bool blink) {
    Sprite* digit0 = SpriteHitNumbers.Sprites[0];
    Sprite* digit1 = SpriteHitNumbers.Sprites[1];
    if (hits == 0) {
        for (Sprite* s : {SpriteHitsMessage, digit0, digit1}) FadeOutIfShown(s);
        return;
    }
    // The test is for equality, so the unlock is requested only when the count handed in is
    // exactly one of the listed values.
    for (const auto& a : HitAchievements)
        if (hits == a.hits) Achievements::UnlockAchievement(a.achievement);

    FadeInIfHidden(SpriteHitsMessage);
    // Pulses start from the layout's sizes, so a hit in the middle of a pulse does not leave
    // the counter swollen.
    if (blink)
        Run(BlinkSprite(SpriteHitsMessage, 1.8f, 10, 1, 0, static_cast<float>(CP::HScreenWidth()),
                        static_cast<float>(CP::HScreenHeight())));

    // Two digits are all there is room for, so 137 hits show as 99.
    const int value = std::min(hits, MaxHits);
    const auto showDigit = [&](Sprite* s, int digit) {
        FadeInIfHidden(s);
        // The digits lie side by side in the texture from 0 upwards, so digit 7 is found seven
        // cell widths right of the first.
        s->SetLowerLeftUV(DefaultSpriteUI->PixelCoordToUVCoord(
            SpriteHitNumbers.UvLeft + digit * SpriteHitNumbers.UvWidth, SpriteHitNumbers.UvTop));
        // Four pulses of a third of a second each, reaching 1.6, 1.5, 1.4 and 1.3 times the normal
        // size.
        if (blink)
            Run(BlinkSprite(s, 1.6f, 6, 4, 0.1f,
                            static_cast<float>(GuiHitNumbers::Instance().ScreenWidth()),
                            static_cast<float>(GuiHitNumbers::Instance().ScreenHeight())));
    };
    // For 47 hits the units quad gets 7 and the tens quad 4. Below ten the tens quad is not faded
    // in, so 7 does not bring up a leading zero.
    showDigit(digit0, value % 10);
    if (value >= 10) showDigit(digit1, value / 10);
}

void GuiHud::SetMoney(int oldMoney, int newMoney) {
    if (!On || !SpriteMoneyNumbers) return;
    // A change to a non-zero amount counts up or down over MoneyCountTime; zero or an unchanged
    // amount is drawn at once.
    if (newMoney != 0 && newMoney != oldMoney)
        Run(ShowNumbers(SpriteMoneyNumbers.get(), oldMoney, newMoney, MoneyCountTime));
    else
        GuiManager->ShowNumbers(*SpriteMoneyNumbers, newMoney, ::GuiManager::MaxNumber);
}

void GuiHud::ShowSaveProgress() {
    Run(_ShowSaving());
}

void GuiHud::ShowBloodSplash() {
    if (!On) return;
    // Layout places are splash centres, while the sprite is placed by its corner, hence the shift
    // by half a splash.
    const float half = static_cast<float>(GuiBlood::BloodSize()) * 0.5f;
    for (int i = 0; i < BloodPlaces; ++i) {
        // 25 of the 100 possible draws pass, so each place has a one in four chance, independently
        // of the others.
        if (engine::Random::Range(0, 100) > BloodChance) continue;
        const Vec2 at{static_cast<float>(GuiBlood::BloodLeft(i)) - half,
                      static_cast<float>(GuiBlood::BloodBottom(i)) - half};
        Run(ShowBlood(at, engine::Random::Range(0, BloodKindsDrawn)));
    }
}

// The routine keeps the raw pointer across frames, so the numbers must stay alive until the count
// ends. The time must not be zero, since the step is divided by it.
engine::Routine GuiHud::ShowNumbers(GuiNumbers* numbers, int from, int to, float time) {
    // Amount per second: from 100 to 400 in 0.3 seconds is 1000 per second, so a frame of 0.02
    // seconds adds 20.
    const float step = (static_cast<float>(to) - static_cast<float>(from)) / time;
    const bool up = to > from;
    auto value = static_cast<float>(from);
    int shown = from;
    while (shown != to) {
        value += step * engine::Time::Delta();
        // Without this cap a long frame could step over the target, and the loop, which waits for
        // an exact match, would never end.
        value =
            up ? std::min(value, static_cast<float>(to)) : std::max(value, static_cast<float>(to));
        // Rounding goes towards the target, so a small change is visible from the first frame:
        // 10.2 on the way up already shows 11.
        shown = static_cast<int>(up ? std::ceil(value) : std::floor(value));
        GuiManager->ShowNumbers(*numbers, shown, ::GuiManager::MaxNumber);
        co_await engine::EndOfFrame{};
    }
}

engine::Routine GuiHud::BlinkSprite(Sprite* sprite, float scale, float speed, int count,
                                    float decreaseScale, float basewidth, float baseHeight) {
    if (!sprite) co_return;
    // Each pulse starts again from the base size, with its peak lowered by decreaseScale.
    for (int pulse = 0; pulse < count; ++pulse, scale -= decreaseScale) {
        float progress = 0;
        while (progress < 2) {
            progress = PulseFrame(sprite, progress, speed, scale, basewidth, baseHeight);
            co_await engine::EndOfFrame{};
        }
    }
}

engine::Routine GuiHud::BlinkComboMessage(Sprite* sprite, float scale, float speed, int count,
                                          float decreaseScale, float basewidth, float baseHeight) {
    if (!sprite) co_return;
    // The hit counter steps aside while the message plays.
    ComboMessageOn = true;
    for (Sprite* s : {SpriteHitsMessage, SpriteHitNumbers.Sprites[0], SpriteHitNumbers.Sprites[1]})
        FadeOutIfShown(s);
    co_await engine::Seconds(0.1f);
    // Started as a routine of its own and not awaited, so the fade-in runs while the pulse below
    // grows.
    Run(ShowSprite(sprite, QuickFade));
    for (int pulse = 0; pulse < count; ++pulse, scale -= decreaseScale) {
        float progress = 0;
        while (progress < 2) {
            progress = PulseFrame(sprite, progress, speed, scale, basewidth, baseHeight);
            // The second half of the pulse fades the message: at progress 1.5 the opacity is 0.5,
            // and at 2 it is gone.
            if (progress > 1) sprite->SetColor(White(2 - progress));
            co_await engine::EndOfFrame{};
        }
    }
    DefaultSpriteUI->HideSprite(sprite);
    ComboMessageOn = false;
    // The count is read again from the game because it may have changed during the message. Zero
    // keeps the counter away.
    SetHitsCount(Game::Instance ? Game::Instance->Hits() : 0, false);
}

// Only hands back the SpriteUI's routine; it has to be given to Run to take effect.
engine::Routine GuiHud::ShowSprite(Sprite* sprite, float time) {
    return DefaultSpriteUI->FadeInSprite(sprite, time);
}

engine::Routine GuiHud::DisappearSprite(Sprite* sprite, float time) {
    return DefaultSpriteUI->FadeOutSprite(sprite, time);
}

engine::Routine GuiHud::ShowBlood(Vec2 position, int type) {
    // A random wait of up to 0.2 seconds keeps the splashes of one blow from appearing all
    // together.
    co_await engine::Seconds(engine::Random::Range(0.0f, 0.2f));
    // Checked after the wait, since other splashes may have emptied the pool meanwhile. With none
    // free, this one is skipped.
    if (BloodSplashes.GuiSprites.empty()) co_return;
    Sprite* splash = BloodSplashes.GuiSprites.front();
    BloodSplashes.GuiSprites.pop_front();
    BloodSplashes.GuiSpritesInUse.push_back(splash);

    float alpha = 0;
    // Made fully transparent before it is shown, so the quad does not flash up with the opacity
    // left from its last use.
    splash->SetColor(White(alpha));
    const float scale = engine::Random::Range(0.8f, 1.0f);
    splash->client()->GetTransform().SetEulerAngles(
        {0, 0, static_cast<float>(engine::Random::Range(0, 360))});
    // Width and height share one random scale, so the splash stays square at 80 to 100 percent of
    // its cell's width.
    const float size = static_cast<float>(GuiBlood::UvWidth) * scale;
    DefaultSpriteUI->UpdateSpriteSize(splash, position, size, size, GuiBlood::UvLeft[type],
                                      GuiBlood::UvTop[type], GuiBlood::UvWidth, GuiBlood::UvHeight);
    DefaultSpriteUI->ShowSprite(splash);

    while (alpha < 1) {
        alpha = std::min(alpha + BloodFadeInRate * engine::Time::Delta(), 1.0f);
        splash->SetColor(White(alpha));
        co_await engine::EndOfFrame{};
    }
    co_await engine::Seconds(engine::Random::Range(0.8f, 1.5f));
    while (alpha > 0) {
        alpha = std::max(alpha - BloodFadeOutRate * engine::Time::Delta(), 0.0f);
        splash->SetColor(White(alpha));
        co_await engine::EndOfFrame{};
    }
    // Hiding the HUD may already have taken the splash back.
    auto& inUse = BloodSplashes.GuiSpritesInUse;
    if (std::find(inUse.begin(), inUse.end(), splash) != inUse.end()) {
        DefaultSpriteUI->HideSprite(splash);
        inUse.remove(splash);
        BloodSplashes.GuiSprites.push_back(splash);
    }
}

engine::Routine GuiHud::_ShowSaving() {
    Sprite* saving = GuiSaving::Instance().Sprite;
    // There is no sprite before Setup has run, and the request is then ignored.
    if (!saving) co_return;
    float alpha = 0;
    // As with the splashes, the opacity goes to zero before the sprite is shown, so that it fades
    // in from nothing.
    saving->SetColor(White(alpha));
    DefaultSpriteUI->ShowSprite(saving);
    while (alpha < 1) {
        alpha = std::min(alpha + SavingFadeRate * engine::Time::Delta(), 1.0f);
        saving->SetColor(White(alpha));
        co_await engine::EndOfFrame{};
    }
    co_await engine::Seconds(SavingHold);
    while (alpha > 0) {
        alpha = std::max(alpha - SavingFadeRate * engine::Time::Delta(), 0.0f);
        saving->SetColor(White(alpha));
        co_await engine::EndOfFrame{};
    }
    DefaultSpriteUI->HideSprite(saving);
}
