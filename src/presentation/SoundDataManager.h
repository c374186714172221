#pragma once
// The sound registry of a scene: the clips that the interface, the fighters and the shop play,
// and the two music tracks of a level (calm between fights, action during them).

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class SoundClip;
}

class SoundDataManager : public engine::Component {
public:
    static constexpr std::string_view TypeName = "SoundDataManager";

    /// The scene's registry: set when it is created, cleared by Game before every scene change.
    static inline SoundDataManager* Instance = nullptr;

    std::vector<engine::SoundClip*> ControlSounds;  ///< button clicks of both interfaces
    engine::SoundClip* KnockDownSound = nullptr;    ///< a fighter knocked down
    engine::SoundClip* FatalitySound = nullptr;     ///< a killing blow on a fighter lying down
    engine::SoundClip* KatanaOnSound = nullptr;     ///< not played
    engine::SoundClip* KatanaOffSound = nullptr;    ///< not played
    engine::SoundClip* ShopBuyHealth = nullptr;
    engine::SoundClip* ShopBuySword = nullptr;
    engine::SoundClip* ShopBuyCombo = nullptr;

    // The fight music; the file is looked up as "Music/" + the name.
    std::string ActionFilename = "action1";
    float ActionMusicFadeOutTime = 0.4f;  ///< seconds
    float ActionMusicFadeInTime = 0.4f;   ///< seconds
    float ActionMusicVolume = 1;
    // The music between fights.
    std::string CalmFilename = "ambi_quiet1";
    float CalmMusicFadeOutTime = 0.4f;  ///< seconds
    float CalmMusicFadeInTime = 0.4f;   ///< seconds
    float CalmMusicVolume = 1;

    /// Loaded before the first frame; null when the resource is missing (nothing then plays).
    engine::SoundClip* ActionMusic = nullptr;
    engine::SoundClip* CalmMusic = nullptr;

    static constexpr float MaxMusicVolume = 0.0f;

    ~SoundDataManager() override;
    void Describe(engine::Fields& fields) override;
    void OnCreate() override;
    void Start() override;

    /// One of ControlSounds chosen at random; null when the scene gave none.
    engine::SoundClip* ControlSound() const;
    /// Always true; nothing asks.
    bool IsSwitchingMusic() const { return true; }
};
