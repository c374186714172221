/*
 * Owns an SDL window and its GL ES context as a pair. Open tries the wanted multisampling first
 * and then none, and each TryOpen that fails leaves both handles null for the next. TryOpen
 * overwrites the handles, so Open must start from a closed window.
 */
#include "engine/platform/detail/GlWindow.h"

#include "engine/scene/Log.h"

namespace engine::detail {

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Close() {
    // The context goes before its window. Nulling both lets the destructor call Close again after
    // an earlier one.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

bool GlWindow::TryOpen(const WindowSettings& s, int samples) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first; the reset drops values from an earlier try.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (s.hidden) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               s.width, s.height, flags);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
        // Drops the window too, since its pixel format was chosen with these samples.
        Close();
        return false;
    }
    samples_ = samples;
    return true;
}

bool GlWindow::Open(const WindowSettings& s, std::string& error) {
    // With 4 samples asked for, a failed first try leads to a second with 0, and success there is
    // logged. With 0 asked for, only the second branch runs.
    if (s.msaaSamples > 0 && TryOpen(s, s.msaaSamples)) {
        // fall through to vsync below
    } else if (!TryOpen(s, 0)) {
        error = SDL_GetError();
        return false;
    } else if (s.msaaSamples > 0) {
        Log::Info("No {}x multisampling here; drawing without it", s.msaaSamples);
    }
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return true;
}

void GlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void GlWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void GlWindow::Swap() const {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine::detail
