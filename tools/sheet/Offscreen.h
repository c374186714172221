/*
 * Make builds the object and Open takes it through the EGL steps in order: display, config,
 * context, pbuffer, make current. Open stops at a failure and leaves the handles as they are.
 * These start at EGL's "none" values, so the destructor can tell how far Open got and release just
 * that much. The object owns its handles, hence no copying.
 */
#pragma once
// A GL ES 3.0 context on an EGL pbuffer of the surfaceless platform: the contact sheet draws
// without any display server.

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <memory>

namespace sheet {

class Offscreen {
public:
    /// A current context whose default framebuffer is `width` x `height` pixels, or null.
    static std::unique_ptr<Offscreen> Make(int width, int height) {
        // make_unique cannot reach the private constructor. When Open fails, `c` is destroyed on
        // return and frees whatever was made.
        auto c = std::unique_ptr<Offscreen>(new Offscreen);
        return c->Open(width, height) ? std::move(c) : nullptr;
    }
    ~Offscreen() {
        if (display_ == EGL_NO_DISPLAY) return;
        // Unbound first, since EGL puts off destroying a context or surface for as long as it is
        // current.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
        eglTerminate(display_);
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

private:
    Offscreen() = default;

    bool Open(int width, int height) {
        auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!platformDisplay) return false;
        display_ = platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) return false;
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
        EGLConfig config = nullptr;
        EGLint count = 0;
        // Finding no match is not an error to EGL: the call succeeds with a count of 0, so both
        // are checked. The sizes asked for are minimums.
        if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count < 1)
            return false;
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
        const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface_ = eglCreatePbufferSurface(display_, config, surfaceAttributes);
        // Checked together, as the destructor releases whichever of the two was made.
        if (context_ == EGL_NO_CONTEXT || surface_ == EGL_NO_SURFACE) return false;
        // The context becomes current on the calling thread only, so GL calls belong there.
        return eglMakeCurrent(display_, surface_, surface_, context_);
    }

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface surface_ = EGL_NO_SURFACE;
};

}  // namespace sheet
