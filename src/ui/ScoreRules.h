#pragma once
// How a level's figures become its score, for both score screens: the difficulty's multiplier
// on the level score, the points of each counted event, the final score and the lifetime
// totals that every showing of a score screen adds the level's counts to; and where both
// screens go on to.

#include "core/Enums.h"

#include <array>
#include <cstdint>
#include <string_view>

class Game;

namespace ScoreRules {

// Points of one of each counted event.
inline constexpr int CritPoint = 25;
inline constexpr int KnockdownPoint = 50;
inline constexpr int BreakBlockPoint = 10;
inline constexpr int BlockedPoint = -5;
inline constexpr int InjuryPoint = -20;
inline constexpr int DeathPoint = -250;

/// One scored row: the Game's counter, the points of each event and the lifetime total that
/// the count is added to.
struct Row {
    int (*count)(const Game&);
    int points;
    std::string_view lifetimeKey;
};

/// In the order the screens show them: criticals, knockdowns, broken blocks, blocked hits,
/// injuries, deaths.
inline constexpr int RowCount = 6;
extern const std::array<Row, RowCount> Rows;

/// The level score after the difficulty's multiplier (Easy 0.75, Hard 1.5, Hoh 2), truncated
/// towards zero; Normal leaves it as it is.
int MultipliedScore(int score, E_GameDifficulty difficulty);
/// A row's count x points, uncapped.
int64_t RowPoints(const Row& row, const Game& game);
/// The level score plus every row's count x points (counts uncapped): 0 when below 1.
int64_t FinalScore(const Game& game);
/// Adds each row's count to its lifetime total in the preference store.
void AddToLifetimeTotals(const Game& game);
/// Leaves the score screen: for the main menu after a chapter or survival run, else for the
/// next story position.
void GoOn(Game& game);

}  // namespace ScoreRules
