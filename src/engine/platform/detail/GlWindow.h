#pragma once
// The SDL window and its GL ES 3.0 context, owned together. Private to the platform layer: the
// only place besides GlWindow.cpp and App.cpp that sees SDL.

#include <SDL.h>

#include <string>

namespace engine::detail {

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// A window nobody sees (the offscreen video driver has no other kind).
    bool hidden = false;
    /// Samples per pixel asked for first; the window is made without them if that fails. None
    /// by default: on a software rasteriser four samples double the cost of every frame, and the
    /// flat-shaded world looks the same without them.
    int msaaSamples = 0;
};

class GlWindow {
public:
    GlWindow() = default;
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Makes the window and a current context with vsync; false with `error` set otherwise.
    bool Open(const WindowSettings& settings, std::string& error);
    void Close();

    SDL_Window* Get() const { return window_; }
    bool IsOpen() const { return window_ != nullptr; }
    /// Samples per pixel the context got (0 without multisampling).
    int Samples() const { return samples_; }
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    void Swap() const;

private:
    bool TryOpen(const WindowSettings& settings, int samples);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int samples_ = 0;
};

}  // namespace engine::detail
