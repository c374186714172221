/*
 * Drives the Game through story, chapter, survival and tutorial runs and compares its state in
 * memory, the preference keys it writes and the scenes it loads. Boot puts the Game in charge of
 * the main menu; a test then starts or resumes a run, and TakeLoaded runs the frame in which the
 * load happens and hands over the scenes recorded since its last call. Run data is stored under
 * the run type's name plus a field, as in SinglePlayerMoney. The best levels bought have keys of
 * their own, shared by the run types. The closing test carries a save from one world to the next
 * through a file.
 */
#include "GameFixture.h"

#include "engine/scene/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

using worldtest::GameFixture;
namespace Prefs = engine::Preferences;

namespace {

using Scenes = std::vector<std::string>;

// A cleared run has its keys written with starting values, not deleted. Where 0 is expected the
// default is -1, so an absent key cannot pass for a stored 0. Upgrades start at 1, their lowest
// level.
void ExpectClearedRunKeys(const std::string& p) {
    EXPECT_EQ(Prefs::GetInt(p + "SaveExist", -1), 0);
    EXPECT_EQ(Prefs::GetString(p + "Level"), "level01");
    EXPECT_EQ(Prefs::GetInt(p + "GameZone", -1), 0);
    EXPECT_EQ(Prefs::GetInt(p + "SurvivalRound", -1), 0);
    EXPECT_EQ(Prefs::GetInt(p + "Difficulty", -1), 0);
    EXPECT_EQ(Prefs::GetInt(p + "Money", -1), 0);
    EXPECT_EQ(Prefs::GetInt(p + "Sword"), 1);
    EXPECT_EQ(Prefs::GetInt(p + "Health"), 1);
    for (int i = 0; i < Game::ComboCount; ++i)
        EXPECT_EQ(Prefs::GetInt(p + "Combo" + std::to_string(i)), 1);
}

// The space belongs to the key: "Sword " is the record across runs, while SurvivalSword is one
// run's level. The six combos all get the same level.
void StoreBestBought(int sword, int health, int combo) {
    Prefs::SetInt("Sword ", sword);
    Prefs::SetInt("Health ", health);
    for (int i = 0; i < Game::ComboCount; ++i) Prefs::SetInt("Combo " + std::to_string(i), combo);
}

}  // namespace

TEST_F(GameFixture, BootSceneHandsOverToTheMainMenuAndLaterCopiesStandDown) {
    W().LoadSceneNow("Boot");
    Game* first = Game::Instance;
    ASSERT_NE(first, nullptr);
    // Without this the load of the main menu would destroy the Game together with its boot scene.
    EXPECT_TRUE(first->GetObject().KeptAcrossLoads());
    Frames(2);
    EXPECT_EQ(W().SceneName(), "MainMenu");
    EXPECT_EQ(Game::Instance, first);

    first->SetMoney(1234);
    // Replaces the fixture's level02 with one that holds a second Game, which meets the first when
    // the scene loads.
    WriteScene("level02", R"({"objects": [{"name": "Copy", "components": [{"type": "Game"}]}]})");
    W().LoadScene("level02");
    Frames(2);
    EXPECT_EQ(Game::Instance, first);
    EXPECT_EQ(first->Money(), 1234);
    Game* copy = W().Find("Copy")->Get<Game>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->StoodDown());
    EXPECT_EQ(W().SceneName(), "level02");  // the copy does not take the run anywhere
}

TEST_F(GameFixture, FreshRecordClearsItsHitsAtTheFirstStepAndEndsASeries3sAfterTheLastHit) {
    W().LoadSceneNow("Boot");
    Game& game = *Game::Instance;
    // With nothing stored both counters start at 90000; the hits are then dropped at the first
    // physics step.
    EXPECT_EQ(game.Money(), 90000);
    EXPECT_EQ(game.Hits(), 90000);
    Frames(2);  // the first physics step comes in the second frame at 60 frames/s
    EXPECT_EQ(game.Hits(), 0);

    W().LoadSceneNow("level01");
    game.SetHits(5);
    // At 60 frames a second 174 frames stay just under the 3 s limit. The second hit restarts the
    // wait, so the count still stands 5.8 s after the first one. Twelve frames more make 186, or
    // 3.1 s since the last hit.
    Frames(174);  // 2.9 s
    game.SetHits(6);
    Frames(174);
    EXPECT_EQ(game.Hits(), 6);
    Frames(12);  // 3.1 s after the last hit
    EXPECT_EQ(game.Hits(), 0);
}

TEST_F(GameFixture, PurchasesCostTheNextStepsPriceAndStopAtTheTop) {
    Game& game = Boot();
    // One short of the first step's price of 1000. BuySwordLevel checks the price itself, so
    // calling it without enough money changes nothing.
    game.SetMoney(999);
    EXPECT_FALSE(game.CouldBuySwordLevel());
    game.BuySwordLevel();
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::One);
    EXPECT_EQ(game.Money(), 999);

    game.SetMoney(1000);
    EXPECT_TRUE(game.CouldBuySwordLevel());
    game.BuySwordLevel();
    EXPECT_EQ(game.Money(), 0);
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::Two);

    // The whole way up, then once more at the top: the last steps cost 1500, 2000 and 3000.
    game.SetMoney(100000);
    // The sword has three steps left from Two to Five, health and the combo two each from One to
    // Three. The loops call more often than that, to show that a level at its top takes no more
    // money.
    for (int i = 0; i < 5; ++i) game.BuySwordLevel();
    for (int i = 0; i < 4; ++i) game.BuyHealthLevel();
    for (int i = 0; i < 4; ++i) game.BuyComboLevel(2);
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::Five);
    EXPECT_EQ(game.HealthLevel, E_HealthLevel::Three);
    EXPECT_EQ(game.ComboLevel[2], E_ComboLevel::Three);
    EXPECT_TRUE(game.SwordLevelMaxed() && game.HealthLevelMaxed() && game.ComboLevelMaxed(2));
    // 6500 for the sword, 4500 for health and 3000 for the combo leave 86000.
    EXPECT_EQ(game.Money(), 100000 - (1500 + 2000 + 3000) - (1500 + 3000) - (1000 + 2000));

    // No combo outside the six to buy.
    game.BuyComboLevel(6);
    game.BuyComboLevel(-1);
    // Valid indices are 0 to 5, so 6 and -1 are the nearest wrong ones on either side. They must
    // neither touch the levels nor cost money.
    EXPECT_FALSE(game.CouldBuyComboLevel(6));
    EXPECT_EQ(game.Money(), 100000 - 6500 - 4500 - 3000);
}

TEST_F(GameFixture, OnlyStoryPurchasesRaiseTheBestBoughtRecords) {
    Game& game = Boot();
    game.StartChapterMode(0, E_GameDifficulty::Normal);
    game.SetMoney(10000);
    game.BuyHealthLevel();
    game.BuyHealthLevel();
    EXPECT_EQ(game.HealthLevel, E_HealthLevel::Three);
    // The chapter run itself reached Three, but the record did not move and still reads One.
    EXPECT_EQ(game.GetUnlockedHealth(), E_HealthLevel::One);

    // The new story puts health back to One, so the same two purchases climb to Three again and
    // this time reach the record.
    game.StartNewGame(E_GameDifficulty::Easy);
    game.SetMoney(10000);
    game.BuyHealthLevel();
    game.BuyHealthLevel();
    game.BuyComboLevel(4);
    EXPECT_EQ(Prefs::GetInt("Health "), 3);
    // A single purchase from One, hence 2.
    EXPECT_EQ(Prefs::GetInt("Combo 4"), 2);

    // Records never go down.
    game.UnlockSword(E_SwordLevel::Four);
    game.UnlockSword(E_SwordLevel::Two);
    game.UnlockMission(3);
    game.UnlockMission(1);
    EXPECT_EQ(game.GetUnlockedSword(), E_SwordLevel::Four);
    EXPECT_EQ(game.GetUnlockedMission(), 3);
}

TEST_F(GameFixture, StartNewGameClearsTheStoryAndOpensTheFirstComics) {
    Game& game = Boot();
    // Leftovers of an older story, each different from its cleared value, so that a key
    // StartNewGame forgot would show.
    Prefs::SetInt("SinglePlayerSaveExist", 1);
    Prefs::SetString("SinglePlayerLevel", "level03");
    Prefs::SetInt("SinglePlayerMoney", 4000);
    Prefs::SetInt("SinglePlayerScore", 77);

    game.StartNewGame(E_GameDifficulty::Hard);

    ExpectClearedRunKeys("SinglePlayer");
    EXPECT_EQ(Prefs::GetInt("firstTime"), 1);
    EXPECT_EQ(Prefs::GetInt("SinglePlayerScore", -1), 0);
    EXPECT_EQ(game.GameType(), E_GameType::SinglePlayer);
    EXPECT_EQ(game.Money(), 0);
    EXPECT_EQ(game.GameDifficulty, E_GameDifficulty::Hard);
    // Memory is already at the comics while the stored level, checked above, is level01: clearing
    // writes the keys, and the move to the comics is not saved with it.
    EXPECT_EQ(game.CurrentLevel(), "Comics01");
    // One scene named Comics serves the numbered comics, and the empty scene is loaded before it.
    EXPECT_EQ(TakeLoaded(), (Scenes{"empty", "Comics"}));
}

TEST_F(GameFixture, ResumeSinglePlayerGoesWhereTheStoryWasSaved) {
    // What is stored, the level the Game then reports, and the scene that is loaded for it. The
    // last two differ for comics, where Comics03 is shown by the scene Comics.
    struct Case {
        const char* stored;
        const char* level;
        const char* scene;
    };
    const Case cases[] = {
        {"Comics03", "Comics03", "Comics"},
        {"level02", "level02", "level02"},
        // Not a place of the game: never a path, never a scene to load.
        {"../../saves/x", "level01", "level01"},
        {"Comics99", "level01", "level01"},
    };
    Game& game = Boot();
    for (const Case& c : cases) {
        Prefs::SetString("SinglePlayerLevel", c.stored);
        // Difficulties are stored as numbers from 0 for Easy, so 2 is Hard.
        Prefs::SetInt("SinglePlayerDifficulty", 2);
        game.ResumeSinglePlayer();
        EXPECT_EQ(game.CurrentLevel(), c.level) << c.stored;
        EXPECT_EQ(TakeLoaded(), (Scenes{c.scene})) << c.stored;  // no "empty" first
        EXPECT_EQ(game.GameDifficulty, E_GameDifficulty::Hard);
    }
}

TEST_F(GameFixture, ChapterRunStartsWithTheBestBoughtUpgradesAndNoMoney) {
    Game& game = Boot();
    // Three different levels, so that a mix-up between sword, health and combos would show.
    StoreBestBought(4, 2, 3);
    // Money from an earlier chapter run, which the new one must not inherit.
    Prefs::SetInt("ChapterOnlyMoney", 5000);

    game.StartChapterMode(4, E_GameDifficulty::Normal);

    EXPECT_EQ(game.GameType(), E_GameType::ChapterOnly);
    // Chapters count from 0 through level01, level01b, level02, level03 and level05, so index 4 is
    // level05 and not a level named after the number.
    EXPECT_EQ(game.CurrentLevel(), "level05");
    EXPECT_EQ(game.Money(), 0);
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::Four);
    EXPECT_EQ(game.HealthLevel, E_HealthLevel::Two);
    EXPECT_EQ(game.ComboLevel[5], E_ComboLevel::Three);
    // The keys hold level 1 although memory has the better upgrades: starting a run clears its
    // keys, and the upgrades get there with a later Save_Save.
    ExpectClearedRunKeys("ChapterOnly");
    EXPECT_EQ(TakeLoaded(), (Scenes{"level05"}));

    // Past the last chapter, so the run starts at the last one.
    game.StartChapterMode(11, E_GameDifficulty::Easy);
    EXPECT_EQ(TakeLoaded(), (Scenes{"level07"}));
}

TEST_F(GameFixture, SurvivalStartsFreshAtHardAndResumesItsLastSave) {
    Game& game = Boot();
    StoreBestBought(3, 3, 2);
    // Set to something else first, so that the Hard below must come from StartSurvivalMode.
    game.GameDifficulty = E_GameDifficulty::Easy;

    game.StartSurvivalMode();
    EXPECT_EQ(game.GameDifficulty, E_GameDifficulty::Hard);
    EXPECT_EQ(game.CurrentSurvivalRound(), 0);
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::Three);
    EXPECT_EQ(game.CurrentLevel(), "dojo");
    ExpectClearedRunKeys("Survival");
    EXPECT_EQ(TakeLoaded(), (Scenes{"dojo"}));

    game.SetCurrentSurvivalRound(4);
    game.SetMoney(2500);
    // The best bought level gave combo 0 level Two, so this step to Three costs 2000 and leaves
    // the 500 expected after the resume.
    game.BuyComboLevel(0);
    game.Save_Save();
    EXPECT_EQ(Prefs::GetInt("SurvivalSaveExist"), 1);
    EXPECT_EQ(Prefs::GetInt("SurvivalGameZone", -1), 0);  // no level controller here
    EXPECT_EQ(Prefs::GetInt("SurvivalCombo0"), 3);

    // Overwrites money, round, upgrades and difficulty in memory, so what the resume shows must
    // come from the Survival keys.
    game.StartChapterMode(0, E_GameDifficulty::Easy);  // something else in between
    game.ResumeSurvivalMode();
    EXPECT_EQ(game.GameType(), E_GameType::Survival);
    EXPECT_EQ(game.GameDifficulty, E_GameDifficulty::Hard);
    EXPECT_EQ(game.CurrentSurvivalRound(), 4);
    EXPECT_EQ(game.Money(), 500);
    EXPECT_EQ(game.ComboLevel[0], E_ComboLevel::Three);
    // No frame ran between the two starts, so both loads are still waiting here and are carried
    // out in the order they were asked for.
    EXPECT_EQ(TakeLoaded(), (Scenes{"level01", "dojo"}));
    EXPECT_TRUE(game.IsResumePossible(E_GameType::Survival));
}

TEST_F(GameFixture, TutorialStartsAtItsFirstZoneAndKeepsTheRecord) {
    Game& game = Boot();
    // Moves to zone 3, so that the 0 below is a real reset.
    game.LoadNextLevel("level03", 3);
    TakeLoaded();
    game.SetMoney(700);

    game.StartTutorial();

    EXPECT_EQ(game.CurrentGameZone(), 0);
    EXPECT_EQ(game.GameState(), E_GameState::Tutorial);
    EXPECT_EQ(game.GameType(), E_GameType::Tutorial);
    EXPECT_EQ(game.CurrentLevel(), "tutorial");
    // Unlike StartNewGame, the tutorial leaves the money in memory alone.
    EXPECT_EQ(game.Money(), 700);
    EXPECT_EQ(Prefs::GetInt("firstTime"), 1);
    EXPECT_EQ(TakeLoaded(), (Scenes{"tutorial"}));
}

TEST_F(GameFixture, LoadNextLevelRestartsTheStatisticsOnTheWayToTheNextPlace) {
    Game& game = Boot();
    game.StartNewGame(E_GameDifficulty::Normal);
    TakeLoaded();
    game.NumberOfKnockdowns = 9;
    game.SetScore(300);
    // Stores the numbers, so that the check of the key below can tell a rewritten 0 from a key
    // never written.
    game.SaveStatistics();

    game.LoadNextLevel("Comics05", 0);
    EXPECT_EQ(game.CurrentLevel(), "Comics05");
    EXPECT_EQ(game.NumberOfKnockdowns, 0);
    EXPECT_EQ(game.Score(), 0);
    // The restart reaches the stored statistics too. Clearing memory alone would let a later
    // resume bring the 9 knockdowns back.
    EXPECT_EQ(Prefs::GetInt("SinglePlayerNumberOfKnockdowns", -1), 0);
    EXPECT_EQ(TakeLoaded(), (Scenes{"empty", "Comics"}));

    // MainMenu is accepted as a next place and goes through the empty scene, whereas LoadMainMenu
    // loads the menu directly.
    game.LoadNextLevel("MainMenu", 0);
    EXPECT_EQ(TakeLoaded(), (Scenes{"empty", "MainMenu"}));
}

TEST_F(GameFixture, MainMenuLoadsOnlyWhenTheMenuIsNotAlreadyInCharge) {
    Game& game = Boot();
    game.SetGameState(E_GameState::MainMenu);
    game.SetMoney(50);
    game.LoadMainMenu();
    // In this state the call does nothing at all: no scene is loaded and the money stays.
    EXPECT_EQ(TakeLoaded(), Scenes{});
    EXPECT_EQ(game.Money(), 50);

    game.SetGameState(E_GameState::IngameMenu);
    game.LoadMainMenu();
    // Leaving a run for the menu also drops its money.
    EXPECT_EQ(game.Money(), 0);
    EXPECT_EQ(TakeLoaded(), (Scenes{"MainMenu"}));
}

TEST_F(GameFixture, EverySceneStartsAtTimeScaleOne) {
    Game& game = Boot();
    engine::Time::SetScale(0);  // paused when the score screen is asked for
    game.LoadScoreScreen();
    // The load has to get through while the scale is 0, or a paused game could never leave its
    // scene.
    EXPECT_EQ(TakeLoaded(), (Scenes{"empty", "ScoreScreen"}));
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    engine::Time::SetScale(0.25f);  // slow motion at the level's exit
    game.LoadNextLevel("level02", 0);
    TakeLoaded();
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
}

TEST_F(GameFixture, SaveClearThenLoadGivesAFreshRun) {
    Game& game = Boot();
    game.SetMoney(123);
    game.SwordLevel = E_SwordLevel::Four;
    // Writes only the keys. Memory follows with Save_Load, so a fresh run needs both calls in this
    // order.
    game.Save_Clear();
    EXPECT_EQ(game.Money(), 123);  // memory untouched
    game.Save_Load();
    EXPECT_EQ(game.CurrentLevel(), "level01");
    EXPECT_EQ(game.CurrentGameZone(), 0);
    EXPECT_EQ(game.CurrentSurvivalRound(), 0);
    EXPECT_EQ(game.GameDifficulty, E_GameDifficulty::Easy);
    EXPECT_EQ(game.Money(), 0);
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::One);
    EXPECT_EQ(game.HealthLevel, E_HealthLevel::One);
    EXPECT_EQ(game.ComboLevel[3], E_ComboLevel::One);
}

TEST_F(GameFixture, StoredValuesOutsideTheirRangesReadAsTheNearestValidOnes) {
    Game& game = Boot();
    // A run type never saved reads level 0, which no price or combo table has.
    game.Save_Load();
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::One);
    EXPECT_EQ(game.HealthLevel, E_HealthLevel::One);
    EXPECT_EQ(game.ComboLevel[0], E_ComboLevel::One);
    // Exactly the price of the first combo step. The question can be answered only because the
    // stored 0 was raised to One.
    game.SetMoney(1000);
    EXPECT_TRUE(game.CouldBuyComboLevel(0));

    // The prefix comes from the run type in force, so the keys set here are the ones Save_Load
    // reads.
    const std::string p = NameOf(game.GameType());
    // Values beyond both ends: the sword's 9 becomes Five, the health's -2 becomes One, and the
    // negative zone and round become 0.
    Prefs::SetInt(p + "Sword", 9);
    Prefs::SetInt(p + "Health", -2);
    Prefs::SetInt(p + "Combo1", 7);
    Prefs::SetInt(p + "Difficulty", 8);
    Prefs::SetInt(p + "GameZone", -4);
    Prefs::SetInt(p + "SurvivalRound", -1);
    Prefs::SetInt("Sword ", 0);
    Prefs::SetInt("Combo 2", 40);
    Prefs::SetInt("MissionsUnlocked", 99);
    game.Save_Load();
    EXPECT_EQ(game.SwordLevel, E_SwordLevel::Five);
    EXPECT_EQ(game.HealthLevel, E_HealthLevel::One);
    EXPECT_EQ(game.ComboLevel[1], E_ComboLevel::Three);
    EXPECT_EQ(game.GameDifficulty, E_GameDifficulty::Hoh);
    EXPECT_EQ(game.CurrentGameZone(), 0);
    EXPECT_EQ(game.CurrentSurvivalRound(), 0);
    EXPECT_EQ(game.GetUnlockedSword(), E_SwordLevel::One);
    EXPECT_EQ(game.GetUnlockedCombo(2), E_ComboLevel::Three);
    // The highest mission is 7, the number of story levels, so 99 is cut down to it.
    EXPECT_EQ(game.GetUnlockedMission(), 7);
    // The keys themselves are not rewritten by reading.
    EXPECT_EQ(Prefs::GetInt(p + "Sword"), 9);

    // The flag is not pulled to a valid value as the levels are: 2 simply counts as no save.
    Prefs::SetInt("SinglePlayerSaveExist", 2);
    EXPECT_FALSE(game.IsResumePossible(E_GameType::SinglePlayer));
}

// A save written by one run of the program is resumed by the next: two worlds in turn over one
// data folder, each with its own store read from the file.
TEST(GameSaveTest, ACheckpointWrittenByOneRunIsResumedByTheNext) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto data =
        std::filesystem::temp_directory_path() / ("sg-game-save-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would bring its old save along.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    // Turns the fixture into an object the test can create twice. GoogleTest declares TestBody
    // pure virtual, so it needs a body here, and the using lines make the protected members
    // callable from outside. Passing false skips DeleteAll, which would wipe what the store has
    // just read from the folder.
    struct Run : GameFixture {
        Run() : GameFixture(false) {}
        void TestBody() override {}
        using GameFixture::Boot;
        using GameFixture::TakeLoaded;
        using GameFixture::W;
    };
    {
        // Declared before the world, so it is destroyed after it.
        engine::PreferenceStore store(data);
        Run run;
        // As a system of the world the store takes part in its frames, and that is when changes
        // reach the file.
        run.W().AddSystem(store);
        Game& game = run.Boot();
        game.StartNewGame(E_GameDifficulty::Hard);
        run.TakeLoaded();
        game.LoadNextLevel("level02", 0);
        run.TakeLoaded();
        game.SetCurrentLevel("level02");
        // 1800 less the first sword step of 1000 gives the 800 the second run must find.
        game.SetMoney(1800);
        game.BuySwordLevel();
        game.NumberOfCriticals = 4;
        game.Save_Save();
        // Statistics have a save of their own; the 4 criticals are stored here and not with the
        // run.
        game.SaveStatistics();
        run.TakeLoaded();  // the frame's end writes the file
        run.W().RemoveSystem(store);
    }
    {
        engine::PreferenceStore store(data);
        Run run;
        run.W().AddSystem(store);
        Game::Instance = nullptr;
        Game& game = run.Boot();
        EXPECT_TRUE(game.IsResumePossible(E_GameType::SinglePlayer));
        // This run starts no new game, so what is checked below can come only from the file.
        game.ResumeSinglePlayer();
        EXPECT_EQ(run.TakeLoaded(), (std::vector<std::string>{"level02"}));
        EXPECT_EQ(game.GameDifficulty, E_GameDifficulty::Hard);
        EXPECT_EQ(game.Money(), 800);
        EXPECT_EQ(game.SwordLevel, E_SwordLevel::Two);
        EXPECT_EQ(game.NumberOfCriticals, 4);
        // The sword was bought in a story run, so the record across runs was raised and stored as
        // well.
        EXPECT_EQ(engine::Preferences::GetInt("Sword "), 2);
        run.W().RemoveSystem(store);
    }
    std::filesystem::remove_all(data);
}
