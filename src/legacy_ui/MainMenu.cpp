/*
 * Turns a touch on a menu plaque into a press clip and a timed routine that swaps pages, starts a
 * run or quits. Step picks the layer under the touch, Hit looks it up for the current page, and
 * Run starts the matching routine. MenuState ties these together: it is Busy while a routine
 * works, which makes Hit ignore touches, and a routine that returns to a page sets that page's
 * state as its last act. Music and the loading veil fade in routines of their own, so they go on
 * beside the page changes.
 */
#include "legacy_ui/MainMenu.h"

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "legacy_ui/CameraPick.h"
#include "legacy_ui/ScreenPoint.h"
#include "world/Game.h"

#include <algorithm>
#include <array>

namespace {

/// The music comes up over ten seconds and goes in a quarter of one.
constexpr float MusicInSpeed = 0.1f;
constexpr float MusicOutSpeed = 4.0f;
/// Pause before a routine's first move, and between the two halves of a menu change.
constexpr float PressSeconds = 0.1f;
constexpr float SwapSeconds = 0.3f;
constexpr float CornerSeconds = 0.2f;
/// The veil over a loading run comes up in a tenth of a second.
constexpr float LoadingFadeSpeed = 10.0f;

// A null object, or one without an Animation, is passed over, so a plaque the scene leaves unset
// costs its clip and nothing else.
void PlayClip(engine::Object* object, std::string_view clip) {
    if (!object) return;
    if (auto* animation = object->Get<engine::Animation>()) animation->Play(clip);
}

/// One button of one state: the clip its plaque plays when hit and the routine that follows.
struct ButtonRow {
    // A row counts only when both state and layer match. BackID stands in three rows, and the
    // state decides which sub-menu it closes.
    MainMenu::E_MenuState state;
    int layer;
    engine::Object* MainMenu::*plaque;  ///< null: no press clip
    std::string_view pressClip;
    // Takes no arguments, which is why pages and difficulties that share a routine each have a
    // small wrapper method.
    engine::Routine (MainMenu::*start)();
};

}  // namespace

// The routines are private; the table lives in a member so that it may name them.
struct MainMenuButtons {
    using S = MainMenu::E_MenuState;
    // Hit takes the first matching row, so a state and layer pair should appear once. Chapter
    // plaques have no rows here because Hit works out their index from the layer.
    static constexpr std::array<ButtonRow, 17> Rows{{
        {S::MainMenu, MainMenu::AchievementsID, &MainMenu::Achievements, "AandL_press",
         &MainMenu::StartAchievements},
        {S::MainMenu, MainMenu::GameCenterID, nullptr, "", &MainMenu::StartGameCenter},
        {S::MainMenu, MainMenu::SinglePlayerID, &MainMenu::SinglePlayer, "MainButtonsPress",
         &MainMenu::StartSinglePlayerSubMenu},
        {S::MainMenu, MainMenu::DojoID, &MainMenu::Dojo, "MainButtonsPress",
         &MainMenu::StartDojoSubMenu},
        {S::MainMenu, MainMenu::ChaptersID, &MainMenu::Chapters, "MainButtonsPress",
         &MainMenu::StartChaptersSubMenu},
        {S::MainMenu, MainMenu::LeaderboardsID, &MainMenu::Leaderboards, "AandL_press",
         &MainMenu::StartLeaderboards},
        {S::MainMenu, MainMenu::HelpID, &MainMenu::Help, "MainButtonsPress",
         &MainMenu::StartTutorial},
        {S::MainMenu, MainMenu::MoreGamesID, &MainMenu::MoreGames, "MainButtonsPress",
         &MainMenu::StartMoreGamesSubMenu},
        {S::GameSubmenu, MainMenu::GameResumeID, &MainMenu::GameResume, "press",
         &MainMenu::StartResumeGame},
        {S::GameSubmenu, MainMenu::GameNormalID, &MainMenu::GameNormal, "press",
         &MainMenu::StartNewNormalGame},
        {S::GameSubmenu, MainMenu::GameHardID, &MainMenu::GameHard, "press",
         &MainMenu::StartNewHardGame},
        {S::GameSubmenu, MainMenu::GameEasyID, &MainMenu::GameEasy, "press",
         &MainMenu::StartNewEasyGame},
        {S::GameSubmenu, MainMenu::BackID, &MainMenu::Back, "press",
         &MainMenu::StartFromGame2MainMenu},
        {S::DojoSubmenu, MainMenu::DojoResumeID, &MainMenu::DojoResume, "press",
         &MainMenu::StartResumeDojo},
        {S::DojoSubmenu, MainMenu::DojoNewID, &MainMenu::DojoNew, "press", &MainMenu::StartNewDojo},
        {S::DojoSubmenu, MainMenu::BackID, &MainMenu::Back, "press",
         &MainMenu::StartFromDojo2MainMenu},
        {S::ChaptersSubmenu, MainMenu::BackID, &MainMenu::Back, "press",
         &MainMenu::StartFromChapters2MainMenu},
    }};
};

void MainMenu::Describe(engine::Fields& fields) {
    fields("ofname", ofname);
    fields("ofid", ofid);
    fields("ofkey", ofkey);
    fields("ofsecret", ofsecret);
    fields("MainLine", MainLine);
    fields("MainBackground", MainBackground);
    fields("SinglePlayer", SinglePlayer);
    fields("Dojo", Dojo);
    fields("Chapters", Chapters);
    fields("Help", Help);
    fields("MoreGames", MoreGames);
    fields("ALBackground", ALBackground);
    fields("Achievements", Achievements);
    fields("Leaderboards", Leaderboards);
    fields("GameCenter", GameCenter);
    fields("GameTitle", GameTitle);
    fields("GameBackground", GameBackground);
    fields("GameResume", GameResume);
    fields("GameEasy", GameEasy);
    fields("GameNormal", GameNormal);
    fields("GameHard", GameHard);
    fields("DojoTitle", DojoTitle);
    fields("DojoBackground", DojoBackground);
    fields("DojoResume", DojoResume);
    fields("DojoNew", DojoNew);
    fields("ChaptersTitle", ChaptersTitle);
    fields("ChaptersBackground", ChaptersBackground);
    fields("ChaptersLocked", ChaptersLocked);
    fields("Chapter", Chapter);
    fields("Back", Back);
    fields("Loading", Loading);
    fields("SoundsButton", SoundsButton);
    fields("SoundMainMenuIn", SoundMainMenuIn);
    fields("SoundMainMenuOut", SoundMainMenuOut);
    fields("SoundSubMenuIn", SoundSubMenuIn);
    fields("SoundSubMenuOut", SoundSubMenuOut);

    // The handlers let events reach the menu by name. None of them reads its argument, and the
    // failure handler passes on an empty error text.
    fields.Handler("GameCenterPlayerLog",
                   [this](const engine::HandlerArg&) { GameCenterPlayerLog(); });
    fields.Handler("GameCenterPlayerFailedToLog",
                   [this](const engine::HandlerArg&) { GameCenterPlayerFailedToLog({}); });
    fields.Handler("GameCenterPlayerLogOut",
                   [this](const engine::HandlerArg&) { GameCenterPlayerLogOut(); });
    fields.Handler("GameCenterNotSupported",
                   [this](const engine::HandlerArg&) { GameCenterNotSupported(); });
    fields.Handler("FadeIn", [this](const engine::HandlerArg&) { FadeIn(); });
}

void MainMenu::OnCreate() {
    Music = GetObject().Get<engine::AudioSource>();
    // Read once, so the menu's sounds keep coming from where it stood at creation, even if the
    // object moves later.
    Position = GetTransform().Position();
    // The veil stays hidden until FadeInLoading switches it on for a run.
    if (Loading) Loading->SetActive(false);
}

void MainMenu::Start() {
    // Every asset stays loaded for the run, so there is nothing to release here.
    StartRoutine(FadeInMusic(MusicInSpeed), "FadeInMusic");
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::MainMenu);
}

void MainMenu::OnFocus(bool focused) {
    // Regaining focus plays the music again and brings it up from silence, just as Start does.
    // Losing focus does nothing here.
    if (focused && Music) StartRoutine(FadeInMusic(MusicInSpeed), "FadeInMusic");
}

void MainMenu::Step() {
    const engine::Vec2 point = ScreenPoint::ThisFrame();
    if (ScreenPoint::None(point)) return;
    const int layer = CameraPick::Layer(point, CameraPick::DefaultRaycastLayers);
    // A negative layer means the touch met nothing, so there is neither a sound nor a hit.
    if (layer < 0) return;
    // The sound comes before Hit checks the state, so a touch on a picked layer is heard even
    // while the menu is busy or the layer has no action on this page.
    if (!SoundsButton.empty())
        PlayAtMenu(SoundsButton[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(SoundsButton.size())))]);
    Hit(layer);
}

void MainMenu::Hit(int layer) {
    // Touches during a page change are dropped, not kept for later, so two routines cannot be
    // started by a quick double touch.
    if (MenuState == E_MenuState::Busy) return;
    if (MenuState == E_MenuState::ChaptersSubmenu) {
        // The chapter plaques must use consecutive layers: the one two above ChapterID[0] gives
        // index 2. Layers outside the slots, such as Back, fall through to the table.
        const int index = layer - ChapterID[0];
        if (index >= 0 && index < ChapterSlots) {
            PlayClip(Chapter[static_cast<size_t>(index)], "press");
            Run(StartChapter(index));
            return;
        }
    }
    for (const ButtonRow& row : MainMenuButtons::Rows) {
        if (row.state != MenuState || row.layer != layer) continue;
        // This tests whether the row names a plaque member at all. A named member that holds null
        // is caught inside PlayClip.
        if (row.plaque) PlayClip(this->*row.plaque, row.pressClip);
        Run((this->*row.start)());
        return;
    }
}

void MainMenu::Run(engine::Routine routine) {
    // Set before the routine starts, so the menu is closed to touches whatever the routine does
    // first. The routine itself must set the next state, or the menu stays busy.
    MenuState = E_MenuState::Busy;
    StartRoutine(std::move(routine));
}

int MainMenu::ShownChapters() const {
    const int unlocked = Game::Instance ? Game::Instance->GetUnlockedMission() : 0;
    // The upper bound keeps callers inside Chapter: with 5 plaques, an unlocked count of 8 shows
    // 5, and a negative count shows none. Without a Game the count is 0.
    return std::clamp(unlocked, 0, static_cast<int>(Chapter.size()));
}

bool MainMenu::StoryResumable() const {
    return Game::Instance && Game::Instance->IsResumePossible(E_GameType::SinglePlayer);
}

bool MainMenu::DojoResumable() const {
    return Game::Instance && Game::Instance->IsResumePossible(E_GameType::Survival);
}

void MainMenu::PlayAtMenu(engine::SoundClip* clip) const {
    engine::Audio::PlayClipAtPoint(clip, Position);
}

void MainMenu::MainOut() {
    PlayClip(MainBackground, "toSubmenu");
    PlayClip(MainLine, "ButtonLineOut");
    // Achievements, Leaderboards and their background are not in this list, so they play no clip
    // when the main page leaves. MainIn goes over the same six buttons and must be kept in step
    // with this one.
    for (engine::Object* b : {SinglePlayer, Dojo, Chapters, Help, MoreGames, GameCenter})
        PlayClip(b, "MainButtonsOut");
}

void MainMenu::MainIn() {
    PlayClip(MainBackground, "toMainMenu");
    PlayClip(MainLine, "ButtonLineIn");
    for (engine::Object* b : {SinglePlayer, Dojo, Chapters, Help, MoreGames, GameCenter})
        PlayClip(b, "MainButtonsIn");
}

// ---------------------------------------------------------------------------------- sub-menus

MainMenu::SubMenu MainMenu::GameSubMenu() const {
    SubMenu menu{GameBackground, GameTitle, {}};
    // The resume plaque joins only when a story run can be taken up again, so otherwise it plays
    // no clip and stays where it is.
    if (StoryResumable()) menu.Plaques.push_back(GameResume);
    menu.Plaques.insert(menu.Plaques.end(), {GameEasy, GameNormal, GameHard, Back});
    return menu;
}

MainMenu::SubMenu MainMenu::DojoSubMenu() const {
    SubMenu menu{DojoBackground, DojoTitle, {}};
    if (DojoResumable()) menu.Plaques.push_back(DojoResume);
    menu.Plaques.insert(menu.Plaques.end(), {DojoNew, Back});
    return menu;
}

MainMenu::SubMenu MainMenu::ChaptersSubMenu() const {
    // The locked plaque is always part of the page. With two chapters unlocked the list is
    // ChaptersLocked, Chapter[0], Chapter[1], Back.
    SubMenu menu{ChaptersBackground, ChaptersTitle, {ChaptersLocked}};
    for (int i = 0, n = ShownChapters(); i < n; ++i)
        menu.Plaques.push_back(Chapter[static_cast<size_t>(i)]);
    menu.Plaques.push_back(Back);
    return menu;
}

void MainMenu::PlaySubMenu(const SubMenu& menu, bool in) {
    PlayClip(menu.Background, in ? "in" : "out");
    PlayClip(menu.Title, in ? "TitleIn" : "TitleOut");
    // Plaques, background and title all start in the same frame. Nothing here waits for a clip to
    // end, so the callers' pauses set the pace.
    for (engine::Object* plaque : menu.Plaques) PlayClip(plaque, in ? "in" : "out");
}

engine::Routine MainMenu::OpenSubMenu(SubMenuOf menu, E_MenuState state) {
    MenuState = E_MenuState::Busy;
    // Gives the press clip a moment before the page leaves. With the swap pause below, the new
    // page starts to come in 0.4 seconds after the touch.
    co_await engine::Seconds(PressSeconds);
    PlayAtMenu(SoundMainMenuOut);
    MainOut();
    co_await engine::Seconds(SwapSeconds);
    PlayAtMenu(SoundSubMenuIn);
    // Read after the pauses: what shows is what holds when the plaques come in.
    PlaySubMenu((this->*menu)(), true);
    // Set only now, so the sub-menu's rows cannot match before its plaques have been told to come
    // in.
    MenuState = state;
}

engine::Routine MainMenu::CloseSubMenu(SubMenuOf menu, float swapSeconds) {
    MenuState = E_MenuState::Busy;
    co_await engine::Seconds(PressSeconds);
    PlayAtMenu(SoundSubMenuOut);
    // The plaque list is built afresh from the game's present state, not remembered from the
    // opening.
    PlaySubMenu((this->*menu)(), false);
    // The main page waits this long after the sub-menu starts to leave: 0.3 seconds for the story
    // and dojo pages, 0.1 for the chapters.
    co_await engine::Seconds(swapSeconds);
    PlayAtMenu(SoundMainMenuIn);
    MainIn();
    MenuState = E_MenuState::MainMenu;
}

engine::Routine MainMenu::StartSinglePlayerSubMenu() {
    // Only builds the routine; Hit hands it to Run, which starts it. The page is passed as a
    // method pointer so that OpenSubMenu can build the list after its pauses.
    return OpenSubMenu(&MainMenu::GameSubMenu, E_MenuState::GameSubmenu);
}

engine::Routine MainMenu::StartDojoSubMenu() {
    return OpenSubMenu(&MainMenu::DojoSubMenu, E_MenuState::DojoSubmenu);
}

engine::Routine MainMenu::StartChaptersSubMenu() {
    return OpenSubMenu(&MainMenu::ChaptersSubMenu, E_MenuState::ChaptersSubmenu);
}

engine::Routine MainMenu::StartFromGame2MainMenu() {
    return CloseSubMenu(&MainMenu::GameSubMenu, SwapSeconds);
}

engine::Routine MainMenu::StartFromDojo2MainMenu() {
    return CloseSubMenu(&MainMenu::DojoSubMenu, SwapSeconds);
}

engine::Routine MainMenu::StartFromChapters2MainMenu() {
    // The chapters go quicker than the other sub-menus.
    return CloseSubMenu(&MainMenu::ChaptersSubMenu, PressSeconds);
}

// ---------------------------------------------------------------------------------- runs

engine::Routine MainMenu::StartRun(bool musicOut, std::function<void(Game&)> start) {
    // `start` is taken by value because this routine outlives the call that made it; a reference
    // to the caller's lambda would dangle after the first pause.
    MenuState = E_MenuState::Busy;
    co_await engine::Seconds(PressSeconds);
    // Started beside this routine, not awaited. At speed 4 the music needs about 0.25 seconds and
    // the veil 0.1, so both are normally done within the 0.3 second pause before the run starts.
    if (musicOut) StartRoutine(FadeOutMusic(MusicOutSpeed), "FadeOutMusic");
    StartRoutine(FadeInLoading(), "FadeInLoading");
    co_await engine::Seconds(SwapSeconds);
    // MenuState is still Busy after this call, so no second run can be chosen while the first one
    // starts. A run that should leave the menu usable must reset the state in its callback, as
    // StartTutorial does.
    if (Game::Instance) start(*Game::Instance);
}

engine::Routine MainMenu::StartNewEasyGame() {
    return StartRun(true, [](Game& g) { g.StartNewGame(E_GameDifficulty::Easy); });
}
engine::Routine MainMenu::StartNewNormalGame() {
    return StartRun(true, [](Game& g) { g.StartNewGame(E_GameDifficulty::Normal); });
}
engine::Routine MainMenu::StartNewHardGame() {
    return StartRun(true, [](Game& g) { g.StartNewGame(E_GameDifficulty::Hard); });
}
engine::Routine MainMenu::StartResumeGame() {
    return StartRun(true, [](Game& g) { g.ResumeSinglePlayer(); });
}
// The dojo keeps the menu's music until its own takes over.
engine::Routine MainMenu::StartNewDojo() {
    return StartRun(false, [](Game& g) { g.StartSurvivalMode(); });
}
engine::Routine MainMenu::StartResumeDojo() {
    return StartRun(false, [](Game& g) { g.ResumeSurvivalMode(); });
}
engine::Routine MainMenu::StartChapter(int index) {
    // The index is captured by value since it is used only after the pauses. Chapters are always
    // started on Hard; the menu offers no choice for them.
    return StartRun(true, [index](Game& g) { g.StartChapterMode(index, E_GameDifficulty::Hard); });
}
engine::Routine MainMenu::StartTutorial() {
    return StartRun(true, [this](Game& g) {
        g.StartTutorial();
        // The other runs leave the menu busy; this one opens the main page to touches again as
        // soon as the tutorial has been asked for.
        MenuState = E_MenuState::MainMenu;
    });
}

// Despite its name this opens no sub-menu: it fades the music and, 0.4 seconds after the touch,
// quits the world. The state stays Busy to the end.
engine::Routine MainMenu::StartMoreGamesSubMenu() {
    MenuState = E_MenuState::Busy;
    co_await engine::Seconds(PressSeconds);
    StartRoutine(FadeOutMusic(MusicOutSpeed), "FadeOutMusic");
    co_await engine::Seconds(SwapSeconds);
    GetWorld().Quit();
}

// ---------------------------------------------------------------------------------- corner

namespace {
/// The corner buttons' busy spell: two short waits, then the main menu takes hits again.
engine::Routine CornerSpell(MainMenu::E_MenuState& state) {
    // `state` refers to the menu's own MenuState, so the menu must live as long as this routine.
    // The two waits keep it busy for 0.4 seconds in all, and no page changes meanwhile.
    state = MainMenu::E_MenuState::Busy;
    co_await engine::Seconds(CornerSeconds);
    co_await engine::Seconds(CornerSeconds);
    state = MainMenu::E_MenuState::MainMenu;
}
}  // namespace

engine::Routine MainMenu::StartAchievements() {
    return CornerSpell(MenuState);
}
engine::Routine MainMenu::StartLeaderboards() {
    return CornerSpell(MenuState);
}
engine::Routine MainMenu::StartGameCenter() {
    return CornerSpell(MenuState);
}

// Swaps the corner from the single GameCenter button to the Achievements and Leaderboards pair;
// _ShowGameCenter does the reverse. The shared background goes out and comes back in both, with
// 0.2 seconds between.
engine::Routine MainMenu::_StartGameCenterMenu() {
    MenuState = E_MenuState::Busy;
    PlayClip(ALBackground, "AandL_out");
    PlayClip(GameCenter, "AandL_out");
    co_await engine::Seconds(CornerSeconds);
    PlayClip(ALBackground, "AandL_in");
    PlayClip(Achievements, "AandL_in");
    PlayClip(Leaderboards, "AandL_in");
    MenuState = E_MenuState::MainMenu;
}

engine::Routine MainMenu::_ShowGameCenter() {
    MenuState = E_MenuState::Busy;
    PlayClip(ALBackground, "AandL_out");
    PlayClip(Achievements, "AandL_out");
    PlayClip(Leaderboards, "AandL_out");
    co_await engine::Seconds(CornerSeconds);
    PlayClip(ALBackground, "AandL_in");
    PlayClip(GameCenter, "AandL_in");
    MenuState = E_MenuState::MainMenu;
}

void MainMenu::GameCenterPlayerLog() {
    // A login that arrives on a sub-menu or during a page change is ignored and not replayed
    // later, because the routine ends by setting the main page's state and would cut across the
    // other one.
    if (MenuState == E_MenuState::MainMenu) Run(_StartGameCenterMenu());
}
void MainMenu::GameCenterPlayerFailedToLog(const std::string& /*error*/) {
    if (MenuState == E_MenuState::MainMenu) Run(_ShowGameCenter());
}
void MainMenu::GameCenterPlayerLogOut() {
    if (MenuState == E_MenuState::MainMenu) Run(_ShowGameCenter());
}
void MainMenu::GameCenterNotSupported() {
    if (MenuState != E_MenuState::MainMenu) return;
    // The corner leaves for good here: no routine follows to bring anything back, so the state
    // need not turn Busy.
    PlayClip(ALBackground, "AandL_out");
    PlayClip(GameCenter, "AandL_out");
}

// ---------------------------------------------------------------------------------- fades

engine::Routine MainMenu::FadeInMusic(float speed) {
    if (!Music) co_return;
    Music->Play();
    float volume = 0;
    // Silence is set in the same step as Play, before the first wait, so the music rises from
    // nothing.
    Music->SetVolume(volume);
    while (volume < MaxMusicVolume) {
        // The step follows the frame time, so the length of the fade does not depend on the frame
        // rate. Clamping makes the last step land exactly on MaxMusicVolume, which ends the loop.
        volume = std::min(volume + speed * engine::Time::Delta() * MaxMusicVolume, MaxMusicVolume);
        Music->SetVolume(volume);
        co_await engine::EndOfFrame{};
    }
}

engine::Routine MainMenu::FadeOutMusic(float speed) {
    if (!Music) co_return;
    float volume = MaxMusicVolume;
    while (volume != 0) {
        volume -= speed * engine::Time::Delta() * MaxMusicVolume;
        // A step rarely lands on zero exactly. With 0.02 second frames each takes 8 percent, so
        // the thirteenth would reach minus 4 percent; it is set to 0 here, which also satisfies
        // the loop's test.
        if (volume < 0) {
            Music->Stop();
            volume = 0;
        }
        Music->SetVolume(volume);
        co_await engine::EndOfFrame{};
    }
}

engine::Routine MainMenu::FadeInLoading() {
    if (!Loading) co_return;
    Loading->SetActive(true);
    auto* renderer = Loading->GetInChildren<engine::Renderer>();
    // Without a renderer the veil still appears, but at once and with no fade, since there is no
    // material to tint.
    engine::Material* material = renderer ? renderer->InstanceMaterial() : nullptr;
    float alpha = 0;
    for (;;) {
        // The colour is set before the test, so both the clear first frame and the full last value
        // are applied. With 0.03 second frames alpha goes 0, 0.3, 0.6, 0.9 and then 1, cut from
        // 1.2.
        if (material) material->SetColor("_Color", {1, 1, 1, alpha});
        if (alpha >= 1) break;
        co_await engine::EndOfFrame{};
        alpha = std::min(alpha + engine::Time::Delta() * LoadingFadeSpeed, 1.0f);
    }
}
