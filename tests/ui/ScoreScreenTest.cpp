// The score screen as shipped: the level's figures scored and counted up, the lifetime totals,
// and where it goes on to.

#include "ComicsFixture.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/NewScoreManager.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace Prefs = engine::Preferences;

namespace {

/// What the level left in the Game.
struct Level {
    int score = 0;
    // The cases below fill this struct by position: {1000, 3, 2, 4, 6, 5, 1} means score 1000, 3
    // criticals, 2 knockdowns, 4 broken blocks, 6 blocked hits, 5 injuries and 1 death. Reordering
    // the fields would silently change those cases.
    int criticals = 0, knockdowns = 0, breakBlocks = 0, blocked = 0, injuries = 0, deaths = 0;
};

class ScoreScreen : public uitest::BetweenLevels {
protected:
    /// A chapter run of `difficulty` that has just left a level with `level`'s figures.
    NewScoreManager& Show(const Level& level,
                          E_GameDifficulty difficulty = E_GameDifficulty::Normal) {
        game->StartChapterMode(0, difficulty);
        Frames(1);
        return ShowNow(level);
    }
    // Leaves the current run as it is, so the story and survival tests can start their own mode
    // and then come here; Show would turn it into a chapter run.
    NewScoreManager& ShowNow(const Level& level) {
        game->SetScore(level.score);
        game->NumberOfCriticals = level.criticals;
        game->NumberOfKnockdowns = level.knockdowns;
        game->NumberOfBreakBlocks = level.breakBlocks;
        game->NumberOfBlockedHits = level.blocked;
        game->NumberOfInjuries = level.injuries;
        game->SetNumberOfDeath(level.deaths);
        // The figures are set before this call because the screen scores them as it starts.
        game->LoadScoreScreen();
        Frames(1);
        engine::Object* o = world.Find("Score");
        NewScoreManager* screen = o ? o->Get<NewScoreManager>() : nullptr;
        if (!screen) {
            ADD_FAILURE() << "the ScoreScreen scene has no NewScoreManager: " << lastLoadError;
            // The function returns a reference, so without a screen there is nothing to hand back;
            // the whole test program stops here.
            std::abort();
        }
        return *screen;
    }
    static std::string TextOf(const engine::Text* text) {
        // A missing text gives a word that matches no expected figure, so the test fails with a
        // readable message instead of crashing.
        return text ? text->GetText() : "<none>";
    }
    /// Runs until every row has counted up.
    void CountUp(const NewScoreManager& screen) {
        // The limit of 600 frames keeps a count that never ends from hanging the test; the
        // comparisons that follow would then fail.
        for (int i = 0; i < 600 && screen.Counting(); ++i) Frames(1);
    }
};

}  // namespace

TEST_F(ScoreScreen, TheDifficultyMultipliesTheLevelScore) {
    // The fractions are cut off: 101 x 0.75 = 75.75 shows 75 and 101 x 1.5 = 151.5 shows 151,
    // while Normal keeps 101 and Hoh doubles it to 202.
    for (auto [difficulty, shown] :
         {std::pair{E_GameDifficulty::Easy, "75"}, std::pair{E_GameDifficulty::Normal, "101"},
          std::pair{E_GameDifficulty::Hard, "151"}, std::pair{E_GameDifficulty::Hoh, "202"}}) {
        NewScoreManager& screen = Show({.score = 101}, difficulty);
        // The Game already holds the multiplied score after the first frame, before the screen has
        // counted up to it.
        EXPECT_EQ(std::to_string(game->Score()), shown);
        CountUp(screen);
        EXPECT_EQ(TextOf(screen.Kills), shown);
        EXPECT_EQ(TextOf(screen.FinalScore), shown);
    }
}

TEST_F(ScoreScreen, RowsShowCountTimesPointsAndTheFinalScoreAddsThemUp) {
    struct Case {
        Level level;
        std::array<const char*, 6> counts;
        std::array<const char*, 6> scores;
        const char* final;
    };
    // Worked through: 1000 + 75 + 100 + 40 - 30 - 100 - 250 = 835. In the second case 100 - 500 =
    // -400 shows as 0. In the third, 1200 criticals are worth 30000, and 99000 + 30000 = 129000
    // stops at 99999.
    const std::vector<Case> cases{
        {{1000, 3, 2, 4, 6, 5, 1},
         {"3 x 25", "2 x 50", "4 x 10", "6 x -5", "5 x -20", "1 x -250"},
         {"75", "100", "40", "-30", "-100", "-250"},
         "835"},
        // Deaths can take the score below nothing; it shows as 0.
        {{100, 0, 0, 0, 0, 0, 2},
         {"0 x 25", "0 x 50", "0 x 10", "0 x -5", "0 x -20", "2 x -250"},
         {"0", "0", "0", "0", "0", "-500"},
         "0"},
        // Shown counts and row scores stop at 999 and 9999; the final score counts them all.
        {{99000, 1200, 0, 0, 0, 0, 0},
         {"999 x 25", "0 x 50", "0 x 10", "0 x -5", "0 x -20", "0 x -250"},
         {"9999", "0", "0", "0", "0", "0"},
         "99999"},
    };
    for (const Case& c : cases) {
        // The default Normal difficulty leaves the level score unchanged, so it enters the sum
        // exactly as written in the case.
        NewScoreManager& screen = Show(c.level);
        CountUp(screen);
        // Both arrays must list the rows in the order the cases use, because they are compared
        // index by index.
        const std::array<engine::Text*, 6> counts{screen.CritCount,       screen.KnockCount,
                                                  screen.BreakBlockCount, screen.BlockedCount,
                                                  screen.InjuryCount,     screen.DeathCount};
        const std::array<engine::Text*, 6> scores{screen.CritScore,       screen.KnockScore,
                                                  screen.BreakBlockScore, screen.BlockedScore,
                                                  screen.InjuryScore,     screen.DeathScore};
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(TextOf(counts[i]), c.counts[i]) << "row " << i;
            EXPECT_EQ(TextOf(scores[i]), c.scores[i]) << "row " << i;
        }
        EXPECT_EQ(TextOf(screen.FinalScore), c.final);
    }
}

TEST_F(ScoreScreen, FiguresCountUpRowByRowAndStandStillWhileTimeIsStopped) {
    NewScoreManager& screen = Show({.score = 2000, .criticals = 40, .deaths = 1});
    EXPECT_EQ(TextOf(screen.Kills), "") << "nothing is counted while the screen is black";
    EXPECT_EQ(TextOf(screen.FinalScore), "");

    std::vector<int> kills;
    // The frame limit ends the loop if 2000 is never reached.
    while (TextOf(screen.Kills) != "2000" && kills.size() < 300) {
        Frames(1);
        // Blank frames are skipped because std::stoi throws on an empty string.
        if (!TextOf(screen.Kills).empty()) kills.push_back(std::stoi(TextOf(screen.Kills)));
    }
    ASSERT_GT(kills.size(), 5u) << "the level score counts up over several frames";
    EXPECT_TRUE(std::is_sorted(kills.begin(), kills.end()));
    EXPECT_EQ(TextOf(screen.FinalScore), "") << "the final score comes last";

    engine::Time::SetScale(0);
    // The two texts are joined so that one comparison covers both, whichever row is counting when
    // time stops.
    const std::string held = TextOf(screen.CritScore) + "|" + TextOf(screen.FinalScore);
    Frames(120);
    EXPECT_EQ(TextOf(screen.CritScore) + "|" + TextOf(screen.FinalScore), held);
    engine::Time::SetScale(1);

    CountUp(screen);
    EXPECT_EQ(TextOf(screen.CritScore), "1000");
    EXPECT_EQ(TextOf(screen.DeathScore), "-250");
    // 2000 for the level, plus 40 x 25 = 1000, minus 250 for the death.
    EXPECT_EQ(TextOf(screen.FinalScore), "2750");
    EXPECT_FLOAT_EQ(screen.currentAlpha, 0);
    EXPECT_FLOAT_EQ(screen.Fade->Color.a, 0);
}

TEST_F(ScoreScreen, LifetimeTotalsGrowByTheLevelsCounts) {
    Prefs::SetInt("koCount", 5);
    Prefs::SetInt("death", 7);
    Show({.score = 10,
          .criticals = 1,
          .knockdowns = 3,
          .breakBlocks = 2,
          .blocked = 4,
          .injuries = 6,
          .deaths = 2});
    // The totals are stored as soon as the screen starts: Show runs a single frame after loading
    // it, and nothing here waits for the rows. Criticals are kept under "uniqueSkillCount".
    EXPECT_EQ(Prefs::GetInt("uniqueSkillCount"), 1);
    EXPECT_EQ(Prefs::GetInt("koCount"), 8);
    EXPECT_EQ(Prefs::GetInt("breakBlockCount"), 2);
    EXPECT_EQ(Prefs::GetInt("blockedHits"), 4);
    EXPECT_EQ(Prefs::GetInt("injuries"), 6);
    EXPECT_EQ(Prefs::GetInt("death"), 9);
}

TEST_F(ScoreScreen, ALifetimeTotalAtTheTopOfItsRangeStaysThereRatherThanWrapping) {
    // One below the top plus 3 knockdowns would overflow an int, so the total has to stop at the
    // maximum.
    Prefs::SetInt("koCount", std::numeric_limits<int>::max() - 1);
    // A negative total counts as 0 before the level is added, which gives 0 + 2 = 2 rather than
    // -38.
    Prefs::SetInt("death", -40);  // a damaged file
    Show({.score = 10, .knockdowns = 3, .deaths = 2});
    EXPECT_EQ(Prefs::GetInt("koCount"), std::numeric_limits<int>::max());
    EXPECT_EQ(Prefs::GetInt("death"), 2);
}

TEST_F(ScoreScreen, AChapterRunGoesBackToTheMenuOnceTheScreenIsClear) {
    NewScoreManager& screen = Show({.score = 300});
    // While the screen is still dark, neither a key nor the button leaves it.
    Seconds(0.5f);
    Tap(engine::KeyCode::Space);
    ASSERT_TRUE(Click("NewScoreManager.LoadNextLevel", "Continue"));
    EXPECT_EQ(world.SceneName(), "ScoreScreen");
    // Confirms the premise of the two attempts above: they really were made while the screen was
    // too dark to leave.
    EXPECT_GT(screen.currentAlpha, NewScoreManager::ClearEnough);

    Seconds(0.6f);
    // A mouse button counts as a key here: the press on the button is what leaves.
    ASSERT_TRUE(Click("NewScoreManager.LoadNextLevel", "Continue"));
    EXPECT_EQ(world.SceneName(), "MainMenu");
}

TEST_F(ScoreScreen, AStoryRunGoesOnToTheNextStoryPosition) {
    game->StartNewGame(E_GameDifficulty::Normal);
    Frames(1);
    // Set after StartNewGame, so that this position, and not the one a new story begins with, is
    // where the score screen goes on to.
    game->NextLevelToLoad = "Comics04";
    ShowNow({.score = 50, .injuries = 1});
    // A little longer than the 1.1 seconds after which the chapter test can leave, so the key is
    // accepted.
    Seconds(1.2f);
    Tap(engine::KeyCode::J);
    EXPECT_EQ(game->CurrentLevel(), "Comics04");
    EXPECT_EQ(world.SceneName(), "Comics");
    EXPECT_EQ(game->NumberOfInjuries, 0) << "the next level's statistics start from nothing";
}

TEST_F(ScoreScreen, ASurvivalRunEndsInTheMenu) {
    game->StartSurvivalMode();
    Frames(1);
    ShowNow({.score = 5000});
    Seconds(1.2f);
    Tap(engine::KeyCode::Return);
    // Like a chapter run, and unlike a story, survival has no next level to go on to.
    EXPECT_EQ(world.SceneName(), "MainMenu");
}
