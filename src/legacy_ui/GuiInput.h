#pragma once
// The input glue of a fight under the sprite interface. Fingers on the on-screen controls become
// the hero's stick and orders, and light the pressed control; a finger on the pause button opens
// the pause menu; in the shop a finger on a button opens its buy dialog, buys, or leaves with
// OK or Back. The movement and attack keys of the key bindings steer the hero as well.
//
// It also keeps the sprite HUD up to date with the hero's health, the money, the hit counter,
// the combo in progress and a finished combo's message, and in a training hall gives each round
// its fade and its calls, since nothing in the fight speaks to the sprite interface directly.
//
// Put it in a scene that holds a GuiManager, a hero and a Game; it does nothing without them.

#include "core/Enums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
struct Touch;
}
class ComponentPlayer;
class Game;
class GuiManager;

class GuiInput : public engine::Component {
public:
    static constexpr std::string_view TypeName = "GuiInput";

    /// The stick vector is the knob's offset from the stick's centre in pixels times this.
    static constexpr float KnobGain = 1.4f;
    /// Stick deflection of a held movement key.
    static constexpr float KeySpeed = 90;

    void Step() override;

private:
    /// The four action buttons of the controls, in the hero's button order.
    static constexpr int ActionButtons = 4;

    /// The HUD and the controls come on screen.
    void Begin(GuiManager& gui);
    void PlayTouches(GuiManager& gui, ComponentPlayer& hero);
    void PlayKeys(ComponentPlayer& hero, bool stickHeld);
    void ShopTouches(GuiManager& gui, Game& game, ComponentPlayer& hero);
    /// Lets go of the stick and every held button.
    void Release(GuiManager& gui, ComponentPlayer* hero);
    void PressAction(GuiManager& gui, ComponentPlayer& hero, int button, int finger);
    void MoveStick(GuiManager& gui, ComponentPlayer& hero, const engine::Vec2& at);
    void FeedHud(GuiManager& gui, Game& game, ComponentPlayer* hero);
    /// The training hall's rounds, as they begin and end.
    void FollowRounds(GuiManager& gui);
    engine::Routine RoundCall(GuiManager& gui);
    engine::Routine RoundCleared(GuiManager& gui);

    bool m_Begun = false;
    int m_StickFinger = -1;
    std::array<int, ActionButtons> m_ButtonFinger{-1, -1, -1, -1};
    bool m_InfoOpen = false;  ///< the shop's buy dialog is up
    bool m_InfoBuy = false;   ///< and offers Buy

    // What the HUD shows, to tell when it changes.
    float m_Health = -1, m_MaxHealth = -1;
    int m_Money = -1, m_Hits = -1;
    std::vector<E_AttackType> m_Combo;
    uint32_t m_ComboMessageSerial = 0;
    bool m_DeathShown = false;
    std::optional<int32_t> m_RoundState;  ///< the hall's round state last seen
};
