/*
 * Turns the finished level's Game record into the figures of the score screen and plays them in.
 * Start works out and caps the figures once, writes the multiplied score back to Game and keeps
 * the finished texts in shown_. From then on Step advances the fade and countTime_, and ShowCount
 * redraws the texts from those fixed figures for a given moment. LoadNextLevel, reached by a key
 * or its handler, is held back until the fade is nearly clear and then hands over to ScoreRules.
 */
#include "ui/NewScoreManager.h"

#include "core/Mathfx.h"
#include "core/ScreenFade.h"
#include "core/Tools.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "world/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Entry i must stand for the same event as ScoreRules::Rows[i]: Start fills rowScores_[i] and
// shown_.counts[i] from the rule, and ShowCount writes them to this entry's texts. Reordering one
// table alone would put figures in the wrong row.
const std::array<NewScoreManager::Row, ScoreRules::RowCount> NewScoreManager::Rows{{
    {&NewScoreManager::CritCount, &NewScoreManager::CritScore},
    {&NewScoreManager::KnockCount, &NewScoreManager::KnockScore},
    {&NewScoreManager::BreakBlockCount, &NewScoreManager::BreakBlockScore},
    {&NewScoreManager::BlockedCount, &NewScoreManager::BlockedScore},
    {&NewScoreManager::InjuryCount, &NewScoreManager::InjuryScore},
    {&NewScoreManager::DeathCount, &NewScoreManager::DeathScore},
}};

namespace {

/// A figure `progress` of the way from 0 to `target`, eased so that the count slows at the end.
int CountedTo(int target, float progress) {
    // The clamp lets ShowCount pass a progress far beyond 1 for rows that finished long ago.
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
    return ScoreRules::MultipliedScore(score, difficulty);
}

int NewScoreManager::FinalScoreOf(const Game& game) {
    // The cap is applied in 64 bits before narrowing, so a huge total becomes 99999 instead of
    // overflowing the int.
    return static_cast<int>(std::min<int64_t>(ScoreRules::FinalScore(game), MaxShownScore));
}

void NewScoreManager::Start() {
    Game* game = Game::Instance;
    if (game) {
        // The multiplied score replaces the one in Game before anything below reads it, so the
        // final score builds on it too. Running Start twice for one level would multiply twice.
        game->SetScore(MultipliedScore(game->Score(), game->GameDifficulty));
        kills_ = std::min(game->Score(), MaxShownScore);
        for (size_t i = 0; i < Rows.size(); ++i) {
            const ScoreRules::Row& row = ScoreRules::Rows[i];
            // Only the text is capped here: 1200 events worth 25 read "999 x 25", while the row's
            // points are worked out from Game and have their own cap of 9999.
            shown_.counts[i] = std::to_string(std::min(row.count(*game), MaxShownCount)) + " x " +
                               std::to_string(row.points);
            const int64_t points = ScoreRules::RowPoints(row, *game);
            rowScores_[i] = static_cast<int>(std::min<int64_t>(points, MaxShownRowScore));
            shown_.scores[i] = std::to_string(rowScores_[i]);
        }
        final_ = FinalScoreOf(*game);
        ScoreRules::AddToLifetimeTotals(*game);
    } else {
        for (size_t i = 0; i < Rows.size(); ++i) {
            shown_.counts[i] = "0 x " + std::to_string(ScoreRules::Rows[i].points);
            shown_.scores[i] = "0";
        }
    }
    // The finished texts are ready before the count begins, so Figures() doesn't depend on how far
    // the screen has counted.
    shown_.kills = std::to_string(kills_);
    shown_.final = std::to_string(final_);

    countTime_ = 0;
    // At 0 seconds no figure has been reached, so this blanks the texts before the first Step.
    ShowCount(0);
    FadeIn(1, 0);
}

void NewScoreManager::Step() {
    // The fade moves first, so the key test below sees this frame's opacity. A key leaves the
    // screen even while the figures are still counting.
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
    // The level score and six rows make seven steps: 0.4 + 7 x 0.3 + 0.8 + 0.35 = 3.65 seconds.
    // Step tests this before adding the frame time, so its last ShowCount falls at or past the end
    // and leaves full figures at normal size.
    return countTime_ <
           CountStartSeconds + RowSeconds * (Rows.size() + 1) + FinalSeconds + PopSeconds;
}

void NewScoreManager::ShowCount(float seconds) {
    // The level score first, then the six rows, each starting as the one before it ends, and
    // the final score last. A figure not reached yet stays blank.
    auto counted = [&](int target, float startSeconds, float lengthSeconds) {
        const float progress = (seconds - startSeconds) / lengthSeconds;
        // A figure whose target is 0 reads "0" once its turn comes; the empty string means only
        // that it has not started.
        return progress > 0 ? std::to_string(CountedTo(target, progress)) : std::string();
    };
    auto rowStart = [](size_t step) {
        return CountStartSeconds + RowSeconds * static_cast<float>(step);
    };
    SetText(Kills, counted(kills_, rowStart(0), RowSeconds));
    for (size_t i = 0; i < Rows.size(); ++i) {
        const std::string score = counted(rowScores_[i], rowStart(i + 1), RowSeconds);
        // The count text doesn't count up; it appears whole as soon as its score has begun.
        SetText(this->*Rows[i].count, score.empty() ? std::string() : shown_.counts[i]);
        SetText(this->*Rows[i].score, score);
    }
    const float finalStart = rowStart(Rows.size() + 1);
    SetText(FinalScore, counted(final_, finalStart, FinalSeconds));
    if (FinalScore) {
        // The final count runs from 2.5 to 3.3 seconds, and the swell from there to 3.65. Outside
        // that span the scale is exactly 1.
        const float pop = (seconds - finalStart - FinalSeconds) / PopSeconds;
        const float scale = pop > 0 && pop < 1 ? 1 + PopScale * Mathfx::Sinerp(1, 0, pop) : 1.0f;
        FinalScore->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void NewScoreManager::FadeIn(float duration, float to) {
    ScreenFade::Begin(*this, duration, to, ScreenFade::TowardsClear);
}

void NewScoreManager::FadeOut(float duration, float to) {
    ScreenFade::Begin(*this, duration, to, ScreenFade::TowardsBlack);
}

void NewScoreManager::FadeStep() {
    ScreenFade::Advance(*this, engine::Time::Delta());
    if (Fade) Fade->Color = alphaColor;
}

void NewScoreManager::LoadNextLevel() {
    // The handler gets here without passing Step's test, so the opacity is checked again. It also
    // ignores further calls once the fade to black has passed 0.1.
    if (currentAlpha > ClearEnough) return;
    FadeOut(1, 1);
    // Loaded content stays for the whole run, so there is nothing to let go of here.
    if (Game::Instance) ScoreRules::GoOn(*Game::Instance);
}
