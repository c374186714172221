/*
 * Loads libEGL, picks a config and makes a context with a pbuffer current on the calling thread,
 * all held by one owning object. Make builds that object and hands the work to Open, which stops
 * at its first failure. Whatever Open had reached by then sits in the members, so the destructor
 * serves a half-opened object as well as a complete one. That works because the members start at
 * null or at EGL's "none" values, and are filled in an order the destructor relies on.
 */
#pragma once
// A GL ES 3.0 context with no display: an EGL pbuffer on the surfaceless platform, for the drawing
// tests and the contact sheet. EGL is opened at run time, so a program needs no link to it; a
// test calls GTEST_SKIP when Make() gives null.

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <dlfcn.h>

#include <memory>

namespace test {

class GlContext {
public:
    /// A current context whose default framebuffer is `width` x `height` pixels, or null.
    static std::unique_ptr<GlContext> Make(int width, int height) {
        // The constructor is private, so std::make_unique could not call it.
        auto c = std::unique_ptr<GlContext>(new GlContext);
        // On failure `c` is destroyed on return, and its destructor undoes the steps Open had
        // finished.
        return c->Open(width, height) ? std::move(c) : nullptr;
    }
    ~GlContext() {
        // Open loads the four teardown functions before it sets display_, so a set display means
        // they can be called.
        if (display_ != EGL_NO_DISPLAY) {
            // EGL puts off destroying a context or surface while it is current, so they are let go
            // first.
            makeCurrent_(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            if (context_ != EGL_NO_CONTEXT) destroyContext_(display_, context_);
            if (surface_ != EGL_NO_SURFACE) destroySurface_(display_, surface_);
            terminate_(display_);
        }
        // Last, since the function pointers used above lead into this library.
        if (lib_) dlclose(lib_);
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

private:
    GlContext() = default;

    // F is deduced from the pointer passed in, so the symbol gets the signature its variable was
    // declared with.
    template <class F>
    bool Load(F& f, const char* name) {
        f = reinterpret_cast<F>(dlsym(lib_, name));
        return f != nullptr;
    }

    bool Open(int width, int height) {
        lib_ = dlopen("libEGL.so.1", RTLD_NOW | RTLD_GLOBAL);
        if (!lib_) return false;
        PFNEGLGETPROCADDRESSPROC getProc = nullptr;
        // decltype does not evaluate its operand: naming the function here takes its type and
        // leaves no symbol for the linker.
        decltype(&eglInitialize) initialize = nullptr;
        decltype(&eglChooseConfig) chooseConfig = nullptr;
        decltype(&eglBindAPI) bindApi = nullptr;
        decltype(&eglCreateContext) createContext = nullptr;
        decltype(&eglCreatePbufferSurface) createSurface = nullptr;
        if (!Load(getProc, "eglGetProcAddress") || !Load(initialize, "eglInitialize") ||
            !Load(chooseConfig, "eglChooseConfig") || !Load(bindApi, "eglBindAPI") ||
            !Load(createContext, "eglCreateContext") ||
            !Load(createSurface, "eglCreatePbufferSurface") ||
            !Load(makeCurrent_, "eglMakeCurrent") || !Load(destroyContext_, "eglDestroyContext") ||
            !Load(destroySurface_, "eglDestroySurface") || !Load(terminate_, "eglTerminate"))
            return false;
        auto platformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProc("eglGetPlatformDisplayEXT"));
        if (!platformDisplay) return false;
        display_ = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !initialize(display_, nullptr, nullptr)) return false;
        const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES3_BIT,
                                           EGL_SURFACE_TYPE,
                                           EGL_PBUFFER_BIT,
                                           EGL_RED_SIZE,
                                           8,
                                           EGL_GREEN_SIZE,
                                           8,
                                           EGL_BLUE_SIZE,
                                           8,
                                           EGL_ALPHA_SIZE,
                                           8,
                                           EGL_DEPTH_SIZE,
                                           24,
                                           EGL_NONE};
        EGLConfig config;
        EGLint count = 0;
        // EGL can report success with no matching config, leaving `config` unset, hence the test
        // of `count`.
        if (!chooseConfig(display_, configAttributes, &config, 1, &count) || count < 1)
            return false;
        // eglCreateContext makes a context for the API bound to the thread, so the binding comes
        // first.
        bindApi(EGL_OPENGL_ES_API);
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = createContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
        const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface_ = createSurface(display_, config, surfaceAttributes);
        // Both handles are already in members, so if one creation failed the destructor still
        // frees the other.
        if (context_ == EGL_NO_CONTEXT || surface_ == EGL_NO_SURFACE) return false;
        return makeCurrent_(display_, surface_, surface_, context_);
    }

    void* lib_ = nullptr;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
    decltype(&eglMakeCurrent) makeCurrent_ = nullptr;
    decltype(&eglDestroyContext) destroyContext_ = nullptr;
    decltype(&eglDestroySurface) destroySurface_ = nullptr;
    decltype(&eglTerminate) terminate_ = nullptr;
};

}  // namespace test
