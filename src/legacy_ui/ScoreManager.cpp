#include "legacy_ui/ScoreManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Screen.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "legacy_ui/GuiScore.h"
#include "legacy_ui/ScreenPoint.h"
#include "legacy_ui/SpriteDigits.h"
#include "legacy_ui/SpriteUI.h"
#include "presentation/SpriteManager.h"
#include "world/Game.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

const std::array<ScoreManager::RowNumbers, ScoreRules::RowCount> ScoreManager::Rows{{
    {&ScoreManager::CritCount, &ScoreManager::CritScore},
    {&ScoreManager::KnockCount, &ScoreManager::KnockScore},
    {&ScoreManager::BreakBlockCount, &ScoreManager::BreakBlockScore},
    {&ScoreManager::BlockedCount, &ScoreManager::BlockedScore},
    {&ScoreManager::InjuryCount, &ScoreManager::InjuryScore},
    {&ScoreManager::DeathCount, &ScoreManager::DeathScore},
}};

namespace {

using engine::Vec2;

Vec2 At(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// How many row heights below the score's each row stands: a gap after the score and one
/// between the rows that earn points and those that cost them.
constexpr std::array<int, ScoreRules::RowCount> RowsDown{2, 3, 4, 6, 7, 8};

}  // namespace

void ScoreManager::Describe(engine::Fields& fields) {
    fields("DefaultSpriteUI", DefaultSpriteUI);
    fields("startAlpha", startAlpha);
    fields("fadeDuration", fadeDuration);
    fields("fadeIntoScene", fadeIntoScene);
    fields("ControlSounds", ControlSounds);
}

void ScoreManager::OnCreate() {
    Audio = GetObject().Get<engine::AudioSource>();
}

Sprite* ScoreManager::AddRecord(const GuiElementData& record) {
    return DefaultSpriteUI->AddElement(
        At(record.ScreenLeft(), record.ScreenBottom()), static_cast<float>(record.ScreenWidth()),
        static_cast<float>(record.ScreenHeight()), Depth, record.UvLeft(), record.UvTop(),
        record.UvWidth(), record.UvHeight());
}

void ScoreManager::MakeDigits(GuiNumbers& numbers, int digits, Vec2 onesPlace, Vec2 size,
                              int uvLeft, int uvTop, int uvWidth, int uvHeight) {
    numbers.UvLeft = uvLeft;
    numbers.UvTop = uvTop;
    numbers.UvWidth = uvWidth;
    numbers.UvHeight = uvHeight;
    for (int i = 0; i < digits; ++i)
        numbers.Sprites[i] =
            DefaultSpriteUI->AddElement({onesPlace.x - static_cast<float>(i) * size.x, onesPlace.y},
                                        size.x, size.y, Depth, uvLeft, uvTop, uvWidth, uvHeight);
}

void ScoreManager::Start() {
    if (!DefaultSpriteUI) {
        engine::Log::Warning("ScoreManager '{}': no SpriteUI to draw with; the screen stays empty",
                             Name());
        return;
    }
    using T = GuiScoreTable;
    using N = GuiScoreNumbers;

    // The figures first: the score the table shows is the multiplied one.
    Game* game = Game::Instance;
    if (game) game->SetScore(ScoreRules::MultipliedScore(game->Score(), game->GameDifficulty));

    Background = AddRecord(GuiScore::Instance());
    Continue = AddRecord(GuiScoreContinue::Instance());

    const Vec2 scoreSize = At(T::ScoreScreenWidth(), T::ScoreScreenHeight());
    const Vec2 countSize = At(T::CountScreenWidth(), T::CountScreenHeight());
    MakeDigits(Kills, ScoreDigits, At(T::ScoreScreenLeft(), T::ScoreScreenBottom()), scoreSize,
               N::UvLeft, N::UvTop, N::UvWidth, N::UvHeight);
    ShowNumbers(Kills, game ? game->Score() : 0, MaxScore);

    for (size_t r = 0; r < Rows.size(); ++r) {
        const ScoreRules::Row& rule = ScoreRules::Rows[r];
        GuiNumbers& count = this->*Rows[r].count;
        GuiNumbers& score = this->*Rows[r].score;
        const int down = RowsDown[r] * T::RowHeight();
        MakeDigits(count, CountDigits, At(T::CountScreenLeft(), T::CountScreenBottom() - down),
                   countSize, N::UvLeft, N::UvTop, N::UvWidth, N::UvHeight);
        ShowNumbers(count, game ? rule.count(*game) : 0, MaxCount);

        const Vec2 scorePlace = At(T::ScoreScreenLeft(), T::ScoreScreenBottom() - down);
        MakeDigits(score, RowScoreDigits, scorePlace, scoreSize, N::UvLeft, N::UvTop, N::UvWidth,
                   N::UvHeight);
        if (rule.points < 0) {
            score.Minus = DefaultSpriteUI->AddElement(scorePlace, scoreSize.x, scoreSize.y, Depth,
                                                      N::UvLeft + 10 * N::UvWidth, N::UvTop,
                                                      N::UvWidth, N::UvHeight);
            score.MinusLeftScreen = static_cast<int>(scorePlace.x);
            score.MinusBottomScreen = static_cast<int>(scorePlace.y);
        }
        const int64_t points = game ? ScoreRules::RowPoints(rule, *game) : 0;
        ShowNumbers(score, static_cast<int>(std::clamp<int64_t>(points, -MaxRowScore, MaxRowScore)),
                    MaxRowScore);
    }

    using F = GuiScoreNumbersFinal;
    MakeDigits(FinalScore, ScoreDigits, At(T::FinalScreenLeft(), T::FinalScreenBottom()),
               At(T::FinalScreenWidth(), T::FinalScreenHeight()), F::UvLeft, F::UvTop, F::UvWidth,
               F::UvHeight);
    const int64_t final = game ? ScoreRules::FinalScore(*game) : 0;
    ShowNumbers(FinalScore, static_cast<int>(std::min<int64_t>(final, MaxScore)), MaxScore);

    Fade = DefaultSpriteUI->AddElement(Vec2(0), static_cast<float>(engine::Screen::Width()),
                                       static_cast<float>(engine::Screen::Height()), FadeDepth,
                                       GuiScoreBlack::UvLeft, GuiScoreBlack::UvTop,
                                       GuiScoreBlack::UvWidth, GuiScoreBlack::UvHeight);
    Loading = AddRecord(GuiScoreLoading::Instance());
    DefaultSpriteUI->HideSprite(Loading);

    // The screen comes out of black.
    alphaColor.a = currentAlpha;
    Fade->SetColor(alphaColor);
    FadeIn(fadeDuration, 0);

    if (game) ScoreRules::AddToLifetimeTotals(*game);
}

void ScoreManager::Step() {
    TestContinue();
}

void ScoreManager::AfterStep() {
    FadeStep();
}

void ScoreManager::ShowNumbers(GuiNumbers& numbers, int value, int maximum) {
    if (!DefaultSpriteUI) return;
    const int shown =
        ShowDigits(*DefaultSpriteUI, numbers,
                   std::min<int64_t>(std::llabs(static_cast<int64_t>(value)), maximum));
    if (!numbers.Minus) return;
    if (value >= 0) {
        DefaultSpriteUI->HideSprite(numbers.Minus);
        return;
    }
    // One digit's width on the screen before the last digit shown. (The atlas cell's width
    // lines up with the digits only on a screen as wide as the atlas; on any other the sign
    // would sit on the digits.)
    const float digitWidth = numbers.Sprites[0] ? numbers.Sprites[0]->width() : 0;
    DefaultSpriteUI->SetSpritePosition(
        numbers.Minus,
        {static_cast<float>(numbers.MinusLeftScreen) - static_cast<float>(shown) * digitWidth,
         static_cast<float>(numbers.MinusBottomScreen)});
    DefaultSpriteUI->ShowSprite(numbers.Minus);
}

void ScoreManager::TestContinue() {
    const Vec2 point = ScreenPoint::ThisFrame();
    if (ScreenPoint::None(point) || leaving_ || !DefaultSpriteUI) return;
    const GuiScoreContinue& button = GuiScoreContinue::Instance();
    const auto left = static_cast<float>(button.ScreenLeft());
    const auto bottom = static_cast<float>(button.ScreenBottom());
    if (point.x > left && point.x < left + static_cast<float>(button.ScreenWidth()) &&
        point.y > bottom && point.y < bottom + static_cast<float>(button.ScreenHeight())) {
        // Once on the way out, the screen takes no second press: it would start a second
        // fade and a second scene load.
        leaving_ = true;
        PlayButtonSound();
        StartRoutine(LoadNextLevel());
    }
}

void ScoreManager::PlayButtonSound() {
    if (!Audio || ControlSounds.empty()) return;
    Audio->PlayOneShot(ControlSounds[static_cast<size_t>(
        engine::Random::Variant(static_cast<int>(ControlSounds.size())))]);
}

engine::Routine ScoreManager::LoadNextLevel() {
    FadeOut(fadeDuration, 1);
    co_await engine::Seconds(LeaveSeconds);
    if (DefaultSpriteUI && Loading) DefaultSpriteUI->ShowSprite(Loading);
    // Once a scene load is asked for, nothing of this scene runs or is drawn again: the card is
    // drawn first, so that it stays on the screen while the next scene loads. Loaded content
    // stays for the whole run, so there is nothing to let go of here.
    co_await engine::EndOfFrame{};
    if (Game::Instance) ScoreRules::GoOn(*Game::Instance);
}
