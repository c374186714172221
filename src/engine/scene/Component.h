#pragma once
// The base of every behaviour attached to a scene object.
//
// The World calls the handlers in a fixed frame order (see World.h). Each handler runs only while
// the object is active in the hierarchy and the component is enabled, except OnCreate, which
// runs for every component of a scene or template, active or not, once all data and references
// are set and before any Start.

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Collider;

class Component {
public:
    /// Every component type declares `static constexpr std::string_view TypeName = "...";`, the
    /// name that scene files use.
    static constexpr std::string_view TypeName = "Component";

    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *object_; }
    Transform& GetTransform() const { return object_->GetTransform(); }
    World& GetWorld() const { return object_->GetWorld(); }
    const std::string& Name() const { return object_->Name(); }
    /// The scene-file name of this component's type.
    std::string_view TypeNameOf() const { return typeName_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // --- data ---
    virtual void Describe(Fields& /*fields*/) {}

    // --- handlers, in the order a frame runs them ---
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedStep() {}
    virtual void Step() {}
    virtual void AfterStep() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Sent by name to all components of an object (Object::SendMessage).
    virtual void OnMessage(std::string_view /*name*/, const std::any& /*arg*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// When the object is destroyed during play; not when a whole scene is torn down.
    virtual void OnDestroy() {}

    // --- routines ---
    /// Starts `routine`, which runs at once up to its first wait. A name lets StopRoutine find it.
    RoutineId StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    int RoutineCount() const;

    // --- delayed calls ---
    /// Calls `fn` after `seconds` of scaled time; it fires even if the object is switched off.
    void Invoke(std::string name, float seconds, std::function<void()> fn);
    /// The same, then again every `interval` seconds until cancelled.
    void InvokeRepeating(std::string name, float seconds, float interval, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

protected:
    /// For the engine's own components: called once the component sits on its object (before
    /// OnCreate), to register with their module. Game components use OnCreate.
    virtual void Attached() {}
    /// For the engine's own components: called for every component of a new scene or template
    /// instance once its fields and references are set, before any OnCreate (a model builds its
    /// bones here, a collider its shape).
    virtual void Loaded() {}

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    std::string typeName_{TypeName};
    bool enabled_ = true;
    bool started_ = false;
    bool created_ = false;
};

}  // namespace engine
