// The HUD's input side: movement keys and the on-screen stick become the hero's stick vector,
// the action keys and buttons become orders, Escape walks back through the open panels, and the
// pause panel, the key-binding panel and the touch-layout editor open and close here.

#include "ui/NewUIManager.h"

#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widget.h"
#include "ui/JoystackCc.h"
#include "ui/NewPCControl.h"
#include "ui/NewPhoneControl.h"
#include "ui/NewShop.h"
#include "world/Game.h"
#include "world/Mission.h"

namespace {

/// The knob's offset (canvas units) times this is the stick vector: 40 units give force 0.56.
constexpr float KnobGain = 1.4f;

// The stored value is 1 for a floating stick and 0 for a fixed one; both readers default to 1, so
// a player who has never chosen gets the floating stick.
constexpr std::string_view FloatingStickKey = "joy_move";
/// The knob's touch area: most of the left half of the screen for a floating stick, a little
/// more than the stick itself for a fixed one (canvas units).
constexpr engine::Vec2 FloatingStickArea{896, 826};
constexpr engine::Vec2 FixedStickArea{300, 300};

// A null object counts as closed, so Escape can test panels that a scene does not have.
bool Active(const engine::Object* object) {
    return object && object->ActiveSelf();
}
void Show(engine::Object* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Scene data refers to these operations by the quoted names, so renaming one breaks the buttons
// bound to it even though the code still compiles. The handler argument is ignored throughout.
void NewUIManager::DescribeHandlers(engine::Fields& fields) {
    using engine::HandlerArg;
    fields.Handler("AtkX", [this](const HandlerArg&) { AtkX(); });
    fields.Handler("AtkO", [this](const HandlerArg&) { AtkO(); });
    fields.Handler("Roll", [this](const HandlerArg&) { Roll(); });
    fields.Handler("Use", [this](const HandlerArg&) { Use(); });
    fields.Handler("ShowIngameMenu", [this](const HandlerArg&) { ShowIngameMenu(); });
    fields.Handler("HideIngameMenu", [this](const HandlerArg&) { HideIngameMenu(); });
    fields.Handler("DoQuit", [this](const HandlerArg&) { DoQuit(); });
    fields.Handler("SetPhoneJoyMove", [this](const HandlerArg&) { SetPhoneJoyMove(); });
    fields.Handler("OpenPhoneControl", [this](const HandlerArg&) { OpenPhoneControl(); });
    fields.Handler("ShowPCControls", [this](const HandlerArg&) { ShowPCControls(); });
    fields.Handler("ClosePhoneControl", [this](const HandlerArg&) { ClosePhoneControl(); });
    fields.Handler("HidePCControls", [this](const HandlerArg&) { HidePCControls(); });
    fields.Handler("OpenKeyBinding", [this](const HandlerArg&) { OpenKeyBinding(); });
    fields.Handler("ShowShop", [this](const HandlerArg&) { ShowShop(); });
    fields.Handler("HideShop", [this](const HandlerArg&) { HideShop(false); });
    fields.Handler("PlayButtonSound", [this](const HandlerArg&) { PlayButtonSound(); });
}

// Movement keys win over the on-screen stick. KeyBoard has already written the keys' vector when
// it returns true; otherwise the knob's offset replaces it. The axes are swapped, with the
// vertical one first and negated: a knob at (0, 40) gives the stick (-56, 0).
void NewUIManager::Step() {
    // Without a hero there is nothing to steer, and Escape is not read either.
    if (Player::Instance) {
        if (!KeyBoard() && joystackCc) {
            const engine::Vec3 knob = joystackCc->GetTransform().LocalPosition();
            Player::Instance->GetPlayerControls().SetJoystick(-knob.y * KnobGain,
                                                              knob.x * KnobGain);
        }
    }
    // The fade runs with or without a hero, so a scene that has none can still fade in and out.
    FadeStep();
}

// The result covers movement only: pressing an action key alone returns false, and Step then still
// takes the stick from the knob.
bool NewUIManager::KeyBoard() {
    bool moved = false;
    if (Game::Instance && Game::Instance->GameState() == E_GameState::Game && Player::Instance) {
        const engine::Vec2 stick = MovementKeysStick(speed);
        moved = stick.x != 0 || stick.y != 0;
        // Written even when no movement key is held, so that releasing the keys clears the last
        // vector instead of leaving the hero walking.
        Player::Instance->GetPlayerControls().SetJoystick(stick.x, stick.y);
        if (BoundKeyPressed(KeyBindings::AttackX)) AtkX();
        if (BoundKeyPressed(KeyBindings::AttackO)) AtkO();
        if (BoundKeyPressed(KeyBindings::Roll)) Roll();
        // The key is ignored while the shop is open, since ShowShop would run the shop's Show
        // again.
        if (BoundKeyPressed(KeyBindings::Shop) && !(shop && shop->GetObject().ActiveSelf()))
            ShowShop();
    }
    // Read outside the state test above: pausing changes the state to IngameMenu, and Escape must
    // still work there to close the panel.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Escape();
    return moved;
}

// One press closes one layer, and a confirmation box counts as a layer above its panel. With the
// key-binding panel and its box open, the first press hides the box, the second returns to the
// pause panel and the third resumes play.
void NewUIManager::Escape() {
    if (phoneControl && phoneControl->GetObject().ActiveSelf()) {
        ClosePhoneControl();
    } else if (shop && shop->GetObject().ActiveSelf()) {
        if (Active(shop->ask))
            shop->ask->SetActive(false);
        else
            HideShop(false);
    } else if (pcControl && pcControl->GetObject().ActiveSelf()) {
        if (Active(pcControl->ask))
            pcControl->ask->SetActive(false);
        else
            HidePCControls();
    } else if (Active(ingame)) {
        HideIngameMenu();
    } else {
        ShowIngameMenu();
    }
}

// One button serves two purposes: isUse decides whether it becomes a use order or an X attack. Use
// gives the use order whatever isUse says.
void NewUIManager::AtkX() {
    if (!Player::Instance) return;
    if (isUse)
        Player::Instance->CreateOrderUse();
    else
        Player::Instance->CreateOrderAttack(E_AttackType::X);
}

void NewUIManager::AtkO() {
    if (Player::Instance) Player::Instance->CreateOrderAttack(E_AttackType::O);
}

void NewUIManager::Roll() {
    if (Player::Instance) Player::Instance->CreateOrderDodge();
}

void NewUIManager::Use() {
    if (Player::Instance) Player::Instance->CreateOrderUse();
}

// ------------------------------------------------------------------------------------ pause panel

void NewUIManager::ShowIngameMenu() {
    // Time stops and the state leaves Game together. The state is what makes KeyBoard ignore
    // movement and action keys, so HideIngameMenu must restore both.
    Show(ingame, true);
    engine::Time::SetScale(0);
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::IngameMenu);
}

void NewUIManager::HideIngameMenu() {
    Show(ingame, false);
    engine::Time::SetScale(1);
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::Game);
}

void NewUIManager::DoQuit() {
    // Undoes the zero scale set by pausing before the music fade and the scene change are started.
    engine::Time::SetScale(1);
    Show(ingame, false);
    if (Mission* mission = Mission::Instance) {
        // The fade routine is started on the mission itself through the local pointer. Clearing
        // Instance afterwards only ends global access to the mission; it does not delete the
        // object.
        mission->StartRoutine(mission->FadeOutMusic(1), "FadeOutMusic");
        Mission::Instance = nullptr;
    }
    if (Game::Instance) Game::Instance->LoadMainMenu();
}

// Swaps the pause panel for the key-binding panel without touching the time scale or the state, so
// the game stays paused until HidePCControls brings the pause panel back and that one is closed.
void NewUIManager::OpenKeyBinding() {
    Show(ingame, false);
    if (!pcControl) return;
    pcControl->GetObject().SetActive(true);
    pcControl->SetData();
}

void NewUIManager::HidePCControls() {
    if (pcControl) pcControl->GetObject().SetActive(false);
    Show(ingame, true);
}

// --------------------------------------------------------------------------------- touch controls

void NewUIManager::SetPhoneBtn() {
    // The toggle means the opposite of the stored value: a stored 0 gives isMove false and the
    // toggle on. It is set without notifying, so that applying a setting does not run the toggle's
    // handler and write the preference again.
    const bool floating = engine::Preferences::GetInt(FloatingStickKey, 1) == 1;
    if (joystackCc) joystackCc->isMove = floating;
    if (joyMove) joyMove->SetIsOnWithoutNotify(!floating);
    SetJoyWH();
    // A button's index is its storage slot, so reordering allPhoneCBtn would hand saved positions
    // to the wrong buttons.
    for (size_t i = 0; i < allPhoneCBtn.size(); ++i)
        if (allPhoneCBtn[i]) allPhoneCBtn[i]->SetLocalPosition(StoredButtonPosition(i));
}

void NewUIManager::SetPhone() {
    Show(phone, true);
}

// Reads the preference rather than isMove, so a new choice must be stored before this is called.
void NewUIManager::SetJoyWH() {
    if (!joystackCc) return;
    auto* area = joystackCc->GetObject().Get<engine::Widget>();
    if (!area) return;
    const bool floating = engine::Preferences::GetInt(FloatingStickKey, 1) == 1;
    area->SetRectSize(floating ? FloatingStickArea : FixedStickArea);
}

void NewUIManager::SetPhoneJoyMove() {
    // Without a toggle the stick counts as floating.
    const bool fixed = joyMove && joyMove->IsOn();
    engine::Log::Info("isOn : {}", fixed ? "True" : "False");
    engine::Preferences::SetInt(FloatingStickKey, fixed ? 0 : 1);
    if (joystackCc) joystackCc->isMove = !fixed;
    SetJoyWH();
}

void NewUIManager::OpenPhoneControl() {
    // Hides the whole HUD root while the layout is edited; ClosePhoneControl shows it again.
    Show(all, false);
    if (!phoneControl) return;
    phoneControl->GetObject().SetActive(true);
    phoneControl->Init();
}

// Opens the touch-layout editor; the key-binding panel has its own entry, OpenKeyBinding.
void NewUIManager::ShowPCControls() {
    OpenPhoneControl();
}

void NewUIManager::ClosePhoneControl() {
    if (phoneControl) {
        // Saving comes first because SetPhoneBtn, below, reads the button positions and the stick
        // setting back from storage.
        phoneControl->Save();
        phoneControl->GetObject().SetActive(false);
    }
    Show(all, true);
    SetPhoneBtn();
}

// ------------------------------------------------------------------------------------------ shop

void NewUIManager::ShowShop() {
    if (!shop) return;
    shop->GetObject().SetActive(true);
    shop->Show();
}

// The argument has no effect: the shop closes the same way for true and false, and the state
// returns to Game even when the scene has no shop.
void NewUIManager::HideShop(bool /*saveResult*/) {
    if (shop) shop->GetObject().SetActive(false);
    // The time scale is left alone: the camera rig writes its own once the state is Game again.
    if (Game::Instance) Game::Instance->SetGameState(E_GameState::Game);
}
