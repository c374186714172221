/*
 * Mirrors the colliders into a Bullet collision world, then asks that world what a ray hits and
 * which bodies overlap trigger volumes. Raycast and AfterFixedStep both run Sync first, which
 * adds, removes, rebuilds or moves Bullet objects to match the scene. The fixed step compares the
 * fresh overlaps with pairs_, the set from the step before, and passes the differences to Deliver.
 * Event handlers can change colliders and pairs_ while events go out, so both are looked up again
 * between calls.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bullet cannot cast to infinity; nothing in a level is this far away.
constexpr float MaxRayLength = 100000;  // metres

// A layer outside 0 to 31 matches no mask, which also keeps the shift defined. With mask 0x400,
// layer 10 shifts down to 1 and passes; layer 9 gives 2, whose low bit is clear.
bool OnLayer(const Collider& c, uint32_t mask) {
    int layer = c.GetObject().Layer();
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

bool Frozen() {
    World* w = World::CurrentOrNull();
    return w && w->Frozen();
}

/// Collects the colliders whose shapes overlap (not merely come near) a query object.
template <class Accept>
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& self, Accept accept) : self(self), accept(accept) {}

    // Replaces Bullet's own group and mask test, so `accept` alone decides which other colliders
    // are examined.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == &self) return false;
        Collider* c = detail::ColliderOf(o);
        return c && accept(*c);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points where a gap remains, with a positive distance; exactly
        // touching, at 0, counts as an overlap.
        if (cp.getDistance() > 0) return 0;
        // The query object can arrive as either side of the contact, so the other one is picked by
        // address.
        const btCollisionObject* other =
            a->getCollisionObject() == &self ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = detail::ColliderOf(other);
        // One pair of shapes can yield several contact points, yet the collider must be listed
        // once.
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }

    const btCollisionObject& self;
    Accept accept;
    std::vector<Collider*> found;
};

template <class Base>
struct RayFilter : Base {
    RayFilter(const btVector3& from, const btVector3& to, uint32_t mask, bool triggers)
        : Base(from, to), mask(mask), triggers(triggers) {}

    // Rejects colliders before their shapes are tested, so a filtered one in front does not hide
    // an accepted one behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* c =
            detail::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && OnLayer(*c, mask) && (triggers || !c->IsTrigger);
    }

    uint32_t mask;
    bool triggers;
};

/// A ray's reach, or nothing when the ray cannot hit anything.
bool RayEnds(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3& dir,
             float& length) {
    dir = math::Normalized(direction);
    if (math::IsBad(origin) || math::IsBad(dir) || math::SqrLength(dir) == 0) return false;
    if (!(maxDistance > 0)) return false;  // also NaN
    // Unlimited becomes 100000 here. Raycast later multiplies Bullet's hit fraction by this same
    // length.
    length = std::min(maxDistance, MaxRayLength);
    return true;
}

// The inWorld flag makes repeated calls harmless, so callers need not check membership first.
void RemoveFromWorld(detail::BulletWorld& bullet, detail::ColliderBody& body) {
    if (!body.inWorld) return;
    bullet.world.removeCollisionObject(&body.object);
    body.inWorld = false;
}

}  // namespace

PhysicsSystem::PhysicsSystem() : bullet_(std::make_unique<detail::BulletWorld>()) {}

PhysicsSystem::~PhysicsSystem() {
    // Each body must leave the Bullet world before bullet_ is destroyed, and the colliders must
    // drop their pointer to this system.
    for (Collider* c : colliders_) {
        RemoveFromWorld(*bullet_, *c->body_);
        c->system_ = nullptr;
    }
    if (World* w = World::CurrentOrNull()) w->RemoveSystem(*this);
}

// Only lists the collider; its Bullet object is built and added by a later Sync.
void PhysicsSystem::Register(Collider& collider) {
    colliders_.push_back(&collider);
    if (collider.IsController()) controllers_.push_back(&collider);
}

// Drops the collider's pairs without sending exits, so that pairs_ keeps no pointer to it. Exits
// come from SwitchedOff, which needs the pairs still listed.
void PhysicsSystem::Unregister(Collider& collider) {
    RemoveFromWorld(*bullet_, *collider.body_);
    std::erase(colliders_, &collider);
    std::erase(controllers_, &collider);
    std::erase_if(pairs_,
                  [&](const Pair& p) { return p.volume == &collider || p.body == &collider; });
    collider.system_ = nullptr;
}

// Compares addresses without dereferencing, so the pointer may belong to a collider that is
// already gone.
bool PhysicsSystem::Registered(const Collider* collider) const {
    return std::find(colliders_.begin(), colliders_.end(), collider) != colliders_.end();
}

void PhysicsSystem::Sync() {
    for (Collider* c : colliders_) Sync(*c);
}

void PhysicsSystem::Sync(Collider& c) {
    detail::ColliderBody& b = *c.body_;
    if (!c.IsActiveAndEnabled()) {
        RemoveFromWorld(*bullet_, b);
        return;
    }
    const bool controller = c.IsController();
    Transform& t = c.GetTransform();
    // Controllers ignore the object's scale here and its rotation below: their shape stays upright
    // and unscaled.
    const Vec3 scale = controller ? Vec3(1) : t.LossyScale();
    const ColliderShape shape = c.Shape();
    if (!b.shapeBuilt || !(shape == b.builtFrom) || scale != b.builtScale) {
        // The object leaves the world before its shape is replaced, and is added again at the end
        // with bounds computed from the new one. Setting transformVersion to 0 makes any nonzero
        // version count as changed below.
        RemoveFromWorld(*bullet_, b);
        detail::BuildShape(b, shape, scale);
        b.object.setCollisionShape(b.shape.get());
        b.builtFrom = shape;
        b.builtScale = scale;
        b.shapeBuilt = true;
        b.transformVersion = 0;
    }
    // An empty mesh gives no shape. shapeBuilt stays true, so the build is not repeated until the
    // shape or scale changes.
    if (!b.shape) {
        RemoveFromWorld(*bullet_, b);
        return;
    }
    const uint64_t version = t.Version();
    // Center belongs to the collider, not the transform, so a change to it is tracked separately
    // from the version.
    if (version != b.transformVersion || c.Center != b.center) {
        btTransform xf;
        xf.setOrigin(detail::ToBt(c.WorldCenter()));
        xf.setRotation(controller ? btQuaternion::getIdentity() : detail::ToBt(t.Rotation()));
        b.object.setWorldTransform(xf);
        // Bounds are refreshed only for a member; addCollisionObject computes them for the rest.
        if (b.inWorld) bullet_->world.updateSingleAabb(&b.object);
        b.transformVersion = version;
        b.center = c.Center;
    }
    // A controller with detection off keeps its shape and transform current but stays out of the
    // world, so no query finds it.
    const bool wanted =
        !controller || static_cast<const CharacterController&>(c).DetectCollisions();
    if (wanted && !b.inWorld) {
        bullet_->world.addCollisionObject(&b.object);
        b.inWorld = true;
    } else if (!wanted) {
        RemoveFromWorld(*bullet_, b);
    }
}

// The pairs leave pairs_ before any exit is sent, so a handler that switches the same collider off
// again finds nothing left to report.
void PhysicsSystem::SwitchedOff(Collider& collider) {
    RemoveFromWorld(*bullet_, *collider.body_);
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        bool mine = p.volume == &collider || p.body == &collider;
        if (mine) ended.push_back(p);
        return mine;
    });
    for (const Pair& p : ended) Deliver(Event::Exit, p);
}

void PhysicsSystem::SceneUnloading() {
    // Colliders switched off after this have no pairs left to end, so they send no exits.
    pairs_.clear();
}

void PhysicsSystem::AfterFixedStep() {
    if (Frozen()) return;
    Sync();
    std::vector<Pair> now;
    for (Collider* volume : colliders_) {
        if (!volume->IsTrigger || !volume->InWorld()) continue;
        const Object* own = &volume->GetObject();
        auto accept = [&](const Collider& c) {
            return c.IsDetectedByTriggers() && c.InWorld() && &c.GetObject() != own;
        };
        OverlapCallback<decltype(accept)> found(volume->body_->object, accept);
        bullet_->world.contactTest(&volume->body_->object, found);
        // Creation order, so that the same scene reports in the same order every run.
        std::sort(found.found.begin(), found.found.end(), [](Collider* a, Collider* b) {
            return a->GetObject().Id() < b->GetObject().Id();
        });
        // Volumes follow registration order, with each one's bodies sorted by object id.
        for (Collider* body : found.found) now.push_back({volume, body});
    }

    // If the last step held A and B and this one holds B and C, A exits, C enters and B is not
    // reported.
    std::vector<Pair> exits, enters;
    for (const Pair& p : pairs_)
        if (std::find(now.begin(), now.end(), p) == now.end()) exits.push_back(p);
    for (const Pair& p : now)
        if (std::find(pairs_.begin(), pairs_.end(), p) == pairs_.end()) enters.push_back(p);
    // Replaced before any delivery, so that handlers and the checks below see this step's
    // overlaps.
    pairs_ = std::move(now);

    // Exit pairs are no longer in pairs_, so only registration can show that an earlier handler
    // removed a side.
    for (const Pair& p : exits)
        if (Registered(p.volume) && Registered(p.body)) Deliver(Event::Exit, p);
    // A handler may switch either side off before its turn comes; that pair then is over.
    for (const Pair& p : enters)
        if (std::find(pairs_.begin(), pairs_.end(), p) != pairs_.end()) Deliver(Event::Enter, p);
}

// Tells the volume's object first, then the body's, checking in between whether the first round of
// handlers ended the pair.
void PhysicsSystem::Deliver(Event event, const Pair& pair) {
    auto tell = [&](Collider& self, Collider& other) {
        Object& object = self.GetObject();
        std::vector<Component*> listeners;
        // Listeners are gathered before any handler runs, so a component added by a handler does
        // not hear this event.
        for (const auto& c : object.Components()) listeners.push_back(c.get());
        for (Component* c : listeners) {
            // Checked before every listener: a handler that freezes the world or deactivates the
            // object silences the remaining ones.
            if (Frozen() || !object.ActiveInHierarchy()) return;
            if (!c->Enabled()) continue;
            if (event == Event::Enter)
                c->OnTriggerEnter(other);
            else
                c->OnTriggerExit(other);
        }
    };
    // An enter must still be listed in pairs_ to reach the second object; an exit has already left
    // it, so registration is enough.
    auto stillOn = [&] {
        return Registered(pair.volume) && Registered(pair.body) &&
               (event == Event::Exit ||
                std::find(pairs_.begin(), pairs_.end(), pair) != pairs_.end());
    };
    tell(*pair.volume, *pair.body);
    if (stillOn()) tell(*pair.body, *pair.volume);
}

// `hit` is written only on success. A ray that RayEnds refuses returns before the cost of a Sync.
bool PhysicsSystem::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                            uint32_t layerMask, RaycastHit* hit, bool hitTriggers) {
    Vec3 dir;
    float length = NAN;
    if (!RayEnds(origin, direction, maxDistance, dir, length)) return false;
    Sync();
    const btVector3 from = detail::ToBt(origin), to = detail::ToBt(origin + dir * length);
    RayFilter<btCollisionWorld::ClosestRayResultCallback> ray(from, to, layerMask, hitTriggers);
    bullet_->world.rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    if (hit) {
        hit->point = detail::FromBt(ray.m_hitPointWorld);
        hit->normal = math::Normalized(detail::FromBt(ray.m_hitNormalWorld));
        // The fraction runs from 0 at the origin to 1 at the ray's end: 0.0005 of an Unlimited
        // ray, cut to 100000, is 50 metres.
        hit->distance = ray.m_closestHitFraction * length;
        hit->collider = detail::ColliderOf(ray.m_collisionObject);
    }
    return true;
}

}  // namespace engine
