#include "ui/NewScoreManager.h"

#include "core/Mathfx.h"
#include "core/ScreenFade.h"
#include "core/Tools.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "world/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Prefs = engine::Preferences;

const std::array<NewScoreManager::Row, 6> NewScoreManager::Rows{{
    {&NewScoreManager::CritCount, &NewScoreManager::CritScore,
     [](const Game& g) { return g.NumberOfCriticals; }, CritPoint, "uniqueSkillCount"},
    {&NewScoreManager::KnockCount, &NewScoreManager::KnockScore,
     [](const Game& g) { return g.NumberOfKnockdowns; }, KnockdownPoint, "koCount"},
    {&NewScoreManager::BreakBlockCount, &NewScoreManager::BreakBlockScore,
     [](const Game& g) { return g.NumberOfBreakBlocks; }, BreakBlockPoint, "breakBlockCount"},
    {&NewScoreManager::BlockedCount, &NewScoreManager::BlockedScore,
     [](const Game& g) { return g.NumberOfBlockedHits; }, BlockedPoint, "blockedHits"},
    {&NewScoreManager::InjuryCount, &NewScoreManager::InjuryScore,
     [](const Game& g) { return g.NumberOfInjuries; }, InjuryPoint, "injuries"},
    {&NewScoreManager::DeathCount, &NewScoreManager::DeathScore,
     [](const Game& g) { return g.NumberOfDeath(); }, DeathPoint, "death"},
}};

namespace {

/// The score's multiplier at each difficulty; Normal leaves the score as it is.
struct DifficultyFactor {
    E_GameDifficulty difficulty;
    double factor;
};
constexpr std::array<DifficultyFactor, 3> kFactors{{
    {E_GameDifficulty::Easy, 0.75},
    {E_GameDifficulty::Hard, 1.5},
    {E_GameDifficulty::Hoh, 2.0},
}};

/// A figure `progress` of the way from 0 to `target`, eased so that the count slows at the end.
int CountedTo(int target, float progress) {
    const float eased = Mathfx::Hermite(0, 1, std::clamp(progress, 0.0f, 1.0f));
    return static_cast<int>(std::lround(static_cast<double>(target) * eased));
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void NewScoreManager::Describe(engine::Fields& fields) {
    fields("Audio", Audio);
    fields("fadeDuration", fadeDuration);
    fields("currentAlpha", currentAlpha);
    fields("currentDuration", currentDuration);
    fields("fadeDirection", fadeDirection);
    fields("targetAlpha", targetAlpha);
    fields("alphaDifference", alphaDifference);
    fields("alphaColor", alphaColor);
    fields("Fade", Fade);
    fields("Kills", Kills);
    fields("CritCount", CritCount);
    fields("CritScore", CritScore);
    fields("KnockCount", KnockCount);
    fields("KnockScore", KnockScore);
    fields("BreakBlockCount", BreakBlockCount);
    fields("BreakBlockScore", BreakBlockScore);
    fields("BlockedCount", BlockedCount);
    fields("BlockedScore", BlockedScore);
    fields("InjuryCount", InjuryCount);
    fields("InjuryScore", InjuryScore);
    fields("DeathCount", DeathCount);
    fields("DeathScore", DeathScore);
    fields("FinalScore", FinalScore);
    fields.Handler("LoadNextLevel", [this](const engine::HandlerArg&) { LoadNextLevel(); });
}

int NewScoreManager::MultipliedScore(int score, E_GameDifficulty difficulty) {
    for (const DifficultyFactor& f : kFactors)
        if (f.difficulty == difficulty)
            return static_cast<int>(std::trunc(static_cast<double>(score) * f.factor));
    return score;
}

int NewScoreManager::FinalScoreOf(const Game& game) {
    int64_t result = game.Score();
    for (const Row& row : Rows) result += static_cast<int64_t>(row.counter(game)) * row.points;
    if (result < 1) return 0;
    return static_cast<int>(std::min<int64_t>(result, MaxShownScore));
}

void NewScoreManager::Start() {
    Game* game = Game::Instance;
    if (game) {
        game->SetScore(MultipliedScore(game->Score(), game->GameDifficulty));
        kills_ = std::min(game->Score(), MaxShownScore);
        for (size_t i = 0; i < Rows.size(); ++i) {
            const Row& row = Rows[i];
            const int count = row.counter(*game);
            shown_.counts[i] =
                std::to_string(std::min(count, MaxShownCount)) + " x " + std::to_string(row.points);
            const int64_t points = static_cast<int64_t>(count) * row.points;
            rowScores_[i] = static_cast<int>(std::min<int64_t>(points, MaxShownRowScore));
            shown_.scores[i] = std::to_string(rowScores_[i]);
        }
        final_ = FinalScoreOf(*game);
        for (const Row& row : Rows)
            Prefs::SetInt(row.lifetimeKey, Prefs::GetInt(row.lifetimeKey, 0) + row.counter(*game));
    } else {
        for (size_t i = 0; i < Rows.size(); ++i) {
            shown_.counts[i] = "0 x " + std::to_string(Rows[i].points);
            shown_.scores[i] = "0";
        }
    }
    shown_.kills = std::to_string(kills_);
    shown_.final = std::to_string(final_);

    countTime_ = 0;
    ShowCount(0);
    FadeIn(1, 0);
}

void NewScoreManager::Step() {
    FadeStep();
    if (currentAlpha < ClearEnough && Tools::GetKeyDownCode() != engine::KeyCode::None) {
        LoadNextLevel();
        return;
    }
    if (Counting()) {
        countTime_ += engine::Time::Delta();
        ShowCount(countTime_);
    }
}

bool NewScoreManager::Counting() const {
    return countTime_ <
           CountStartSeconds + RowSeconds * (Rows.size() + 1) + FinalSeconds + PopSeconds;
}

void NewScoreManager::ShowCount(float seconds) {
    // The level score first, then the six rows, each starting as the one before it ends, and
    // the final score last. A figure not reached yet stays blank.
    auto counted = [&](int target, float startSeconds, float lengthSeconds) {
        const float progress = (seconds - startSeconds) / lengthSeconds;
        return progress > 0 ? std::to_string(CountedTo(target, progress)) : std::string();
    };
    auto rowStart = [](size_t step) {
        return CountStartSeconds + RowSeconds * static_cast<float>(step);
    };
    SetText(Kills, counted(kills_, rowStart(0), RowSeconds));
    for (size_t i = 0; i < Rows.size(); ++i) {
        const std::string score = counted(rowScores_[i], rowStart(i + 1), RowSeconds);
        SetText(this->*Rows[i].count, score.empty() ? std::string() : shown_.counts[i]);
        SetText(this->*Rows[i].score, score);
    }
    const float finalStart = rowStart(Rows.size() + 1);
    SetText(FinalScore, counted(final_, finalStart, FinalSeconds));
    if (FinalScore) {
        const float pop = (seconds - finalStart - FinalSeconds) / PopSeconds;
        const float scale = pop > 0 && pop < 1 ? 1 + PopScale * Mathfx::Sinerp(1, 0, pop) : 1.0f;
        FinalScore->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void NewScoreManager::FadeIn(float duration, float to) {
    targetAlpha = to;
    currentDuration = duration;
    fadeDirection = ScreenFade::TowardsClear;
    alphaDifference = ScreenFade::Distance(currentAlpha, to, fadeDirection);
}

void NewScoreManager::FadeOut(float duration, float to) {
    targetAlpha = to;
    currentDuration = duration;
    fadeDirection = ScreenFade::TowardsBlack;
    alphaDifference = ScreenFade::Distance(currentAlpha, to, fadeDirection);
}

void NewScoreManager::FadeStep() {
    currentAlpha = ScreenFade::Step(currentAlpha, targetAlpha, fadeDirection, alphaDifference,
                                    currentDuration, engine::Time::Delta());
    alphaColor.a = currentAlpha;
    if (Fade) Fade->Color = alphaColor;
}

void NewScoreManager::LoadNextLevel() {
    if (currentAlpha > ClearEnough) return;
    FadeOut(1, 1);
    // Loaded content stays for the whole run, so there is nothing to let go of here.
    Game* game = Game::Instance;
    if (!game) return;
    if (game->GameType() == E_GameType::ChapterOnly || game->GameType() == E_GameType::Survival)
        game->LoadMainMenu();
    else
        game->LoadNextLevel(game->NextLevelToLoad, 0);
}
