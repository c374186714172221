#pragma once
// The score screen after a level. It applies the difficulty's multiplier to the level's score,
// shows the six scored rows (criticals, knockdowns, broken blocks, blocked hits, injuries,
// deaths) and the final score, adds the level's counts to the lifetime totals, and on a key or
// the continue button goes on: to the next story position in the story, else to the main menu.
//
// The figures are fixed when the screen starts; the rows then count up one after the other for
// show. The screen starts black and fades in; it takes input once it is nearly clear.

#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "ui/ScoreRules.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine
class Game;

class NewScoreManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewScoreManager";

    // Points of one of each counted event.
    static constexpr int CritPoint = ScoreRules::CritPoint;
    static constexpr int KnockdownPoint = ScoreRules::KnockdownPoint;
    static constexpr int BreakBlockPoint = ScoreRules::BreakBlockPoint;
    static constexpr int BlockedPoint = ScoreRules::BlockedPoint;
    static constexpr int InjuryPoint = ScoreRules::InjuryPoint;
    static constexpr int DeathPoint = ScoreRules::DeathPoint;

    /// Shown at most: the level and final scores, a row's count and a row's score.
    static constexpr int MaxShownScore = 99999;
    static constexpr int MaxShownCount = 999;
    static constexpr int MaxShownRowScore = 9999;
    /// Input is taken, and the screen may be left, while the fade is below this opacity.
    static constexpr float ClearEnough = 0.1f;

    // How the figures count up, in seconds of scaled time.
    static constexpr float CountStartSeconds = 0.4f;  ///< after the screen starts
    static constexpr float RowSeconds = 0.3f;         ///< each row's count
    static constexpr float FinalSeconds = 0.8f;       ///< the final score's count
    /// The final score swells by this much as it lands and settles back over PopSeconds.
    static constexpr float PopScale = 0.3f;
    static constexpr float PopSeconds = 0.35f;

    engine::AudioSource* Audio = nullptr;  ///< kept for the scene data; nothing plays it
    float fadeDuration = 1;                ///< kept for the scene data; the fades name their own
    // The fade: the opacity moves once per frame by alphaDifference x frame time /
    // currentDuration towards targetAlpha, clamped to 0..1.
    float currentAlpha = 1;
    float currentDuration = 0;  ///< seconds
    int fadeDirection = -1;     ///< -1 towards clear, +1 towards black
    float targetAlpha = 0;
    float alphaDifference = 0;
    engine::Color alphaColor = engine::Color::Black();
    engine::Image* Fade = nullptr;  ///< full-screen fade
    engine::Text* Kills = nullptr;  ///< the level score
    engine::Text* CritCount = nullptr;
    engine::Text* CritScore = nullptr;
    engine::Text* KnockCount = nullptr;
    engine::Text* KnockScore = nullptr;
    engine::Text* BreakBlockCount = nullptr;
    engine::Text* BreakBlockScore = nullptr;
    engine::Text* BlockedCount = nullptr;
    engine::Text* BlockedScore = nullptr;
    engine::Text* InjuryCount = nullptr;
    engine::Text* InjuryScore = nullptr;
    engine::Text* DeathCount = nullptr;
    engine::Text* DeathScore = nullptr;
    engine::Text* FinalScore = nullptr;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Step() override;

    /// Fades towards clear (callers pass 0) over `duration` seconds.
    void FadeIn(float duration, float to);
    /// Fades towards black (callers pass 1) over `duration` seconds.
    void FadeOut(float duration, float to);
    /// Leaves the screen once it is nearly clear: the story's next position, or the menu.
    void LoadNextLevel();

    /// The level score after the difficulty's multiplier, truncated towards zero.
    static int MultipliedScore(int score, E_GameDifficulty difficulty);
    /// The level score plus every row's count x points (counts uncapped); below 1 it is 0.
    static int FinalScoreOf(const Game& game);

    /// The figures once every row has counted up (the texts hold them then).
    struct Shown {
        std::string kills;
        std::array<std::string, 6> counts;  ///< "3 x 25", in row order
        std::array<std::string, 6> scores;  ///< "75"
        std::string final;
    };
    const Shown& Figures() const { return shown_; }
    /// True while the rows are still counting up.
    bool Counting() const;

private:
    /// The texts of one scored row, in the order of ScoreRules::Rows.
    struct Row {
        engine::Text* NewScoreManager::*count;
        engine::Text* NewScoreManager::*score;
    };
    static const std::array<Row, ScoreRules::RowCount> Rows;

    void FadeStep();
    /// Writes the figures as they stand `seconds` after the count began.
    void ShowCount(float seconds);

    Shown shown_;
    int kills_ = 0;
    std::array<int, 6> rowScores_{};
    int final_ = 0;
    float countTime_ = 0;
};
