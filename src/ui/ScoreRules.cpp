/*
 * Turns a level's counters into points, a final score and lifetime totals, all driven by one table
 * that ties each counter to its points and preference key. The difficulty multiplier is a separate
 * step that FinalScore does not apply. Nothing here remembers that a level was already counted, so
 * every call for the totals adds the counts again.
 */
#include "ui/ScoreRules.h"

#include "engine/storage/Preferences.h"
#include "world/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ScoreRules {

// The lambdas must stay free of captures, because Row holds plain function pointers.
const std::array<Row, RowCount> Rows{{
    {[](const Game& g) { return g.NumberOfCriticals; }, CritPoint, "uniqueSkillCount"},
    {[](const Game& g) { return g.NumberOfKnockdowns; }, KnockdownPoint, "koCount"},
    {[](const Game& g) { return g.NumberOfBreakBlocks; }, BreakBlockPoint, "breakBlockCount"},
    {[](const Game& g) { return g.NumberOfBlockedHits; }, BlockedPoint, "blockedHits"},
    {[](const Game& g) { return g.NumberOfInjuries; }, InjuryPoint, "injuries"},
    {[](const Game& g) { return g.NumberOfDeath(); }, DeathPoint, "death"},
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

}  // namespace

// A score of 101 on Easy is 75.75 and becomes 75. A difficulty absent from the table returns the
// score unchanged.
int MultipliedScore(int score, E_GameDifficulty difficulty) {
    for (const DifficultyFactor& f : kFactors)
        if (f.difficulty == difficulty)
            return static_cast<int>(std::trunc(static_cast<double>(score) * f.factor));
    return score;
}

// Widened before multiplying, so a large count cannot overflow int.
int64_t RowPoints(const Row& row, const Game& game) {
    return static_cast<int64_t>(row.count(game)) * row.points;
}

// Penalties can outweigh the score: 100 with two knockdowns (+100) and one death (-250) is -50,
// returned as 0.
int64_t FinalScore(const Game& game) {
    int64_t result = game.Score();
    for (const Row& row : Rows) result += RowPoints(row, game);
    return result < 1 ? 0 : result;
}

void AddToLifetimeTotals(const Game& game) {
    namespace Prefs = engine::Preferences;
    // A total read from a damaged file may sit anywhere; the sum stays a number the next run
    // can add to rather than wrapping round.
    for (const Row& row : Rows) {
        // A negative stored total counts as 0 before the new count is added.
        const int64_t total =
            std::max<int64_t>(0, Prefs::GetInt(row.lifetimeKey, 0)) + row.count(game);
        Prefs::SetInt(row.lifetimeKey, static_cast<int>(std::clamp<int64_t>(
                                           total, 0, std::numeric_limits<int>::max())));
    }
}

void GoOn(Game& game) {
    if (game.GameType() == E_GameType::ChapterOnly || game.GameType() == E_GameType::Survival)
        game.LoadMainMenu();
    else
        game.LoadNextLevel(game.NextLevelToLoad, 0);
}

}  // namespace ScoreRules
