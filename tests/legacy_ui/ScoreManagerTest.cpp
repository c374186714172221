// The legacy results screen over a blank atlas on a 1280 x 720 screen: where its quads stand,
// the figures it shows for a run (the same as the live score screen's), the lifetime totals,
// the fade, and the continue button's way out.

#include "LegacyUiFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/detail/Scheduler.h"
#include "legacy_ui/GuiScore.h"
#include "legacy_ui/SampleRun.h"
#include "legacy_ui/ScoreManager.h"
#include "ui/NewScoreManager.h"

#include <array>
#include <string>

namespace {

using engine::Vec2;
namespace Prefs = engine::Preferences;

/// One level's figures, as the Game holds them when the screen starts.
struct LevelRun {
    // The tests fill this struct by position, so the order of the fields is part of its use:
    // {Normal, 500, 0, 0, 0, 0, 0, 3} means three deaths. A field put in between would shift the
    // figures of the runs without an error.
    E_GameDifficulty difficulty = E_GameDifficulty::Normal;
    int score = 0;
    // The same order as the six rows of ScoreManager::Rows, which lets the tests compare counts by
    // row index.
    int criticals = 0, knockdowns = 0, breakBlocks = 0, blocked = 0, injuries = 0, deaths = 0;
};

// The usual course is Give, then Open, then reading the sprites back through Shown, Corner and
// Cell. The figures are thus checked as a player would see them and not as numbers held inside the
// screen.
class ScoreManagerTest : public LegacyUiFixture {
protected:
    ScoreManagerTest() {
        W().AddSystem(input);
        // Scenes without objects, enough for the loads that these tests set off when a run starts
        // or the results screen is left.
        for (const char* scene : {"MainMenu", "empty", "Comics", "dojo"})
            WriteScene(scene, R"({"objects": []})");
    }

    // Has to come before Open, and again before each further Open: the screen writes the score
    // adjusted for the difficulty back into the Game when it starts, so the old figures cannot be
    // used twice.
    void Give(const LevelRun& run) {
        game->GameDifficulty = run.difficulty;
        game->SetScore(run.score);
        game->NumberOfCriticals = run.criticals;
        game->NumberOfKnockdowns = run.knockdowns;
        game->NumberOfBreakBlocks = run.breakBlocks;
        game->NumberOfBlockedHits = run.blocked;
        game->NumberOfInjuries = run.injuries;
        game->SetNumberOfDeath(run.deaths);
    }

    /// The screen as its scene starts it, after one frame.
    ScoreManager& Open() {
        // An interface made earlier is used again, so several screens can follow each other in one
        // scene. After a scene change the test must set ui to null itself, or this would keep a
        // pointer to a destroyed object.
        if (!ui) MakeUi();
        screen = &W().CreateObject("results").AddComponent<ScoreManager>();
        // Set before the first frame, because the screen starts in that frame and builds its quads
        // then.
        screen->DefaultSpriteUI = ui;
        Frames(1);
        return *screen;
    }

    /// The number a digit group shows, read back from its sprites' cells ("" when none).
    std::string Shown(const GuiNumbers& numbers) const {
        std::string text;
        // Sprites[0] is the ones digit, so each further digit goes in front of the text. An empty
        // slot is a place the group does not have, and a hidden sprite is a leading place not in
        // use.
        for (const Sprite* digit : numbers.Sprites) {
            if (!digit || digit->hidden()) continue;
            // Digits stand side by side in the atlas from 0 upward, so the distance from the first
            // cell gives the value. For the score digits, a cell at x = 82 with the first at 2 and
            // a width of 16 gives 80 / 16 = 5. The 0.5 rounds off the error of the way through
            // texture coordinates.
            const int d = static_cast<int>(Cell(digit).x + 0.5f) - numbers.UvLeft;
            text.insert(text.begin(), static_cast<char>('0' + d / numbers.UvWidth));
        }
        if (numbers.Minus && !numbers.Minus->hidden()) text.insert(text.begin(), '-');
        return text;
    }

    // Down and up fall into separate frames, so the screen can see both changes. The place counts
    // in pixels from the lower left.
    void Press(Vec2 at) {
        input.MouseButton(0, true, at.x, at.y);
        Frames(1);
        input.MouseButton(0, false, at.x, at.y);
        Frames(1);
    }
    // Read from the layout record and not written out, so the presses follow the button when its
    // place changes. Dividing by 2.0f keeps the half pixel of an odd width.
    static Vec2 ContinueCentre() {
        const GuiScoreContinue& c = GuiScoreContinue::Instance();
        return {c.ScreenLeft() + c.ScreenWidth() / 2.0f,
                c.ScreenBottom() + c.ScreenHeight() / 2.0f};
    }

    engine::InputSystem input;
    ScoreManager* screen = nullptr;
};

TEST_F(ScoreManagerTest, LaysTheTableOutByTheLayoutRecords) {
    // The digits of 12345 all differ, and so do the six counts, so a swapped place or row shows up
    // in the cells.
    Give({E_GameDifficulty::Normal, 12345, 1, 2, 3, 4, 5, 6});
    ScoreManager& s = Open();
    struct Case {
        const char* what;
        const Sprite* sprite;
        Vec2 corner, size, cell;
    };
    // Score digits 21 x 30 from (978, 494), one width further left each; rows 30 apart.
    const Case cases[] = {
        {"background", s.Background, {0, 0}, {1280, 720}, {0, 766}},
        {"continue", s.Continue, {1023, 28}, {291, 56}, {799, 940}},
        {"score ones", s.Kills.Sprites[0], {978, 494}, {21, 30}, {2 + 5 * 16, 837}},
        {"score ten-thousands", s.Kills.Sprites[4], {978 - 84, 494}, {21, 30}, {2 + 16, 837}},
        {"criticals count", s.CritCount.Sprites[0], {743, 494 - 60}, {21, 30}, {2 + 16, 837}},
        {"deaths points tens", s.DeathScore.Sprites[1], {978 - 21, 494 - 240}, {21, 30}, {}},
        {"deaths minus", s.DeathScore.Minus, {978 - 84, 494 - 240}, {21, 30}, {2 + 160, 837}},
        {"final ones", s.FinalScore.Sprites[0], {978, 195}, {26, 36}, {2, 805}},
        {"fade", s.Fade, {0, 0}, {1280, 720}, {1020, 828}},
        {"loading", s.Loading, {415, 286}, {510, 85}, {586, 88}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.what;
        ExpectAt(Corner(c.sprite), c.corner, c.what);
        EXPECT_EQ(c.sprite->width(), c.size.x) << c.what;
        EXPECT_EQ(c.sprite->height(), c.size.y) << c.what;
        // One coordinate above zero is enough for the check, so the background's cell at {0, 766}
        // is still compared.
        if (c.cell.x > 0 || c.cell.y > 0) ExpectAt(Cell(c.sprite), c.cell, c.what);
    }
    EXPECT_TRUE(s.Loading->hidden());
    EXPECT_EQ(s.KnockCount.Sprites[3], nullptr) << "counts have three digits";
    EXPECT_EQ(s.CritScore.Minus, nullptr) << "rows that earn points have no minus sign";
    // Final: 12345 + 25 + 100 + 30 - 20 - 100 - 1500 = 10880.
    EXPECT_EQ(Shown(s.FinalScore), "10880");
}

TEST_F(ScoreManagerTest, ShowsEachRunByTheScoreRules) {
    struct Case {
        const char* what;
        LevelRun run;
        int gameScore;  ///< Game.Score once the screen has started
        std::string kills, final;
        // An empty string leaves that row unchecked, and {} leaves out all six. A row that should
        // show nothing earned has to say "0".
        std::array<std::string, 6> counts, points;
    };
    // Half as much again as 101 is 151.5, and 151 is shown, so fractions are cut off. In the
    // penalty case 130 deaths cost 32500, and 123456 - 32500 = 90956; taking them from the shown
    // 99999 would give 67499. In the last case the sum is 10 + 1000 - 35 - 1100 - 1000 = -1125,
    // which appears as 0.
    const Case cases[] = {
        {"Hard truncates",
         {E_GameDifficulty::Hard, 101},
         151,
         "151",
         "151",
         {"0", "0", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "0"}},
        {"Easy truncates", {E_GameDifficulty::Easy, 101}, 75, "75", "75", {}, {}},
        {"Hoh doubles", {E_GameDifficulty::Hoh, 10, 0, 0, 1}, 20, "20", "30", {}, {}},
        {"below 1 shows 0",
         {E_GameDifficulty::Normal, 500, 0, 0, 0, 0, 0, 3},
         500,
         "500",
         "0",
         {"0", "0", "0", "0", "0", "3"},
         {"0", "0", "0", "0", "0", "-750"}},
        {"caps each place",
         {E_GameDifficulty::Normal, 123456, 1000, 0, 0, 0, 0, 100},
         123456,
         "99999",
         "99999",
         {"999", "0", "0", "0", "0", "100"},
         {"9999", "0", "0", "0", "0", "-9999"}},
        {"the full score, not the shown one, meets the penalties",
         {E_GameDifficulty::Normal, 123456, 0, 0, 0, 0, 0, 130},
         123456,
         "99999",
         "90956",
         {},
         {}},
        {"tens and thousands",
         {E_GameDifficulty::Normal, 10, 0, 20, 0, 7, 55, 4},
         10,
         "10",
         "0",
         {"0", "20", "0", "7", "55", "4"},
         {"0", "1000", "0", "-35", "-1100", "-1000"}},
    };
    for (const Case& c : cases) {
        Give(c.run);
        ScoreManager& s = Open();
        EXPECT_EQ(game->Score(), c.gameScore) << c.what;
        EXPECT_EQ(Shown(s.Kills), c.kills) << c.what;
        EXPECT_EQ(Shown(s.FinalScore), c.final) << c.what;
        // Rows holds pointers to members, so s.*Rows[r].count picks the digit group of row r out
        // of this very screen.
        for (size_t r = 0; r < ScoreManager::Rows.size(); ++r) {
            if (!c.counts[r].empty()) {
                EXPECT_EQ(Shown(s.*ScoreManager::Rows[r].count), c.counts[r]) << c.what << r;
            }
            if (!c.points[r].empty()) {
                EXPECT_EQ(Shown(s.*ScoreManager::Rows[r].score), c.points[r]) << c.what << r;
            }
        }
        // Removes this screen before the next run's one is made; the SpriteUI stays and is used
        // again.
        s.GetObject().Destroy();
    }
}

TEST_F(ScoreManagerTest, TheMinusSignStandsJustBeforeTheDigits) {
    // Four deaths cost 1000: the sign must clear the thousands digit, not sit on it.
    Give({E_GameDifficulty::Normal, 0, 0, 0, 0, 0, 0, 4});
    ScoreManager& s = Open();
    ASSERT_EQ(Shown(s.DeathScore), "-1000");
    // Index 3 is the thousands digit, at 978 - 3 * 21 = 915. The sign belongs one width further
    // left, at 894, and 254 is the height of the deaths row, 494 - 240.
    const float thousands = Corner(s.DeathScore.Sprites[3]).x;
    ExpectAt(Corner(s.DeathScore.Minus), {thousands - s.DeathScore.Sprites[3]->width(), 254});
    // No blocked hits: no sign.
    EXPECT_TRUE(s.BlockedScore.Minus->hidden());
    // A sign left visible would make Shown return "-0", so this covers both the digit and the
    // hidden sign.
    EXPECT_EQ(Shown(s.BlockedScore), "0");
}

TEST_F(ScoreManagerTest, ShowsTheSameFiguresAsTheLiveScreenForTheSameRun) {
    // The runs cover a score with all six rows in use, one whose penalties push the sum below
    // zero, one with large counts, and one where nothing happened at all.
    const LevelRun runs[] = {
        {E_GameDifficulty::Hard, 2210, 14, 9, 11, 6, 8, 1},
        {E_GameDifficulty::Easy, 95, 1, 0, 0, 30, 2, 2},
        {E_GameDifficulty::Hoh, 40000, 120, 40, 3, 0, 0, 0},
        {E_GameDifficulty::Normal, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const LevelRun& run : runs) {
        Give(run);
        // Both screens add to the same lifetime totals. Emptying the store before each of them
        // lets both start from zero, so their totals can be compared directly.
        Prefs::DeleteAll();
        ScoreManager& legacy = Open();
        const int legacyScore = game->Score();
        std::array<int, 6> legacyTotals{};
        for (size_t r = 0; r < 6; ++r)
            legacyTotals[r] = Prefs::GetInt(ScoreRules::Rows[r].lifetimeKey);

        // The legacy screen has already adjusted Game.Score. Without giving the run again, the
        // live screen would apply the difficulty a second time.
        Give(run);
        Prefs::DeleteAll();
        auto& live = W().CreateObject("live").AddComponent<NewScoreManager>();
        Frames(1);
        const NewScoreManager::Shown& figures = live.Figures();
        const std::string what = "run scoring " + std::to_string(run.score);
        EXPECT_EQ(game->Score(), legacyScore) << what;
        EXPECT_EQ(Shown(legacy.Kills), figures.kills) << what;
        EXPECT_EQ(Shown(legacy.FinalScore), figures.final) << what;
        for (size_t r = 0; r < 6; ++r) {
            // The live screen puts more text after the count, so only the part before the first
            // space is compared. Without a space, find returns npos and substr keeps the whole
            // string.
            const std::string liveCount = figures.counts[r].substr(0, figures.counts[r].find(' '));
            EXPECT_EQ(Shown(legacy.*ScoreManager::Rows[r].count), liveCount) << what << r;
            EXPECT_EQ(Shown(legacy.*ScoreManager::Rows[r].score), figures.scores[r]) << what << r;
            EXPECT_EQ(Prefs::GetInt(ScoreRules::Rows[r].lifetimeKey), legacyTotals[r]) << what << r;
        }
        // The legacy screen had to live until here, since its sprites are read after the live
        // screen has started.
        legacy.GetObject().Destroy();
        live.GetObject().Destroy();
    }
}

TEST_F(ScoreManagerTest, EveryShowingAddsTheLevelsCountsToTheLifetimeTotals) {
    // A total from earlier play must be added to and not replaced: 5 + 2 + 2 = 9 for the
    // knockdowns, which this key counts.
    Prefs::SetInt("koCount", 5);
    Give({E_GameDifficulty::Normal, 100, 3, 2, 1, 4, 6, 1});
    Open().GetObject().Destroy();
    Give({E_GameDifficulty::Normal, 100, 3, 2, 1, 4, 6, 1});
    Open();
    // The other keys start from nothing, so each holds twice the count of its row, as with 3 + 3 =
    // 6 criticals under "uniqueSkillCount".
    const std::pair<const char*, int> totals[] = {{"uniqueSkillCount", 6}, {"koCount", 9},
                                                  {"breakBlockCount", 2},  {"blockedHits", 8},
                                                  {"injuries", 12},        {"death", 2}};
    for (const auto& [key, total] : totals) EXPECT_EQ(Prefs::GetInt(key), total) << key;
}

TEST_F(ScoreManagerTest, ComesOutOfBlackThenContinueFadesShowsLoadingAndLeavesOnce) {
    ScoreManager& s = Open();
    EXPECT_FALSE(s.Fade->hidden());
    EXPECT_GT(s.Fade->color.a, 0.95f) << "starts black";
    // With the frame run by Open this makes 61, and the alpha must then be exactly 0, not just
    // close, with the quad hidden.
    Frames(60);
    EXPECT_EQ(s.currentAlpha, 0);
    EXPECT_TRUE(s.Fade->hidden());

    // On the button's edge is outside; a right click or a held finger is no press.
    const GuiScoreContinue& button = GuiScoreContinue::Instance();
    // The x is exactly the button's left edge at half its height, so only the comparison at the
    // edge decides.
    Press({static_cast<float>(button.ScreenLeft()), ContinueCentre().y});
    input.MouseButton(1, true, ContinueCentre().x, ContinueCentre().y);
    input.TouchEvent(0, engine::TouchPhase::Began, ContinueCentre().x, ContinueCentre().y);
    Frames(2);
    EXPECT_FALSE(s.Leaving());
    // The right button goes up first, so the only thing left that can start the leaving is the
    // lifted finger.
    input.MouseButton(1, false, ContinueCentre().x, ContinueCentre().y);
    // The finger lifted on the button is a press.
    input.TouchEvent(0, engine::TouchPhase::Ended, ContinueCentre().x, ContinueCentre().y);
    Frames(1);
    ASSERT_TRUE(s.Leaving());
    // Taken while the way out is already running, as the measure for the second press: the count
    // must not grow.
    const size_t routines = W().GetScheduler().Count();

    // Thirty frames bring the alpha to about a half. The second press then takes two more and the
    // next wait 24, so the fade is nearly done at the following check.
    Frames(30);
    EXPECT_NEAR(s.currentAlpha, 0.5f, 0.02f) << "half way to black";
    Press(ContinueCentre());
    EXPECT_EQ(W().GetScheduler().Count(), routines) << "a second press starts nothing";
    Frames(24);
    EXPECT_GT(s.currentAlpha, 0.9f);
    EXPECT_TRUE(s.Loading->hidden()) << "the black stands a second before the loading card";
    EXPECT_FALSE(W().LoadPending());
    Frames(8);
    // By now 64 frames have passed since the finger was lifted. The new scene is in place, so the
    // sprites of the old screen must no longer be read.
    EXPECT_EQ(W().SceneName(), "MainMenu") << "a chapter run goes back to the menu";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScoreManagerTest, ContinueLeadsOnByTheKindOfRun) {
    struct Case {
        const char* what;
        bool survival;
        const char* scene;
    };
    const Case cases[] = {
        {"story", false, "Comics"},
        {"survival", true, "MainMenu"},
    };
    for (const Case& c : cases) {
        if (c.survival)
            game->StartSurvivalMode();
        else
            game->StartNewGame(E_GameDifficulty::Normal);
        // Starting a run asks for a scene, and these frames let it load before the results screen
        // is made. The Game outlives the load, while the SpriteUI does not.
        Frames(3);
        // Set for both runs, though only the story may follow it: the survival run has to go to
        // the menu in spite of it.
        game->NextLevelToLoad = "Comics03";
        ui = nullptr;  // went with the scene
        Open();
        // The fade from black has to be over before the press, as in the test above.
        Frames(60);
        Press(ContinueCentre());
        Frames(65);
        EXPECT_EQ(W().SceneName(), c.scene) << c.what;
        if (std::string(c.scene) == "Comics") {
            EXPECT_EQ(game->CurrentLevel(), "Comics03");
        }
    }
}

TEST_F(ScoreManagerTest, StartedOnItsOwnItShowsTheStoredChapterRunOrItsSample) {
    W().Types().Add<SampleRun>();
    int made = 0;
    // Writes a template with one SampleRun and makes it. The text in fields continues the JSON
    // object after its type, so it has to start with a comma. No frame is run, so the component
    // must fill the Game while it is being instantiated.
    auto sample = [&](const std::string& fields) {
        const std::string name = "legacy/Sample" + std::to_string(made++);
        WriteFile(name + ".json", R"({"components": [{"type": "SampleRun")" + fields + "}]}");
        auto* t = W().GetResources().Load<engine::Template>(name);
        ASSERT_NE(t, nullptr);
        W().Instantiate(*t);
    };
    // Nothing stored: the scene's own figures.
    sample(R"(, "Difficulty": "Hoh", "Score": 900, "Knockdowns": 3, "Deaths": 2)");
    EXPECT_EQ(game->Score(), 900);
    EXPECT_EQ(game->NumberOfKnockdowns, 3);
    EXPECT_EQ(game->NumberOfDeath(), 2);
    EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hoh);

    // A chapter run kept in the store wins over the sample.
    Prefs::SetInt("ChapterOnlyScore", 640);
    Prefs::SetInt("ChapterOnlyNumberOfCriticals", 4);
    Prefs::SetInt("ChapterOnlyDifficulty", static_cast<int>(E_GameDifficulty::Hard));
    sample(R"(, "Score": 900)");
    EXPECT_EQ(game->Score(), 640);
    EXPECT_EQ(game->NumberOfCriticals, 4);
    // The first sample left 3 here. A stored run replaces the figures as a whole, and a value it
    // lacks counts as 0.
    EXPECT_EQ(game->NumberOfKnockdowns, 0);
    EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hard);

    // A Game that has played a level keeps its own figures.
    game->SetCurrentLevel("level02");
    game->SetScore(7);
    sample(R"(, "Score": 900)");
    EXPECT_EQ(game->Score(), 7);
}

}  // namespace
