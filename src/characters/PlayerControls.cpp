/*
 * Keeps the press state of the on-screen buttons and the stick, and decides which of them take
 * part. Setup has to come first: it builds the hit areas by replacing whole Button objects, so a
 * mode chosen earlier is lost and every control comes out On. After that the mode methods flip the
 * On flags, PressButton, ReleaseButton and SetJoystick record input, and Update moves the
 * first-frame states on. The recording methods do not look at On; that is left to their callers.
 */
#include "characters/PlayerControls.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "ui/GuiElementData.h"
#include "ui/NewUIManager.h"
#include "world/Game.h"

#include <cmath>

void PlayerControls::Reset() {
    for (Button& button : Buttons) {
        button.FingerId = -1;
        button.Status = E_ButtonStatus::Up;
    }
    Joystick.FingerID = -1;
    Joystick.Direction = engine::Vec3{0};
    Joystick.Force = 0;
    if (NewUIManager::Instance) NewUIManager::Instance->ResetControls();
}

// The use button sits where the O button does, so no mode passes true for both `attacks` and
// `use`; one touch could otherwise hit both. The stick follows `menus`.
void PlayerControls::SetOn(bool attacks, bool use, bool menus) {
    GetButton(E_ButtonsName::AttackX).On = attacks;
    GetButton(E_ButtonsName::AttackO).On = attacks;
    GetButton(E_ButtonsName::Roll).On = attacks;
    GetButton(E_ButtonsName::Use).On = use;
    GetButton(E_ButtonsName::Shop).On = menus;
    GetButton(E_ButtonsName::InGameMenu).On = menus;
    Joystick.On = menus;
}

// Relies on ShopOk (6) to ShopCombo6 (15) being consecutive. The info buttons, 16 and 17, lie
// outside the loop and have their own switch.
void PlayerControls::EnableShopInput(bool enable) {
    for (int i = static_cast<int>(E_ButtonsName::ShopOk);
         i <= static_cast<int>(E_ButtonsName::ShopCombo6); ++i)
        Buttons[i].On = enable;
}

// Back follows `enable` alone, so (false, true) leaves Back working while Buy is dead.
void PlayerControls::EnableShopInfoInput(bool buyEnabled, bool enable) {
    GetButton(E_ButtonsName::ShopInfoBuy).On = buyEnabled && enable;
    GetButton(E_ButtonsName::ShopInfoBack).On = enable;
}

// Nothing is reset here, so a finger already on the stick keeps it across a change between combat
// and use mode.
void PlayerControls::SwitchToCombatMode() {
    SetOn(true, false, true);
    EnableShopInput(false);
    EnableShopInfoInput(false, false);
}

void PlayerControls::SwitchToUseMode() {
    SetOn(false, true, true);
    EnableShopInput(false);
    EnableShopInfoInput(false, false);
}

void PlayerControls::SwitchToShopMode() {
    Reset();
    SetOn(false, false, false);
    EnableShopInput(true);
    EnableShopInfoInput(false, false);
}

void PlayerControls::SwitchToShopBuyMode(bool buyEnabled) {
    SetOn(false, false, false);
    EnableShopInput(false);
    EnableShopInfoInput(buyEnabled, true);
}

void PlayerControls::DisableInput() {
    Reset();
    SetOn(false, false, false);
    EnableShopInput(false);
    EnableShopInfoInput(false, false);
}

// Ends in combat mode whatever was active before DisableInput; the earlier mode is not remembered.
void PlayerControls::EnableInput() {
    SwitchToCombatMode();
    Joystick.On = true;
}

namespace {

/// Circular buttons reach this fraction of the screen width around their centre.
constexpr float ButtonRadiusFraction = 0.07f;
/// Stick vectors up to this length count as rest.
constexpr float JoystickDeadZone = 1;
/// Stick units per unit of force.
constexpr float JoystickForceScale = 100;
/// The action buttons 0 to 3 are auto-released.
constexpr int AutoReleasedButtons = 4;

/// A stored control position plus half the element's pixel size: the button's centre.
engine::Vec2 CenterOf(engine::Vec2 position, const GuiElementData& element) {
    return {position.x + element.ScreenWidth() * 0.5f, position.y + element.ScreenHeight() * 0.5f};
}

/// The shop's tall hit areas reach one height below the drawn rectangle.
PlayerControls::Button TallRect(float left, float bottom, float width, float height) {
    // y grows upwards: bottom 100 and height 60 give a hit area from 40 to 160, of which 100 to
    // 160 is drawn.
    return PlayerControls::Button(left, bottom - height, width, 2 * height);
}

PlayerControls::Button TallRect(const GuiElementData& e) {
    return TallRect(static_cast<float>(e.ScreenLeft()), static_cast<float>(e.ScreenBottom()),
                    static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight()));
}

// The two-argument constructor sets useRadius; the four-argument one leaves it false and so
// selects the rectangle test.
PlayerControls::Button Circle(engine::Vec2 center) {
    return PlayerControls::Button(center.x, center.y);
}

}  // namespace

bool PlayerControls::Button::IsInsideButton(const engine::Touch& touch) const {
    const engine::Vec2 p = touch.position;
    // The radius follows the current screen width: 70 pixels on a screen 1000 wide.
    if (useRadius)
        return std::hypot(p.x - Center.x, p.y - Center.y) <
               ButtonRadiusFraction * static_cast<float>(engine::Screen::Width());
    // With strict edges a default-built button of zero size contains no point.
    return p.x > Left && p.x < Left + Width && p.y > Bottom && p.y < Bottom + Height;
}

void PlayerControls::Setup(engine::World& world) {
    _Temp = &world.CreateObject("PlayerControlsTemp").GetTransform();
    if (engine::Camera* camera = engine::Camera::Main())
        MainCameraTransfom = &camera->GetTransform();

    // Without a Game the stored positions count as zero, and the layout is still built.
    const Game* game = Game::Instance;
    const engine::Vec2 x = game ? game->ButtonXPositon() : engine::Vec2{0};
    const engine::Vec2 o = game ? game->ButtonOPositon() : engine::Vec2{0};
    const engine::Vec2 r = game ? game->ButtonRPositon() : engine::Vec2{0};
    const engine::Vec2 stick = game ? game->JoystickPositon() : engine::Vec2{0};

    using Shop = GuiShopComboButtons;
    // The indices are the values of E_ButtonsName, so a reordered enumeration needs the same
    // change here.
    Buttons[0] = Circle(CenterOf(x, GuiButtonX::Instance()));
    Buttons[1] = Circle(CenterOf(o, GuiButtonY::Instance()));
    Buttons[2] = Circle(CenterOf(r, GuiButtonRoll::Instance()));
    Buttons[3] = Circle(CenterOf(o, GuiButtonUse::Instance()));
    Buttons[4] = Circle(GuiButtonShop::Instance().Center());
    Buttons[5] = Circle(GuiButtonInGameMenu::Instance().Center());
    Buttons[6] = TallRect(GuiShopButtonOk::Instance());
    Buttons[7] = TallRect(GuiShopButtonBack::Instance());
    // Fills the slots from ShopHealth (8) on; more than eight entries would run into the info
    // buttons at 16.
    for (int k = 0; k < Shop::ButtonCount; ++k)
        Buttons[8 + k] = Button(
            static_cast<float>(Shop::BScreenLeft(k)), static_cast<float>(Shop::BScreenBottom(k)),
            static_cast<float>(Shop::BScreenWidth(k)), static_cast<float>(Shop::BScreenHeight(k)));
    Buttons[16] = TallRect(static_cast<float>(GuiShopBuyInfo::OkScreenLeft()),
                           static_cast<float>(GuiShopBuyInfo::OkScreenBottom()),
                           static_cast<float>(GuiShopBuyInfo::OkScreenWidth()),
                           static_cast<float>(GuiShopBuyInfo::OkScreenHeight()));
    Buttons[17] = TallRect(static_cast<float>(GuiShopBuyInfo::CancelScreenLeft()),
                           static_cast<float>(GuiShopBuyInfo::CancelScreenBottom()),
                           static_cast<float>(GuiShopBuyInfo::CancelScreenWidth()),
                           static_cast<float>(GuiShopBuyInfo::CancelScreenHeight()));
    const engine::Vec2 c = CenterOf(stick, GuiJoystick::Instance());
    Joystick = JoystickControl(c.x, c.y);
}

// Moves centres only, so fingers, press states and On flags survive, unlike in Setup. The shop and
// menu buttons have no stored position and stay put.
void PlayerControls::UpdateControlsPosition() {
    const Game* game = Game::Instance;
    if (!game) return;
    auto place = [](Button& b, engine::Vec2 c) { b.SetCenter(c.x, c.y); };
    place(GetButton(E_ButtonsName::AttackX),
          CenterOf(game->ButtonXPositon(), GuiButtonX::Instance()));
    place(GetButton(E_ButtonsName::AttackO),
          CenterOf(game->ButtonOPositon(), GuiButtonY::Instance()));
    // The use button shares the O button's place.
    place(GetButton(E_ButtonsName::Use),
          CenterOf(game->ButtonOPositon(), GuiButtonUse::Instance()));
    place(GetButton(E_ButtonsName::Roll),
          CenterOf(game->ButtonRPositon(), GuiButtonRoll::Instance()));
    const engine::Vec2 c = CenterOf(game->JoystickPositon(), GuiJoystick::Instance());
    Joystick.SetCenter(c.x, c.y);
}

// States settle before the auto-release check, so the UpFirst set by ReleaseButton lasts until the
// next call. Pressed at 2.0 s, a button is DownFirst, then Down, turns UpFirst in the first call
// after 2.1 s, and Up in the one after.
void PlayerControls::Update() {
    const float now = engine::Time::SinceLevelLoad();
    for (int i = 0; i < ButtonCount; ++i) {
        Button& b = Buttons[i];
        if (b.Status == E_ButtonStatus::UpFirst)
            b.Status = E_ButtonStatus::Up;
        else if (b.Status == E_ButtonStatus::DownFirst)
            b.Status = E_ButtonStatus::Down;
        if (i < AutoReleasedButtons && b.PressTime != -1 && now - b.PressTime > AutoReleaseTime)
            ReleaseButton(i);
    }
}

void PlayerControls::SetJoystick(float x, float y) {
    const float m = std::hypot(x, y);
    // Returning here also keeps a near-zero vector from being normalised.
    if (m <= JoystickDeadZone) {
        Joystick.Direction = engine::Vec3{0};
        Joystick.Force = 0;
        return;
    }
    Joystick.Direction.x = y;
    Joystick.Direction.z = -x;
    Joystick.Direction = engine::math::Normalized(Joystick.Direction);
    if (_Temp) {
        // Only the camera's yaw is used, so its downward tilt does not tilt the hero's direction.
        // Without a camera the yaw is 0.
        const float yaw = MainCameraTransfom ? MainCameraTransfom->EulerAngles().y : 0;
        _Temp->SetEulerAngles({0, yaw, 0});
        Joystick.Direction = _Temp->TransformDirection(Joystick.Direction);
    }
    // A stick vector of (30, 40) has length 50 and gives a force of 0.5.
    Joystick.Force = m / JoystickForceScale;
}

// The caller stores the finger id itself. Pressing again restarts the auto-release time.
void PlayerControls::PressButton(int index) {
    Buttons[index].Status = E_ButtonStatus::DownFirst;
    Buttons[index].PressTime = engine::Time::SinceLevelLoad();
}

void PlayerControls::ReleaseButton(int index) {
    Buttons[index].Status = E_ButtonStatus::UpFirst;
    Buttons[index].FingerId = -1;
    Buttons[index].PressTime = -1;
}

// A button that a mode has switched off no longer claims its finger; the stick claims its finger
// whether On or not.
bool PlayerControls::FingerIdInUse(const engine::Touch& touch) const {
    if (touch.fingerId == Joystick.FingerID) return true;
    for (const Button& b : Buttons)
        if (b.On && b.FingerId == touch.fingerId) return true;
    return false;
}
