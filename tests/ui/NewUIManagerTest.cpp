/*
 * Drives a NewUIManager over bare widgets that the fixture creates and assigns, so its display
 * logic runs without a shipped layout. Tests call its setters and read the result back from the
 * widgets' text, colour, sprite or active flag. The money count and the fades spread over frames,
 * so their tests advance the scene and measure the game time that passed. The language singleton
 * outlives a scene and is dropped after each test.
 */
#include "LogCapture.h"
#include "engine/scene/SceneFixture.h"

#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "ui/NewUIManager.h"
#include "ui/VornixManage.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

/// A HUD with the elements its display side writes.
class Hud : public engine::testing::SceneFixture {
protected:
    Hud() {
        auto& root = W().CreateObject("hud");
        hud = &root.AddComponent<NewUIManager>();
        hud->money = &W().CreateObject("money").AddComponent<engine::Text>();
        hud->messageObj = &W().CreateObject("message");
        hud->messageText = &hud->messageObj->AddComponent<engine::Text>();
        hud->fadeImg = &W().CreateObject("fade").AddComponent<engine::Image>();
        hud->comboProgressObj = &W().CreateObject("strip");
        hud->comboProgressBack = &W().CreateObject("back").AddComponent<engine::Widget>();
        // Four icons are fewer than the six steps passed in the combo test, which lets that test
        // reach the strip's limit.
        for (int i = 0; i < 4; ++i)
            hud->comboProgressItem.push_back(
                &W().CreateObject("step" + std::to_string(i)).AddComponent<engine::Image>());
        hud->hitObj = &W().CreateObject("hits");
        hud->hitText = &W().CreateObject("hitText").AddComponent<engine::Text>();
    }
    ~Hud() override { VornixManage::instance.reset(); }

    std::string Money() const { return hud->money->GetText(); }
    /// Runs frames of 1/60 s until `done` or `seconds` of game time have passed.
    float RunUntil(const std::function<bool()>& done, float seconds) {
        // The limit is measured in game time, so at time scale 0 the loop ends only when `done`
        // turns true; callers run it with time moving.
        const float start = engine::Time::Now();
        while (!done() && engine::Time::Now() - start < seconds) Frames(1);
        return engine::Time::Now() - start;
    }

    NewUIManager* hud = nullptr;
};

}  // namespace

TEST_F(Hud, IsTheInstanceWhileItLives) {
    EXPECT_EQ(NewUIManager::Instance, hud);
}

TEST_F(Hud, MoneyShowsAtOnceWhenZeroOrUnchanged) {
    // No frame runs between these calls and their checks, so the text must be written inside
    // SetMoney itself.
    hud->SetMoney(500, 0);
    EXPECT_EQ(Money(), "0");
    hud->SetMoney(100, 100);
    EXPECT_EQ(Money(), "100");
    // The display holds five digits: 100000 is shown as 99999.
    hud->SetMoney(100000, 100000);
    EXPECT_EQ(Money(), "99999");
}

TEST_F(Hud, MoneyCountsUpAndDownOverAboutAThirdOfASecond) {
    // Each frame's value is rounded towards the target, so a count ends a little early.
    struct Case {
        int from, to;
        const char* end;
        float minSeconds, maxSeconds;
    };
    // The last case aims at 100500 but can only show 99999, nine above its start, so it reaches
    // its end text almost at once.
    for (const Case& c : {Case{100, 160, "160", 0.2f, 0.32f}, Case{2000, 1000, "1000", 0.2f, 0.32f},
                          Case{99990, 100500, "99999", 0, 0.05f}}) {
        hud->SetMoney(c.from, c.to);
        std::vector<int> seen;
        // The condition doubles as a sampler: it is called before each frame, so `seen` gets every
        // value shown, including the last.
        const float took = RunUntil(
            [&] {
                seen.push_back(std::stoi(Money()));
                return Money() == c.end;
            },
            1);
        EXPECT_EQ(Money(), c.end) << c.from << " -> " << c.to;
        EXPECT_GE(took, c.minSeconds) << c.from << " -> " << c.to;
        EXPECT_LE(took, c.maxSeconds) << c.from << " -> " << c.to;
        // Sorted forwards for a rise or backwards for a fall: the figure never moves away from its
        // target on the way.
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()) ||
                    std::is_sorted(seen.rbegin(), seen.rend()));
        // Further frames would reveal a count that runs on past its target.
        Frames(5);
        EXPECT_EQ(Money(), c.end);
        EXPECT_EQ(hud->RoutineCount(), 0);  // the count ended at its target
    }
}

TEST_F(Hud, MoneyCountWaitsWhileTimeIsStopped) {
    hud->SetMoney(100, 160);
    // Three frames leave the count under way, so there is an unfinished value to hold while the
    // scale is 0.
    Frames(3);
    const std::string held = Money();
    engine::Time::SetScale(0);
    Frames(30);
    EXPECT_EQ(Money(), held);
    engine::Time::SetScale(1);
    RunUntil([&] { return Money() == "160"; }, 1);
    EXPECT_EQ(Money(), "160");
}

TEST_F(Hud, FadesTakeTheirDurationFromWhereverTheyStart) {
    EXPECT_FLOAT_EQ(hud->currentAlpha, 1);  // black until the first FadeIn
    hud->FadeIn(2, 0);
    float took = RunUntil([&] { return hud->currentAlpha == 0; }, 3);
    EXPECT_NEAR(took, 2, 0.05f);
    EXPECT_FLOAT_EQ(hud->fadeImg->Color.a, 0);

    // Starting halfway must still take the full second; a fade at a fixed speed would finish in
    // half of it.
    hud->currentAlpha = 0.5f;
    hud->FadeOut(1, 1);
    took = RunUntil([&] { return hud->currentAlpha == 1; }, 2);
    EXPECT_NEAR(took, 1, 0.05f);
    EXPECT_FLOAT_EQ(hud->fadeImg->Color.a, 1);
}

TEST_F(Hud, MessageShowsTheTextOfItsKindAndNoneHidesIt) {
    WriteFile(
        "data/language.json",
        R"([{"key": "message_3", "ch": "区域已肃清", "hk": "區域已肅清", "en": "Area cleared"}])");
    // Language 3 selects the "en" column, so the English text is expected below.
    engine::Preferences::SetInt("now_language", 3);
    hud->ShowMessage(NewUIManager::E_HudMessageType::E_AREA_CLEAR);
    EXPECT_TRUE(hud->messageObj->ActiveSelf());
    EXPECT_EQ(hud->messageText->GetText(), "Area cleared");
    hud->ShowMessage(NewUIManager::E_HudMessageType::E_NONE);
    EXPECT_FALSE(hud->messageObj->ActiveSelf());
    // Clears the stored language so that it does not carry over into tests that run later.
    engine::Preferences::DeleteAll();
}

TEST_F(Hud, ComboStripSizesItsBackAndShowsOneIconPerStep) {
    // These own the sprites while the HUD holds raw pointers, so they must live to the end of the
    // test. No picture is needed, since only the addresses are compared.
    auto x = engine::Sprite::FromTexture(nullptr), other = engine::Sprite::FromTexture(nullptr);
    hud->spriteX = x.get();
    hud->spriteY = other.get();
    hud->ShowComboProgress({E_AttackType::X, E_AttackType::O, E_AttackType::X});
    EXPECT_NEAR(hud->comboProgressBack->RectSize().x, 152.87f, 1e-3f);
    const auto& items = hud->comboProgressItem;
    EXPECT_EQ(items[0]->Sprite, hud->spriteX);
    EXPECT_EQ(items[1]->Sprite, hud->spriteY);
    EXPECT_EQ(items[2]->Sprite, hud->spriteX);
    EXPECT_TRUE(items[2]->GetObject().ActiveSelf());
    // Three steps on four icons: the one left over is hidden.
    EXPECT_FALSE(items[3]->GetObject().ActiveSelf());

    // More steps than icons: the strip shows what it has room for.
    hud->ShowComboProgress(std::vector<E_AttackType>(6, E_AttackType::O));
    EXPECT_TRUE(items[3]->GetObject().ActiveSelf());
    hud->ShowComboProgress({});
    EXPECT_FALSE(hud->comboProgressObj->ActiveSelf());
}

TEST_F(Hud, HitCounterZeroKeepsTheNumberAndMilestonesReportAchievements) {
    LogCapture log;
    hud->SetHitsCount(50);
    EXPECT_EQ(hud->hitText->GetText(), "50");
    hud->SetHitsCount(0);
    EXPECT_EQ(hud->hitText->GetText(), "50");
    EXPECT_TRUE(hud->hitObj->ActiveSelf());
    bool reported = false;
    for (const auto& line : log.Of(engine::LogLevel::Info))
        reported |= line.rfind("achievement 12 ", 0) == 0;
    EXPECT_TRUE(reported);
}
