/*
 * Calls the HUD as the game would and reads the result from its sprites: widths for health,
 * texture cells for digits and combo icons, hidden flags for what is off. The HUD must be shown
 * first, because a hidden one ignores new health, money and blood splashes. Pulses, fades and the
 * money count run over time, so those tests step frames and look both midway and after the end.
 * Digit sprites are numbered from the units upwards.
 */
#include "LegacyUiFixture.h"

#include "engine/scene/Random.h"

#include <array>

namespace {

using engine::Vec2;
using CP = GuiCombatProgress;

class GuiHudScreen : public LegacyUiFixture {
protected:
    GuiHud& ShownHud() {
        // Money is set to zero before the HUD is made, so the money test knows which digit stands
        // there at first.
        game->SetMoney(0);
        MakeManager();
        GuiHud& hud = *manager->GuiHud;
        hud.Show();
        return hud;
    }
    // The left edge of a sprite's cell tells which picture it shows: digit d lies d cell widths
    // right of the first.
    float CellLeft(const Sprite* s) const { return Cell(s).x; }
};

TEST_F(GuiHudScreen, HealthFillFollowsTheHealthLevelAndIgnoresAHiddenHud) {
    GuiHud& hud = ShownHud();
    const float full = static_cast<float>(GuiHealthBar::HScreenWidth());
    struct Case {
        E_HealthLevel level;
        float current, max, fill, bar;
    };
    // The level sets the length of the bar, at half, three quarters or all of the full width, and
    // health fills its share of that. At level Two, 25 of 50 gives 0.75 * 0.5 = 0.375 of the full
    // width.
    const Case cases[] = {
        {E_HealthLevel::One, 50, 50, full * 0.5f, full * 0.5f},
        {E_HealthLevel::Two, 25, 50, full * 0.375f, full * 0.75f},
        {E_HealthLevel::Three, 100, 100, full, full},
    };
    for (const Case& c : cases) {
        game->HealthLevel = c.level;
        hud.SetHealthPercent(c.current, c.max);
        EXPECT_FALSE(hud.SpriteHealth->hidden());
        EXPECT_FLOAT_EQ(hud.SpriteHealth->width(), c.fill) << static_cast<int>(c.level);
        EXPECT_FLOAT_EQ(hud.SpriteHealthBar->width(), c.bar) << static_cast<int>(c.level);
        // The fill grows from the bar's left end.
        ExpectAt(Corner(hud.SpriteHealth), {static_cast<float>(GuiHealthBar::HScreenLeft()),
                                            static_cast<float>(GuiHealthBar::HScreenBottom())});
    }
    // At zero the fill is hidden rather than drawn with no width.
    hud.SetHealthPercent(0, 100);
    EXPECT_TRUE(hud.SpriteHealth->hidden());

    hud.Hide();
    // Full health would bring the fill back if a hidden HUD took the call.
    hud.SetHealthPercent(100, 100);
    EXPECT_TRUE(hud.SpriteHealth->hidden());
}

TEST_F(GuiHudScreen, ComboStripReadsFirstStepToLastBetweenItsEndIcons) {
    GuiHud& hud = ShownHud();
    // Reads the strip by sprite index, which runs from right to left on the screen; -1 stands for
    // a hidden quad.
    const auto strip = [&hud, this] {
        std::array<float, GuiHud::ComboStripLength> cells{};
        for (int k = 0; k < GuiHud::ComboStripLength; ++k) {
            const Sprite* s = hud.SpriteComboProgress[k];
            cells[k] = s->hidden() ? -1 : CellLeft(s);
        }
        return cells;
    };
    const float X = CP::XUvLeft, O = CP::OUvLeft, F = CP::FUvLeft, L = CP::LUvLeft;

    // Index 0 is the right end, so the steps come out last first: L, then O, X, then F. On the
    // screen this reads F, X, O, L from left to right.
    hud.ShowComboProgress({E_AttackType::X, E_AttackType::O});
    EXPECT_EQ(strip(), (std::array<float, 7>{L, O, X, F, -1, -1, -1}));
    // Quad k sits k icons left of the right end.
    EXPECT_FLOAT_EQ(Corner(hud.SpriteComboProgress[3]).x,
                    static_cast<float>(CP::CPScreenLeft() - 3 * CP::CPScreenWidth()));

    // A longer combo than the strip holds keeps its last five steps.
    using A = E_AttackType;
    // Seven steps and two end icons would need nine quads, but the strip has seven. The first two
    // steps, both O, are dropped.
    hud.ShowComboProgress({A::O, A::O, A::X, A::X, A::O, A::X, A::X});
    EXPECT_EQ(strip(), (std::array<float, 7>{L, X, X, O, X, X, F}));

    // An empty combo hides the end icons as well as the steps.
    hud.ShowComboProgress({});
    EXPECT_EQ(strip(), (std::array<float, 7>{-1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(GuiHudScreen, HitCounterShowsAtMostTwoDigitsAndFadesAwayAtZero) {
    GuiHud& hud = ShownHud();
    Sprite* units = hud.SpriteHitNumbers.Sprites[0];
    Sprite* tens = hud.SpriteHitNumbers.Sprites[1];
    const int left = hud.SpriteHitNumbers.UvLeft, width = hud.SpriteHitNumbers.UvWidth;

    hud.SetHitsCount(7, false);
    EXPECT_FALSE(hud.SpriteHitsMessage->hidden());
    EXPECT_FALSE(units->hidden());
    EXPECT_TRUE(tens->hidden()) << "one digit for 7";
    EXPECT_EQ(CellLeft(units), left + 7 * width);

    // Counts above 99 are held at 99, so 123 shows two nines and not its last two digits.
    hud.SetHitsCount(123, true);
    EXPECT_EQ(CellLeft(units), left + 9 * width);
    EXPECT_EQ(CellLeft(tens), left + 9 * width);
    EXPECT_FALSE(tens->hidden());
    // The digits pulse and settle back at their own size.
    const float digitWidth = static_cast<float>(GuiHitNumbers::Instance().ScreenWidth());
    // Five frames land in the middle of the pulse, which the next hit needs in order to interrupt
    // it.
    Frames(5);
    EXPECT_GT(units->width(), digitWidth);
    // A second hit mid-pulse pulses from the digit's own size, not from the swollen one.
    hud.SetHitsCount(124, true);
    Frames(120);
    EXPECT_NEAR(units->width(), digitWidth, 1e-3f);

    hud.SetHitsCount(0, true);
    // The counter fades first, so it is checked as hidden only after some frames.
    Frames(20);
    EXPECT_TRUE(units->hidden());
    EXPECT_TRUE(tens->hidden());
    EXPECT_TRUE(hud.SpriteHitsMessage->hidden());
}

TEST_F(GuiHudScreen, ComboMessagePulsesOverTheHitCounterAndGivesItBack) {
    GuiHud& hud = ShownHud();
    // The count is given to the game as well as to the HUD, so both agree on 12 when the counter
    // returns.
    game->SetHits(12);
    hud.SetHitsCount(12, false);
    Frames(20);
    hud.ShowComboMessage(3);
    // The flag and the cell are set within the call itself, before any frame runs.
    EXPECT_TRUE(hud.ComboMessageOn);
    ExpectAt(Cell(hud.SpriteComboMessage), {514, 554});
    Frames(15);
    EXPECT_FALSE(hud.SpriteComboMessage->hidden());
    EXPECT_TRUE(hud.SpriteHitNumbers.Sprites[0]->hidden()) << "the counter steps aside";
    // Wider than its own cell means that the message is caught in mid-pulse.
    EXPECT_GT(hud.SpriteComboMessage->width(), CP::CMUvWidth);

    Frames(60);
    EXPECT_FALSE(hud.ComboMessageOn);
    EXPECT_TRUE(hud.SpriteComboMessage->hidden());
    EXPECT_FALSE(hud.SpriteHitNumbers.Sprites[1]->hidden()) << "12 comes back";
    // The tens digit of 12 is 1, one cell width from the left.
    EXPECT_EQ(CellLeft(hud.SpriteHitNumbers.Sprites[1]),
              hud.SpriteHitNumbers.UvLeft + hud.SpriteHitNumbers.UvWidth);
}

TEST_F(GuiHudScreen, MoneyCountsUpToTheNewAmount) {
    GuiHud& hud = ShownHud();
    GuiNumbers& money = *hud.SpriteMoneyNumbers;
    EXPECT_FALSE(money.Sprites[0]->hidden()) << "0 shows as the HUD comes up";
    // Leading zeros stay hidden: an amount of 0 uses the units sprite alone.
    EXPECT_TRUE(money.Sprites[1]->hidden());

    hud.SetMoney(0, 500);
    // After 6 * 0.025 = 0.15 seconds the count must have passed 100 for the third digit to show.
    // Ten more steps bring it to 0.4 seconds, by which time it has to be finished.
    Frames(6, 0.025f);
    EXPECT_FALSE(money.Sprites[2]->hidden()) << "hundreds reached half way";
    Frames(10, 0.025f);
    // Units first, so 500 is listed as 0, 0, 5.
    const std::array<float, 3> digits{0, 0, 5};
    for (int d = 0; d < 3; ++d)
        EXPECT_FLOAT_EQ(CellLeft(money.Sprites[d]), money.UvLeft + digits[d] * money.UvWidth);
    EXPECT_TRUE(money.Sprites[3]->hidden());
    EXPECT_EQ(manager->RoutineCount(), 0) << "the count has ended";

    hud.Hide();
    hud.SetMoney(500, 0);
    // The old 5 must still stand in the hundreds, as the call for 0 came while hidden.
    EXPECT_EQ(CellLeft(money.Sprites[2]), money.UvLeft + 5 * money.UvWidth) << "hidden: ignored";
}

TEST_F(GuiHudScreen, BloodSplashesComeFromAPoolOfSixteenAndReturnToIt) {
    GuiHud& hud = ShownHud();
    // A fixed seed makes the random splashes the same on every run.
    engine::Random::Seed(7);
    auto& pool = hud.BloodSplashes;
    EXPECT_EQ(pool.GuiSprites.size(), 16u);

    // Many requests at once: only sixteen splashes ever show.
    for (int i = 0; i < 12; ++i) hud.ShowBloodSplash();
    // Twelve requests use up sixteen sprites, so a request can bring more than one splash. The
    // frames give them time to appear.
    Frames(30);
    EXPECT_EQ(pool.GuiSpritesInUse.size(), 16u);
    EXPECT_TRUE(pool.GuiSprites.empty());
    for (const Sprite* s : pool.GuiSpritesInUse) {
        EXPECT_FALSE(s->hidden());
        // Splashes are drawn at 0.8 to 1 times 84 pixels, so from 67.2 up, with a little room for
        // rounding.
        EXPECT_GE(s->width(), 84 * 0.8f - 0.01f);
        EXPECT_LE(s->width(), 84.01f);
    }
    // With the pool empty, a further request is dropped; it neither adds a sprite nor takes one in
    // use.
    hud.ShowBloodSplash();
    Frames(30);
    EXPECT_EQ(pool.GuiSpritesInUse.size(), 16u);

    // Each fades out over about four seconds and goes back.
    Frames(420);
    // All sixteen must be back, or later splashes would have fewer sprites to draw on.
    EXPECT_EQ(pool.GuiSprites.size(), 16u);
    EXPECT_TRUE(pool.GuiSpritesInUse.empty());

    hud.Hide();
    hud.ShowBloodSplash();
    Frames(30);
    EXPECT_TRUE(pool.GuiSpritesInUse.empty()) << "no splashes on a hidden HUD";
}

TEST_F(GuiHudScreen, SavingIndicatorFadesInHoldsAndGoes) {
    GuiHud& hud = ShownHud();
    Sprite* saving = GuiSaving::Instance().Sprite;
    EXPECT_TRUE(saving->hidden());
    hud.ShowSaveProgress();
    Frames(40);
    EXPECT_FALSE(saving->hidden());
    // By now the fade in has reached full alpha exactly, and the indicator is in its hold.
    EXPECT_EQ(saving->color.a, 1);
    Frames(120);
    EXPECT_TRUE(saving->hidden());
}

}  // namespace
