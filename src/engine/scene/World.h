#pragma once
// The World runs the game: it owns the objects of the loaded scene (and those kept across
// loads), loads scenes and templates from JSON, and runs each frame in a fixed order, on one
// thread:
//
//  1. scene loads that were asked for, each in turn;
//  2. input and widget events (System::Events);
//  3. Start of components not yet started (a component's Start precedes its first step);
//  4. fixed steps of 0.02 s of scaled time: FixedStep, then trigger enter and exit;
//  5. Step;
//  6. delayed calls and timed waits that are due;
//  7. clips and particles (System::Animate);
//  8. AfterStep;
//  9. visibility and drawing (System::Draw);
// 10. routines waiting for the end of the frame, destruction, System::EndFrame.
//
// Objects run in creation order, components in the order they are listed. Once a scene load is
// asked for, nothing more of the old scene runs: no handler, routine or delayed call, and none
// of its code at tear-down.

#include "engine/scene/Component.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/System.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {
struct Scheduler;
struct TemplateData;
}  // namespace detail

/// A template ("prefab"): an object tree in JSON, instantiated with World::Instantiate.
struct SceneBuilder;

class Template : public Asset {
public:
    static constexpr std::string_view Kind = "Template";
    Template();
    ~Template() override;
    const std::string& Name() const { return name_; }

private:
    friend class World;
    friend struct detail::TemplateData;
    friend struct SceneBuilder;
    std::string name_;
    std::unique_ptr<detail::TemplateData> data_;
};

/// Makes components by their scene-file type names. src/app fills it with the game's types.
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    template <class T>
    void Add() {
        Add(T::TypeName, [] { return std::make_unique<T>(); });
    }
    void Add(std::string_view name, Factory factory);
    std::unique_ptr<Component> Make(std::string_view name) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

struct WorldOptions {
    std::filesystem::path contentDir;
    /// Seconds a long frame is cut to.
    float maxFrameTime = 0.1f;
};

/// Systems must outlive the World: components unregister from them as the World goes.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The one running world (set by the constructor, cleared by the destructor).
    static World& Current();
    static World* CurrentOrNull();

    TypeRegistry& Types() { return types_; }
    Resources& GetResources() { return resources_; }

    /// Modules take part in the frame through these hooks, in the order they were added.
    void AddSystem(System& system);
    void RemoveSystem(System& system);
    template <class T>
    T* GetSystem() const {
        for (auto* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    // --- objects ---
    /// A new empty object, active, at the origin. Components added to it get OnCreate at once.
    Object& CreateObject(std::string name, Transform* parent = nullptr);
    /// An instance of a template; all creation handlers have run when it returns. Null (logged)
    /// when the template is broken.
    Object* Instantiate(const Template& t, Transform* parent = nullptr);
    /// The first active object with this name, or null.
    Object* Find(std::string_view name) const;
    /// All live objects in creation order (including inactive ones).
    std::vector<Object*> Objects() const;
    size_t ObjectCount() const { return objects_.size(); }

    // --- scenes ---
    /// Asks for a load at the start of the next frame; from now on the old scene is frozen.
    void LoadScene(std::string name);
    void ReloadScene();
    /// The name of the loaded scene ("" before the first).
    const std::string& SceneName() const { return sceneName_; }
    bool LoadPending() const { return !pendingLoads_.empty(); }
    /// Set once a load is asked for, until it has happened: the old scene must not run.
    bool Frozen() const { return frozen_; }
    /// Loads at once (for tools and tests); returns the first content error, if any.
    std::optional<ContentError> LoadSceneNow(const std::string& name);
    /// Called when a scene file is broken: the game prints and exits; tests record.
    std::function<void(const ContentError&)> onContentError;

    // --- the frame ---
    /// Runs one frame with this much real time (cut to maxFrameTime).
    void Frame(float realDelta);
    void Quit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    /// The application gained (true) or lost the input focus.
    void SetFocus(bool focused);

    // time (see Time.h for the facade)
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // --- used by the engine's own parts ---
    detail::Scheduler& GetScheduler() { return *scheduler_; }
    void ComponentAttached(Component& c);
    void ObjectActivityChanged(Object& o, bool active);
    void ObjectDestroyRequested(Object& o);
    void ComponentDestroying(Component& c);

    struct Clock {
        float delta = 0, unscaledDelta = 0, now = 0, realNow = 0, sinceLoad = 0;
        float fixedAccumulator = 0;
        uint64_t frame = 0;
        bool inFixed = false;
    };
    const Clock& GetClock() const { return clock_; }
    /// True while the end-of-frame routines run.
    bool InEndOfFrame() const { return inEndOfFrame_; }

private:
    std::optional<ContentError> DoLoad(const std::string& name);
    std::optional<ContentError> BuildScene(const std::string& name);
    void CreateAll(const std::vector<Component*>& components);
    void RegisterTemplateLoader();
    friend struct detail::TemplateData;
    friend struct SceneBuilder;
    void RunStarts();
    void TearDownScene();
    void DestroyPending();
    template <class F>
    void ForEachLive(F&& f);

    WorldOptions options_;
    TypeRegistry types_;
    Resources resources_;
    std::vector<System*> systems_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> unstarted_;
    std::vector<Object*> pendingDestroy_;
    /// While a scene or template is being built: its components wait here for their creation
    /// handlers, which run once everything is in place.
    std::vector<Component*>* building_ = nullptr;
    float fixedNow_ = 0;
    float loadTime_ = 0;
    std::unique_ptr<detail::Scheduler> scheduler_;
    std::vector<std::string> pendingLoads_;
    std::string sceneName_;
    bool frozen_ = false;
    bool inEndOfFrame_ = false;
    bool quit_ = false;
    float timeScale_ = 1;
    Clock clock_;
    uint64_t nextId_ = 1;
    friend class Object;
};

}  // namespace engine
