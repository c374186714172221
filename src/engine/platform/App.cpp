#include "engine/platform/App.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlKeys.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/detail/GlWindow.h"
#include "engine/platform/detail/PlatformState.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/widgets/WidgetSystem.h"

#include <SDL.h>
#include <cmath>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace engine {

namespace {

constexpr const char* Title = "Seven Gates";
/// The user's data folder under the platform's place for such folders.
constexpr const char* DataFolderName = "seven-gates";
/// A minimised window has no vsync to pace it: the frames wait this long instead.
constexpr Uint32 MinimisedFrameMillis = 50;
/// Where vsync does not pace the frames (some drivers, virtual displays), they are held to this.
constexpr double MaxFramesPerSecond = 240;

std::filesystem::path ProgramFolder() {
    std::filesystem::path folder;
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder;
}

/// The baked content when --content names none: content/ beside the program in a build folder,
/// else share/seven-gates/content beside the bin/ of an installed game. The first is the answer
/// when neither is there, so that the message names the usual place.
std::filesystem::path DefaultContentFolder() {
    const std::filesystem::path program = ProgramFolder();
    std::filesystem::path beside = program / "content";
    std::filesystem::path installed =
        (program / ".." / "share" / DataFolderName / "content").lexically_normal();
    std::error_code ec;
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec))
        return installed;
    return beside;
}

}  // namespace

App::App(AppOptions options, AppMode mode) : options_(std::move(options)), mode_(mode) {}

App::~App() {
    // Objects go first while the systems they are registered with still live; then the
    // systems, the renderer while its context is current, and the window last.
    world_.reset();
    preferences_.reset();
    audio_.reset();
    if (render_ && render_->HasContext()) render_->Shutdown();
    render_.reset();
    particles_.reset();
    animation_.reset();
    physics_.reset();
    widgets_.reset();
    input_.reset();
    window_.reset();
    if (sdlVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool App::Drawing() const {
    return render_ && render_->HasContext();
}

bool App::Init(const std::function<void(TypeRegistry&)>& registerTypes) {
    Log::SetVerbose(options_.verbose);
    if (!OpenDisplay()) return false;
    return MakeWorld(registerTypes);
}

bool App::OpenDisplay() {
    if (mode_ == AppMode::Headless) return true;
    if (mode_ == AppMode::Offscreen) {
        // EGL without any display server; it only ever draws into a hidden surface.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    // With no display SDL falls back to drivers that show nothing; the game would then run
    // unseen, so it takes those only when they were asked for by name.
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool invisibleAsked = asked && *asked;
    std::string failure;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = SDL_GetError();
    } else {
        sdlVideo_ = true;
        std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (mode_ == AppMode::Window && !invisibleAsked &&
            (driver == "offscreen" || driver == "dummy"))
            failure = "no display server found";
    }
    if (!failure.empty()) {
        Log::Always(LogLevel::Error,
                    fmt::format("Cannot open a display ({}). Seven Gates needs a graphical "
                                "session; is DISPLAY or WAYLAND_DISPLAY set?",
                                failure));
        exitCode_ = ExitNoDisplay;
        return false;
    }

    detail::WindowSettings settings;
    settings.title = Title;
    settings.width = options_.width;
    settings.height = options_.height;
    settings.fullscreen = options_.fullscreen && mode_ == AppMode::Window;
    settings.hidden = mode_ == AppMode::Offscreen;
    window_ = std::make_unique<detail::GlWindow>();
    std::string error;
    if (!window_->Open(settings, error)) {
        Log::Always(LogLevel::Error,
                    fmt::format("Cannot make a window with OpenGL ES 3.0 ({})", error));
        window_.reset();
        exitCode_ = ExitNoDisplay;
        return false;
    }
    return true;
}

bool App::MakeWorld(const std::function<void(TypeRegistry&)>& registerTypes) {
    std::filesystem::path content = options_.contentDir;
    if (content.empty()) content = DefaultContentFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(content, ec)) {
        Log::Always(LogLevel::Error,
                    fmt::format("No content at {}: bake it first, or name the folder with "
                                "--content DIR",
                                content.string()));
        exitCode_ = ExitNoContent;
        return false;
    }

    // Where the preferences live: --data-dir, else the user's folder for the game and memory
    // for the driver.
    std::filesystem::path data = options_.dataDir;
    if (data.empty() && mode_ == AppMode::Window) {
        if (char* pref = SDL_GetPrefPath("", DataFolderName)) {
            data = pref;
            SDL_free(pref);
        } else {
            Log::Always(LogLevel::Warning,
                        fmt::format("No user data folder ({}); progress will not be saved",
                                    SDL_GetError()));
        }
    }
    if (!data.empty()) {
        std::filesystem::create_directories(data, ec);
        if (ec) {
            Log::Always(LogLevel::Warning,
                        fmt::format("Cannot make the data folder {} ({}); progress will not be "
                                    "saved",
                                    data.string(), ec.message()));
            data.clear();
        }
    }

    auto& platform = detail::GetPlatformState();
    platform.requestedScene = options_.scene;

    if (options_.seed) {
        Random::Seed(*options_.seed);
    } else {
        Random::Seed(
            static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }

    WorldOptions worldOptions;
    worldOptions.contentDir = content;
    world_ = std::make_unique<World>(worldOptions);
    world_->onContentError = [this](const ContentError& e) { ContentFailed(e); };

    // The systems in the order they take part in each stage of a frame.
    input_ = std::make_unique<InputSystem>();
    world_->AddSystem(*input_);
    // Widgets after input, so that they see this frame's pointers.
    widgets_ = std::make_unique<WidgetSystem>(*world_);
    world_->AddSystem(*widgets_);
    physics_ = std::make_unique<PhysicsSystem>();
    world_->AddSystem(*physics_);
    // These two join the world's frame as they are made.
    animation_ = std::make_unique<AnimationSystem>(*world_);
    particles_ = std::make_unique<ParticleSystemManager>(*world_);
    render_ = std::make_unique<RenderSystem>(*world_);
    if (window_ && !render_->Init())
        Log::Always(LogLevel::Warning, "The renderer could not start; nothing will be drawn");
    world_->AddSystem(*render_);
    // The widgets draw before the renderer and straight into its overlay.
    widgets_->SetDrawList(&render_->Overlay());
    audio_ = std::make_unique<AudioSystem>(mode_ == AppMode::Window ? AudioSystem::Device::Default
                                                                    : AudioSystem::Device::None);
    world_->AddSystem(*audio_);
    SoundClip::RegisterLoader(world_->GetResources());
    preferences_ = data.empty() ? std::make_unique<PreferenceStore>()
                                : std::make_unique<PreferenceStore>(data);
    world_->AddSystem(*preferences_);
    ScreenResized();

    RegisterEngineTypes(world_->Types());
    if (registerTypes) registerTypes(world_->Types());
    return true;
}

void App::ContentFailed(const ContentError& error) {
    Log::Always(LogLevel::Error, error.Message());
    if (onContentError) onContentError(error);
    // Whatever the player had reached before this is kept.
    if (preferences_) preferences_->Flush();
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(ExitContentError);
}

void App::ScreenResized() {
    int width = options_.width, height = options_.height;
    if (window_) window_->DrawableSize(width, height);
    if (width <= 0 || height <= 0) return;  // minimised to nothing
    // The widgets read the same size through engine::Screen.
    if (render_) render_->SetScreenSize(width, height);
}

void App::ToPixels(float x, float y, float& px, float& py) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    if (window_) {
        window_->WindowSize(ww, wh);
        window_->DrawableSize(dw, dh);
    }
    float sx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f;
    float sy = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f;
    px = x * sx;
    py = static_cast<float>(dh) - 1.0f - y * sy;
}

void App::PumpEvents() {
    if (!sdlVideo_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(&event);
}

void App::HandleEvent(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_QUIT:
            world_->Quit();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            if (KeyCode code = KeyFromSdl(e.key.keysym.sym); code != KeyCode::None)
                input_->KeyEvent(code, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come as touches
            float px = NAN, py = NAN;
            ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), px, py);
            input_->MouseMove(px, py);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int button = MouseButtonFromSdl(e.button.button);
            if (button < 0) break;
            float px = NAN, py = NAN;
            ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), px, py);
            input_->MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN, px, py);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The game sees small finger ids: the lowest slot that is free.
            auto it = std::find(fingers_.begin(), fingers_.end(), e.tfinger.fingerId);
            if (it == fingers_.end()) {
                if (e.type != SDL_FINGERDOWN) break;
                it = std::find(fingers_.begin(), fingers_.end(), -1);
                if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), -1);
                *it = e.tfinger.fingerId;
            }
            int id = static_cast<int>(it - fingers_.begin());
            int dw = options_.width, dh = options_.height;
            if (window_) window_->DrawableSize(dw, dh);
            float px = e.tfinger.x * static_cast<float>(dw);
            float py = (1.0f - e.tfinger.y) * static_cast<float>(dh);
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            input_->TouchEvent(id, phase, px, py);
            if (phase == TouchPhase::Ended) *it = -1;
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    ScreenResized();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    ScreenResized();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    world_->SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys released while away would otherwise stay held.
                    input_->ReleaseAll();
                    std::fill(fingers_.begin(), fingers_.end(), -1);
                    world_->SetFocus(false);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void App::Frame(float seconds) {
    world_->Frame(seconds);
    if (mode_ != AppMode::Window || !window_ || minimised_) return;
    window_->Swap();
    // Said once per scene, so the time to the menu can be read off a launch with --verbose,
    // even once the game has silenced its log.
    if (!world_->LoadPending() && world_->SceneName() != shownScene_) {
        shownScene_ = world_->SceneName();
        if (options_.verbose) Log::Always(LogLevel::Info, fmt::format("{} on screen", shownScene_));
    }
}

void App::Redraw() {
    widgets_->Draw();
    render_->Draw();
}

int App::Run(std::string_view firstScene) {
    world_->LoadScene(std::string(firstScene));
    const auto ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!world_->QuitRequested()) {
        PumpEvents();
        if (world_->QuitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        auto seconds = static_cast<float>(static_cast<double>(now - last) / ticksPerSecond);
        last = now;
        Frame(seconds);
        if (minimised_) {
            SDL_Delay(MinimisedFrameMillis);
            continue;
        }
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        const double spare = 1.0 / MaxFramesPerSecond - spent;
        if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
    }
    preferences_->Flush();
    return exitCode_;
}

}  // namespace engine
