/*
 * Makes textures from RGBA pixels, replaces regions of them and loads them from image files. A
 * file is decoded by ReadImage and then handed to FromPixels, so both sources share one upload
 * path. Without a GL context a texture has its size but handle 0, and later calls test that handle
 * before they touch GL.
 */
#include "engine/render/Texture.h"

#include "engine/render/detail/Gl.h"
#include "engine/render/detail/Image.h"
#include "engine/render/detail/RenderAssets.h"
#include "engine/scene/Log.h"

namespace engine {

std::unique_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba,
                                             bool linear, bool mipmaps) {
    auto texture = std::make_unique<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    // The size is stored before this exit, so measuring works without a context.
    if (!detail::GlReady() || width <= 0 || height <= 0) return texture;

    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Alignment is global GL state, so it is set before each upload; these rows carry no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up as given, top row first, so v = 0 samples the top of the picture.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint mag = linear ? GL_LINEAR : GL_NEAREST;
    GLint min = mag;
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // A mipmap filter is chosen only once the levels exist; without them the texture would be
        // incomplete and sample as black.
        min = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    // Clamping keeps smooth filtering from blending the opposite edge into the border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture->handle_ = id;
    return texture;
}

Texture::~Texture() {
    if (handle_ != 0 && detail::GlReady()) glDeleteTextures(1, &handle_);
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* rgba) {
    if (handle_ == 0 || width <= 0 || height <= 0) return;
    // A region that does not fit is refused whole, not clipped: at 256 pixels wide, x = 250 with
    // width 10 would end at 260.
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_) {
        Log::Error("Texture '{}': update {}x{} at ({}, {}) lies outside its {}x{} pixels", Path(),
                   width, height, x, y, width_, height_);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

namespace detail {

std::unique_ptr<Asset> LoadTextureFile(const std::filesystem::path& file) {
    int w = 0, h = 0;
    // Needed only until FromPixels returns, since GL copies the pixels during the upload.
    std::vector<uint8_t> pixels;
    std::string error;
    if (!ReadImage(file, w, h, pixels, error)) {
        Log::Error("{}: cannot read the image: {}", file.string(), error);
        return nullptr;
    }
    // Art is drawn scaled, so it gets smooth filtering and mipmaps.
    return Texture::FromPixels(w, h, pixels.data(), true, true);
}

}  // namespace detail
}  // namespace engine
