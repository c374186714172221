#pragma once
// Private to the renderer: the GL ES 3.0 header and owning wrappers for GL names. Nothing that
// the game includes may reach this file.

#include <GLES3/gl3.h>

#include <utility>

namespace engine::detail {

/// True once RenderSystem::Init has found a usable context; textures and meshes create GL
/// objects only then.
bool GlReady();
void SetGlReady(bool ready);

/// One GL name, deleted with `Delete` when the wrapper goes.
template <void (*Delete)(GLuint)>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint id) : id_(id) {}
    ~GlName() { Reset(); }
    GlName(GlName&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    GlName& operator=(GlName&& o) noexcept {
        if (this != &o) {
            Reset();
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint Get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset() {
        if (id_ != 0 && GlReady()) Delete(id_);
        id_ = 0;
    }
    GLuint Release() { return std::exchange(id_, 0); }

private:
    GLuint id_ = 0;
};

inline void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}
inline void DeleteShader(GLuint id) {
    glDeleteShader(id);
}

using GlBuffer = GlName<DeleteBuffer>;
using GlVertexArray = GlName<DeleteVertexArray>;
using GlTexture = GlName<DeleteTexture>;
using GlProgram = GlName<DeleteProgram>;
using GlShader = GlName<DeleteShader>;

inline GlBuffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
inline GlVertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
inline GlTexture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}

}  // namespace engine::detail
