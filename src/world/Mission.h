#pragma once
// The controller of one level scene (the chapter levels, the dojo, the tutorial): it starts the
// level from the checkpoint zone, knows which zone the hero is in, fronts the enemy and corpse
// pools, changes and fades the level music, and ends the level. Other objects run their timed
// routines on it so that they end with the level.

#include "core/Enums.h"
#include "engine/scene/Component.h"
#include "world/HumanCache.h"

#include <string_view>
#include <vector>

class Agent;
class GameZoneBaze;
namespace engine {
class AudioSource;
class SoundClip;
}  // namespace engine

class Mission : public engine::Component {
public:
    static constexpr std::string_view TypeName = "Mission";

    /// The level's controller; set when it is created, cleared before every scene change.
    static inline Mission* Instance = nullptr;

    /// A scene torn down without going through Game's scene changes must not leave Instance
    /// pointing at a freed controller.
    ~Mission() override;

    /// Start volume and step scale of FadeOutMusic.
    static constexpr float MaxMusicVolume = 0.0f;

    /// The level's zones in order; Game::CurrentGameZone indexes them.
    std::vector<GameZoneBaze*> GameZones{nullptr};
    /// Groups of scenery that the show-assets triggers switch; a retry switches all on.
    std::vector<engine::Object*> ManagedObjects{nullptr};
    engine::AudioSource* Music = nullptr;
    std::vector<LiveHumanCache> HumansCache;
    std::vector<DeadHumanCache> DeadBodies;

    /// The zone the hero is in.
    GameZoneBaze* CurrentGameZone = nullptr;

    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    /// Level start: game state, pools, the checkpoint zone; the hero is placed 0.1 s later.
    void Start() override;

    /// The level is over: on success the music and the HUD fade out; on the hero's death the
    /// level replays from the checkpoint, or the survival run ends.
    void EndOfMission(bool success);
    /// Index of CurrentGameZone in GameZones; 0 (logged) when it is not there.
    int GameZoneIndex() const;
    void UnlockNextGameZone();
    void LockPrevGameZone();
    void SetNewMusic(engine::SoundClip* clip, float volume, float fadeOutTime, float fadeIntime);
    /// A routine to start on the controller: ends the music.
    engine::Routine FadeOutMusic(float time);

    // --- the pools ---
    /// A free enemy of that kind from the first pool of the kind, sent "Activate" with `t`.
    engine::Object* GetHuman(E_EnemyType Type, engine::Transform* t);
    void ReturnHuman(engine::Object* human);
    engine::Object* GetDeadBody(Agent* agent, E_DeadBodyType type);
    void ReturnDeadBody(engine::Object* body);

    /// Switches `obj` off now and marks it free after `delay` seconds (the pools' return).
    void HideLater(engine::Object* obj, float delay);

private:
    engine::Routine Hide(engine::Object* obj, float delay);
    /// Places the hero at the checkpoint zone's spawn, starts the calm music and the zone.
    void PrepareForStart();
    /// The retry after the hero's death: fade out, reload the checkpoint, start its zone again.
    engine::Routine LoadLastSave();
    engine::Routine EndOfSurvivalMode(float delay);
    engine::Routine FadeOutInMusic(engine::SoundClip* clip, float musicVolume, float fadeOutTime,
                                   float fadeIntime);
    /// Sends "Activate" with the current zone's player spawn to the hero.
    void ActivateHeroAtCheckpoint();
    void PlayCalmMusic();
};
