/*
 * Runs the comic as a small state machine around CurrentPage. Start saves the run, starts the
 * music, collects the button materials and reports story progress; after that Step turns a press
 * into a physics layer and Hit turns the layer into a page change or the exit. Page number, turn
 * clips and button dimming change together in Hit, which keeps them in agreement. Once play is
 * pressed, leaving_ shuts out further presses while LoadNextLevel plays the closing clips and
 * hands over to Game.
 */
#include "legacy_ui/ComixLevel.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "legacy_ui/CameraPick.h"
#include "legacy_ui/ScreenPoint.h"
#include "presentation/Achievements.h"
#include "world/Game.h"

#include <algorithm>
#include <array>

namespace Prefs = engine::Preferences;

namespace {

// In full volumes per second: at 4 a whole fade lasts 1 / 4 = 0.25 seconds.
constexpr float MusicSpeed = 4.0f;
constexpr float TurnFadeSeconds = 0.1f;
constexpr std::string_view LastPosition = "Comics08";

/// Finishing the story: the flag stored and the achievement reported (-1 for none). Every
/// difficulty not listed counts as Normal, Hoh included.
struct FinishRow {
    E_GameDifficulty difficulty;
    std::string_view flag;
    int achievement;
};
constexpr std::array<FinishRow, 2> kFinish{{
    {E_GameDifficulty::Easy, "Easy", 9},
    {E_GameDifficulty::Hard, "Hard", 10},
}};
constexpr FinishRow kFinishOther{E_GameDifficulty::Normal, "Normal", -1};
// Every flag that kFinish and kFinishOther can write. RecordStoryEnd adds these up, so a flag for
// a further difficulty has to be listed here too.
constexpr std::array<std::string_view, 3> kFinishFlags{"Easy", "Normal", "Hard"};
constexpr int kAllFinishedAchievement = 23;

/// Story positions reached on Normal and what each reports.
struct PositionRow {
    std::string_view position;
    int achievement;
};
constexpr std::array<PositionRow, 7> kPositions{{
    {"Comics02", 15},
    {"Comics03", 16},
    {"Comics04", 17},
    {"Comics05", 18},
    {"Comics06", 19},
    {"Comics07", 20},
    {"Comics08", 21},
}};

// This helper and the two below pass over a null object or one without an Animation, so a scene
// may leave the buttons, book or counter unset.
void PlayClip(engine::Object* object, std::string_view clip) {
    if (!object) return;
    if (auto* animation = object->Get<engine::Animation>()) animation->Play(clip);
}
void PlayDefault(engine::Object* object) {
    if (!object) return;
    if (auto* animation = object->Get<engine::Animation>()) animation->Play();
}
void CrossFade(engine::Object* object, std::string_view clip) {
    if (!object) return;
    if (auto* animation = object->Get<engine::Animation>())
        animation->CrossFade(clip, TurnFadeSeconds);
}

}  // namespace

void ComixLevel::Describe(engine::Fields& fields) {
    fields("NextLevel", NextLevel);
    fields("Background", Background);
    fields("BackgroundButtons", BackgroundButtons);
    fields("ButtonGame", ButtonGame);
    fields("ButtonNext", ButtonNext);
    fields("ButtonPrev", ButtonPrev);
    fields("ButtonRewind", ButtonRewind);
    fields("Counter", Counter);
    fields("Counter8", Counter8);
    fields("MaxPages", MaxPages);
    fields("NextPage", NextPage);
}

engine::SoundClip* ComixLevel::ClickSound() const {
    // An empty list has no index to draw. The entry drawn may itself be null, as in the default
    // list of one.
    if (NextPage.empty()) return nullptr;
    return NextPage[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(NextPage.size())))];
}

void ComixLevel::Start() {
    Game* game = Game::Instance;
    if (game && game->GameType() == E_GameType::SinglePlayer) game->Save_Save();

    // Found before the fade starts, because FadeInMusic ends at once when Music is null.
    Music = GetObject().Get<engine::AudioSource>();
    StartRoutine(FadeInMusic(MusicSpeed), "FadeInMusic");

    // Gathered before the first SetShown, which works on these lists. ButtonGame needs none, as
    // play can be pressed on every page.
    MatPrev = MaterialsOf(ButtonPrev);
    MatNext = MaterialsOf(ButtonNext);
    MatRew = MaterialsOf(ButtonRewind);
    // The book opens on its first page.
    SetShown(MatPrev, false);
    SetShown(MatRew, false);

    for (engine::Object* o : {Background, BackgroundButtons, ButtonGame, ButtonNext, ButtonPrev,
                              ButtonRewind, Counter, Counter8})
        PlayDefault(o);

    // Without a Game the book still opens and turns; the records below are skipped.
    if (!game) return;
    if (game->CurrentLevel() == LastPosition) RecordStoryEnd();
    // The last position is in this table too, so a single-player story finished on Normal stores
    // its flag above and also reports 21 here.
    if (game->GameDifficulty == E_GameDifficulty::Normal &&
        game->GameType() == E_GameType::SinglePlayer)
        for (const PositionRow& row : kPositions)
            if (row.position == game->CurrentLevel())
                Achievements::UnlockAchievement(row.achievement);
}

// Needs a Game, which Start has checked. A difficulty that matches no row keeps kFinishOther.
void ComixLevel::RecordStoryEnd() {
    const FinishRow* finish = &kFinishOther;
    for (const FinishRow& row : kFinish)
        if (row.difficulty == Game::Instance->GameDifficulty) finish = &row;
    // Stored before the count below, so that this finish is part of it.
    Prefs::SetInt(finish->flag, 1);
    if (finish->achievement >= 0) Achievements::UnlockAchievement(finish->achievement);

    // Each flag is 0 or 1: with Easy and Hard stored earlier, finishing on Normal gives 1 + 1 + 1
    // = 3 and reports 23.
    int finished = 0;
    for (std::string_view flag : kFinishFlags) finished += Prefs::GetInt(flag, 0);
    if (finished == static_cast<int>(kFinishFlags.size()))
        Achievements::UnlockAchievement(kAllFinishedAchievement);
}

void ComixLevel::Step() {
    const engine::Vec2 point = ScreenPoint::ThisFrame();
    if (ScreenPoint::None(point)) return;
    // The cast takes in all layers, so the nearest collider decides: one standing in front of a
    // button takes the press, and Hit ignores its layer unless it is one of the four.
    const int layer = CameraPick::Layer(point, engine::AllLayers);
    if (layer >= 0) Hit(layer);
}

void ComixLevel::Hit(int layer) {
    // Once the book is closing, a second press of play (or any other) would start it again.
    if (leaving_) return;
    const int last = MaxPages - 1;
    engine::Object* button = nullptr;
    // Decides only whether the press counts, before any sound or state is touched. On page 0
    // rewind and previous leave `button` null, as next does on the last page.
    switch (layer) {
        case RewID:
            if (CurrentPage > 0) button = ButtonRewind;
            break;
        case PrevID:
            if (CurrentPage > 0) button = ButtonPrev;
            break;
        case NextID:
            if (CurrentPage < last) button = ButtonNext;
            break;
        case GameID:
            button = ButtonGame;
            break;
        default:
            break;
    }
    if (!button) return;
    if (Music) Music->PlayOneShot(ClickSound());
    PlayClip(button, "ComixButtonPress");

    switch (layer) {
        case RewID:
            CurrentPage = 0;
            // One clip leads back from whatever page is open, so the turn tables are not used
            // here.
            CrossFade(Background, "ComixRewind");
            PlayClip(Counter, "CounterIdle");
            SetShown(MatPrev, false);
            SetShown(MatRew, false);
            SetShown(MatNext, true);
            break;
        case PrevID:
            // Stepped first, because the backward tables are indexed by the page arrived at: from
            // page 3 to 2, entry 2 is "ComixPag4to3".
            CurrentPage -= 1;
            if (CurrentPage < Turns) {
                CrossFade(Background, AnimBackward[static_cast<size_t>(CurrentPage)]);
                CrossFade(Counter, CountBackward[static_cast<size_t>(CurrentPage)]);
            }
            if (CurrentPage == 0) {
                SetShown(MatPrev, false);
                SetShown(MatRew, false);
            }
            // After a step back there is always a page ahead, so next is lit without a test.
            SetShown(MatNext, true);
            break;
        case NextID:
            // The forward tables are indexed by the page being left, so the step comes after: on
            // page 2, entry 2 is "ComixPag3to4". The test keeps the index inside the seven entries
            // should MaxPages be above 8.
            if (CurrentPage < Turns) {
                CrossFade(Background, AnimForward[static_cast<size_t>(CurrentPage)]);
                CrossFade(Counter, CountForward[static_cast<size_t>(CurrentPage)]);
            }
            CurrentPage += 1;
            if (CurrentPage == 1) {
                SetShown(MatPrev, true);
                SetShown(MatRew, true);
            }
            if (CurrentPage == last) SetShown(MatNext, false);
            break;
        case GameID:
            leaving_ = true;
            StartRoutine(LoadNextLevel(), "LoadNextLevel");
            break;
        default:
            break;
    }
}

// The waits add up to 0.2 + 0.1 + 0.3 = 0.6 seconds, long enough for the 0.25 second music fade
// that runs beside them to end before the level changes.
engine::Routine ComixLevel::LoadNextLevel() {
    StartRoutine(FadeOutMusic(MusicSpeed), "FadeOutMusic");
    co_await engine::Seconds(0.2f);
    for (engine::Object* b : {ButtonGame, ButtonPrev, ButtonNext, ButtonRewind})
        PlayClip(b, "ComixButtonOut");
    PlayClip(BackgroundButtons, "ButtonLineOut");
    if (Counter) Counter->SetActive(false);
    if (Counter8) Counter8->SetActive(false);
    co_await engine::Seconds(0.1f);
    PlayClip(Background, "ComixPag8toLoad");
    co_await engine::Seconds(0.3f);

    Game* game = Game::Instance;
    if (!game) co_return;
    switch (game->GameType()) {
        case E_GameType::Tutorial:
            game->LoadMainMenu();
            break;
        case E_GameType::FirstTimeTutorial:
            game->StartNewGame(game->GameDifficulty);
            break;
        default:
            game->LoadNextLevel(NextLevel, 0);
            break;
    }
}

// Because each renderer gets a material of its own, dimming one button leaves others with the same
// material alone. A null button gives an empty list, on which SetShown does nothing.
std::vector<engine::Material*> ComixLevel::MaterialsOf(engine::Object* button) {
    std::vector<engine::Material*> materials;
    if (!button) return materials;
    std::vector<engine::Renderer*> renderers;
    button->GetAllInChildren(renderers);
    for (engine::Renderer* r : renderers)
        if (r->GetMaterial()) materials.push_back(r->InstanceMaterial());
    return materials;
}

// Writes the whole colour, white included, so a tint set on the material before is replaced.
void ComixLevel::SetShown(const std::vector<engine::Material*>& materials, bool shown) {
    for (engine::Material* m : materials)
        m->SetColor("_Color", {1, 1, 1, shown ? 1.0f : DimmedAlpha});
}

engine::Routine ComixLevel::FadeInMusic(float speed) {
    if (!Music) co_return;
    float volume = 0;
    while (volume < MaxMusicVolume) {
        // With frames of 0.05 seconds each step is 4 * 0.05 * 0.4 = 0.08, so 0.4 is reached in
        // about five. The clamp keeps a long frame from overshooting.
        volume = std::min(volume + speed * engine::Time::Delta() * MaxMusicVolume, MaxMusicVolume);
        Music->SetVolume(volume);
        co_await engine::EndOfFrame{};
    }
}

engine::Routine ComixLevel::FadeOutMusic(float speed) {
    if (!Music) co_return;
    float volume = MaxMusicVolume;
    while (volume > 0) {
        // The clamp at 0 keeps the volume from going negative on the last step and ends the loop.
        volume = std::max(volume - speed * engine::Time::Delta() * MaxMusicVolume, 0.0f);
        Music->SetVolume(volume);
        co_await engine::EndOfFrame{};
    }
}
