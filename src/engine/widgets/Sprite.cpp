/*
 * Makes sprites from image or JSON files and maps parts of a sprite to texture coordinates. The
 * registered loader takes either kind of file, loads the texture through the same Resources and
 * wraps it with FromTexture; JSON may then narrow the rectangle and add a border. A failed step
 * gives null instead of a half-filled sprite.
 */
#include "engine/widgets/Sprite.h"

#include "engine/render/Texture.h"
#include "engine/scene/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {

std::unique_ptr<Sprite> Sprite::FromTexture(const Texture* texture) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    if (texture)
        sprite->pixels = {0, 0, static_cast<float>(texture->Width()),
                          static_cast<float>(texture->Height())};
    return sprite;
}

Vec4 Sprite::UvOf(const Rect& part) const {
    // Without a usable size there is nothing to divide by, so the whole texture is given.
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return {0, 0, 1, 1};
    const auto w = static_cast<float>(texture->Width());
    const auto h = static_cast<float>(texture->Height());
    // `part` counts up from the sprite's lower edge; texture rows count down from the top.
    const float bottom = pixels.y + pixels.height;
    // In a 100 by 100 texture, a sprite at x 10, y 20, 30 wide and 40 high has its bottom at 60.
    // Its lowest 10 rows (part 0, 0, 30, 10) give u 0.1 to 0.4 and v 0.5 to 0.6.
    return {(pixels.x + part.x) / w, (bottom - part.y - part.height) / h,
            (pixels.x + part.x + part.width) / w, (bottom - part.y) / h};
}

namespace {

std::unique_ptr<Asset> LoadSpriteFile(Resources& resources, const std::filesystem::path& file,
                                      std::string_view path) {
    // extension() yields just the last suffix, so "frame.sprite.json" compares as ".json".
    const bool isJson = file.extension() == ".json";
    if (!isJson) {
        auto* texture = resources.Load<Texture>(path);
        if (!texture) return nullptr;
        return Sprite::FromTexture(texture);
    }
    std::ifstream in(file);
    // With exceptions turned off, bad or empty input comes back as a discarded value, which the
    // next check catches.
    nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        Log::Error("{}: not JSON", file.string());
        return nullptr;
    }
    if (!data.contains("texture") || !data["texture"].is_string()) {
        Log::Error("{}: \"texture\": a texture path is needed", file.string());
        return nullptr;
    }
    auto* texture = resources.Load<Texture>(data["texture"].get<std::string>());
    if (!texture) return nullptr;
    auto sprite = Sprite::FromTexture(texture);
    auto readFour = [&](const char* key, float* out) {
        // A missing key is no error: the sprite keeps the whole texture as its rectangle, or a
        // zero border.
        if (!data.contains(key)) return true;
        const auto& v = data[key];
        if (!v.is_array() || v.size() != 4) {
            Log::Error("{}: \"{}\": four numbers are needed", file.string(), key);
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (!v[i].is_number()) {
                Log::Error("{}: \"{}\"[{}]: not a number", file.string(), key, i);
                return false;
            }
            out[i] = v[i].get<float>();
        }
        return true;
    };
    if (!readFour("rect", &sprite->pixels.x) || !readFour("border", &sprite->border.x))
        return nullptr;
    return sprite;
}

}  // namespace

void RegisterSpriteLoader(Resources& resources) {
    resources.RegisterLoader(
        Sprite::Kind, {".sprite.json", ".png"},
        [&resources](const std::filesystem::path& file, std::string_view path) {
            return LoadSpriteFile(resources, file, path);
        });
}

}  // namespace engine
