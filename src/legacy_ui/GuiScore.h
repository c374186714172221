#pragma once
// Where the legacy results screen draws its pieces: screen rectangles in fractions of the
// screen (turned into pixels by the layout table's rule) and cells of the results atlas in
// pixels, rows counted from the atlas's top edge to the cell's lower edge.

#include "ui/GuiElementData.h"

namespace GuiScoreLayout {
// left, bottom, width, height (fractions); atlas left, row, width, height (pixels).
inline constexpr GuiRect Background{0, 0, 1, 1, 0, 766, 1024, 768};
inline constexpr GuiRect Continue{0.799f, 0.038f, 0.227f, 0.077f, 799, 940, 227, 47};
inline constexpr GuiRect Loading{0.324f, 0.396f, 0.398f, 0.118f, 586, 88, 398, 118};
// Drawn in the atlas for buttons the screen has no use for.
inline constexpr GuiRect Achievements{0, 0, 0, 0, 405, 940, 227, 47};
inline constexpr GuiRect Leaderboard{0, 0, 0, 0, 16, 940, 227, 47};
}  // namespace GuiScoreLayout

/// The full-screen picture behind the table.
class GuiScore : public GuiRecord<GuiScore> {
public:
    GuiScore() : GuiRecord<GuiScore>(GuiScoreLayout::Background) {}
};
/// The continue button: drawn, and the rectangle a press must fall in.
class GuiScoreContinue : public GuiRecord<GuiScoreContinue> {
public:
    GuiScoreContinue() : GuiRecord<GuiScoreContinue>(GuiScoreLayout::Continue) {}
};
/// Shown once the screen has gone black on the way out.
class GuiScoreLoading : public GuiRecord<GuiScoreLoading> {
public:
    GuiScoreLoading() : GuiRecord<GuiScoreLoading>(GuiScoreLayout::Loading) {}
};
/// Not used.
class GuiScoreAchievements : public GuiRecord<GuiScoreAchievements> {
public:
    GuiScoreAchievements() : GuiRecord<GuiScoreAchievements>(GuiScoreLayout::Achievements) {}
};
/// Not used.
class GuiScoreLeaderboard : public GuiRecord<GuiScoreLeaderboard> {
public:
    GuiScoreLeaderboard() : GuiRecord<GuiScoreLeaderboard>(GuiScoreLayout::Leaderboard) {}
};

/// The table's digits: digit d lies d widths right of digit 0, the minus sign ten widths.
class GuiScoreNumbers {
public:
    static inline int UvLeft = 2, UvTop = 837, UvWidth = 16, UvHeight = 32;
};
/// The final score's larger digits, laid out the same way.
class GuiScoreNumbersFinal {
public:
    static inline int UvLeft = 2, UvTop = 805, UvWidth = 24, UvHeight = 35;
};
/// One black pixel, stretched over the screen for the fade.
class GuiScoreBlack {
public:
    static inline int UvLeft = 1020, UvTop = 828, UvWidth = 1, UvHeight = 1;
};

/// The number columns of the table. Each place is the ones digit's rectangle; higher digits
/// stand one width further left each. Rows stand RowHeight apart, downwards from the score's.
class GuiScoreTable {
public:
    static inline float _CountScreenLeft = 0.58f, _CountScreenBottom = 0.685f,
                        _CountScreenWidth = 0.016f, _CountScreenHeight = 0.041f;
    static inline float _ScoreScreenLeft = 0.764f, _ScoreScreenBottom = 0.685f,
                        _ScoreScreenWidth = 0.016f, _ScoreScreenHeight = 0.041f;
    static inline float _FinalScreenLeft = 0.764f, _FinalScreenBottom = 0.27f,
                        _FinalScreenWidth = 0.02f, _FinalScreenHeight = 0.05f;
    static inline float _RowHeight = 0.041f;

    static int CountScreenLeft() { return GuiPixels::AlongWidth(_CountScreenLeft); }
    static int CountScreenBottom() { return GuiPixels::AlongHeight(_CountScreenBottom); }
    static int CountScreenWidth() { return GuiPixels::AlongWidth(_CountScreenWidth); }
    static int CountScreenHeight() {
        return GuiPixels::Height(_CountScreenHeight, _CountScreenWidth);
    }
    static int ScoreScreenLeft() { return GuiPixels::AlongWidth(_ScoreScreenLeft); }
    static int ScoreScreenBottom() { return GuiPixels::AlongHeight(_ScoreScreenBottom); }
    static int ScoreScreenWidth() { return GuiPixels::AlongWidth(_ScoreScreenWidth); }
    static int ScoreScreenHeight() {
        return GuiPixels::Height(_ScoreScreenHeight, _ScoreScreenWidth);
    }
    static int FinalScreenLeft() { return GuiPixels::AlongWidth(_FinalScreenLeft); }
    static int FinalScreenBottom() { return GuiPixels::AlongHeight(_FinalScreenBottom); }
    static int FinalScreenWidth() { return GuiPixels::AlongWidth(_FinalScreenWidth); }
    static int FinalScreenHeight() {
        return GuiPixels::Height(_FinalScreenHeight, _FinalScreenWidth);
    }
    static int RowHeight() { return GuiPixels::AlongHeight(_RowHeight); }
};
