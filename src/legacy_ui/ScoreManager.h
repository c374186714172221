#pragma once
// The results screen of the sprite interface, between a finished level and what follows it: a
// full-screen picture with the level score, six counted rows with the points each earned, the
// final score and a continue button, all quads of one SpriteUI over the results atlas.
//
// When it starts it applies the difficulty's multiplier to the run's score (written back into
// the Game), fixes every figure and adds the level's counts to the lifetime totals, by the same
// rules as the live score screen. Continue fades to black, shows the loading picture and goes
// on: to the main menu after a chapter or survival run, else to the next story position.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "legacy_ui/SpriteFade.h"
#include "ui/GuiElementData.h"
#include "ui/ScoreRules.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class SoundClip;
}  // namespace engine
class Game;
class Sprite;
class SpriteUI;

class ScoreManager : public engine::Component, public SpriteFade<ScoreManager> {
public:
    static constexpr std::string_view TypeName = "ScoreManager";

    // Points of one of each counted event.
    static constexpr int CritPoint = ScoreRules::CritPoint;
    static constexpr int KnockdownPoint = ScoreRules::KnockdownPoint;
    static constexpr int BreakBlockPoint = ScoreRules::BreakBlockPoint;
    static constexpr int BlockedPoint = ScoreRules::BlockedPoint;
    static constexpr int InjuryPoint = ScoreRules::InjuryPoint;
    static constexpr int DeathPoint = ScoreRules::DeathPoint;

    /// Shown at most: the level and final scores, a row's count and a row's points.
    static constexpr int MaxScore = 99999;
    static constexpr int MaxCount = 999;
    static constexpr int MaxRowScore = 9999;
    static constexpr int ScoreDigits = 5, CountDigits = 3, RowScoreDigits = 4;
    /// Every quad but the fade stands at this depth; the fade behind at FadeDepth. They are
    /// drawn in the order they were made, so the loading picture lies over the fade.
    static constexpr float Depth = 9;
    static constexpr float FadeDepth = 10;
    /// How long the black stands before the loading picture shows and the next scene loads.
    static constexpr float LeaveSeconds = 1;

    SpriteUI* DefaultSpriteUI = nullptr;  ///< draws every quad (scene value)
    float startAlpha = 1;                 ///< not read
    float fadeDuration = 1;               ///< seconds of the fade in and of the fade out
    bool fadeIntoScene = true;            ///< not read
    // The fade: the opacity moves once per frame by alphaDifference x frame time /
    // currentDuration towards targetAlpha, clamped to 0..1.
    float currentAlpha = 1;  ///< 1 is black
    float currentDuration = 0;
    int fadeDirection = -1;  ///< +1 towards black, -1 towards clear
    float targetAlpha = 0;
    float alphaDifference = 0;
    engine::Color alphaColor{0, 0, 0, 0};
    Sprite* Fade = nullptr;
    engine::AudioSource* Audio = nullptr;  ///< found on the same object
    GuiNumbers Kills;                      ///< the level score
    GuiNumbers CritCount, CritScore, KnockCount, KnockScore, BreakBlockCount, BreakBlockScore,
        BlockedCount, BlockedScore, InjuryCount, InjuryScore, DeathCount, DeathScore;
    GuiNumbers FinalScore;
    std::vector<engine::SoundClip*> ControlSounds;  ///< one is played at random per press

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;
    void AfterStep() override;

    /// Shows |value|, at most `maximum`, with the group's digit sprites, only the digits it
    /// needs; a group with a minus sign shows it before the digits of a negative value.
    void ShowNumbers(GuiNumbers& numbers, int value, int maximum);

    // FadeIn, FadeOut and SetFadeOut: the sprite screen's fade (SpriteFade).

    void PlayButtonSound();
    /// The way out: fade to black, wait, show the loading picture, load what comes next.
    engine::Routine LoadNextLevel();
    /// True once continue was pressed; a further press does nothing.
    bool Leaving() const { return leaving_; }

    /// The level's rows in the order of ScoreRules::Rows: count and points of each.
    struct RowNumbers {
        GuiNumbers ScoreManager::*count;
        GuiNumbers ScoreManager::*score;
    };
    static const std::array<RowNumbers, ScoreRules::RowCount> Rows;

    Sprite* Background = nullptr;
    Sprite* Continue = nullptr;
    Sprite* Loading = nullptr;

private:
    Sprite* AddRecord(const GuiElementData& record);
    /// Makes the digit sprites of a group from its ones digit's place (higher digits one width
    /// further left each) and gives the group its cells.
    void MakeDigits(GuiNumbers& numbers, int digits, engine::Vec2 onesPlace, engine::Vec2 size,
                    int uvLeft, int uvTop, int uvWidth, int uvHeight);
    void TestContinue();

    bool leaving_ = false;
};
