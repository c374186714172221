/*
 * Turns the menu's button presses into panel switches and run starts. Describe binds each handler
 * to a name, and the numbered ones take the pressed button's number. A new story goes from
 * ShowBegin through Begin to BeginGame, with the ask panel between when a story was started
 * before; a chapter goes from ShowSelect through Select to DoSelect; the dojo goes through
 * OpenDojo. A choice made on one panel waits in nowLevel or nowSelect for the next, so the
 * handlers rely on that order. Start reads the preferences to decide which buttons are open, and
 * Step lets Escape undo one panel at a time.
 */
#include "ui/NewMainMenu.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "presentation/AppHelpers.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Prefs = engine::Preferences;

namespace {

/// Stored once a story run has been started (by Game).
constexpr std::string_view FirstTimeKey = "firstTime";
/// Stored when the story has been told to its end at that difficulty.
constexpr std::array<std::string_view, 3> FinishFlags{"Easy", "Normal", "Hard"};

/// How much of its colour a closed button's caption keeps.
constexpr float ClosedCaptionAlpha = 0.55f;
/// The music comes up over ten seconds when the menu opens and is gone a quarter of a second
/// after a run is chosen.
constexpr float MusicInSpeed = 0.1f;
constexpr float MusicOutSpeed = 4.0f;

/// The language the language button goes on to: "ch", "hk", "en", then "ch" again.
int NextLanguage(int code) {
    if (code == VornixManage::LanguageCh) return VornixManage::LanguageHk;
    if (code == VornixManage::LanguageHk) return VornixManage::LanguageEn;
    // English ends up here, and so does any code not matched above, so the cycle always continues
    // with a known language.
    return VornixManage::LanguageCh;
}

}  // namespace

void NewMainMenu::Describe(engine::Fields& fields) {
    fields("main", main);
    fields("begin", begin);
    fields("begin2", begin2);
    fields("select", select);
    fields("ask", ask);
    fields("dojoAsk", dojoAsk);
    fields("hohBtn", hohBtn);
    fields("ChapterBtn", ChapterBtn);
    fields("nowLanguage", nowLanguage);
    fields("resumeButton", resumeButton);
    fields("SoundsButton", SoundsButton);
    fields("SoundMainMenuIn", SoundMainMenuIn);
    fields("SoundMainMenuOut", SoundMainMenuOut);
    fields("SoundSubMenuIn", SoundSubMenuIn);
    fields("SoundSubMenuOut", SoundSubMenuOut);
    fields("Music", Music);

    fields.Handler("ShowBegin", [this](const engine::HandlerArg&) { ShowBegin(); });
    fields.Handler("Begin", [this](const engine::HandlerArg& a) { Begin(a.i); });
    fields.Handler("BeginGame", [this](const engine::HandlerArg&) { BeginGame(); });
    fields.Handler("ShowAsk", [this](const engine::HandlerArg&) { ShowAsk(); });
    fields.Handler("CloseAsk", [this](const engine::HandlerArg&) { CloseAsk(); });
    fields.Handler("Resume", [this](const engine::HandlerArg&) { Resume(); });
    fields.Handler("ShowSelect", [this](const engine::HandlerArg&) { ShowSelect(); });
    fields.Handler("Select", [this](const engine::HandlerArg& a) { Select(a.i); });
    fields.Handler("DoSelect", [this](const engine::HandlerArg& a) { DoSelect(a.i); });
    fields.Handler("CloseBegin2", [this](const engine::HandlerArg&) { CloseBegin2(); });
    fields.Handler("BackToMain", [this](const engine::HandlerArg&) { BackToMain(); });
    fields.Handler("OpenDojo", [this](const engine::HandlerArg&) { OpenDojo(); });
    fields.Handler("StartNewDojo", [this](const engine::HandlerArg&) { StartNewDojo(); });
    fields.Handler("StartResumeDojo", [this](const engine::HandlerArg&) { StartResumeDojo(); });
    fields.Handler("CloseDojoAsk", [this](const engine::HandlerArg&) { CloseDojoAsk(); });
    fields.Handler("ChangeLanguage", [this](const engine::HandlerArg&) { ChangeLanguage(); });
    fields.Handler("QuitGame", [this](const engine::HandlerArg&) { QuitGame(); });
}

void NewMainMenu::OnCreate() {
    Position = GetTransform().Position();
    MenuState = E_MenuState::MainMenu;
}

void NewMainMenu::Start() {
    // From the menu on the game prints nothing; the log's sinks still hear every line.
    engine::Log::SetPrinting(false);
    // Every asset stays loaded for the run (see Resources), so there is nothing to release.
    StartRoutine(FadeInMusic(MusicInSpeed), "FadeInMusic");
    // Game may be absent; here and in the handlers below the call is then left out.
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::MainMenu);

    // One finished difficulty is enough: stored values 0, 1, 0 give a count of 1 and open the
    // buttons in hohBtn. FinishFlags has no entry for the fourth difficulty, so finishing that one
    // does not count here.
    int finished = 0;
    for (std::string_view flag : FinishFlags) finished += Prefs::GetInt(flag, 0) != 0;
    const bool storyFinished = finished != 0;
    for (engine::Button* button : hohBtn) SetOpen(button, storyFinished);

    if (nowLanguage) nowLanguage->SetText(VornixManage::GetInstance().GetLanguageText("language"));
    // Uses the same key as Begin, so the resume button is open in just those cases where a new
    // story asks first.
    SetOpen(resumeButton, Prefs::GetInt(FirstTimeKey, 0) != 0);
}

void NewMainMenu::Step() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // The questions are tested before the panels because they lie on top of them. With ask
        // shown over begin, the first Escape closes ask and the second returns to the main panel.
        // Each release closes one layer.
        if (Shown(ask))
            CloseAsk();
        else if (Shown(dojoAsk))
            CloseDojoAsk();
        else if (Shown(begin2))
            CloseBegin2();
        else if (Shown(begin) || Shown(select))
            BackToMain();
    }
    // Set after the walk back, so that the Escape that closed a panel does not also quit.
    if (!quit_) quit_ = GetObject().Get<::Quit>();
    // Quit is listed before the menu, so it has already had its turn this frame with the setting
    // of the frame before. Enabling it here counts from the next frame, when the release of Escape
    // is over.
    if (quit_) quit_->SetEnabled(AtMainPanel());
}

// Coming back to the game restarts the music from silence, since FadeInMusic begins at volume 0.
void NewMainMenu::OnFocus(bool focused) {
    if (!focused || !Music) return;
    // Without this stop, an unfinished fade and the new one would both set the volume.
    StopRoutine("FadeInMusic");
    StartRoutine(FadeInMusic(MusicInSpeed), "FadeInMusic");
}

// ---------------------------------------------------------------------------------- new story

void NewMainMenu::ShowBegin() {
    Show(main, false);
    Show(begin, true);
    PlayAtMenu(SoundSubMenuIn);
    MenuState = E_MenuState::GameSubmenu;
}

// The number is kept as it comes; BeginGame checks it. The begin panel stays up under the
// question, so after CloseAsk another difficulty can be picked.
void NewMainMenu::Begin(int difficulty) {
    nowLevel = difficulty;
    if (Prefs::GetInt(FirstTimeKey, 0) != 0)
        Show(ask, true);
    else
        BeginGame();
}

// Runs either straight from Begin or as a handler of its own, so ask may already be hidden. It
// depends on nowLevel from Begin: the initial 0 is not a button number and starts no run.
void NewMainMenu::BeginGame() {
    Show(ask, false);
    StartRoutine(FadeOutMusic(MusicOutSpeed), "FadeOutMusic");
    E_GameDifficulty difficulty{};
    if (DifficultyOfButton(nowLevel, difficulty) && Game::Instance)
        Game::Instance->StartNewGame(difficulty);
}

void NewMainMenu::ShowAsk() {
    Show(ask, true);
}

void NewMainMenu::CloseAsk() {
    Show(ask, false);
}

void NewMainMenu::Resume() {
    if (Game::Instance) Game::Instance->ResumeSinglePlayer();
}

// ---------------------------------------------------------------------------------- chapters

void NewMainMenu::ShowSelect() {
    Show(main, false);
    Show(select, true);
    PlayAtMenu(SoundMainMenuOut);
    // Read again at each opening, so a chapter unlocked since then shows as open.
    const int open = Game::Instance ? Game::Instance->GetUnlockedMission() : 0;
    // All are closed first and the unlocked ones opened after, so nothing is left over from an
    // earlier visit.
    for (engine::Button* button : ChapterBtn) SetOpen(button, false);
    // The clamp keeps the loop inside the list. With seven buttons, 3 opens indices 0 to 2, 9 is
    // cut to 7, and a negative count opens none.
    const int count = std::clamp(open, 0, static_cast<int>(ChapterBtn.size()));
    for (int i = 0; i < count; ++i) SetOpen(ChapterBtn[i], true);
}

// The index is only remembered here; the run starts in DoSelect, once a difficulty is chosen on
// begin2.
void NewMainMenu::Select(int chapter) {
    nowSelect = chapter;
    Show(select, false);
    Show(begin2, true);
}

// The difficulty arrives as the argument and is not stored, so nowLevel keeps the last choice for
// a new story.
void NewMainMenu::DoSelect(int difficulty) {
    StartRoutine(FadeOutMusic(MusicOutSpeed), "FadeOutMusic");
    E_GameDifficulty d{};
    if (DifficultyOfButton(difficulty, d) && Game::Instance)
        Game::Instance->StartChapterMode(nowSelect, d);
}

// Goes back one step to the chapter buttons, not to the main panel. ShowSelect is not run again,
// so the buttons keep their state and no sound plays.
void NewMainMenu::CloseBegin2() {
    Show(begin2, false);
    Show(select, true);
}

// Serves both begin and select, so it hides both without asking which one was up.
void NewMainMenu::BackToMain() {
    Show(main, true);
    Show(begin, false);
    Show(select, false);
}

// ---------------------------------------------------------------------------------- dojo

void NewMainMenu::OpenDojo() {
    // Ask only about a run that can really be resumed. The survival run's level key alone would
    // not do: clearing a finished run writes it too, and resuming that would start from the
    // cleared save, without the best upgrades a new run gets.
    if (Game::Instance && Game::Instance->IsResumePossible(E_GameType::Survival))
        Show(dojoAsk, true);
    else
        StartNewDojo();
}

// Called directly by OpenDojo when there is nothing to resume, in which case dojoAsk was not up
// and hiding it changes nothing.
void NewMainMenu::StartNewDojo() {
    StartRoutine(FadeOutMusic(MusicOutSpeed), "FadeOutMusic");
    Show(dojoAsk, false);
    if (Game::Instance) Game::Instance->StartSurvivalMode();
}

void NewMainMenu::StartResumeDojo() {
    StartRoutine(FadeOutMusic(MusicOutSpeed), "FadeOutMusic");
    Show(dojoAsk, false);
    if (Game::Instance) Game::Instance->ResumeSurvivalMode();
}

void NewMainMenu::CloseDojoAsk() {
    Show(dojoAsk, false);
}

// ---------------------------------------------------------------------------------- the rest

void NewMainMenu::ChangeLanguage() {
    VornixManage& languages = VornixManage::GetInstance();
    // The button's caption is not changed here; Start sets it when the menu is loaded again.
    languages.ChangeLanguage(NextLanguage(languages.nowLanguage));
}

void NewMainMenu::QuitGame() {
    GetWorld().Quit();
}

// Changes the state value alone; panels and music stay as they are.
void NewMainMenu::FadeIn() {
    MenuState = E_MenuState::MainMenu;
}

engine::Routine NewMainMenu::FadeInMusic(float speed) {
    if (!Music) co_return;
    float volume = 0;
    Music->SetVolume(volume);
    Music->Play();
    while (volume < MaxMusicVolume) {
        // Speed is the share of full volume gained per second. At 0.1, a frame of 0.02 s adds 0.1
        // * 0.02 * 0.7 = 0.0014. The min makes the last step land exactly on MaxMusicVolume, which
        // ends the loop.
        volume = std::min(volume + speed * engine::Time::Delta() * MaxMusicVolume, MaxMusicVolume);
        Music->SetVolume(volume);
        co_await engine::EndOfFrame{};
    }
}

engine::Routine NewMainMenu::FadeOutMusic(float speed) {
    if (!Music) co_return;
    // Starts from full volume whatever the music is at, as a fade-in may still be running.
    StopRoutine("FadeInMusic");
    float volume = MaxMusicVolume;
    // At speed 4, a frame of 0.02 s takes off 4 * 0.02 * 0.7 = 0.056. Twelve frames leave 0.028;
    // the thirteenth falls below zero, so the music stops and the volume is set to 0 rather than
    // to a negative value.
    do {
        volume -= speed * engine::Time::Delta() * MaxMusicVolume;
        if (volume < 0) {
            Music->Stop();
            volume = 0;
        }
        Music->SetVolume(volume);
        co_await engine::EndOfFrame{};
    } while (volume > 0);
}

bool NewMainMenu::DifficultyOfButton(int number, E_GameDifficulty& difficulty) {
    static constexpr std::array<E_GameDifficulty, 4> ByButton{
        E_GameDifficulty::Easy, E_GameDifficulty::Normal, E_GameDifficulty::Hard,
        E_GameDifficulty::Hoh};
    // Buttons count from 1 and the array from 0. Number 4 gives Hoh, while 0 and 5 return false
    // and leave `difficulty` untouched.
    if (number < 1 || number > static_cast<int>(ByButton.size())) return false;
    difficulty = ByButton[number - 1];
    return true;
}

void NewMainMenu::SetOpen(engine::Button* button, bool open) {
    if (!button) return;
    button->Interactable = open;
    engine::Object& object = button->GetObject();
    std::vector<engine::Text*> captions;
    object.GetAllInChildren(captions);
    // The alpha is set outright, not multiplied, so ShowSelect can close and reopen a button many
    // times without its caption growing fainter.
    for (engine::Text* caption : captions) caption->Color.a = open ? 1.0f : ClosedCaptionAlpha;
    for (engine::Transform* child : object.GetTransform().Children())
        if (child->GetObject().Name() == "Lock") child->GetObject().SetActive(!open);
}

void NewMainMenu::PlayAtMenu(engine::SoundClip* clip) const {
    if (clip) engine::Audio::PlayClipAtPoint(clip, Position);
}

void NewMainMenu::Show(engine::Object* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

// A panel the scene does not have counts as hidden, which lets Step and AtMainPanel test panels
// without a null check.
bool NewMainMenu::Shown(const engine::Object* panel) {
    return panel && panel->ActiveSelf();
}

// OpenDojo leaves the main panel up beneath dojoAsk, so main being shown is not enough; without
// the other tests, Escape on the question would also quit.
bool NewMainMenu::AtMainPanel() const {
    return Shown(main) && !Shown(ask) && !Shown(dojoAsk);
}
