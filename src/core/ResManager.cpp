#include "core/ResManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

ResManager& ResManager::GetInstance() {
    static ResManager theOne;
    instance = &theOne;
    return *instance;
}

engine::Asset* ResManager::LoadResources(const std::string& path, std::string_view kind) {
    engine::Log::Info("resUrl : {}", path);
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    auto& resources = world->GetResources();
    // A missing resource is an ordinary answer here (callers test for null), not an error.
    if (!resources.Exists(kind, path)) return nullptr;
    return resources.LoadKind(kind, path);
}
