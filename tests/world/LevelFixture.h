#pragma once
// A level scene built from JSON in the scratch content folder: the Game kept from the boot
// scene, the world's component types, enemy templates of every kind that has one, and a silent
// sound system. Helpers make a hero and read what the level's controller did.

#include "GameFixture.h"

#include "characters/Agent.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "world/Mission.h"
#include "world/ProjectileManager.h"
#include "world/WorldTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace worldtest {

/// Outlives every test world, as systems must.
inline engine::AudioSystem& SilentAudio() {
    static engine::AudioSystem audio(engine::AudioSystem::Device::None);
    return audio;
}

class LevelFixture : public GameFixture {
protected:
    LevelFixture() {
        RegisterWorldTypes(W().Types());
        W().Types().Add<Agent>();
        W().Types().Add<ComponentPlayer>();
        W().Types().Add<engine::CharacterController>();
        W().Types().Add<engine::BoxCollider>();
        W().Types().Add<engine::AudioSource>();
        W().Types().Add<engine::Animation>();
        W().AddSystem(SilentAudio());
        for (const char* name :
             {"EnemySwordsMan", "EnemyPeasant", "EnemyDoubleSwordsman", "EnemyBowman",
              "EnemyPeasantEasy", "EnemyMiniBoss", "EnemySwordsManEasy", "EnemyBossOrochi"})
            WriteFile(std::string("Enemies/") + name + ".json",
                      R"({"components": [{"type": "Agent"}]})");
        for (const char* cut : {"HLegs", "HHead", "HBody", "VFront", "VSide"})
            WriteFile(std::string("Enemies/DeadSwordsman") + cut + ".json",
                      R"({"components": []})");
        logSink = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    ~LevelFixture() override {
        engine::Log::RemoveSink(logSink);
        Mission::Instance = nullptr;
        Player::Instance = nullptr;
        ProjectileManager::Instance = nullptr;
        W().RemoveSystem(SilentAudio());
    }

    /// Boots the game unless it runs already, then loads `objects` (a JSON array) as the level
    /// scene `name`.
    void LoadLevel(const std::string& objects, const std::string& name = "level01") {
        if (!Game::Instance) Boot();
        WriteScene(name, R"({"objects": )" + objects + "}");
        auto error = W().LoadSceneNow(name);
        ASSERT_FALSE(error) << error->Message();
    }

    Agent* HeroAgentIn() const {
        return Player::Instance ? Player::Instance->GetObject().Get<Agent>() : nullptr;
    }
    engine::CharacterController& HeroController() const {
        return *Player::Instance->GetObject().Get<engine::CharacterController>();
    }
    template <class T>
    T* Find(const std::string& name) {
        engine::Object* o = W().Find(name);
        return o ? o->Get<T>() : nullptr;
    }

    /// Frames at 50 frames/s, so that each frame holds exactly one physics step.
    void Seconds(float s) { Frames(static_cast<int>(s * 50 + 0.5f), 0.02f); }

    int CountLogs(const std::string& text) const {
        int n = 0;
        for (const auto& l : logs)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

    /// A clip of `seconds` of silence, kept for the test.
    engine::SoundClip* Clip(float seconds) {
        clips.push_back(engine::SoundClip::FromSamples(
            std::vector<float>(static_cast<size_t>(seconds * 8000), 0.0f), 1, 8000));
        return clips.back().get();
    }

    std::vector<std::string> logs;
    std::vector<std::unique_ptr<engine::SoundClip>> clips;

private:
    int logSink = 0;
};

/// A story zone `id` whose player spawn stands at `x, 0, 0`; `extra` adds its fields.
inline std::string ZoneJson(const std::string& id, float x, const std::string& extra = "",
                            const std::string& children = "") {
    return R"({"id": ")" + id + R"(", "name": ")" + id +
           R"(", "components": [{"type": "GameZone", "PlayerSpawn": "@)" + id + R"(/spawn")" +
           extra + R"(}], "children": [{"name": "spawn", "position": [)" + std::to_string(x) +
           R"(, 0, 0], "components": [{"type": "SpawnPointPlayer"}]})" + children + "]}";
}

/// A hero standing at `x, z`: agent, controller and capsule.
inline std::string HeroJson(float x = 0, float z = 0) {
    return R"({"name": "hero", "position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
           R"(], "components": [{"type": "Agent"}, {"type": "ComponentPlayer"},
              {"type": "CharacterController"}]})";
}

}  // namespace worldtest
