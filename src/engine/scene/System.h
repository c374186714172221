#pragma once
// A module of the engine that takes part in every frame (physics, animation, drawing, ...).
// The World calls these hooks at fixed points of its frame order (see World.h).

namespace engine {

class Object;

class System {
public:
    virtual ~System() = default;
    /// Stage 2: input and widget events.
    virtual void Events() {}
    /// Stage 4: after each fixed step (trigger enter and exit).
    virtual void AfterFixedStep() {}
    /// Stage 7: clips and particles.
    virtual void Animate() {}
    /// Stage 9: visibility, then drawing when there is a window.
    virtual void Draw() {}
    /// Stage 10, after end-of-frame routines and destruction (the preference store writes here).
    virtual void EndFrame() {}
    /// A scene is about to be torn down (no game code runs any more).
    virtual void SceneUnloading() {}
    /// A scene has been loaded and its creation handlers have run.
    virtual void SceneLoaded() {}
};

}  // namespace engine
