#pragma once
// The sprite-era main menu, built of 3D objects in a scene of its own: lacquered plaques that
// hang on a beam before a backdrop. A click or a lifted finger casts a ray from the main camera;
// the physics layer of the plaque it meets, read together with the menu's state, says which
// button it was (the layers are reused from one sub-menu to the next). Menus change by named
// clips on the plaques, timed by short routines; every routine makes the menu busy at once, so
// nothing else is taken until it hands the menu back or the scene changes.
//
// The choices start the story at a difficulty, resume it, open the dojo (new or resumed run),
// replay a chapter (always on Hard), start the tutorial, or leave the game, all through Game.
// The achievements, leaderboards and sign-in buttons only animate.
//
// The live widget menu (NewMainMenu) is its counterpart.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class SoundClip;
}  // namespace engine

class Game;

class MainMenu : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MainMenu";

    enum class E_MenuState : int32_t {
        Busy = 0,
        MainMenu = 1,
        GameSubmenu = 2,
        DojoSubmenu = 3,
        ChaptersSubmenu = 4,
    };

    /// The music's full volume; both fades run up to it and down from it.
    static constexpr float MaxMusicVolume = 0.7f;
    static constexpr int ChapterSlots = 7;

    // Button layers. The state decides which button a layer means.
    static constexpr int AchievementsID = 18;
    static constexpr int GameCenterID = 19;
    static constexpr int SinglePlayerID = 20;
    static constexpr int DojoID = 21;
    static constexpr int ChaptersID = 22;
    static constexpr int LeaderboardsID = 23;
    static constexpr int HelpID = 24;
    static constexpr int MoreGamesID = 25;
    static constexpr int GameResumeID = 20;
    static constexpr int GameNormalID = 21;
    static constexpr int GameHardID = 22;
    static constexpr int GameEasyID = 24;
    static constexpr int DojoResumeID = 20;
    static constexpr int DojoNewID = 21;
    static constexpr int BackID = 30;

    /// Kept with the scene data of the sign-in service; nothing reads them.
    std::string ofname, ofid, ofkey, ofsecret;

    engine::Object* MainLine = nullptr;  ///< the beam the main plaques hang from
    engine::Object* MainBackground = nullptr;
    engine::Object* SinglePlayer = nullptr;
    engine::Object* Dojo = nullptr;
    engine::Object* Chapters = nullptr;
    engine::Object* Help = nullptr;
    engine::Object* MoreGames = nullptr;  ///< leaves the game
    engine::Object* ALBackground = nullptr;
    engine::Object* Achievements = nullptr;
    engine::Object* Leaderboards = nullptr;
    engine::Object* GameCenter = nullptr;
    engine::Object* GameTitle = nullptr;
    engine::Object* GameBackground = nullptr;
    engine::Object* GameResume = nullptr;
    engine::Object* GameEasy = nullptr;
    engine::Object* GameNormal = nullptr;
    engine::Object* GameHard = nullptr;
    engine::Object* DojoTitle = nullptr;
    engine::Object* DojoBackground = nullptr;
    engine::Object* DojoResume = nullptr;
    engine::Object* DojoNew = nullptr;
    engine::Object* ChaptersTitle = nullptr;
    engine::Object* ChaptersBackground = nullptr;
    engine::Object* ChaptersLocked = nullptr;  ///< the padlocked slots behind the chapter plaques
    std::vector<engine::Object*> Chapter = std::vector<engine::Object*>(ChapterSlots, nullptr);
    engine::Object* Back = nullptr;  ///< shared by the three sub-menus
    /// Veils the screen while a run loads; its renderer's "_Color" alpha is faded in.
    engine::Object* Loading = nullptr;

    std::vector<engine::SoundClip*> SoundsButton;  ///< one at random for every hit
    engine::SoundClip* SoundMainMenuIn = nullptr;
    engine::SoundClip* SoundMainMenuOut = nullptr;
    engine::SoundClip* SoundSubMenuIn = nullptr;
    engine::SoundClip* SoundSubMenuOut = nullptr;

    /// Layers of the chapter buttons; the first is chapter 0's and the rest follow it.
    std::array<int, ChapterSlots> ChapterID{20, 21, 22, 23, 24, 25, 26};
    /// Where one-shot sounds play: the menu object's position when it was made.
    engine::Vec3 Position{0, 0, 0};
    E_MenuState MenuState = E_MenuState::MainMenu;
    engine::AudioSource* Music = nullptr;  ///< on the menu's own object; optional

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Step() override;
    void OnFocus(bool focused) override;

    /// Acts on a hit of a plaque on `layer` as the current state reads it.
    void Hit(int layer);

    // Sign-in notifications; each acts only on the main menu.
    void GameCenterPlayerLog();
    void GameCenterPlayerFailedToLog(const std::string& error);
    void GameCenterPlayerLogOut();
    void GameCenterNotSupported();
    void FadeIn() { MenuState = E_MenuState::MainMenu; }

    engine::Routine FadeInMusic(float speed);
    engine::Routine FadeOutMusic(float speed);
    engine::Routine FadeInLoading();

    /// The chapter buttons the chapters sub-menu shows: the unlocked missions, at most the slots.
    int ShownChapters() const;

private:
    friend struct MainMenuButtons;

    engine::Routine StartSinglePlayerSubMenu();
    engine::Routine StartDojoSubMenu();
    engine::Routine StartChaptersSubMenu();
    engine::Routine StartFromGame2MainMenu();
    engine::Routine StartFromDojo2MainMenu();
    engine::Routine StartFromChapters2MainMenu();
    engine::Routine StartNewEasyGame();
    engine::Routine StartNewNormalGame();
    engine::Routine StartNewHardGame();
    engine::Routine StartResumeGame();
    engine::Routine StartNewDojo();
    engine::Routine StartResumeDojo();
    engine::Routine StartTutorial();
    engine::Routine StartChapter(int index);
    engine::Routine StartMoreGamesSubMenu();
    // Achievements, leaderboards and sign-in: a short busy spell and nothing more.
    engine::Routine StartAchievements();
    engine::Routine StartLeaderboards();
    engine::Routine StartGameCenter();
    /// Signed in: the sign-in plaque gives way to achievements and leaderboards.
    engine::Routine _StartGameCenterMenu();
    /// Not signed in, or signed out: the other way round.
    engine::Routine _ShowGameCenter();

    /// One of the choices that leave the menu: a pause, the music out and the veil in (or only
    /// the veil), another pause, then `start` is called.
    engine::Routine StartRun(bool musicOut, std::function<void(Game&)> start);

    /// The plaques of one sub-menu as it shows now: they all come in and go out together.
    struct SubMenu {
        engine::Object* Background = nullptr;
        engine::Object* Title = nullptr;
        std::vector<engine::Object*> Plaques;  ///< everything else, Back included
    };
    using SubMenuOf = SubMenu (MainMenu::*)() const;
    SubMenu GameSubMenu() const;
    SubMenu DojoSubMenu() const;
    SubMenu ChaptersSubMenu() const;
    void PlaySubMenu(const SubMenu& menu, bool in);
    /// The main plaques out, then the sub-menu in; the menu is then in `state`.
    engine::Routine OpenSubMenu(SubMenuOf menu, E_MenuState state);
    /// The sub-menu out, then after `swapSeconds` the main plaques in.
    engine::Routine CloseSubMenu(SubMenuOf menu, float swapSeconds);

    void MainOut();
    void MainIn();
    bool StoryResumable() const;
    bool DojoResumable() const;
    void PlayAtMenu(engine::SoundClip* clip) const;
    /// Starts a routine on this component, making the menu busy at once.
    void Run(engine::Routine routine);
};
