/*
 * Keeps a fixed set of arrows and reuses them, with the scene object's layer telling free from in
 * use. SpawnArrow takes a free arrow, sets up its flight and lists it in ArrowsInAir; Step moves
 * the listed arrows and tests them against the hero. FixedStep hands finished ones back to the
 * cache, which frees them after a short delay. ArrowsInAir points into the cache's vector, so that
 * vector must not grow while arrows are out.
 */
#include "world/ProjectileManager.h"

#include "characters/Agent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "world/Hero.h"
#include "world/HumanCache.h"
#include "world/Mission.h"

#include <algorithm>
#include <string>

namespace {

/// An arrow flies this long before it counts as finished.
constexpr float kFlightSeconds = 3;
/// Squared horizontal distance (0.4 m) within which an arrow strikes the hero.
constexpr float kSqrHitDistance = 0.16f;
/// A returned arrow is free again after this long.
constexpr float kReturnDelaySeconds = 0.1f;
// Where a reused arrow waits between being switched on and getting its launch position.
const engine::Vec3 kParking{0, 0, 10000};

}  // namespace

// ------------------------------------------------------------------------------------ an arrow

ArrowProjectile::ArrowProjectile(engine::Object& arrow)
    : GameObject(&arrow), Transform(&arrow.GetTransform()) {}

// Timer and Hit must be cleared here, since a reused arrow still carries the values that ended its
// last flight and would count as finished at once.
void ArrowProjectile::Init(Agent* owner, const engine::Vec3& position,
                           const engine::Vec3& direction, float speed, float damage) {
    Owner = owner;
    Transform->SetPosition(position);
    Transform->SetForward(direction);
    Damage = damage;
    Speed = speed;
    Timer = 0;
    Hit = false;
}

void ArrowProjectile::Update() {
    // A finished arrow stays listed until FixedStep takes it, so Update can still be called on it
    // and must neither move it nor strike twice.
    if (Timer > kFlightSeconds || Hit) return;
    const float dt = engine::Time::Delta();
    const engine::Vec3 forward = Transform->Forward();
    Transform->SetPosition(Transform->Position() + forward * Speed * dt);

    Agent* hero = HeroAgent();
    // An arrow that meets an invulnerable or rolling hero is not used up; it flies on and can
    // still strike in a later frame.
    if (hero && !hero->IsInvulnerable() && hero->BlackBoard.MotionType != E_MotionType::Roll) {
        engine::Vec3 offset = hero->Position() - Transform->Position();
        // Height is dropped, so an arrow passing above or below the hero's position strikes just
        // the same.
        offset.y = 0;
        if (engine::math::SqrLength(offset) < kSqrHitDistance) {
            Hit = true;
            hero->ReceiveRangeDamage(Owner, Damage, forward);
            // Hides the arrow at once, but its layer still says in use, so Get cannot hand it out
            // before it has been returned.
            GameObject->SetActive(false);
        }
    }
    Timer += dt;
}

bool ArrowProjectile::IsFinished() const {
    return Timer > kFlightSeconds || Hit;
}

// ---------------------------------------------------------------------------------- the cache

void ArrowProjectileCache::Init(const engine::Template& arrow, int count) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    Cache.reserve(Cache.size() + count);
    for (int i = 0; i < count; ++i) {
        engine::Object* obj = world->Instantiate(arrow);
        // A failed copy is skipped, so the cache may hold fewer than count arrows.
        if (!obj) continue;
        obj->SetName(arrow.Name() + std::to_string(i));
        obj->SetActive(false);
        obj->SetLayer(cache_free);
        Cache.emplace_back(*obj);
    }
}

ArrowProjectile* ArrowProjectileCache::Get() {
    for (ArrowProjectile& arrow : Cache) {
        if (arrow.GameObject->Layer() != cache_free) continue;
        arrow.GameObject->SetActive(true);
        arrow.Transform->SetPosition(kParking);
        arrow.GameObject->SetLayer(cache_inuse);
        return &arrow;
    }
    return nullptr;
}

// Matches by address, so a pointer that is not an element of Cache is refused with false and left
// untouched.
bool ArrowProjectileCache::Return(ArrowProjectile* arrow) {
    auto it = std::find_if(Cache.begin(), Cache.end(),
                           [arrow](const ArrowProjectile& a) { return &a == arrow; });
    if (it == Cache.end()) return false;
    if (Mission::Instance) {
        Mission::Instance->HideLater(arrow->GameObject, kReturnDelaySeconds);
    } else {
        // Without a level controller to wait on, the arrow is free at once.
        arrow->GameObject->SetActive(false);
        arrow->GameObject->SetLayer(cache_free);
    }
    return true;
}

// -------------------------------------------------------------------------------- the manager

ProjectileManager::~ProjectileManager() {
    // A newer manager may already have taken Instance, and its pointer must survive the end of
    // this one.
    if (Instance == this) Instance = nullptr;
}

void ProjectileManager::Describe(engine::Fields& fields) {
    fields("Arrow", Arrow);
}

void ProjectileManager::OnCreate() {
    Instance = this;
    // Without a template the cache stays empty and SpawnArrow launches nothing.
    if (Arrow) Cache.Init(*Arrow, ArrowCount);
}

void ProjectileManager::SpawnArrow(Agent* attacker, const engine::Vec3& position,
                                   const engine::Vec3& direction, float speed, float damage) {
    ArrowProjectile* arrow = Cache.Get();
    if (!arrow) return;
    arrow->Init(attacker, position, direction, speed, damage);
    ArrowsInAir.push_back(arrow);
}

void ProjectileManager::Step() {
    for (ArrowProjectile* arrow : ArrowsInAir) arrow->Update();
}

void ProjectileManager::FixedStep() {
    // Takes one arrow per call, so three that finish together need three fixed steps to be
    // returned.
    auto it = std::find_if(ArrowsInAir.begin(), ArrowsInAir.end(),
                           [](const ArrowProjectile* a) { return a->IsFinished(); });
    if (it == ArrowsInAir.end()) return;
    // Return has to come before erase, which invalidates the iterator.
    Cache.Return(*it);
    ArrowsInAir.erase(it);
}
