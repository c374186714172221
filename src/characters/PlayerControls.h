#pragma once
// The hero's input model: the on-screen buttons with their press states, and the joystick.
// Modes switch which controls take part.

#include "engine/math/Math.h"

#include <array>
#include <cstdint>

namespace engine {
class Transform;
class World;
struct Touch;
}  // namespace engine

class PlayerControls {
public:
    enum class E_ButtonsName : int32_t {
        None = -1,
        AttackX = 0,
        AttackO = 1,
        Roll = 2,
        Use = 3,
        Shop = 4,
        InGameMenu = 5,
        ShopOk = 6,
        ShopCancel = 7,
        ShopHealth = 8,
        ShopSword = 9,
        ShopCombo1 = 10,
        ShopCombo2 = 11,
        ShopCombo3 = 12,
        ShopCombo4 = 13,
        ShopCombo5 = 14,
        ShopCombo6 = 15,
        ShopInfoBuy = 16,
        ShopInfoBack = 17,
        Max = 18,
    };

    enum class E_ButtonStatus : int32_t {
        UpFirst = 0,  ///< Released this frame.
        Up = 1,
        DownFirst = 2,  ///< Pressed this frame.
        Down = 3,
        Cancel = 4,  ///< Never set.
    };

    class Button {
    public:
        Button() = default;
        Button(float centerX, float centerY) : useRadius(true), Center(centerX, centerY) {}
        Button(float left, float bottom, float width, float height)
            : Left(left), Bottom(bottom), Width(width), Height(height) {}
        void SetCenter(float x, float y) { Center = {x, y}; }
        /// Circular buttons reach 0.07 of the screen width around Center; rectangles are
        /// tested with strict edges.
        bool IsInsideButton(const engine::Touch& touch) const;

        int32_t FingerId = -1;
        E_ButtonStatus Status = E_ButtonStatus::Up;
        bool On = true;        ///< Takes part in the current mode.
        float PressTime = -1;  ///< Level time of the press; -1 when not pressed.
        bool useRadius = false;
        engine::Vec2 Center{0};                             ///< Screen pixels (circular buttons).
        float Left = 0, Bottom = 0, Width = 0, Height = 0;  ///< Screen pixels (rectangles).
    };

    class JoystickControl {
    public:
        JoystickControl() = default;
        JoystickControl(float centerX, float centerY) : Center(centerX, centerY) {}
        void SetCenter(float x, float y) { Center = {x, y}; }

        int32_t FingerID = -1;
        bool On = true;
        engine::Vec3 Direction{0};  ///< World-space unit direction; zero at rest.
        float Force = 0;            ///< Deflection / 100, not clamped.
        engine::Vec2 Center{0};
    };

    static constexpr int ButtonCount = static_cast<int>(E_ButtonsName::Max);

    engine::Transform* _Temp = nullptr;
    std::array<Button, ButtonCount> Buttons{};
    JoystickControl Joystick;
    engine::Transform* MainCameraTransfom = nullptr;

    Button& GetButton(E_ButtonsName name) { return Buttons[static_cast<int>(name)]; }

    /// Every button and the stick released; the live interface's controls too.
    void Reset();
    void SwitchToCombatMode();
    void SwitchToUseMode();
    void SwitchToShopMode();
    void SwitchToShopBuyMode(bool buyEnabled);
    void DisableInput();
    void EnableInput();
    void EnableShopInput(bool enable);
    void EnableShopInfoInput(bool buyEnabled, bool enable);

    /// Builds the auxiliary transform, the buttons and the stick from the stored control
    /// positions and the layout table; the main camera is taken here.
    void Setup(engine::World& world);
    /// The attack, roll and use buttons and the stick follow their stored positions again.
    void UpdateControlsPosition();
    /// Once per frame: first-frame states settle, and an action button lets go 0.1 s after
    /// its press.
    void Update();
    /// The stick vector in screen units; within one unit of rest the stick counts as idle.
    void SetJoystick(float x, float y);
    void PressButton(int index);
    void ReleaseButton(int index);
    bool FingerIdInUse(const engine::Touch& touch) const;

    /// An action button lets go this long after its press, seconds.
    static constexpr float AutoReleaseTime = 0.1f;

private:
    void SetOn(bool attacks, bool use, bool menus);
};
