#pragma once
// Scene objects: a name, a transform in a hierarchy, a layer, an active flag and components.

#include "engine/math/Math.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Object;
class World;

/// Where an object is. Owned by its object; the hierarchy lives here.
/// Reparenting keeps the world pose. No NaN is ever stored: a bad value is refused and logged.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    /// Degrees, z, x then y.
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 Position() const;
    Quat Rotation() const;
    /// The world scale along the local axes (no shear).
    Vec3 LossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 EulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void SetForward(const Vec3& forward);

    void Rotate(const Vec3& eulerDegrees);  ///< In local space.
    void LookAt(const Vec3& worldPoint, const Vec3& up = Vec3{0, 1, 0});

    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const;
    Vec3 InverseTransformDirection(const Vec3& world) const;

    Transform* Parent() const { return parent_; }
    /// Keeps the world pose unless `keepWorld` is false.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Transform* Child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    /// A slash-separated path of child names below this one ("arm/hand"); null when absent.
    Transform* Find(std::string_view path) const;
    /// Depth-first search of the whole subtree by name.
    Transform* FindDeep(std::string_view name) const;
    Transform* Root();
    bool IsChildOf(const Transform& ancestor) const;

    /// Bumped whenever this transform or an ancestor moves; lets caches know.
    uint64_t Version() const;

private:
    friend class Object;
    friend class World;
    void Dirty();
    void UpdateWorld() const;

    Object& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};

    mutable bool worldDirty_ = true;
    mutable Mat4 localToWorld_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable uint64_t version_ = 1;
};

/// A thing in a scene. Created and owned by the World; never deleted directly (see Destroy).
class Object {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& GetWorld() const { return world_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// Creation number: objects step in this order.
    uint64_t Id() const { return id_; }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    /// 0..31. Rays, cameras and pools select by layer.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every ancestor too.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Runs enable or disable handlers of everything whose effective state changes. Switching an
    /// object off ends the routines of its components.
    void SetActive(bool active);

    /// Survives scene loads (with all of its children).
    void KeepAcrossLoads();
    bool KeptAcrossLoads() const { return keep_; }

    /// Marks for removal at the end of the frame; it is switched off at once.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c), T::TypeName);
        return ref;
    }
    /// Adds a component made elsewhere (by the type registry); `typeName` as in scene files.
    Component& Attach(std::unique_ptr<Component> component, std::string_view typeName);

    /// The first component of type T (or derived from it), or null.
    template <class T>
    T* Get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// Searches this object and then its children, depth first.
    template <class T>
    T* GetInChildren(bool includeInactive = true) const {
        if (auto* t = Get<T>()) return t;
        for (auto* child : transform_.Children()) {
            Object& o = child->GetObject();
            if (!includeInactive && !o.ActiveSelf()) continue;
            if (auto* t = o.GetInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetAllInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : transform_.Children()) {
            Object& o = child->GetObject();
            if (!includeInactive && !o.ActiveSelf()) continue;
            o.GetAllInChildren<T>(out, includeInactive);
        }
    }
    /// A component by its scene-file type name, or null.
    Component* GetByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls OnMessage on every component, in order, of this object only.
    /// Components that do not know the message ignore it. Any component may switch the object
    /// off or destroy it while the message goes round; the rest then still receive it.
    void SendMessage(std::string_view name, const std::any& arg = {}) const;

private:
    friend class World;
    friend class Transform;
    friend struct SceneBuilder;
    void RefreshActive(bool parentActive);
    /// Settles ActiveInHierarchy of a tree that is still being built; runs no handlers.
    void RefreshActiveSilently(bool parentActive);

    World& world_;
    std::string name_;
    uint64_t id_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keep_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
