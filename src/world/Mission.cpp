/*
 * Runs a level around one current zone, from the hero's entry to the ending. Start fills the
 * pools, enables the checkpoint's zone, disables the others and schedules PrepareForStart, which
 * brings in the hero, music and HUD. EndOfMission chooses between a plain fade-out, a retry from
 * the last save inside the running level, and the survival ending with its score screen. The
 * longer sequences are routines whose stages rely on the order of the ones before. The music
 * routines share one audio source, so SetNewMusic stops them by name before it starts a fade.
 */
#include "world/Mission.h"

#include "characters/Agent.h"
#include "core/EnumNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "presentation/SoundDataManager.h"
#include "presentation/SpriteEffectsManager.h"
#include "ui/NewUIManager.h"
#include "world/Game.h"
#include "world/GameZoneBaze.h"
#include "world/Hero.h"
#include "world/SpawnPoint.h"

#include <algorithm>

namespace {

/// The hero appears this long after the level starts, once every zone has settled.
constexpr float kPrepareDelaySeconds = 0.1f;
/// Where the hero waits, out of the level, while a retry rebuilds the checkpoint.
const engine::Vec3 kOutOfLevel{0, -1000, 0};

void FadeHudIn(float duration) {
    if (NewUIManager::Instance) NewUIManager::Instance->FadeIn(duration, 0);
}
void FadeHudOut(float duration) {
    if (NewUIManager::Instance) NewUIManager::Instance->FadeOut(duration, 1);
}
void ShowHudMessage(NewUIManager::E_HudMessageType type) {
    if (NewUIManager::Instance) NewUIManager::Instance->ShowMessage(type);
}

}  // namespace

void Mission::Describe(engine::Fields& fields) {
    fields("GameZones", GameZones);
    fields("ManagedObjects", ManagedObjects);
    fields("Music", Music);
    fields("HumansCache", HumansCache);
    fields("DeadBodies", DeadBodies);
}

Mission::~Mission() {
    // Cleared only while it still points here, so a mission created before this one is destroyed
    // keeps its registration.
    if (Instance == this) Instance = nullptr;
}

void Mission::OnCreate() {
    Instance = this;
}

void Mission::Start() {
    Game* game = Game::Instance;
    if (game) {
        game->SetGameState(E_GameState::Game);
        game->SetCurrentLevel(GetWorld().SceneName());
    }
    // The pools are filled before a zone is enabled, so a zone that asks for an enemy finds them
    // ready.
    for (auto& pool : HumansCache) pool.Init();
    for (auto& pool : DeadBodies) pool.Init();

    // A checkpoint that names no zone of this level (a damaged save) starts it from the first.
    int checkpoint = game ? game->CurrentGameZone() : 0;
    // With 4 zones the indices 0 to 3 stand, while -1 or 4 becomes 0.
    if (checkpoint < 0 || checkpoint >= static_cast<int>(GameZones.size())) checkpoint = 0;
    for (size_t i = 0; i < GameZones.size(); ++i) {
        GameZoneBaze* zone = GameZones[i];
        // An empty slot is skipped but keeps its index, so saved checkpoint numbers still line up
        // with the list.
        if (!zone) continue;
        if (static_cast<int>(i) == checkpoint) {
            CurrentGameZone = zone;
            zone->Enable();
        } else {
            zone->Disable();
        }
    }
    Invoke("PrepareForStart", kPrepareDelaySeconds, [this] { PrepareForStart(); });
}

void Mission::ActivateHeroAtCheckpoint() {
    Agent* hero = HeroAgent();
    if (!hero) return;
    engine::Transform* spawn = nullptr;
    if (CurrentGameZone && CurrentGameZone->PlayerSpawn)
        spawn = &CurrentGameZone->PlayerSpawn->GetTransform();
    // The message is sent even without a spawn point; its argument is then null.
    hero->GetObject().SendMessage("Activate", spawn);
}

void Mission::PlayCalmMusic() {
    SoundDataManager* sounds = SoundDataManager::Instance;
    if (!sounds) return;
    SetNewMusic(sounds->CalmMusic, sounds->CalmMusicVolume, sounds->CalmMusicFadeOutTime,
                sounds->CalmMusicFadeInTime);
}

// LoadLastSave ends with the same steps after a retry, so a change to the order or the fade here
// usually concerns that routine too.
void Mission::PrepareForStart() {
    ActivateHeroAtCheckpoint();
    PlayCalmMusic();
    if (CurrentGameZone) CurrentGameZone->Restart();
    FadeHudIn(2);
}

void Mission::EndOfMission(bool success) {
    Game* game = Game::Instance;
    // Survival is tested first, so a won and a lost run both end in EndOfSurvivalMode and differ
    // only in the death message. Without a Game the story branches apply.
    if (game && game->GameType() == E_GameType::Survival) {
        if (!success) ShowHudMessage(NewUIManager::E_HudMessageType::E_DEATH);
        StartRoutine(EndOfSurvivalMode(3), "EndOfSurvivalMode");
    } else if (success) {
        StartRoutine(FadeOutMusic(1), "FadeOutMusic");
        FadeHudOut(1);
    } else {
        ShowHudMessage(NewUIManager::E_HudMessageType::E_DEATH);
        StartRoutine(LoadLastSave(), "LoadLastSave");
    }
}

engine::Routine Mission::LoadLastSave() {
    StartRoutine(FadeOutMusic(2), "FadeOutMusic");
    co_await engine::Seconds(3);  // the death message stays on screen

    FadeHudOut(1);
    co_await engine::Seconds(1);

    if (Agent* hero = HeroAgent()) hero->GetTransform().SetPosition(kOutOfLevel);
    co_await engine::Seconds(0.1f);

    if (CurrentGameZone) {
        // This is still the zone the hero died in. It has to be reset before the save is loaded,
        // because the checkpoint read afterwards may select another zone.
        CurrentGameZone->Reset();
        CurrentGameZone->Disable();
    }
    for (engine::Object* group : ManagedObjects)
        if (group) group->SetActive(true);
    if (SpriteEffectsManager::Instance) SpriteEffectsManager::Instance->ReleaseBloodSprites();
    if (Game::Instance) Game::Instance->Save_Load();
    co_await engine::EndOfFrame{};

    int checkpoint = Game::Instance ? Game::Instance->CurrentGameZone() : 0;
    if (checkpoint < 0 || checkpoint >= static_cast<int>(GameZones.size())) checkpoint = 0;
    // The chosen slot may be null, which is why the later uses test the pointer again.
    if (!GameZones.empty()) CurrentGameZone = GameZones[checkpoint];
    if (CurrentGameZone) CurrentGameZone->Enable();
    ActivateHeroAtCheckpoint();
    ShowHudMessage(NewUIManager::E_HudMessageType::E_NONE);
    PlayCalmMusic();
    if (CurrentGameZone) CurrentGameZone->Restart();
    FadeHudIn(2);
}

engine::Routine Mission::EndOfSurvivalMode(float delay) {
    Game* game = Game::Instance;
    engine::Log::Info("mission - end of survival  {}",
                      game ? NameOf(game->GameType()) : std::string());
    if (Agent* hero = HeroAgent()) hero->BlackBoard.SetStop(true);
    StartRoutine(FadeOutMusic(2), "FadeOutMusic");
    co_await engine::Seconds(delay);

    ShowHudMessage(NewUIManager::E_HudMessageType::E_NONE);
    FadeHudOut(1);
    // Game::Instance is read afresh after each wait, so the pointer taken at the top is not relied
    // on across frames.
    if (Game::Instance) Game::Instance->Save_Clear();
    // Slightly longer than the 1 s HUD fade, so the fade is over before the score screen loads.
    // With a delay of 3 that is about 4.1 s after the call.
    co_await engine::Seconds(1.1f);

    if (Game::Instance) Game::Instance->LoadScoreScreen();
}

// ------------------------------------------------------------------------------------ music

void Mission::SetNewMusic(engine::SoundClip* clip, float volume, float fadeOutTime,
                          float fadeIntime) {
    // A fade still running would go on writing the volume and work against the new one.
    StopRoutine("FadeOutInMusic");
    StopRoutine("FadeOutMusic");
    StartRoutine(FadeOutInMusic(clip, volume, fadeOutTime, fadeIntime), "FadeOutInMusic");
}

engine::Routine Mission::FadeOutInMusic(engine::SoundClip* clip, float musicVolume,
                                        float fadeOutTime, float fadeIntime) {
    if (!Music) co_return;
    if (Music->IsPlaying()) {
        // A time of 0 (or less, which would never reach silence) cuts the music at once.
        if (fadeOutTime <= 0) {
            Music->SetVolume(0);
        } else {
            const float from = Music->Volume;
            float volume = from;
            while (true) {
                // The step uses the starting volume, not the current one, so the fade is linear.
                // From 0.8 over 2 s, a frame of 0.1 s takes off 0.04, and silence comes after
                // about 20 frames.
                volume = std::max(0.0f, volume - from * engine::Time::Delta() / fadeOutTime);
                Music->SetVolume(volume);
                if (volume <= 0) break;
                co_await engine::EndOfFrame{};
            }
        }
        Music->Stop();
    }
    co_await engine::EndOfFrame{};

    if (!clip) co_return;  // a change to no clip ends in silence
    Music->SetClip(clip);
    Music->Play();
    if (fadeIntime <= 0) {
        Music->SetVolume(musicVolume);
        co_return;
    }
    // No wait lies between Play and the first SetVolume below, so the new clip starts near silence
    // whatever volume the source had.
    float volume = 0;
    while (true) {
        // The cap keeps a long frame from overshooting. For a target of 0.5 over 1 s, a frame of
        // 0.1 s adds 0.05. A target of 0 leaves the loop on its first pass.
        volume = std::min(musicVolume, volume + musicVolume * engine::Time::Delta() / fadeIntime);
        Music->SetVolume(volume);
        if (volume >= musicVolume) break;
        co_await engine::EndOfFrame{};
    }
}

engine::Routine Mission::FadeOutMusic(float time) {
    if (!Music) co_return;
    if (time <= 0) {
        Music->SetVolume(0);
        Music->Stop();
        co_return;
    }
    // Starting from MaxMusicVolume, which is 0, this stops the music at once.
    float volume = MaxMusicVolume;
    Music->SetVolume(volume);
    while (volume > 0) {
        volume = std::max(0.0f, volume - MaxMusicVolume * engine::Time::Delta() / time);
        Music->SetVolume(volume);
        co_await engine::EndOfFrame{};
    }
    Music->Stop();
}

// ------------------------------------------------------------------------------------ zones

int Mission::GameZoneIndex() const {
    auto it = std::find(GameZones.begin(), GameZones.end(), CurrentGameZone);
    // The second test is needed because a null current zone would match an empty slot in the list.
    if (it == GameZones.end() || !CurrentGameZone) {
        engine::Log::Error("Unknow game zone");
        return 0;
    }
    return static_cast<int>(it - GameZones.begin());
}

// Enables the following zone but leaves CurrentGameZone alone. With 4 zones, index 2 opens index
// 3, and index 3 opens nothing.
void Mission::UnlockNextGameZone() {
    size_t next = static_cast<size_t>(GameZoneIndex()) + 1;
    if (next < GameZones.size() && GameZones[next]) GameZones[next]->Enable();
}

void Mission::LockPrevGameZone() {
    int i = GameZoneIndex();
    // The first zone has no predecessor, so index 0, which is also the fallback for an unknown
    // zone, locks nothing.
    if (i > 0 && GameZones[i - 1]) GameZones[i - 1]->Disable();
}

void Mission::HideLater(engine::Object* obj, float delay) {
    StartRoutine(Hide(obj, delay), "Hide");
}

// Expects a non-null object that outlives the wait. During the delay it stays on the in-use layer,
// so the pools pass over it; the layer change at the end makes it available again.
engine::Routine Mission::Hide(engine::Object* obj, float delay) {
    obj->SetActive(false);
    co_await engine::Seconds(delay);
    obj->SetLayer(cache_free);
}
