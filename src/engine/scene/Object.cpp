/*
 * Keeps the transform hierarchy and the activity of objects and their components. Local setters
 * store a value and mark the whole subtree dirty; the world matrix and rotation are rebuilt at the
 * next read. World-space setters convert into the parent's space and then go through the local
 * ones. Activity runs down the same hierarchy: SetActive, SetParent and Destroy lead to
 * RefreshActive, which calls the enable and disable handlers.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
// One counter serves all transforms, so a new version is larger than any handed out before. The
// first call gives 2, above the 1 that a fresh transform starts with.
uint64_t NextVersion() {
    static uint64_t version = 1;
    return ++version;
}

// The result is always true, so that a setter can log and leave in a single condition once IsBad
// has found the value bad.
bool Refuse(const Object& o, const char* what) {
    Log::Error("{}: refused a {} that is not a number", o.Name(), what);
    return true;
}
}  // namespace

// ---------------------------------------------------------------------------------- Transform

void Transform::Dirty() {
    worldDirty_ = true;
    version_ = NextVersion();
    // Children are visited even when already dirty, because their version must change with every
    // move of an ancestor.
    for (auto* c : children_) c->Dirty();
}

void Transform::UpdateWorld() const {
    if (!worldDirty_) return;
    Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // LocalToWorld refreshes the parent first, so a chain of dirty ancestors is settled from
        // the top down.
        localToWorld_ = parent_->LocalToWorld() * local;
        // Rotation is composed apart from the matrix, which keeps scale out of it.
        worldRotation_ = glm::normalize(parent_->Rotation() * localRotation_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    worldDirty_ = false;
}

uint64_t Transform::Version() const {
    return version_;
}

void Transform::SetLocalPosition(const Vec3& p) {
    if (math::IsBad(p) && Refuse(owner_, "position")) return;
    localPosition_ = p;
    Dirty();
}

void Transform::SetLocalRotation(const Quat& q) {
    if (math::IsBad(q) && Refuse(owner_, "rotation")) return;
    // Normalizing here lets SetRotation and Rotate pass products that have drifted from unit
    // length.
    localRotation_ = glm::normalize(q);
    Dirty();
}

void Transform::SetLocalScale(const Vec3& s) {
    if (math::IsBad(s) && Refuse(owner_, "scale")) return;
    localScale_ = s;
    Dirty();
}

Vec3 Transform::LocalEulerAngles() const {
    return math::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vec3& d) {
    SetLocalRotation(math::Euler(d));
}

Mat4 Transform::LocalToWorld() const {
    UpdateWorld();
    return localToWorld_;
}

Mat4 Transform::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

Vec3 Transform::LossyScale() const {
    Mat4 m = LocalToWorld();
    // The first three columns are the local axes in world space, so their lengths are the scales.
    // The sign is lost: a scale of -2 reads as 2.
    return {math::Length(Vec3(m[0])), math::Length(Vec3(m[1])), math::Length(Vec3(m[2]))};
}

void Transform::SetPosition(const Vec3& p) {
    if (math::IsBad(p) && Refuse(owner_, "position")) return;
    // The w of 1 makes the parent's translation count.
    SetLocalPosition(parent_ ? Vec3(parent_->WorldToLocal() * Vec4(p, 1)) : p);
}

void Transform::SetRotation(const Quat& q) {
    if (math::IsBad(q) && Refuse(owner_, "rotation")) return;
    // World rotation is parent times local, so local is the parent's inverse times world.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::EulerAngles() const {
    return math::EulerAngles(Rotation());
}
void Transform::SetEulerAngles(const Vec3& d) {
    SetRotation(math::Euler(d));
}

Vec3 Transform::Forward() const {
    return Rotation() * math::Forward;
}
Vec3 Transform::Right() const {
    return Rotation() * math::Right;
}
Vec3 Transform::Up() const {
    return Rotation() * math::Up;
}
void Transform::SetForward(const Vec3& f) {
    SetRotation(math::LookRotation(f));
}

void Transform::Rotate(const Vec3& e) {
    // Multiplying on the right turns about the object's own axes, not the parent's.
    SetLocalRotation(localRotation_ * math::Euler(e));
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    Vec3 d = point - Position();
    // A point closer than Epsilon gives no direction to look in, so the rotation stays as it is.
    if (math::SqrLength(d) < math::Epsilon * math::Epsilon) return;
    SetRotation(math::LookRotation(d, up));
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return math::TransformPoint(LocalToWorld(), local);
}
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return math::TransformPoint(WorldToLocal(), world);
}
Vec3 Transform::TransformDirection(const Vec3& local) const {
    return Rotation() * local;
}
Vec3 Transform::InverseTransformDirection(const Vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform itself, so it counts as its own child; SetParent relies on
    // that to refuse a transform as its own parent.
    for (const auto* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("{}: cannot be put under its own child {}", owner_.Name(),
                   parent->owner_.Name());
        return;
    }
    // The pose is read while the old parent is still linked; a dirty transform would otherwise be
    // worked out against the new one.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Vec3 parentScale = parent_ ? parent_->LossyScale() : Vec3{1};
        // A world scale of 6 under a parent scale of 2 becomes a local 3. The floor of 1e-6
        // prevents a division by zero under a flattened parent.
        localScale_ = scale / glm::max(parentScale, Vec3{1e-6f});
        localPosition_ = parent_ ? Vec3(parent_->WorldToLocal() * Vec4(pos, 1)) : pos;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * rot) : rot;
    }
    // The fields above are written directly, so this one call marks the subtree. It is needed
    // without keepWorld too, since the new parent alone moves the world pose.
    Dirty();
    owner_.RefreshActive(parent_ ? parent_->owner_.ActiveInHierarchy() : true);
}

// For "arm/hand" the first pass looks for a child "arm" and leaves "hand" for the second. An empty
// path returns this transform, and among children of equal name the first wins.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        auto name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto* c : t->children_)
            if (c->owner_.Name() == name) {
                next = c;
                break;
            }
        t = next;
    }
    return const_cast<Transform*>(t);
}

// All direct children are compared before any subtree is entered, so a direct child wins over a
// deeper match below an earlier sibling.
Transform* Transform::FindDeep(std::string_view name) const {
    for (auto* c : children_)
        if (c->owner_.Name() == name) return c;
    for (auto* c : children_)
        if (auto* found = c->FindDeep(name)) return found;
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// ---------------------------------------------------------------------------------- Object

Object::Object(World& world, std::string name)
    : world_(world), name_(std::move(name)), id_(world.nextId_++), transform_(*this) {}

// Defined here, where Component is a complete type, because destroying the unique_ptrs needs it.
Object::~Object() = default;

void Object::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("{}: layer {} is outside 0..31", name_, layer);
        return;
    }
    layer_ = layer;
}

void Object::SetActive(bool active) {
    if (destroyed_ && active) return;
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    auto* parent = transform_.Parent();
    // Only the object's own flag has changed; under an inactive parent the effective state stays
    // off and no handler of this object runs.
    RefreshActive(parent ? parent->GetObject().ActiveInHierarchy() : true);
}

void Object::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        world_.ObjectActivityChanged(*this, now);
        // Handlers may switch this object back; then the inner call has done the rest.
        for (size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
            // Handlers may add components: the loop reads the size afresh, and this reference
            // outlives a regrown vector because the component itself does not move.
            Component& c = *components_[i];
            if (!c.created_) continue;
            if (!now) {
                // Routines end even on a disabled component, which gets no OnDisable.
                c.StopAllRoutines();
                if (c.enabled_) c.OnDisable();
            } else if (c.enabled_) {
                c.OnEnable();
            }
        }
        if (activeInHierarchy_ != now) return;
    }
    // This is a copy, as handlers may change the child list during the walk.
    auto children = transform_.Children();
    for (auto* child : children) {
        if (activeInHierarchy_ != now) return;
        child->GetObject().RefreshActive(activeInHierarchy_);
    }
}

void Object::RefreshActiveSilently(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (auto* child : transform_.Children())
        child->GetObject().RefreshActiveSilently(activeInHierarchy_);
}

void Object::KeepAcrossLoads() {
    if (transform_.Parent()) transform_.SetParent(nullptr, true);
    keep_ = true;
}

void Object::Destroy() {
    if (destroyed_) return;
    // Switching off comes before the flag, so disable handlers still see IsDestroyed as false.
    // Afterwards SetActive(true) is ignored.
    SetActive(false);
    destroyed_ = true;
    world_.ObjectDestroyRequested(*this);
    for (auto* c : transform_.Children()) c->GetObject().Destroy();
}

Component& Object::Attach(std::unique_ptr<Component> component, std::string_view typeName) {
    Component& c = *component;
    // Owner and type name are set before Attached runs, so that it can use them.
    c.object_ = this;
    c.typeName_ = typeName;
    components_.push_back(std::move(component));
    c.Attached();
    world_.ComponentAttached(c);
    return c;
}

Component* Object::GetByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName_ == typeName) return c.get();
    return nullptr;
}

void Object::SendMessage(std::string_view name, const std::any& arg) const {
    if (world_.Frozen()) return;
    // Components added while the message goes round do not hear it.
    size_t n = components_.size();
    // The second bound covers a list that a handler has made shorter.
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        // Asked again before each component, since the one before may have frozen the world.
        if (world_.Frozen()) return;
        components_[i]->OnMessage(name, arg);
    }
}

}  // namespace engine
