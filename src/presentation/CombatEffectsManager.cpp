/*
 * Plays particle effects from ten pools, each reusing its own instances. One-shot effects go
 * straight from the idle cache to InUse, and the sweep in AfterStep brings them back once their
 * emitters stop playing. Whirl and roll effects are instead handed to the caller and enter InUse
 * only through their return method. OnCreate fills the pools, and a pool that runs dry grows on
 * demand.
 */
#include "presentation/CombatEffectsManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

/// How many instances an empty pool makes when asked for one.
constexpr int PoolGrowth = 2;
/// The whirl effect circles the fighter at about chest height.
const engine::Vec3 WhirlLift{0, 1.6f, 0};

// Emitters was gathered from the whole instance, so one pass starts all parts of the effect.
void PlayAll(const CombatEffectsManager::CacheData& data) {
    for (auto* emitter : data.Emitters) emitter->Play(false);
}

void StopAll(const CombatEffectsManager::CacheData& data) {
    for (auto* emitter : data.Emitters) emitter->Stop(false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One pool

void CombatEffectsManager::CombatEffect::Describe(engine::Fields& fields) {
    fields("Prefab", Prefab);
}

// Ownership stays in owned_, while Cache and InUse hold plain pointers. Those stay valid when
// owned_ grows, because each CacheData has its own heap allocation.
void CombatEffectsManager::CombatEffect::Init(int count) {
    if (!Prefab) return;
    auto& world = engine::World::Current();
    for (int i = 0; i < count; ++i) {
        engine::Object* object = world.Instantiate(*Prefab);
        if (!object) return;
        auto data = std::make_unique<CacheData>();
        data->GameObject = object;
        data->Transform = &object->GetTransform();
        object->GetAllInChildren<engine::ParticleSystem>(data->Emitters);
        // Must come before the move into owned_, after which data.get() would be null.
        Cache.Enqueue(data.get());
        object->SetActive(false);
        owned_.push_back(std::move(data));
    }
}

// The instance is listed in InUse at once, so the caller gets no handle and has nothing to give
// back. The direction has no effect on the result.
void CombatEffectsManager::CombatEffect::Play(const engine::Vec3& position,
                                              const engine::Vec3& /*direction*/) {
    CacheData* data = Get();
    if (!data) return;
    InUse.push_back(data);
    data->GameObject->SetActive(true);
    data->Transform->SetPosition(position);
    PlayAll(*data);
}

CombatEffectsManager::CacheData* CombatEffectsManager::CombatEffect::Get() {
    // If all ten blood instances are out, the eleventh request makes two, hands out one and leaves
    // one idle. Without a Prefab nothing is added and the caller gets null.
    if (Cache.Count() == 0) Init(PoolGrowth);
    return Cache.Dequeue();
}

void CombatEffectsManager::CombatEffect::Return(CacheData* handle) {
    // Listed twice, an instance would go back to the cache twice and play for two callers.
    if (!handle || std::find(InUse.begin(), InUse.end(), handle) != InUse.end()) return;
    InUse.push_back(handle);
}

void CombatEffectsManager::CombatEffect::Update() {
    // Walks backwards because of the erase below: removing entry 1 of 3 shifts entry 2 down, and
    // that one has already been visited.
    for (size_t i = InUse.size(); i-- > 0;) {
        CacheData* data = InUse[i];
        // Judged by emitters still playing, so an instance without emitters is taken back on the
        // first sweep. An emitter that has no particles yet is not stopped and can still start.
        bool alive = false;
        for (auto* emitter : data->Emitters) {
            if (emitter->IsPlaying(false)) alive = true;
            // Let the last particles finish without new ones joining them.
            if (emitter->ParticleCount() > 0) emitter->Stop(false);
        }
        if (alive) continue;
        // An idle instance must not hang under another object, or it would move and be destroyed
        // along with it.
        data->Transform->SetParent(nullptr);
        Cache.Enqueue(data);
        InUse.erase(InUse.begin() + static_cast<std::ptrdiff_t>(i));
        data->GameObject->SetActive(false);
    }
}

// ---------------------------------------------------------------------------------------------
// The manager

void CombatEffectsManager::Describe(engine::Fields& fields) {
    fields("Blood", Blood);
    fields("BloodBig", BloodBig);
    fields("BlockHit", BlockHit);
    fields("BlockBreak", BlockBreak);
    fields("Critical", Critical);
    fields("Knockdown", Knockdown);
    fields("Spawn", Spawn);
    fields("Disappear", Disappear);
    fields("Whirl", Whirl);
    fields("Roll", Roll);
}

CombatEffectsManager::~CombatEffectsManager() {
    // Another manager may have taken over Instance since, and its registration must survive.
    if (Instance == this) Instance = nullptr;
}

void CombatEffectsManager::OnCreate() {
    if (Instance && Instance != this)
        engine::Log::Error("{} is singleton, somebody is creating another instance !!", Name());
    // A second manager is logged as an error but still replaces the first.
    Instance = this;

    // Each count is the number of effects of that kind that can run at once before the pool has to
    // instantiate more during play.
    Blood.Init(10);
    BloodBig.Init(10);
    BlockHit.Init(5);
    BlockBreak.Init(3);
    Critical.Init(4);
    Knockdown.Init(4);
    Whirl.Init(3);
    Roll.Init(3);
    Spawn.Init(5);
    Disappear.Init(5);
}

// Runs for all ten pools, including whirl and roll, whose returned instances wait in InUse for
// their last particles.
void CombatEffectsManager::AfterStep() {
    for (CombatEffect* pool : {&Blood, &BloodBig, &BlockHit, &BlockBreak, &Critical, &Knockdown,
                               &Whirl, &Roll, &Spawn, &Disappear})
        pool->Update();
}

void CombatEffectsManager::PlayBloodEffect(const engine::Vec3& position,
                                           const engine::Vec3& direction) {
    Blood.Play(position, direction);
}

void CombatEffectsManager::PlayBloodBigEffect(const engine::Vec3& position,
                                              const engine::Vec3& direction) {
    BloodBig.Play(position, direction);
}

void CombatEffectsManager::PlayBlockHitEffect(const engine::Vec3& position,
                                              const engine::Vec3& direction) {
    BlockHit.Play(position, direction);
}

void CombatEffectsManager::PlayBlockBreakEffect(const engine::Vec3& position,
                                                const engine::Vec3& direction) {
    BlockBreak.Play(position, direction);
}

void CombatEffectsManager::PlayCriticalEffect(const engine::Vec3& position,
                                              const engine::Vec3& direction) {
    Critical.Play(position, direction);
}

void CombatEffectsManager::PlayKnockdownEffect(const engine::Vec3& position,
                                               const engine::Vec3& direction) {
    Knockdown.Play(position, direction);
}

void CombatEffectsManager::PlaySpawnEffect(const engine::Vec3& position,
                                           const engine::Vec3& direction) {
    Spawn.Play(position, direction);
}

void CombatEffectsManager::PlayDisappearEffect(const engine::Vec3& position,
                                               const engine::Vec3& direction) {
    Disappear.Play(position, direction);
}

// The instance is not in InUse, so the sweep leaves it running until the caller passes the handle
// to ReturnWhirlEffect. Without that call it stays out of the pool.
CombatEffectsManager::CacheData* CombatEffectsManager::PlayWhirlEffect(engine::Transform& parent) {
    CacheData* data = Whirl.Get();
    if (!data) return nullptr;
    data->GameObject->SetActive(true);
    data->Transform->SetParent(&parent);
    // Set in world space after attaching: a parent at (2, 0, 3) puts the effect at (2, 1.6, 3),
    // whatever way the parent is turned.
    data->Transform->SetPosition(parent.Position() + WhirlLift);
    data->Transform->SetRotation(engine::math::LookRotation(parent.Forward()));
    PlayAll(*data);
    return data;
}

// Handed out like a whirl effect, to be given back through ReturnRolllEffect, but placed at the
// parent's origin and facing backwards.
CombatEffectsManager::CacheData* CombatEffectsManager::PlayRollEffect(engine::Transform& parent) {
    CacheData* data = Roll.Get();
    if (!data) return nullptr;
    data->GameObject->SetActive(true);
    data->Transform->SetParent(&parent);
    // Has to follow SetParent, since zero is meant relative to the new parent.
    data->Transform->SetLocalPosition(engine::Vec3(0));
    data->Transform->SetRotation(engine::math::LookRotation(-parent.Forward()));
    PlayAll(*data);
    return data;
}

// Stops emission and detaches the instance first, so that it no longer follows the fighter while
// its last particles fade. The handle is not idle yet: Update caches it later. The caller should
// drop it here.
void CombatEffectsManager::ReturnWhirlEffect(CacheData* handle) {
    if (!handle) return;
    StopAll(*handle);
    handle->Transform->SetParent(nullptr);
    Whirl.Return(handle);
}

// Files the handle in the Roll pool whatever its source, so only handles from PlayRollEffect
// belong here.
void CombatEffectsManager::ReturnRolllEffect(CacheData* handle) {
    if (!handle) return;
    StopAll(*handle);
    handle->Transform->SetParent(nullptr);
    Roll.Return(handle);
}

// The emitter is tested only before the wait, so it must outlive the delay and the frame after it.
engine::Routine CombatEffectsManager::PlayAndStop(engine::ParticleSystem* emitter, float delay) {
    if (!emitter) co_return;
    co_await engine::Seconds(delay);
    emitter->Play();
    co_await engine::EndOfFrame{};
    emitter->Stop();
}
