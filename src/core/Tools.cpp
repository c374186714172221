/*
 * Builds interface sprites and reads key presses. Each sprite overload hands on to a more exact
 * one: a path becomes a texture, and a texture its whole area, until the version with a rectangle
 * makes the sprite. A missing texture comes back as a null pointer. The key queries hold no state
 * and ask Input afresh.
 */
#include "core/Tools.h"

#include "core/ResManager.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Log.h"
#include "engine/widgets/Sprite.h"

std::unique_ptr<engine::Sprite> Tools::CreatSprite(std::string_view path) {
    const engine::Texture* texture = ResManager::GetInstance().Load<engine::Texture>(path);
    if (!texture) {
        engine::Log::Error("{}  is null ===============", path);
        return nullptr;
    }
    return CreatSprite(texture);
}

std::unique_ptr<engine::Sprite> Tools::CreatSprite(const engine::Texture* texture) {
    return CreatSprite(texture, engine::Vec2{0.5f, 0.5f});
}

std::unique_ptr<engine::Sprite> Tools::CreatSprite(const engine::Texture* texture,
                                                   engine::Vec2 pivot) {
    // Checked here as well, because the size is read before the next overload can test for null.
    if (!texture) return nullptr;
    engine::Rect whole{0, 0, static_cast<float>(texture->Width()),
                       static_cast<float>(texture->Height())};
    return CreatSprite(texture, whole, pivot);
}

std::unique_ptr<engine::Sprite> Tools::CreatSprite(const engine::Texture* texture,
                                                   const engine::Rect& rect,
                                                   engine::Vec2 /*pivot*/) {
    if (!texture) return nullptr;
    auto sprite = engine::Sprite::FromTexture(texture);
    sprite->pixels = rect;
    return sprite;
}

engine::KeyCode Tools::GetKeyDownCode() {
    if (!engine::Input::AnyKeyDown()) return engine::KeyCode::None;
    engine::KeyCode code = engine::Input::KeyDownThisFrame();
    if (code != engine::KeyCode::None) engine::Log::Info("{}", engine::KeyName(code));
    return code;
}

bool Tools::AnyKeyDown() {
    if (!engine::Input::AnyKeyDown()) return false;
    engine::KeyCode code = engine::Input::KeyDownThisFrame();
    int value = static_cast<int>(code);
    // The upper end is exclusive: if MouseButtonCount were 3, Mouse0 + 2 would still be a button
    // and Mouse0 + 3 would not.
    bool mouseButton = value >= static_cast<int>(engine::KeyCode::Mouse0) &&
                       value < static_cast<int>(engine::KeyCode::Mouse0) + engine::MouseButtonCount;
    return !mouseButton;
}
