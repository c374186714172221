// The main menu over a real Game: which choices are open, and which run each button starts.

#include "world/GameFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/NewMainMenu.h"
#include "ui/VornixManage.h"

#include <gtest/gtest.h>

namespace Prefs = engine::Preferences;
using Scenes = std::vector<std::string>;

namespace {

/// The menu's panels and buttons, made in the main menu scene once the Game is in charge.
class MainMenu : public worldtest::GameFixture {
protected:
    // The table holds just the key that the language caption looks up, with a different text per
    // column, so a change of language can be read off the caption.
    MainMenu() {
        WriteFile("data/language.json", R"([
          {"key": "language", "ch": "简体中文", "hk": "繁體中文", "en": "English"}])");
    }
    // The language singleton sits in a static pointer that outlives the fixture; dropping it keeps
    // the language chosen in one test out of the next.
    ~MainMenu() override { VornixManage::instance.reset(); }

    /// Boots the first time, builds the menu in the "MainMenu" scene and runs its start.
    NewMainMenu& Open() {
        // Later calls in a test find Game::Instance set and keep the same Game, while menu and
        // music are pointed at newly made objects.
        if (!Game::Instance) game = &Boot();
        // Callers that come back from another scene must load "MainMenu" first; the menu is built
        // into whatever scene is current.
        EXPECT_EQ(W().SceneName(), "MainMenu");
        engine::Object& root = W().CreateObject("menu");
        menu = &root.AddComponent<NewMainMenu>();
        music = &root.AddComponent<engine::AudioSource>();
        menu->Music = music;
        // The loop walks the addresses of the menu's own panel fields, so comparing with
        // &menu->main picks out the one panel that starts active.
        for (engine::Object** panel : {&menu->main, &menu->begin, &menu->begin2, &menu->select,
                                       &menu->ask, &menu->dojoAsk}) {
            *panel = &W().CreateObject("panel");
            (*panel)->SetActive(panel == &menu->main);
        }
        menu->resumeButton = &MakeButton();
        for (int i = 0; i < 2; ++i) menu->hohBtn.push_back(&MakeButton());
        for (int i = 0; i < NewMainMenu::ChapterCount; ++i)
            menu->ChapterBtn.push_back(&MakeButton());
        menu->nowLanguage = &W().CreateObject("language").AddComponent<engine::Text>();
        // The menu's start runs in this frame, so every panel, button and text it uses has to be
        // assigned above.
        Frames(1);
        return *menu;
    }

    /// A button with a caption and a padlock that shows while it is closed.
    engine::Button& MakeButton() {
        engine::Object& button = W().CreateObject("button");
        W().CreateObject("caption", &button.GetTransform()).AddComponent<engine::Text>();
        // LockShown finds the padlock by this exact name, so the two must change together.
        W().CreateObject("Lock", &button.GetTransform());
        return button.AddComponent<engine::Button>();
    }
    // Reads the padlock's own active flag and dereferences the found child directly, so it takes
    // only buttons with a "Lock" child, as MakeButton makes them.
    static bool LockShown(const engine::Button* button) {
        return button->GetObject().GetTransform().Find("Lock")->GetObject().ActiveSelf();
    }
    // Gives one flag per button, in order, and checks on the way that each padlock shows exactly
    // when its button is closed. Comparing the result with a list therefore tests both the buttons
    // and their padlocks.
    std::vector<bool> Open(const std::vector<engine::Button*>& buttons) const {
        std::vector<bool> open;
        for (auto* b : buttons) {
            EXPECT_EQ(LockShown(b), !b->Interactable);
            open.push_back(b->Interactable);
        }
        return open;
    }

    // None of these pointers owns anything. They are null until Open, and menu and music go stale
    // when the scene is replaced, until Open is called again.
    Game* game = nullptr;
    NewMainMenu* menu = nullptr;
    engine::AudioSource* music = nullptr;
};

}  // namespace

TEST_F(MainMenu, AFreshInstallOffersNoResumeNoHohNoChapterAndStartsAStoryAtOnce) {
    Open();
    EXPECT_EQ(game->GameState(), E_GameState::MainMenu);
    EXPECT_FALSE(menu->resumeButton->Interactable);
    EXPECT_TRUE(LockShown(menu->resumeButton));
    EXPECT_EQ(Open(menu->hohBtn), std::vector<bool>(2, false));
    // Compared with the lookup itself rather than a fixed word, so the check holds whichever
    // language a fresh install picks.
    EXPECT_EQ(menu->nowLanguage->GetText(),
              VornixManage::GetInstance().GetLanguageText("language"));

    menu->ShowSelect();
    EXPECT_FALSE(menu->main->ActiveSelf());
    EXPECT_TRUE(menu->select->ActiveSelf());
    EXPECT_EQ(Open(menu->ChapterBtn), std::vector<bool>(7, false));
    menu->BackToMain();
    EXPECT_TRUE(menu->main->ActiveSelf());
    EXPECT_FALSE(menu->select->ActiveSelf());

    menu->ShowBegin();
    EXPECT_EQ(menu->MenuState, NewMainMenu::E_MenuState::GameSubmenu);
    menu->Begin(2);
    // With no saved story there is nothing to replace, so Begin starts the run itself instead of
    // waiting for BeginGame.
    EXPECT_FALSE(menu->ask->ActiveSelf());
    EXPECT_EQ(TakeLoaded(), (Scenes{"empty", "Comics"}));
    EXPECT_EQ(game->GameType(), E_GameType::SinglePlayer);
    EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Normal);
    // Starting a story stores this mark; the tests below set it beforehand to stand for an install
    // that has already been played.
    EXPECT_EQ(Prefs::GetInt("firstTime"), 1);
}

TEST_F(MainMenu, AStartedStoryIsResumableAndANewOneAsksFirst) {
    Prefs::SetInt("firstTime", 1);
    Prefs::SetInt("SinglePlayerSaveExist", 1);
    Prefs::SetString("SinglePlayerLevel", "level02");
    // Stored difficulties and button numbers are one apart here: the stored 2 resumes as Hard
    // below, while Begin(2) in the test above gives Normal.
    Prefs::SetInt("SinglePlayerDifficulty", 2);
    Open();
    EXPECT_TRUE(menu->resumeButton->Interactable);
    EXPECT_FALSE(LockShown(menu->resumeButton));

    menu->ShowBegin();
    menu->Begin(4);
    EXPECT_TRUE(menu->ask->ActiveSelf()) << "the saved story is not replaced unasked";
    menu->CloseAsk();
    EXPECT_FALSE(menu->ask->ActiveSelf());
    // An empty list shows that neither asking nor closing the question loaded a scene.
    EXPECT_EQ(TakeLoaded(), Scenes{});

    menu->Resume();
    EXPECT_EQ(TakeLoaded(), Scenes{"level02"});
    EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hard);
}

TEST_F(MainMenu, TheConfirmedNewStoryStartsAtTheChosenDifficultyOrNotAtAllForABadNumber) {
    Prefs::SetInt("firstTime", 1);
    Prefs::SetInt("Normal", 1);  // finished once: the hardest difficulty is open
    Open();
    EXPECT_EQ(Open(menu->hohBtn), std::vector<bool>(2, true));

    // Begin only remembers the number while the question is open, and BeginGame acts on it. The
    // rejected 5 must not leave the menu stuck: the same menu starts properly with 4 below.
    menu->Begin(5);
    menu->BeginGame();
    EXPECT_EQ(TakeLoaded(), Scenes{}) << "no difficulty has the number 5";

    menu->Begin(4);
    menu->BeginGame();
    EXPECT_FALSE(menu->ask->ActiveSelf());
    EXPECT_EQ(TakeLoaded(), (Scenes{"empty", "Comics"}));
    EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hoh);
    // The level name and the scene name differ for comics: level "Comics01" plays in the scene
    // "Comics".
    EXPECT_EQ(game->CurrentLevel(), "Comics01");
}

TEST_F(MainMenu, ChaptersOpenAsFarAsTheStoryReachedAndStartAtTheChosenDifficulty) {
    struct Case {
        int chapter, button;
        const char* scene;
        E_GameDifficulty difficulty;
    };
    // Chapters count from 0 and do not follow the scene numbers throughout: chapter 0 starts
    // level01, but chapter 2 starts level02 and chapter 6 level07. Buttons count from 1, with 1 as
    // Easy, 3 as Hard and 4 as Hoh.
    const Case cases[] = {{0, 1, "level01", E_GameDifficulty::Easy},
                          {2, 3, "level02", E_GameDifficulty::Hard},
                          {6, 4, "level07", E_GameDifficulty::Hoh}};
    Prefs::SetInt("MissionsUnlocked", 3);
    Open();
    menu->ShowSelect();
    EXPECT_EQ(Open(menu->ChapterBtn),
              (std::vector<bool>{true, true, true, false, false, false, false}));
    // ShowSelect reads the count afresh, so no new menu is needed. The 40 has to stop at the seven
    // buttons, and it stays stored so that chapter 6 is open in the loop below.
    Prefs::SetInt("MissionsUnlocked", 40);  // more than there are buttons
    menu->ShowSelect();
    EXPECT_EQ(Open(menu->ChapterBtn), std::vector<bool>(7, true));

    menu->Select(3);
    EXPECT_FALSE(menu->select->ActiveSelf());
    EXPECT_TRUE(menu->begin2->ActiveSelf());
    menu->CloseBegin2();
    EXPECT_TRUE(menu->select->ActiveSelf());
    EXPECT_FALSE(menu->begin2->ActiveSelf());
    menu->DoSelect(0);
    EXPECT_EQ(TakeLoaded(), Scenes{}) << "no difficulty has the number 0";

    for (const Case& c : cases) {
        menu->Select(c.chapter);
        menu->DoSelect(c.button);
        EXPECT_EQ(TakeLoaded(), Scenes{c.scene}) << c.chapter;
        EXPECT_EQ(game->GameType(), E_GameType::ChapterOnly);
        EXPECT_EQ(game->GameDifficulty, c.difficulty) << c.chapter;
        // The scene went; make the menu again for the next case.
        W().LoadScene("MainMenu");
        // Empties the record of the MainMenu load, so the next case compares only the scene that
        // its own choice loads.
        TakeLoaded();
        Open();
    }
}

TEST_F(MainMenu, TheDojoAsksOnlyAboutARunThatCanBeResumed) {
    // A finished run was cleared: its level key is there, but there is nothing to go on with.
    // It starts anew at once, with the best upgrades ever bought.
    Prefs::SetInt("SurvivalSaveExist", 0);
    Prefs::SetString("SurvivalLevel", "level01");
    Prefs::SetInt("SurvivalSword", 1);
    // The trailing space belongs to the key. The 4 differs from the saved run's 1, so the Four
    // expected below can only come from the best upgrade.
    Prefs::SetInt("Sword ", 4);
    Open();
    menu->OpenDojo();
    EXPECT_FALSE(menu->dojoAsk->ActiveSelf());
    EXPECT_EQ(TakeLoaded(), Scenes{"dojo"});
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Four);
    EXPECT_EQ(game->CurrentSurvivalRound(), 0);

    // A run saved after round 5 can be resumed, or given up for a new one.
    Prefs::SetInt("SurvivalSaveExist", 1);
    Prefs::SetInt("SurvivalSurvivalRound", 5);
    // Again unlike the stored best of 4: resuming must give Three and a new run Four, which tells
    // the two paths apart.
    Prefs::SetInt("SurvivalSword", 3);
    W().LoadScene("MainMenu");
    TakeLoaded();
    Open();
    menu->OpenDojo();
    EXPECT_TRUE(menu->dojoAsk->ActiveSelf());
    EXPECT_EQ(TakeLoaded(), Scenes{});
    // Closing the question decides nothing, so opening the dojo again asks once more.
    menu->CloseDojoAsk();
    EXPECT_FALSE(menu->dojoAsk->ActiveSelf());
    menu->OpenDojo();
    menu->StartResumeDojo();
    EXPECT_FALSE(menu->dojoAsk->ActiveSelf());
    EXPECT_EQ(TakeLoaded(), Scenes{"dojo"});
    EXPECT_EQ(game->CurrentSurvivalRound(), 5);
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Three);
    EXPECT_EQ(game->GameDifficulty, E_GameDifficulty::Hard);

    W().LoadScene("MainMenu");
    TakeLoaded();
    Open();
    menu->OpenDojo();
    // The saved round 5 and sword 3 are still stored, yet the new run begins at round 0 with the
    // best sword.
    menu->StartNewDojo();
    EXPECT_EQ(TakeLoaded(), Scenes{"dojo"});
    EXPECT_EQ(game->CurrentSurvivalRound(), 0);
    EXPECT_EQ(game->SwordLevel, E_SwordLevel::Four);
}

TEST_F(MainMenu, TheLanguageButtonCyclesThroughAllThreeReloadingTheMenuEachTime) {
    Prefs::SetInt("now_language", 0);
    VornixManage::instance.reset();  // chosen again from the store by the Game
    Open();
    std::vector<int> seen;
    // Each change reloads the scene and takes the menu with it, so Open builds a new one before
    // the next press.
    for (int i = 0; i < 3; ++i) {
        menu->ChangeLanguage();
        EXPECT_EQ(TakeLoaded(), Scenes{"MainMenu"});
        seen.push_back(Prefs::GetInt("now_language"));
        Open();
    }
    // From 0 the stored number goes to 1, then 3, then back to 0; 2 is never stored. The final 0
    // matches the "ch" text checked below.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 0}));
    EXPECT_EQ(menu->nowLanguage->GetText(), "简体中文");
}

TEST_F(MainMenu, MusicComesUpOverTenSecondsAndGoesInAQuarterSecond) {
    Open();
    // Runs whole frames until the game clock has moved by at least `seconds`, so it can overshoot
    // by part of a frame.
    auto runFor = [&](float seconds) {
        const float end = engine::Time::Now() + seconds;
        while (engine::Time::Now() < end) Frames(1);
    };
    runFor(5);
    EXPECT_NEAR(music->Volume, 0.35f, 0.02f);
    // Together with the first 5 seconds this makes 10.1, just past the end of the rise; the extra
    // second after it shows that the volume stays at its maximum.
    runFor(5.1f);
    EXPECT_FLOAT_EQ(music->Volume, NewMainMenu::MaxMusicVolume);
    runFor(1);
    EXPECT_FLOAT_EQ(music->Volume, NewMainMenu::MaxMusicVolume);

    // Leaving the window and coming back brings the music up from silence again.
    menu->OnFocus(true);
    Frames(1);
    EXPECT_LT(music->Volume, 0.01f);

    // The 4 goes with a duration of 1/4 s: sound is still left after 0.2 s and gone after 0.3 s,
    // even though the fade starts from almost nothing.
    menu->StartRoutine(menu->FadeOutMusic(4), "FadeOutMusic");
    runFor(0.2f);
    EXPECT_GT(music->Volume, 0);
    runFor(0.1f);
    EXPECT_EQ(music->Volume, 0);
    // The rise restarted by OnFocus would need ten seconds, so a count of zero after 0.3 s means
    // that the fade-out ended it too.
    EXPECT_EQ(menu->RoutineCount(), 0) << "both fades are over";
}
