#pragma once
// The key-binding panel: eight actions, each shown with the key bound to it, a prompt that waits
// for the next key, and the touch-controls option. Bindings live in the preferences under "new_"
// and the action's name, and are read back every time they are used.

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

/// One bindable action: its name after "new_" and the key a fresh install plays with.
struct KeyBindingRow {
    std::string_view action;
    engine::KeyCode fallback;
};

/// In the order conflicts are looked for, which is also the panel's order.
inline constexpr std::array<KeyBindingRow, 8> KeyBindingTable{{
    {"up", engine::KeyCode::W},
    {"down", engine::KeyCode::S},
    {"left", engine::KeyCode::A},
    {"right", engine::KeyCode::D},
    {"ax", engine::KeyCode::J},
    {"ao", engine::KeyCode::K},
    {"roll", engine::KeyCode::Space},
    {"shop", engine::KeyCode::I},
}};

/// "new_" + action: the stored key of an action, and its caption's language key.
std::string BindingKey(std::string_view action);
/// The key bound to `row` now: the stored one, else its default. None means unbound.
engine::KeyCode BoundKey(const KeyBindingRow& row);

/// The rows of the table by action, for the interfaces that read the keys.
namespace KeyBindings {
inline constexpr const KeyBindingRow& Up = KeyBindingTable[0];
inline constexpr const KeyBindingRow& Down = KeyBindingTable[1];
inline constexpr const KeyBindingRow& Left = KeyBindingTable[2];
inline constexpr const KeyBindingRow& Right = KeyBindingTable[3];
inline constexpr const KeyBindingRow& AttackX = KeyBindingTable[4];
inline constexpr const KeyBindingRow& AttackO = KeyBindingTable[5];
inline constexpr const KeyBindingRow& Roll = KeyBindingTable[6];
inline constexpr const KeyBindingRow& Shop = KeyBindingTable[7];
}  // namespace KeyBindings

/// Whether the action's key is down this frame, or went down this frame. An unbound action
/// (key None) is neither.
bool BoundKeyHeld(const KeyBindingRow& row);
bool BoundKeyPressed(const KeyBindingRow& row);

/// Two movement keys at once share the deflection, so a diagonal is not faster.
inline constexpr float KeyDiagonalScale = 0.75f;
/// The held movement keys as the hero's stick vector, each key deflecting it by `speed`: up and
/// down along x (up is negative), left and right along y.
engine::Vec2 MovementKeysStick(float speed);

class NewPCControl : public engine::Component {
public:
    static constexpr std::string_view TypeName = "NewPCControl";

    engine::Object* ask = nullptr;  ///< the press-a-key prompt
    engine::Text* touch = nullptr;  ///< caption of the touch option
    engine::Text* up = nullptr;
    engine::Text* down = nullptr;
    engine::Text* left = nullptr;
    engine::Text* right = nullptr;
    engine::Text* ax = nullptr;
    engine::Text* ao = nullptr;
    engine::Text* roll = nullptr;
    engine::Text* shop = nullptr;
    engine::Object* cpSet = nullptr;  ///< shown while the touch option is on
    /// The action being rebound, as it follows "new_" ("up" for "new_up").
    std::string nowIndex;

    void Describe(engine::Fields& fields) override;
    void Step() override;

    /// Fills every caption from the current bindings and the touch option.
    void SetData();
    void SetChuPing();
    void ChangeChuPing();
    /// Asks for the key of `action` ("up", "ax"...).
    void ChangeBtn(const std::string& action);
    /// Binds `key` to the action being asked for, taking it from any action that had it.
    void SetChangeBtn(engine::KeyCode key);
    /// Unbinds every action that `key` is bound to now.
    void ChaChong(engine::KeyCode key);
    void SetDefault();

private:
    engine::Text* Caption(size_t row) const;
};
