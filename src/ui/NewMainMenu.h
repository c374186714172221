#pragma once
// The main menu: the panels that start a new story at one of the four difficulties, resume the
// saved story, play one chapter, enter the dojo (new or resumed run) and cycle the interface
// language. Every run is started through Game, which changes the scene; the menu fades its
// music in when it opens and out when a run starts.
//
// The panels, their captions and the binding of buttons to the handlers below (with their
// numbers: difficulty 1 Easy to 4 Hoh, chapter 0 for the first) are scene data.

#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {
class AudioSource;
class Button;
class SoundClip;
class Text;
}  // namespace engine

class Quit;

class NewMainMenu : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewMainMenu";

    enum class E_MenuState : int32_t {
        Busy = 0,
        MainMenu = 1,
        GameSubmenu = 2,
        DojoSubmenu = 3,
        ChaptersSubmenu = 4,
    };

    /// The full music volume.
    static constexpr float MaxMusicVolume = 0.7f;
    /// Chapters of the chapter panel, in order.
    static constexpr int ChapterCount = 7;

    engine::Object* main = nullptr;     ///< the main panel
    engine::Object* begin = nullptr;    ///< new story: the difficulty buttons
    engine::Object* begin2 = nullptr;   ///< chapter run: the difficulty buttons
    engine::Object* select = nullptr;   ///< the chapter buttons
    engine::Object* ask = nullptr;      ///< "replace the saved story?" before a new story
    engine::Object* dojoAsk = nullptr;  ///< the dojo: new run or resume
    /// The buttons of the hardest difficulty, open once the story is finished on another one.
    std::vector<engine::Button*> hohBtn;
    std::vector<engine::Button*> ChapterBtn;  ///< in chapter order
    engine::Text* nowLanguage = nullptr;      ///< the language button's caption
    engine::Button* resumeButton = nullptr;
    std::vector<engine::SoundClip*> SoundsButton;   ///< not played
    engine::SoundClip* SoundMainMenuIn = nullptr;   ///< not played
    engine::SoundClip* SoundMainMenuOut = nullptr;  ///< played when the chapter panel opens
    engine::SoundClip* SoundSubMenuIn = nullptr;    ///< played when the new-story panel opens
    engine::SoundClip* SoundSubMenuOut = nullptr;   ///< not played
    std::array<int, ChapterCount> ChapterID{20, 21, 22, 23, 24, 25, 26};
    /// Where the menu's sounds play: the menu object's position when it was made.
    engine::Vec3 Position{0, 0, 0};
    E_MenuState MenuState = E_MenuState::Busy;
    engine::AudioSource* Music = nullptr;  ///< the menu music; optional
    int nowLevel = 0;   ///< the difficulty button chosen for a new story (1 to 4)
    int nowSelect = 0;  ///< the chapter chosen (0 for the first)

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    /// Escape walks back: it closes the open question or sub-panel, and only on the main panel
    /// does the Quit beside the menu (listed before it) leave the game.
    void Step() override;
    void OnFocus(bool focused) override;

    // --- new story ---
    void ShowBegin();
    /// Difficulty 1 to 4; asks first when a story run has been started before.
    void Begin(int difficulty);
    void BeginGame();
    void ShowAsk();
    void CloseAsk();
    void Resume();

    // --- chapters ---
    void ShowSelect();
    void Select(int chapter);
    void DoSelect(int difficulty);
    void CloseBegin2();
    void BackToMain();

    // --- dojo ---
    /// Offers the choice only while a survival run can be resumed; else starts a new one.
    void OpenDojo();
    void StartNewDojo();
    void StartResumeDojo();
    void CloseDojoAsk();

    /// Cycles "ch", "hk", "en" and reloads the menu in the new language.
    void ChangeLanguage();
    /// Leaves the game (the window's close button does the same).
    void QuitGame();
    void FadeIn();

    engine::Routine FadeInMusic(float speed);
    engine::Routine FadeOutMusic(float speed);

    /// The difficulty of button number 1 to 4, or false for any other number.
    static bool DifficultyOfButton(int number, E_GameDifficulty& difficulty);

private:
    /// Opens or closes a button for the player: its state, the look of its captions, and its
    /// children named "Lock" (a padlock, a hint), which show while it is closed.
    static void SetOpen(engine::Button* button, bool open);
    void PlayAtMenu(engine::SoundClip* clip) const;
    static void Show(engine::Object* panel, bool shown);
    static bool Shown(const engine::Object* panel);
    /// The main panel with nothing over it.
    bool AtMainPanel() const;

    ::Quit* quit_ = nullptr;  ///< on the menu's object, when the scene has one
};
