#include "engine/physics/CharacterController.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/detail/BulletWorld.h"
#include "engine/scene/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int MaxSlides = 5;          // per pass: wall, corner, and a little more
constexpr int MaxDepenetrations = 4;  // pushes out of overlaps before a move
constexpr float MinMove = 1e-5f;      // metres; shorter sweeps find nothing
// Ground this far below the skin still counts as under the feet: it keeps the report steady
// when a frame's downward step is shorter than the gap the skin leaves.
constexpr float GroundTolerance = 0.05f;  // metres
// A surface whose normal points further down than this is a ceiling.
constexpr float CeilingNormalY = -0.3f;
// A hit whose normal is this close to square with the motion is grazed, not hit.
constexpr float GrazeDot = 1e-3f;
// Extra separation after a push out of an overlap, as a share of the skin.
constexpr float PushSkinShare = 0.5f;
// A steep contact may be the rim of a ledge rather than a slope: a short ray just inside the
// rim, from this high above the contact, looks for a walkable top.
constexpr float RimInset = 0.02f;  // metres
constexpr float RimRise = 0.05f;   // metres
// Rims a little above the step height still count, so that rounding never blocks a step.
constexpr float StepTolerance = 0.01f;  // metres
// Normals closer than this (about 8 degrees) are the same surface: the contact is on a face.
constexpr float SameSurfaceDot = 0.99f;

const Vec3 Up{0, 1, 0};

Vec3 Horizontal(const Vec3& v) {
    return {v.x, 0, v.z};
}

struct Hit {
    bool hit = false;
    float fraction = 1;
    Vec3 point{0};
    Vec3 normal{0};
    const Collider* other = nullptr;
};

/// Sweeps of the controller's capsule through everything solid it may meet.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const CharacterController& self,
                  std::vector<Hit>* all)
        : ClosestConvexResultCallback(from, to), self(self), dir(to - from), all(all) {
        dir.safeNormalize();
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c =
            detail::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && c != &self && !c->IsTrigger;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
        btVector3 n =
            inWorld ? r.m_hitNormalLocal
                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Sliding along a surface, or leaving it, is not a hit.
        if (n.dot(dir) > -GrazeDot) return m_closestHitFraction;
        if (all) {
            // Every hit, not just the nearest: the closest fraction stays where it is.
            all->push_back({true, r.m_hitFraction, detail::FromBt(r.m_hitPointLocal),
                            math::Normalized(detail::FromBt(n)),
                            detail::ColliderOf(r.m_hitCollisionObject)});
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(r, inWorld);
    }

    const CharacterController& self;
    btVector3 dir;
    std::vector<Hit>* all;
};

/// Rays for the ground test: solid colliders other than controllers.
struct RimRay : btCollisionWorld::ClosestRayResultCallback {
    RimRay(const btVector3& from, const btVector3& to, const CharacterController& self)
        : ClosestRayResultCallback(from, to), self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c =
            detail::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && c != &self && !c->IsTrigger && !c->IsController();
    }

    const CharacterController& self;
};

/// Overlaps with solid colliders (not other controllers), deepest per collider.
struct PushCallback : btCollisionWorld::ContactResultCallback {
    PushCallback(const btCollisionObject& probe, const CharacterController& self)
        : probe(probe), self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c =
            detail::ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && c != &self && !c->IsTrigger && !c->IsController();
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        const float depth = -cp.getDistance();
        if (depth <= 0) return 0;
        const bool mineIsA = a->getCollisionObject() == &probe;
        const btCollisionObject* other =
            mineIsA ? b->getCollisionObject() : a->getCollisionObject();
        // The normal points from B to A.
        Vec3 n = detail::FromBt(cp.m_normalWorldOnB) * (mineIsA ? 1.0f : -1.0f);
        for (auto& [o, d, push] : deepest)
            if (o == other) {
                if (depth > d) d = depth, push = n;
                return 0;
            }
        deepest.push_back({other, depth, n});
        return 0;
    }

    struct Entry {
        const btCollisionObject* object;
        float depth;
        Vec3 normal;
    };
    const btCollisionObject& probe;
    const CharacterController& self;
    std::vector<Entry> deepest;
};

/// One Move: push out of overlaps, rise by the step height, go sideways, come down, and look
/// for the ground.
class Mover {
public:
    Mover(PhysicsSystem& physics, CharacterController& self, const btConvexShape& shape,
          const Vec3& center)
        : physics_(physics),
          world_(physics.Bullet().world),
          self_(self),
          shape_(shape),
          pos_(center),
          skin_(std::max(self.SkinWidth, 0.0f)),
          cosSlope_(std::cos(std::clamp(self.SlopeLimit, 0.0f, 90.0f) * math::Deg2Rad)) {}

    CollisionFlags Run(const Vec3& d) {
        Depenetrate();
        const Vec3 across = Horizontal(d);
        const bool sideways = math::Length(across) > MinMove;
        const float rise = std::max(d.y, 0.0f);
        const float fall = std::max(-d.y, 0.0f);

        // Only a controller standing on something may step up onto a ledge.
        float step = 0;
        if (sideways && self_.StepOffset > 0 && GroundWithin(self_.StepOffset))
            step = self_.StepOffset;
        const float startY = pos_.y;
        if (step + rise > MinMove) Slide(Up * (step + rise), Pass::Up);
        const float stepTaken = std::clamp(pos_.y - startY - rise, 0.0f, step);

        if (sideways) Slide(across, Pass::Side);
        if (stepTaken + fall > MinMove) Slide(-Up * (stepTaken + fall), Pass::Down);

        if (!Has(flags_, CollisionFlags::Below) && GroundWithin(GroundTolerance))
            flags_ |= CollisionFlags::Below;
        return flags_;
    }

    const Vec3& Position() const { return pos_; }

private:
    enum class Pass { Up, Side, Down };

    /// The nearest hit, or with `all` every hit along the way.
    Hit Sweep(const Vec3& from, const Vec3& to, std::vector<Hit>* all = nullptr) const {
        btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
        a.setOrigin(detail::ToBt(from));
        b.setOrigin(detail::ToBt(to));
        SweepCallback cb(a.getOrigin(), b.getOrigin(), self_, all);
        world_.convexSweepTest(&shape_, a, b, cb);
        Hit h;
        if (!cb.hasHit()) return h;
        h.hit = true;
        h.fraction = cb.m_closestHitFraction;
        h.point = detail::FromBt(cb.m_hitPointWorld);
        h.normal = math::Normalized(detail::FromBt(cb.m_hitNormalWorld));
        h.other = detail::ColliderOf(cb.m_hitCollisionObject);
        return h;
    }

    /// Something to stand on. The contact normal alone cannot tell: a capsule touches the rim
    /// of a ledge at a slant whatever the ledge's top is like. So a short ray just inside the
    /// contact finds the surface there. A contact on a face counts when the face is walkable;
    /// one on a rim counts when the top is walkable and the rim is no higher above the floor
    /// under the capsule's axis than a step (which also lets a capsule whose axis has gone
    /// over the edge of a drop fall, rather than hang on the rim). Never another controller.
    bool IsGround(const Hit& h) const {
        if (!h.hit || (h.other && h.other->IsController()) || h.normal.y <= 0) return false;
        const bool walkable = h.normal.y >= cosSlope_;
        const Vec3 inward = math::Normalized(Horizontal(-h.normal));
        if (math::SqrLength(inward) == 0) return walkable;
        Vec3 top;
        if (!RayDown(h.point + inward * RimInset + Up * RimRise, 2 * RimRise, nullptr, &top))
            return walkable;
        if (math::Dot(top, h.normal) > SameSurfaceDot) return walkable;
        if (top.y < cosSlope_) return false;
        float floorY = NAN;
        const float reach = HalfHeight() + 2 * std::max(self_.StepOffset, 0.0f) + StepTolerance;
        if (!RayDown(pos_, reach, &floorY, nullptr)) return false;
        return h.point.y - floorY <= std::max(self_.StepOffset, 0.0f) + StepTolerance;
    }

    /// A ray straight down through solid colliders other than controllers.
    bool RayDown(const Vec3& from, float length, float* hitY, Vec3* normal) const {
        const btVector3 a = detail::ToBt(from), b = detail::ToBt(from - Up * length);
        RimRay ray(a, b, self_);
        world_.rayTest(a, b, ray);
        if (!ray.hasHit()) return false;
        if (hitY) *hitY = ray.m_hitPointWorld.y();
        if (normal) *normal = math::Normalized(detail::FromBt(ray.m_hitNormalWorld));
        return true;
    }

    float HalfHeight() const { return std::max(self_.Height, 2 * self_.Radius) * 0.5f; }

    /// Ground within `depth` below the skin. The probe starts a skin above the capsule, so that
    /// a capsule resting in contact still finds what it rests on, and it looks past steep
    /// faces that it meets first (a capsule in the foot of a wall still stands on the floor).
    bool GroundWithin(float depth) const {
        std::vector<Hit> hits;
        Sweep(pos_ + Up * skin_, pos_ - Up * (skin_ + depth), &hits);
        for (const Hit& h : hits)
            if (IsGround(h)) return true;
        return false;
    }

    void Slide(Vec3 motion, Pass pass) {
        const Vec3 intended = motion;
        for (int i = 0; i < MaxSlides; ++i) {
            const float length = math::Length(motion);
            if (length < MinMove) return;
            const Vec3 dir = motion / length;
            const Hit h = Sweep(pos_, pos_ + motion);
            if (!h.hit) {
                pos_ += motion;
                return;
            }
            const float travel = std::max(h.fraction * length - skin_, 0.0f);
            pos_ += dir * travel;
            Vec3 rest = dir * (length - travel);

            const bool fighter = h.other && h.other->IsController();
            Vec3 n = h.normal;
            if (fighter) n = AwayFrom(*h.other, dir);
            const bool ground = IsGround(h);
            if (n.y <= CeilingNormalY)
                flags_ |= CollisionFlags::Above;
            else if (!ground)
                flags_ |= CollisionFlags::Sides;

            bool turned = false;
            switch (pass) {
                case Pass::Up:
                    return;
                case Pass::Down:
                    if (ground) {
                        flags_ |= CollisionFlags::Below;
                        return;
                    }
                    if (fighter) {
                        // Never stand on another fighter: the fall turns into a step aside.
                        rest = n * math::Length(rest);
                        turned = true;
                    } else {
                        rest -= n * math::Dot(rest, n);
                    }
                    break;
                case Pass::Side:
                    if (ground) {
                        rest -= n * math::Dot(rest, n);  // up the slope
                    } else {
                        // Walls and steep slopes stop the horizontal part only: no climbing.
                        const Vec3 wall = math::Normalized(Horizontal(n));
                        if (math::SqrLength(wall) == 0) return;
                        rest -= wall * math::Dot(rest, wall);
                    }
                    break;
            }
            if (!turned && math::Dot(rest, intended) <= 0) return;  // a corner: stop
            motion = rest;
        }
    }

    /// The horizontal direction away from another controller's axis; moving straight into it
    /// from above picks a side by creation order, so the result never depends on luck.
    Vec3 AwayFrom(const Collider& other, const Vec3& dir) const {
        Vec3 away = math::Normalized(Horizontal(pos_ - other.WorldCenter()));
        if (math::SqrLength(away) > 0) return away;
        away = math::Normalized(Horizontal(-dir));
        if (math::SqrLength(away) > 0) return away;
        return self_.GetObject().Id() > other.GetObject().Id() ? Vec3{1, 0, 0} : Vec3{-1, 0, 0};
    }

    void Depenetrate() {
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btConvexShape*>(&shape_));
        probe.setUserPointer(&self_);
        for (int i = 0; i < MaxDepenetrations; ++i) {
            btTransform xf = btTransform::getIdentity();
            xf.setOrigin(detail::ToBt(pos_));
            probe.setWorldTransform(xf);
            PushCallback overlaps(probe, self_);
            world_.contactTest(&probe, overlaps);
            Vec3 push{0};
            for (auto& e : overlaps.deepest) push += e.normal * (e.depth + skin_ * PushSkinShare);
            push += PushFromControllers();
            if (math::Length(push) < MinMove || math::IsBad(push)) return;
            pos_ += push;
        }
    }

    /// Controllers stand upright, so two of them overlap when their axes are nearer than the sum
    /// of their radii; they are always pushed apart sideways.
    Vec3 PushFromControllers() const {
        Vec3 push{0};
        const float myHalf = std::max(self_.Height * 0.5f - self_.Radius, 0.0f);
        for (const Collider* c : physics_.Controllers()) {
            const auto* other = static_cast<const CharacterController*>(c);
            if (other == &self_ || !other->InWorld()) continue;
            const Vec3 oc = other->WorldCenter();
            const float otherHalf = std::max(other->Height * 0.5f - other->Radius, 0.0f);
            const float gapY = std::max(0.0f, std::max((pos_.y - myHalf) - (oc.y + otherHalf),
                                                       (oc.y - otherHalf) - (pos_.y + myHalf)));
            const float reach = self_.Radius + other->Radius;
            if (gapY >= reach) continue;
            const float needed = std::sqrt(reach * reach - gapY * gapY);
            const float apart = math::Length(Horizontal(pos_ - oc));
            if (apart >= needed) continue;
            push += AwayFrom(*other, Vec3{0, -1, 0}) * (needed - apart + skin_ * PushSkinShare);
        }
        return push;
    }

    PhysicsSystem& physics_;
    btCollisionWorld& world_;
    CharacterController& self_;
    const btConvexShape& shape_;
    Vec3 pos_;
    float skin_;
    float cosSlope_;
    CollisionFlags flags_ = CollisionFlags::Nothing;
};

}  // namespace

CharacterController::CharacterController() {
    Center = Vec3{0, 1, 0};
}

void CharacterController::Describe(Fields& fields) {
    fields("Center", Center);
    fields("Radius", Radius);
    fields("Height", Height);
    fields("SlopeLimit", SlopeLimit);
    fields("StepOffset", StepOffset);
    fields("SkinWidth", SkinWidth);
    fields("DetectCollisions", detect_);
}

ColliderShape CharacterController::Shape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .radius = Radius,
            .height = std::max(Height, 2 * Radius),
            .axis = CapsuleAxis::Y};
}

CollisionFlags CharacterController::Move(const Vec3& displacement) {
    Transform& t = GetTransform();
    if (math::IsBad(displacement)) {
        Log::Warning("{}: CharacterController.Move refused a bad displacement", Name());
        return flags_ = CollisionFlags::Nothing;
    }
    PhysicsSystem* physics = GetPhysics();
    if (!physics || !IsActiveAndEnabled()) {
        t.SetPosition(t.Position() + displacement);
        return flags_ = CollisionFlags::Nothing;
    }
    physics->Sync();
    const auto* shape = dynamic_cast<const btConvexShape*>(Body().shape.get());
    if (!shape) {
        t.SetPosition(t.Position() + displacement);
        return flags_ = CollisionFlags::Nothing;
    }
    const Vec3 start = WorldCenter();
    Mover mover(*physics, *this, *shape, start);
    flags_ = mover.Run(displacement);
    const Vec3 moved = mover.Position() - start;
    if (!math::IsBad(moved)) t.SetPosition(t.Position() + moved);
    physics->Sync(*this);
    return flags_;
}

}  // namespace engine
