/*
 * Owns the objects and drives them frame by frame: Frame first carries out queued scene loads,
 * then advances the clock, then calls systems, component handlers and the scheduler in turn. New
 * components pass through ComponentAttached or CreateAll into `unstarted_`; RunStarts later sets
 * `started_`, without which ForEachLive skips them. Destruction is put off too: requests gather in
 * `pendingDestroy_` until DestroyPending near the end of the frame. The flag `frozen_` ties the
 * stages together: LoadScene sets it, the handler passes stop on it, and DoLoad clears it.
 */
#include "engine/scene/World.h"

#include "engine/scene/detail/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
World* current = nullptr;
constexpr float FixedStep = 0.02f;
}  // namespace

// ---------------------------------------------------------------------------------- registry

void TypeRegistry::Add(std::string_view name, Factory factory) {
    factories_[std::string(name)] = std::move(factory);
}

// An unknown name gives null. The map's transparent comparison finds a string_view without
// building a string.
std::unique_ptr<Component> TypeRegistry::Make(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

// ---------------------------------------------------------------------------------- world

World& World::Current() {
    return *current;
}
World* World::CurrentOrNull() {
    return current;
}

// `resources_` reads `options_.contentDir`, so `options_` must stay declared before it in the
// class: members are initialised in declaration order.
World::World(WorldOptions options)
    : options_(std::move(options)),
      resources_(options_.contentDir),
      scheduler_(std::make_unique<detail::Scheduler>()) {
    current = this;
    RegisterTemplateLoader();
}

World::~World() {
    // Coroutine frames first: they may hold pointers into objects.
    for (auto& r : scheduler_->routines)
        if (r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    scheduler_->routines.clear();
    scheduler_->calls.clear();
    building_ = nullptr;
    unstarted_.clear();
    // Children before parents, so that no transform points at a freed parent.
    for (auto& o : objects_) {
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    objects_.clear();
    // A World constructed later has already taken over `current`; leave that one in place.
    if (current == this) current = nullptr;
}

void World::AddSystem(System& system) {
    systems_.push_back(&system);
}

void World::RemoveSystem(System& system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

Object& World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    // The reference outlives growth of `objects_`, since the vector holds pointers and the object
    // itself doesn't move.
    Object& o = *objects_.back();
    if (parent) o.transform_.SetParent(parent, false);
    return o;
}

Object* World::Find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->ActiveInHierarchy() && !o->destroyed_ && o->Name() == name) return o.get();
    return nullptr;
}

std::vector<Object*> World::Objects() const {
    std::vector<Object*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

void World::ComponentAttached(Component& c) {
    // During a build the component only queues here; CreateAll runs its handlers later.
    if (building_) {
        building_->push_back(&c);
        return;
    }
    // Added in code during play: it is created at once.
    c.Loaded();
    c.created_ = true;
    c.OnCreate();
    if (c.enabled_ && c.object_->ActiveInHierarchy()) c.OnEnable();
    // Queued even when disabled or inactive; RunStarts holds it back until it is both active and
    // enabled.
    unstarted_.push_back(&c);
}

void World::CreateAll(const std::vector<Component*>& components) {
    // A separate pass, so that no OnCreate meets a component that has not had Loaded.
    for (auto* c : components) c->Loaded();
    // Every creation handler runs, active or not, before any start handler.
    for (auto* c : components) {
        // An earlier OnCreate may have destroyed this object. With `created_` left false, the
        // component gets no OnDestroy either.
        if (c->object_->destroyed_) continue;
        c->created_ = true;
        c->OnCreate();
    }
    for (auto* c : components) {
        if (c->object_->destroyed_) continue;
        if (c->enabled_ && c->object_->ActiveInHierarchy()) c->OnEnable();
        unstarted_.push_back(c);
    }
}

void World::ObjectActivityChanged(Object&, bool) {}

void World::ObjectDestroyRequested(Object& o) {
    pendingDestroy_.push_back(&o);
}

void World::ComponentDestroying(Component& c) {
    scheduler_->Forget(c);
    // RunStarts must not find a pointer to a freed component.
    std::erase(unstarted_, &c);
}

void World::SetFocus(bool focused) {
    ForEachLive([&](Component& c) { c.OnFocus(focused); });
}

// ---------------------------------------------------------------------------------- scenes

void World::LoadScene(std::string name) {
    pendingLoads_.push_back(std::move(name));
    frozen_ = true;
}

void World::ReloadScene() {
    LoadScene(sceneName_);
}

std::optional<ContentError> World::LoadSceneNow(const std::string& name) {
    // Drops queued requests, which would otherwise replace this scene at the next frame.
    pendingLoads_.clear();
    return DoLoad(name);
}

void World::TearDownScene() {
    for (auto* s : systems_) s->SceneUnloading();
    // Nothing of the old scene runs at tear-down: no disable or destroy handlers.
    std::vector<std::unique_ptr<Object>> kept;
    std::vector<std::unique_ptr<Object>> dropped;
    for (auto& o : objects_) {
        // The root decides for its whole tree, so a child's own `keep_` does not count. Both lists
        // own their objects until the loop ends, which keeps Root() usable throughout.
        bool keep = o->transform_.Root()->GetObject().keep_ && !o->destroyed_;
        (keep ? kept : dropped).push_back(std::move(o));
    }
    for (auto& o : dropped)
        for (auto& c : o->components_) ComponentDestroying(*c);
    for (auto& o : dropped) {
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    std::erase_if(pendingDestroy_,
                  [](Object* o) { return !o->transform_.Root()->GetObject().keep_; });
    objects_ = std::move(kept);
    dropped.clear();
    scheduler_->Sweep();
}

std::optional<ContentError> World::DoLoad(const std::string& name) {
    TearDownScene();
    sceneName_ = name;
    // The base for `sinceLoad`: loaded at 12.5, a frame at 12.75 reads 0.25.
    loadTime_ = clock_.now;
    clock_.sinceLoad = 0;
    // Cleared before the build, so that a LoadScene call made during it can freeze the World
    // again.
    frozen_ = false;
    auto error = BuildScene(name);
    // An error is reported but doesn't stop the load: systems still get SceneLoaded.
    if (error) {
        if (onContentError)
            onContentError(*error);
        else
            Log::Always(LogLevel::Error, error->Message());
    }
    for (auto* s : systems_) s->SceneLoaded();
    return error;
}

// ---------------------------------------------------------------------------------- the frame

template <class F>
void World::ForEachLive(F&& f) {
    // The count is taken once, so objects made by a handler wait for the next pass. Indices are
    // used because such an addition may reallocate the vector.
    size_t n = objects_.size();
    for (size_t i = 0; i < n && i < objects_.size(); ++i) {
        Object* o = objects_[i].get();
        if (o->destroyed_) continue;
        auto& comps = o->components_;
        for (size_t j = 0; j < comps.size(); ++j) {
            // Tested before each component, since the previous handler may have asked for a load
            // or deactivated the object.
            if (frozen_) return;
            if (!o->activeInHierarchy_) break;
            Component& c = *comps[j];
            if (c.enabled_ && c.started_) f(c);
        }
    }
}

void World::RunStarts() {
    // Start may attach components, which would change the list being walked. They land in the
    // emptied `unstarted_` and start in a later frame. With A, inactive B and a D added by A's
    // Start, the list ends as B, D.
    auto pending = std::move(unstarted_);
    unstarted_.clear();
    std::vector<Component*> later;
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (frozen_) {
            // Keeps the unreached ones queued; those on objects kept across the load still need
            // their Start.
            later.insert(later.end(), pending.begin() + static_cast<long>(i), pending.end());
            break;
        }
        if (c->object_->destroyed_) continue;
        if (!c->IsActiveAndEnabled()) {
            later.push_back(c);
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    // Components made during these starts were appended meanwhile; keep them after the rest.
    later.insert(later.end(), unstarted_.begin(), unstarted_.end());
    unstarted_ = std::move(later);
}

void World::DestroyPending() {
    if (pendingDestroy_.empty()) return;
    auto doomed = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    // OnDestroy runs for the whole batch before anything is unlinked, and is skipped once a load
    // is pending.
    for (auto* o : doomed)
        for (auto& c : o->components_)
            if (c->created_ && !frozen_) c->OnDestroy();
    for (auto* o : doomed)
        for (auto& c : o->components_) ComponentDestroying(*c);
    for (auto* o : doomed) {
        auto* parent = o->transform_.parent_;
        // Only a surviving parent needs its child list corrected.
        if (parent && !parent->GetObject().destroyed_)
            std::erase(parent->children_, &o->transform_);
        o->transform_.parent_ = nullptr;
        o->transform_.children_.clear();
    }
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed_; });
    scheduler_->Sweep();
}

void World::Frame(float realDelta) {
    // Negative time counts as 0; with the default limit, 0.25 s becomes 0.1 s.
    realDelta = std::clamp(realDelta, 0.0f, options_.maxFrameTime);
    ++clock_.frame;

    // 1. Scene loads, each in turn (a new scene may ask for the next at once).
    while (!pendingLoads_.empty()) {
        // Copied out because the entry is erased and the load may itself append to the queue.
        std::string name = pendingLoads_.front();
        pendingLoads_.erase(pendingLoads_.begin());
        DoLoad(name);
    }

    // Computed after the loads, so a new scene's first frame already has `sinceLoad` equal to this
    // delta. A scale changed later in the frame applies from the next one.
    float scaled = realDelta * timeScale_;
    clock_.unscaledDelta = realDelta;
    clock_.realNow += realDelta;
    float frameNow = clock_.now + scaled;
    // Used twice: the fixed steps overwrite these fields with their own time, and the second call
    // restores the frame's.
    auto setFrameClock = [&] {
        clock_.inFixed = false;
        clock_.delta = scaled;
        clock_.now = frameNow;
        clock_.sinceLoad = frameNow - loadTime_;
    };
    setFrameClock();
    auto frozen = [this] { return frozen_; };

    // 2. Input and widget events.
    for (auto* s : systems_)
        if (!frozen_) s->Events();
    // 3. Start handlers not yet run.
    if (!frozen_) RunStarts();
    // 4. Fixed steps of scaled time, each followed by trigger enter and exit.
    while (!frozen_ && fixedNow_ + FixedStep <= frameNow + 1e-6f) {
        // The remainder carries over: from 0, a frame of 0.05 s steps at 0.02 and 0.04, leaving
        // 0.01 for the next. The small tolerance keeps float rounding from putting off a step that
        // is due.
        fixedNow_ += FixedStep;
        clock_.inFixed = true;
        clock_.delta = FixedStep;
        clock_.now = fixedNow_;
        clock_.sinceLoad = fixedNow_ - loadTime_;
        ForEachLive([](Component& c) { c.FixedStep(); });
        for (auto* s : systems_)
            if (!frozen_) s->AfterFixedStep();
    }
    // So large a gap remains only if a freeze ended the loop early.
    if (fixedNow_ < frameNow - 1.0f) fixedNow_ = frameNow;  // never run a backlog of steps
    setFrameClock();
    // 5. Per-frame handlers.
    ForEachLive([](Component& c) { c.Step(); });
    // 6. Delayed calls and timed waits.
    if (!frozen_) scheduler_->RunTimed(frozen);
    // 7. Clips and particles.
    for (auto* s : systems_)
        if (!frozen_) s->Animate();
    // 8. After-frame handlers.
    ForEachLive([](Component& c) { c.AfterStep(); });
    // 9. Visibility and drawing.
    for (auto* s : systems_)
        if (!frozen_) s->Draw();
    // 10. End of frame: routines, destruction, then the modules (the preference store writes).
    inEndOfFrame_ = true;
    if (!frozen_) scheduler_->RunEndOfFrame(frozen);
    inEndOfFrame_ = false;
    // Not held back by a freeze, nor is EndFrame: requested destruction and the systems' closing
    // work still happen in the frame that asked for a load.
    DestroyPending();
    for (auto* s : systems_) s->EndFrame();
}

}  // namespace engine
