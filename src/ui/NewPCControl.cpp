/*
 * Stores the key of each action in the preferences, reads it back for play, and runs the panel
 * that changes it. To rebind, ChangeBtn notes the action and shows the prompt, Step waits for a
 * key and hides the prompt, and SetChangeBtn stores the key and refills the captions. No binding
 * is cached, so a change takes effect at the next read.
 */
#include "ui/NewPCControl.h"

#include "core/Tools.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Text.h"
#include "ui/VornixManage.h"

std::string BindingKey(std::string_view action) {
    return "new_" + std::string(action);
}

// The default applies only while nothing is stored. A stored 0, as ChaChong writes it, means
// unbound and does not bring the default back.
engine::KeyCode BoundKey(const KeyBindingRow& row) {
    return static_cast<engine::KeyCode>(
        engine::Preferences::GetInt(BindingKey(row.action), static_cast<int>(row.fallback)));
}

bool BoundKeyHeld(const KeyBindingRow& row) {
    const engine::KeyCode key = BoundKey(row);
    return key != engine::KeyCode::None && engine::Input::GetKey(key);
}

bool BoundKeyPressed(const KeyBindingRow& row) {
    const engine::KeyCode key = BoundKey(row);
    return key != engine::KeyCode::None && engine::Input::GetKeyDown(key);
}

engine::Vec2 MovementKeysStick(float speed) {
    engine::Vec2 stick{0, 0};
    if (BoundKeyHeld(KeyBindings::Up)) stick.x -= speed;
    if (BoundKeyHeld(KeyBindings::Down)) stick.x += speed;
    if (BoundKeyHeld(KeyBindings::Left)) stick.y -= speed;
    if (BoundKeyHeld(KeyBindings::Right)) stick.y += speed;
    // Tested after the sums, so opposite keys cancel and leave the other axis at full deflection.
    // At speed 1, up and right give (-1, 1), scaled to (-0.75, 0.75).
    if (stick.x != 0 && stick.y != 0) stick *= KeyDiagonalScale;
    return stick;
}

namespace {
constexpr std::string_view TouchOptionKey = "new_istouch";

bool TouchOptionOn() {
    return engine::Preferences::GetInt(TouchOptionKey, 0) != 0;
}
}  // namespace

void NewPCControl::Describe(engine::Fields& fields) {
    fields("ask", ask);
    fields("touch", touch);
    fields("up", up);
    fields("down", down);
    fields("left", left);
    fields("right", right);
    fields("ax", ax);
    fields("ao", ao);
    fields("roll", roll);
    fields("shop", shop);
    fields("cpSet", cpSet);
    fields("nowIndex", nowIndex);
    fields.Handler("SetData", [this](const engine::HandlerArg&) { SetData(); });
    fields.Handler("ChangeChuPing", [this](const engine::HandlerArg&) { ChangeChuPing(); });
    fields.Handler("ChangeBtn", [this](const engine::HandlerArg& a) { ChangeBtn(a.s); });
    fields.Handler("SetDefault", [this](const engine::HandlerArg&) { SetDefault(); });
}

engine::Text* NewPCControl::Caption(size_t row) const {
    // The order must match KeyBindingTable, as SetData uses one index for both; `row` must be
    // below the table's size.
    const std::array<engine::Text*, KeyBindingTable.size()> captions{up, down, left, right,
                                                                     ax, ao,   roll, shop};
    return captions[row];
}

void NewPCControl::Step() {
    if (!ask || !ask->ActiveSelf()) return;
    // Any key is taken, mouse buttons too; Escape is left to the HUD, which closes the prompt.
    const engine::KeyCode key = Tools::GetKeyDownCode();
    if (key == engine::KeyCode::None || key == engine::KeyCode::Escape) return;
    ask->SetActive(false);
    SetChangeBtn(key);
}

void NewPCControl::SetData() {
    SetChuPing();
    VornixManage& texts = VornixManage::GetInstance();
    for (size_t i = 0; i < KeyBindingTable.size(); ++i) {
        engine::Text* caption = Caption(i);
        if (!caption) continue;
        const KeyBindingRow& row = KeyBindingTable[i];
        // The key's name is translated first, then inserted into the action's own translated
        // caption.
        const std::string keyName = texts.GetLanguageText(engine::KeyName(BoundKey(row)));
        caption->SetText(texts.GetLanguageText(BindingKey(row.action), {keyName}));
    }
}

void NewPCControl::SetChuPing() {
    const bool on = TouchOptionOn();
    VornixManage& texts = VornixManage::GetInstance();
    if (touch)
        touch->SetText(texts.GetLanguageText(std::string(TouchOptionKey),
                                             {texts.GetLanguageText(on ? "yes" : "no")}));
    if (cpSet) cpSet->SetActive(on);
}

void NewPCControl::ChangeChuPing() {
    engine::Preferences::SetInt(TouchOptionKey, TouchOptionOn() ? 0 : 1);
    SetChuPing();
}

void NewPCControl::ChangeBtn(const std::string& action) {
    nowIndex = action;
    if (ask) ask->SetActive(true);
}

void NewPCControl::SetChangeBtn(engine::KeyCode key) {
    // Must come before the store, or the new binding would be cleared too. Giving J to "ao" first
    // sets "ax" to 0, then stores J for "ao".
    ChaChong(key);
    engine::Preferences::SetInt(BindingKey(nowIndex), static_cast<int>(key));
    SetData();
}

void NewPCControl::ChaChong(engine::KeyCode key) {
    // Compares through BoundKey, so an action still on its unstored default is found as well.
    for (const KeyBindingRow& row : KeyBindingTable)
        if (BoundKey(row) == key) engine::Preferences::SetInt(BindingKey(row.action), 0);
}

// Writes the defaults over every stored key, including the zeros of unbound actions; the touch
// option is left alone.
void NewPCControl::SetDefault() {
    for (const KeyBindingRow& row : KeyBindingTable)
        engine::Preferences::SetInt(BindingKey(row.action), static_cast<int>(row.fallback));
    SetData();
}
