#pragma once
// The program around the world: the display, the systems of the engine in their frame order,
// the preference store, the event loop and the main loop.
//
//     engine::App app(options, engine::AppMode::Window);
//     if (!app.Init(RegisterGameTypes)) return app.ExitCode();
//     return app.Run("MainMenu");
//
// The test driver makes a Headless or Offscreen App and runs frames itself (Frame), feeding
// input straight to the input system.

#include "engine/platform/AppOptions.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class TypeRegistry;
class InputSystem;
class WidgetSystem;
class PhysicsSystem;
class AnimationSystem;
class ParticleSystemManager;
class RenderSystem;
class AudioSystem;
class PreferenceStore;
class System;
struct ContentError;

namespace detail {
class GlWindow;
}

enum class AppMode {
    Window,     ///< A window with a GL ES 3.0 context: the game.
    Offscreen,  ///< An offscreen GL context (SDL's offscreen video driver): the driver's --render.
    Headless,   ///< No display and no context at all: the driver.
};

/// Exit codes of both programs.
inline constexpr int ExitOk = 0;
inline constexpr int ExitNoDisplay = 3;
inline constexpr int ExitNoContent = 4;
inline constexpr int ExitContentError = 5;

class App {
public:
    App(AppOptions options, AppMode mode);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Opens the display, makes the world and its systems and lets `registerTypes` add the
    /// game's component types. False, after printing why, when the game cannot run; ExitCode
    /// then says how to exit.
    bool Init(const std::function<void(TypeRegistry&)>& registerTypes);

    /// The game's loop: asks for `firstScene` and runs frames of real time until the game or
    /// the player quits. Returns the exit code.
    int Run(std::string_view firstScene);

    /// One frame of `seconds` (the driver's fixed time). Draws when there is a context; shows
    /// the frame only in a window.
    void Frame(float seconds);
    /// Handles the window's pending events (Run does this every frame).
    void PumpEvents();
    /// Draws the current state again without running a frame (the driver's screenshots).
    void Redraw();

    /// Called with a broken scene's error before the program exits with ExitContentError; the
    /// driver reports it on its own channel.
    std::function<void(const ContentError&)> onContentError;

    const AppOptions& Options() const { return options_; }
    AppMode Mode() const { return mode_; }
    int ExitCode() const { return exitCode_; }
    World& GetWorld() { return *world_; }
    InputSystem& Input() { return *input_; }
    WidgetSystem& Widgets() { return *widgets_; }
    RenderSystem& Render() { return *render_; }
    PreferenceStore& Preferences() { return *preferences_; }
    /// True once a GL context is current and the renderer runs on it.
    bool Drawing() const;

private:
    bool OpenDisplay();
    bool MakeWorld(const std::function<void(TypeRegistry&)>& registerTypes);
    void ContentFailed(const ContentError& error);
    void ScreenResized();
    void HandleEvent(const void* sdlEvent);
    /// Converts a position in window points (from the top left) to pixels from the lower left.
    void ToPixels(float x, float y, float& px, float& py) const;

    AppOptions options_;
    AppMode mode_;
    int exitCode_ = ExitOk;
    bool sdlVideo_ = false;
    bool minimised_ = false;
    std::unique_ptr<detail::GlWindow> window_;
    std::unique_ptr<World> world_;
    // Systems, in the order they take part in a frame.
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<WidgetSystem> widgets_;
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<ParticleSystemManager> particles_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<PreferenceStore> preferences_;
    /// Touch finger ids from the platform, by the small ids the game sees.
    std::vector<long long> fingers_;
    /// The scene whose frames the window last showed.
    std::string shownScene_;
};

}  // namespace engine
