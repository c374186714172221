/*
 * Builds pools of enemies and corpses from tables of template paths, lends their objects out and
 * takes them back. Init fills a pool's lists and has to run before Get can find anything.
 * Mission::GetHuman and Mission::GetDeadBody pick the pool by enemy kind, take its first free
 * instance and send it "Activate"; the two return methods send "Deactivate" and offer the object
 * to one pool after another until one recognises it. No separate free list exists: an object's
 * layer records its state, and Mission::Hide sets that layer back after the delay.
 */
#include "world/HumanCache.h"

#include "characters/Agent.h"
#include "core/EnumNames.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "presentation/SpriteEffectsManager.h"
#include "world/Mission.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

/// A returned enemy or corpse is free again after this long.
constexpr float kReturnDelaySeconds = 0.5f;
/// A handed-out object waits here, out of sight, until its user places it.
const engine::Vec3 kParking{0, 0, 10000};

struct LiveTemplate {
    E_EnemyType type;
    std::string_view path;
};
// A kind without a row here gets no instances: LiveHumanCache::Init logs an error and leaves its
// list as it was.
constexpr LiveTemplate kLiveTemplates[] = {
    {E_EnemyType::SwordsMan, "Enemies/EnemySwordsMan"},
    {E_EnemyType::Peasant, "Enemies/EnemyPeasant"},
    {E_EnemyType::TwoSwordsMan, "Enemies/EnemyDoubleSwordsman"},
    {E_EnemyType::Bowman, "Enemies/EnemyBowman"},
    {E_EnemyType::PeasantLow, "Enemies/EnemyPeasantEasy"},
    {E_EnemyType::MiniBoss01, "Enemies/EnemyMiniBoss"},
    {E_EnemyType::SwordsManLow, "Enemies/EnemySwordsManEasy"},
    {E_EnemyType::BossOrochi, "Enemies/EnemyBossOrochi"},
};

// Corpse variants are used directly as array indices, so the values of E_DeadBodyType below Max
// have to match the order of the paths in each row.
constexpr int kCorpseVariants = static_cast<int>(E_DeadBodyType::Max);
struct CorpseTemplates {
    E_EnemyType type;
    std::string_view paths[kCorpseVariants];  ///< by E_DeadBodyType
};
// MiniBoss01 and BossOrochi have no row, so a corpse pool of either kind stays empty. Bowman
// repeats its paths, but each variant still gets its own instances: with MaxCount 2, its first
// three variants make six objects from one template.
constexpr CorpseTemplates kCorpseTemplates[] = {
    {E_EnemyType::SwordsMan,
     {"Enemies/DeadSwordsmanHLegs", "Enemies/DeadSwordsmanHHead", "Enemies/DeadSwordsmanHBody",
      "Enemies/DeadSwordsmanVFront", "Enemies/DeadSwordsmanVSide"}},
    {E_EnemyType::Peasant,
     {"Enemies/DeadPeasantHLegs", "Enemies/DeadPeasantHHead", "Enemies/DeadPeasantHBody",
      "Enemies/DeadPeasantVFront", "Enemies/DeadPeasantVSide"}},
    {E_EnemyType::TwoSwordsMan,
     {"Enemies/DeadTwoSwordsmanHLegs", "Enemies/DeadTwoSwordsmanHHead",
      "Enemies/DeadTwoSwordsmanHBody", "Enemies/DeadTwoSwordsmanVFront",
      "Enemies/DeadTwoSwordsmanVSide"}},
    {E_EnemyType::Bowman,
     {"Enemies/DeadBowmanH", "Enemies/DeadBowmanH", "Enemies/DeadBowmanH", "Enemies/DeadBowmanV",
      "Enemies/DeadBowmanV"}},
    {E_EnemyType::PeasantLow,
     {"Enemies/DeadPeasantLowHLegs", "Enemies/DeadPeasantLowHHead", "Enemies/DeadPeasantLowHBody",
      "Enemies/DeadPeasantLowVFront", "Enemies/DeadPeasantLowVSide"}},
    {E_EnemyType::SwordsManLow,
     {"Enemies/DeadSwordsmanLowHLegs", "Enemies/DeadSwordsmanLowHHead",
      "Enemies/DeadSwordsmanLowHBody", "Enemies/DeadSwordsmanLowVFront",
      "Enemies/DeadSwordsmanLowVSide"}},
};

engine::Template* LoadTemplate(std::string_view path) {
    engine::World* world = engine::World::CurrentOrNull();
    // Without a current world the result is null, and the Init methods then leave that pool or
    // variant empty.
    return world ? world->GetResources().Load<engine::Template>(path) : nullptr;
}

/// An instance named after the template with `suffix`, switched off and marked free.
engine::Object* MakeFree(const engine::Template& prefab, int suffix) {
    engine::World* world = engine::World::CurrentOrNull();
    engine::Object* obj = world ? world->Instantiate(prefab) : nullptr;
    if (!obj) return nullptr;
    // Live enemies pass their index, so their names differ within a pool; corpses pass the variant
    // number, so the instances of one variant share a name.
    obj->SetName(prefab.Name() + std::to_string(suffix));
    obj->SetActive(false);
    obj->SetLayer(cache_free);
    return obj;
}

// Scans in list order, so the earliest free instance is reused first.
engine::Object* TakeFirstFree(const std::vector<engine::Object*>& list) {
    for (engine::Object* obj : list) {
        // The layer decides, not the active flag: a returned object is already switched off but
        // keeps the in-use layer until its delay has passed, and is skipped here until then.
        if (!obj || obj->Layer() != cache_free) continue;
        obj->SetActive(true);
        obj->GetTransform().SetPosition(kParking);
        // Without this change the next call would hand out the same object again.
        obj->SetLayer(cache_inuse);
        return obj;
    }
    return nullptr;
}

bool Holds(const std::vector<engine::Object*>& list, engine::Object* obj) {
    return std::find(list.begin(), list.end(), obj) != list.end();
}

// The scale is passed for both dimensions of the shadow, with an ordinary enemy as 1.
float ShadowSize(E_EnemyType type) {
    switch (type) {
        case E_EnemyType::BossOrochi:
            return 4;
        case E_EnemyType::MiniBoss01:
            return 1.5f;
        default:
            return 1;
    }
}

}  // namespace

// ------------------------------------------------------------------------------- live enemies

void LiveHumanCache::Init() {
    const LiveTemplate* entry = nullptr;
    for (const auto& t : kLiveTemplates)
        if (t.type == EnemyType) entry = &t;
    if (!entry) {
        engine::Log::Error("HumanCache::Init -  Unknow enemy type");
        return;
    }
    Prefab = LoadTemplate(entry->path);
    if (!Prefab) return;
    for (int i = 0; i < MaxCount; ++i) {
        engine::Object* human = MakeFree(*Prefab, i);
        if (!human) continue;
        // Stamps the pool's kind on the agent; GetDeadBody later reads it to find the matching
        // corpse pool.
        if (auto* agent = human->Get<Agent>()) agent->EnemyType = EnemyType;
        Cache.push_back(human);
    }
}

engine::Object* LiveHumanCache::Get() {
    return TakeFirstFree(Cache);
}

bool LiveHumanCache::Return(engine::Object* human) {
    // False tells Mission::ReturnHuman to try the next pool, so an object that belongs elsewhere
    // is left untouched here.
    if (!Holds(Cache, human) || !Mission::Instance) return false;
    Mission::Instance->HideLater(human, kReturnDelaySeconds);
    return true;
}

// ------------------------------------------------------------------------------------ corpses

void DeadHumanCache::Init() {
    // Starts from empty lists, so running Init again does not mix earlier instances with new ones.
    for (auto& list : Cache) list.clear();
    const CorpseTemplates* entry = nullptr;
    for (const auto& t : kCorpseTemplates)
        if (t.type == EnemyType) entry = &t;
    for (int variant = 0; variant < kCorpseVariants; ++variant) {
        // The test sits inside the loop, so a kind without a row logs the error once for each
        // variant.
        if (!entry) {
            engine::Log::Error("DeadHumanCache Enemytype ({}) is not allowed", NameOf(EnemyType));
            continue;
        }
        Prefab = LoadTemplate(entry->paths[variant]);
        if (!Prefab) continue;
        for (int i = 0; i < MaxCount; ++i)
            if (engine::Object* body = MakeFree(*Prefab, variant)) Cache[variant].push_back(body);
    }
}

engine::Object* DeadHumanCache::Get(E_DeadBodyType type) {
    const int variant = static_cast<int>(type);
    // Max itself is rejected too, since it is the count and not an index into Cache.
    if (variant < 0 || variant >= kCorpseVariants) return nullptr;
    return TakeFirstFree(Cache[variant]);
}

bool DeadHumanCache::Return(engine::Object* body) {
    // The caller does not say which variant the body is, so the lists are searched until one holds
    // it.
    for (auto& list : Cache) {
        if (!Holds(list, body)) continue;
        if (!Mission::Instance) return false;
        Mission::Instance->HideLater(body, kReturnDelaySeconds);
        return true;
    }
    return false;
}

// -------------------------------------------------------------------- the level's pool front

engine::Object* Mission::GetHuman(E_EnemyType Type, engine::Transform* t) {
    auto pool = std::find_if(HumansCache.begin(), HumansCache.end(),
                             [Type](const LiveHumanCache& p) { return p.EnemyType == Type; });
    // Only the first pool of a kind is asked, even when it has nobody free.
    if (pool == HumansCache.end()) return nullptr;
    engine::Object* human = pool->Get();
    if (!human) return nullptr;
    // Get leaves the enemy active at the parking position; the caller's transform reaches it with
    // this message.
    human->SendMessage("Activate", t);
    if (SpriteEffectsManager::Instance) {
        const float size = ShadowSize(Type);
        SpriteEffectsManager::Instance->CreateShadow(*human, size, size);
    }
    return human;
}

void Mission::ReturnHuman(engine::Object* human) {
    if (!human) return;
    // The message goes out before the pool switches the object off. An enemy that no pool holds
    // still gets it and loses its shadow, but is not hidden.
    human->SendMessage("Deactivate");
    if (SpriteEffectsManager::Instance) SpriteEffectsManager::Instance->ReleaseShadow(*human);
    for (auto& pool : HumansCache)
        if (pool.Return(human)) return;
}

engine::Object* Mission::GetDeadBody(Agent* agent, E_DeadBodyType type) {
    if (!agent) return nullptr;
    auto pool =
        std::find_if(DeadBodies.begin(), DeadBodies.end(),
                     [agent](const DeadHumanCache& p) { return p.EnemyType == agent->EnemyType; });
    if (pool == DeadBodies.end()) return nullptr;
    engine::Object* body = pool->Get(type);
    // The body receives the transform of the agent it replaces. When the variant has nothing free,
    // no message is sent and the caller gets null.
    if (body) body->SendMessage("Activate", &agent->GetTransform());
    return body;
}

void Mission::ReturnDeadBody(engine::Object* body) {
    if (!body) return;
    body->SendMessage("Deactivate");
    for (auto& pool : DeadBodies)
        if (pool.Return(body)) return;
}
