/*
 * Polls the quit key, dumps loaded resources once after a delay, and tallies frame rates.
 */
#include "presentation/AppHelpers.h"

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

void Quit::Step() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) GetWorld().Quit();
}

void LogResources::Start() {
    Invoke("Log", 1, [this] { Log(); });
}

void LogResources::Log() {
    // Collected first because the count is logged ahead of the entries.
    std::vector<const engine::Texture*> textures;
    for (const engine::Asset* asset : GetWorld().GetResources().Loaded())
        if (const auto* texture = dynamic_cast<const engine::Texture*>(asset))
            textures.push_back(texture);
    engine::Log::Info("number of textures {}", textures.size());
    for (const auto* texture : textures)
        engine::Log::Info("{} {}x{}", texture->Path(), texture->Width(), texture->Height());
    const auto objects = GetWorld().Objects();
    engine::Log::Info("number of objects {}", objects.size());
    for (const auto* object : objects) engine::Log::Info("{}", object->Name());
}

void FpsCounter::Step() {
    const float dt = engine::Time::Delta();
    timeleft -= dt;
    // A zero delta would divide by zero. Dividing the time scale by the delta cancels slow motion:
    // at scale 0.5, a delta of 0.01 s counts as 50 frames per second.
    if (dt > 0) accum += engine::Time::Scale() / dt;
    ++frames;
    if (timeleft <= 0) {
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
}
