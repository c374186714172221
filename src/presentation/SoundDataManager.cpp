#include "presentation/SoundDataManager.h"

#include "engine/audio/SoundClip.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"

SoundDataManager::~SoundDataManager() {
    // A world torn down without a scene change (a test, the end of the run) must not leave the
    // registry pointing at freed memory.
    if (Instance == this) Instance = nullptr;
}

void SoundDataManager::Describe(engine::Fields& fields) {
    fields("ControlSounds", ControlSounds);
    fields("KnockDownSound", KnockDownSound);
    fields("FatalitySound", FatalitySound);
    fields("KatanaOnSound", KatanaOnSound);
    fields("KatanaOffSound", KatanaOffSound);
    fields("ShopBuyHealth", ShopBuyHealth);
    fields("ShopBuySword", ShopBuySword);
    fields("ShopBuyCombo", ShopBuyCombo);
    fields("ActionFilename", ActionFilename);
    fields("ActionMusicFadeOutTime", ActionMusicFadeOutTime);
    fields("ActionMusicFadeInTime", ActionMusicFadeInTime);
    fields("ActionMusicVolume", ActionMusicVolume);
    fields("CalmFilename", CalmFilename);
    fields("CalmMusicFadeOutTime", CalmMusicFadeOutTime);
    fields("CalmMusicFadeInTime", CalmMusicFadeInTime);
    fields("CalmMusicVolume", CalmMusicVolume);
}

void SoundDataManager::OnCreate() {
    Instance = this;
}

void SoundDataManager::Start() {
    // The paths are used as written: music names are not lower-cased like packaged resources.
    auto& resources = GetWorld().GetResources();
    ActionMusic = resources.Load<engine::SoundClip>("Music/" + ActionFilename);
    CalmMusic = resources.Load<engine::SoundClip>("Music/" + CalmFilename);
}

engine::SoundClip* SoundDataManager::ControlSound() const {
    if (ControlSounds.empty()) return nullptr;
    return ControlSounds[static_cast<size_t>(
        engine::Random::Variant(static_cast<int>(ControlSounds.size())))];
}
