/*
 * Turns touches and keys into orders for the hero and feeds the interface with what changed in the
 * game. Step runs this each frame in a fixed order: input for play or shop, then the HUD values,
 * then the training hall's rounds. Fingers are remembered by id from the frame they come down
 * until they lift, so a held stick or button stays with its finger even when that finger slides
 * away. Displayed values are remembered too, and the interface is called only when one differs,
 * which keeps its animations from restarting every frame.
 */
#include "legacy_ui/GuiInput.h"

#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/input/Input.h"
#include "legacy_ui/GuiControls.h"
#include "legacy_ui/GuiHud.h"
#include "legacy_ui/GuiManager.h"
#include "ui/GuiElementData.h"
#include "ui/NewPCControl.h"
#include "world/Game.h"
#include "world/GameZoneDojo.h"
#include "world/Mission.h"

#include <algorithm>

namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using ButtonName = PlayerControls::E_ButtonsName;

constexpr int Index(ButtonName name) {
    return static_cast<int>(name);
}

// Goes through a 3D vector with a zero third part to use the engine's length function.
float Length(const Vec2& v) {
    return engine::math::Length(engine::Vec3(v.x, v.y, 0));
}

// The rhythm of a training hall's round: the hall darkens while the hero is put back at her
// place, the call comes up, the fight begins (seconds).
constexpr float RoundDarkenDelay = 0.1f;
// Longer than the fade of one second, so the hall stays fully dark for a moment before the light
// returns.
constexpr float RoundDarkTime = 1.2f;
constexpr float RoundFade = 1;
constexpr float RoundLightTime = 1.5f;
constexpr float RoundCallTime = 1.5f;
/// After the round's last enemy falls, before the hall calls it cleared.
constexpr float RoundClearedDelay = 3;

/// The stick takes a finger that comes down on its base or just round it.
float StickReach() {
    // Measured from the centre, a full base width: with a base 100 pixels wide, a finger 90 pixels
    // from the middle still takes the stick, though the knob moves only 50.
    return static_cast<float>(GuiJoystick::Instance().ScreenWidth());
}
/// How far the knob travels from the stick's centre.
float KnobTravel() {
    return static_cast<float>(GuiJoystick::Instance().ScreenWidth()) * 0.5f;
}

}  // namespace

// Runs once, from the first Step that finds the manager started. GuiHud ignores health and money
// while it is off, so it has to be shown before FeedHud passes on the first values.
void GuiInput::Begin(GuiManager& gui) {
    m_Begun = true;
    gui.GuiHud->Show();
    gui.GuiControls->Show();
    // The strip is made showing every place; no combo is under way yet.
    gui.ShowComboProgress(m_Combo);
}

void GuiInput::Step() {
    GuiManager* gui = GuiManager::Instance;
    Game* game = Game::Instance;
    // The manager draws nothing until it has started.
    if (!gui || !gui->Fade || !game) return;
    if (!m_Begun) Begin(*gui);
    ComponentPlayer* hero = Player::Instance;

    const E_GameState state = game->GameState();
    // Leaving the shop in any way closes the dialog's state, so the next visit does not start with
    // the shop held by it.
    if (state != E_GameState::Shop) m_InfoOpen = false;
    // The controls are in play while they are on screen: the shop and the pause menu take
    // them away.
    const bool playing = state == E_GameState::Game && gui->GuiControls->On && hero;
    if (playing) {
        // Touches go first, so that PlayKeys knows whether a finger holds the stick in this frame.
        PlayTouches(*gui, *hero);
        // The pause button may have just taken the controls away.
        if (gui->GuiControls->On) PlayKeys(*hero, m_StickFinger >= 0);
    } else {
        // Called on every frame out of play, but it acts only on fingers still recorded, so
        // repeating it costs nothing.
        Release(*gui, hero);
        // Keys held as the controls went away let go too.
        if (hero) hero->GetPlayerControls().SetJoystick(0, 0);
        // Runs after the release, so no finger from the fight is still tied to a control when the
        // shop reads its touches.
        if (state == E_GameState::Shop && hero) ShopTouches(*gui, *game, *hero);
    }
    FeedHud(*gui, *game, hero);
    FollowRounds(*gui);
}

// Lets go of stick and buttons as if the fingers had lifted; -1 marks a control that no finger
// holds. The controls on screen are released even when there is no hero to stop.
void GuiInput::Release(GuiManager& gui, ComponentPlayer* hero) {
    if (m_StickFinger >= 0) {
        m_StickFinger = -1;
        gui.JoystickUp();
        if (hero) hero->GetPlayerControls().SetJoystick(0, 0);
    }
    for (int b = 0; b < ActionButtons; ++b) {
        if (m_ButtonFinger[b] < 0) continue;
        m_ButtonFinger[b] = -1;
        gui.ButtonUp(static_cast<ButtonName>(b));
    }
}

// For each touch the order of the tests decides who gets it: first the control that already holds
// this finger, then, for new touches only, the pause button, the action buttons and last the
// stick.
void GuiInput::PlayTouches(GuiManager& gui, ComponentPlayer& hero) {
    PlayerControls& controls = hero.GetPlayerControls();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const Touch touch = engine::Input::GetTouch(i);
        const bool over = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;

        if (touch.fingerId == m_StickFinger) {
            if (over) {
                m_StickFinger = -1;
                gui.JoystickUp();
                controls.SetJoystick(0, 0);
            } else {
                MoveStick(gui, hero, touch.position);
            }
            continue;
        }
        // The position in this array is the button's number, which is how the release below knows
        // which button to let up.
        auto* const held = std::find(m_ButtonFinger.begin(), m_ButtonFinger.end(), touch.fingerId);
        if (held != m_ButtonFinger.end()) {
            if (over) {
                *held = -1;
                gui.ButtonUp(static_cast<ButtonName>(held - m_ButtonFinger.begin()));
            }
            continue;
        }
        // A finger that came down elsewhere and slides onto a control does not press it.
        if (touch.phase != TouchPhase::Began) continue;

        if (controls.GetButton(ButtonName::InGameMenu).IsInsideButton(touch)) {
            gui.PlayButtonSound();
            // Everything held is let go before the menu opens, because the lifting of those
            // fingers will not be handled here while play is stopped. The remaining touches of
            // this frame are dropped.
            Release(gui, &hero);
            gui.ShowIngameMenu();
            return;
        }
        // Of the buttons of the hero's mode, the nearest one the finger is on: their reaches
        // overlap.
        int nearest = -1;
        float nearestDistance = 0;
        for (int b = 0; b < ActionButtons; ++b) {
            const bool useButton = b == Index(ButtonName::Use);
            // In use mode only the Use button can be hit, otherwise only the others, so buttons of
            // the mode not in play take no touches.
            if (useButton != hero.UseMode) continue;
            const PlayerControls::Button& button = controls.Buttons[b];
            if (!button.IsInsideButton(touch)) continue;
            const float d = Length(touch.position - button.Center);
            if (nearest < 0 || d < nearestDistance) {
                nearest = b;
                nearestDistance = d;
            }
        }
        if (nearest >= 0) {
            PressAction(gui, hero, nearest, touch.fingerId);
            continue;
        }
        // The stick takes one finger at a time, and only a touch that no button claimed.
        if (m_StickFinger < 0 && Length(touch.position - controls.Joystick.Center) < StickReach()) {
            m_StickFinger = touch.fingerId;
            gui.JoystickDown();
            // Moved at once, so the hero reacts in the frame of the touch and not when the finger
            // first slides.
            MoveStick(gui, hero, touch.position);
        }
    }
}

// The order goes out when the finger comes down, not when it lifts. A second finger on the same
// button replaces the first in the record, and the button then stays down until the second one
// lifts.
void GuiInput::PressAction(GuiManager& gui, ComponentPlayer& hero, int button, int finger) {
    m_ButtonFinger[button] = finger;
    gui.ButtonDown(static_cast<ButtonName>(button));
    switch (static_cast<ButtonName>(button)) {
        case ButtonName::AttackX:
            hero.CreateOrderAttack(E_AttackType::X);
            break;
        case ButtonName::AttackO:
            hero.CreateOrderAttack(E_AttackType::O);
            break;
        case ButtonName::Roll:
            hero.CreateOrderDodge();
            break;
        default:
            hero.CreateOrderUse();
            break;
    }
}

void GuiInput::MoveStick(GuiManager& gui, ComponentPlayer& hero, const Vec2& at) {
    PlayerControls& controls = hero.GetPlayerControls();
    Vec2 offset = at - controls.Joystick.Center;
    const float length = Length(offset);
    // Shortens the offset to the knob's reach but keeps its direction: with a reach of 50, (60,
    // 80) has length 100 and becomes (30, 40). A length of zero never gets to the division.
    if (length > KnobTravel()) offset *= KnobTravel() / length;
    // The knob and the hero get the same shortened offset, so pulling the finger further out than
    // the knob can go adds no speed.
    gui.JoystickUpdate(offset);
    // Up on the screen is the camera's forward, right its right.
    controls.SetJoystick(-offset.y * KnobGain, offset.x * KnobGain);
}

void GuiInput::PlayKeys(ComponentPlayer& hero, bool stickHeld) {
    // Without this test the keys would overwrite the finger's direction on every frame.
    if (!stickHeld) {
        const Vec2 stick = MovementKeysStick(KeySpeed);
        hero.GetPlayerControls().SetJoystick(stick.x, stick.y);
    }
    // The X key doubles as the use key, following the hero's mode just as the buttons on screen
    // do.
    if (BoundKeyPressed(KeyBindings::AttackX)) {
        if (hero.UseMode)
            hero.CreateOrderUse();
        else
            hero.CreateOrderAttack(E_AttackType::X);
    }
    if (BoundKeyPressed(KeyBindings::AttackO)) hero.CreateOrderAttack(E_AttackType::O);
    if (BoundKeyPressed(KeyBindings::Roll)) hero.CreateOrderDodge();
}

// Handles at most one choice per frame: each one returns at once, so a second finger cannot act on
// a screen that the first has just changed.
void GuiInput::ShopTouches(GuiManager& gui, Game& game, ComponentPlayer& hero) {
    PlayerControls& controls = hero.GetPlayerControls();
    const bool survival = game.GameType() == E_GameType::Survival;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const Touch touch = engine::Input::GetTouch(i);
        if (touch.phase != TouchPhase::Began) continue;
        const auto on = [&](ButtonName name) {
            return controls.GetButton(name).IsInsideButton(touch);
        };

        if (m_InfoOpen) {
            // The dialog holds the shop until it is answered.
            const bool buy = m_InfoBuy && on(ButtonName::ShopInfoBuy);
            // Buying counts only if it was allowed when the dialog opened; otherwise a touch on
            // the buy button alone is passed over. The back button closes the dialog with buy
            // false.
            if (buy || on(ButtonName::ShopInfoBack)) {
                gui.PlayButtonSound();
                m_InfoOpen = false;
                gui.HideShopInfo(buy);
                return;
            }
            continue;
        }
        if (on(ButtonName::ShopOk) || on(ButtonName::ShopCancel)) {
            gui.PlayButtonSound();
            // Both buttons close the shop; the argument tells whether it was the OK button.
            gui.HideShop(on(ButtonName::ShopOk));
            return;
        }
        // Keeps whether the item can be bought for the later answer. Items are numbered health 0,
        // sword 1 and combos from 2, so the third combo is item 4.
        const auto open = [&](bool buy, int index) {
            gui.PlayButtonSound();
            m_InfoOpen = true;
            m_InfoBuy = buy;
            gui.ShowShopInfo(buy, index);
        };
        // Health and sword are not sold in a survival run.
        if (!survival && on(ButtonName::ShopHealth)) {
            open(game.CouldBuyHealthLevel(), 0);
            return;
        }
        if (!survival && on(ButtonName::ShopSword)) {
            open(game.CouldBuySwordLevel(), 1);
            return;
        }
        // Relies on the combo buttons following each other in the enum from ShopCombo1. A touch on
        // a locked combo ends here without sound or dialog.
        for (int k = 0; k < GuiShopComboButtons::ComboCount; ++k) {
            if (!on(static_cast<ButtonName>(Index(ButtonName::ShopCombo1) + k))) continue;
            // A combo the sword is not yet good enough for stays locked.
            if (game.SwordLevel >= hero.PlayerComboAttacks[k].SwordLevel)
                open(game.CouldBuyComboLevel(k), k + 2);
            return;
        }
    }
}

void GuiInput::FeedHud(GuiManager& gui, Game& game, ComponentPlayer* hero) {
    if (game.Money() != m_Money) {
        // A negative remembered amount counts as zero, so the counter starts from 0 and not from
        // below it.
        gui.SetMoney(std::max(m_Money, 0), game.Money());
        m_Money = game.Money();
    }
    // Outside play a new count is neither shown nor remembered, so the difference is still there
    // and is shown when play goes on.
    if (game.Hits() != m_Hits && game.GameState() == E_GameState::Game) {
        gui.SetHitsCount(game.Hits());
        m_Hits = game.Hits();
    }
    if (!hero || !hero->Owner) return;

    const BlackBoard& bb = hero->Owner->BlackBoard;
    // The maximum is watched as well, since the bar shows a ratio and changes with either number.
    if (bb.Health != m_Health || bb.RealMaxHealth() != m_MaxHealth) {
        m_Health = bb.Health;
        m_MaxHealth = bb.RealMaxHealth();
        gui.SetHealthPercent(m_Health, m_MaxHealth);
    }
    // The fall is marked while the hero lies dead; the level brings her back.
    const bool dead = bb.Health <= 0;
    // Sent only when the state flips; clearing on every frame would wipe out the messages of the
    // training hall's rounds.
    if (dead != m_DeathShown) {
        m_DeathShown = dead;
        gui.ShowMessage(dead ? GuiManager::E_HudMessageType::E_DEATH
                             : GuiManager::E_HudMessageType::E_NONE);
    }
    if (hero->ComboProgress != m_Combo) {
        m_Combo = hero->ComboProgress;
        gui.ShowComboProgress(m_Combo);
    }
    // A blow that ends a whole combo names the combo.
    if (const AgentActionAttack* attack = hero->CurrentAttackAction.Get();
        attack && attack->Hit && attack->Data && attack->Data->FullCombo &&
        attack->Serial() != m_ComboMessageSerial) {
        // The attack can stay current with its hit flag set for several frames; remembering its
        // serial number announces each blow once.
        m_ComboMessageSerial = attack->Serial();
        gui.ShowComboMessage(attack->Data->ComboIndex);
    }
}

void GuiInput::FollowRounds(GuiManager& gui) {
    const auto* hall = Mission::Instance
                           ? dynamic_cast<const GameZoneDojo*>(Mission::Instance->CurrentGameZone)
                           : nullptr;
    if (!hall) return;
    const auto state = static_cast<int32_t>(hall->State);
    // Acts only on entering a state; otherwise the round's routine would be stopped and started
    // again on every frame.
    if (m_RoundState == state) return;
    m_RoundState = state;
    switch (hall->State) {
        case GameZoneDojo::E_State::E_WAITING_FOR_ROUND_START:
            // Both routines run under one name, so a new phase ends the one before it and the two
            // never compete for the message and the fade.
            StopRoutine("Round");
            StartRoutine(RoundCall(gui), "Round");
            break;
        case GameZoneDojo::E_State::E_ROUND_DONE:
            StopRoutine("Round");
            StartRoutine(RoundCleared(gui), "Round");
            break;
        default:
            break;
    }
}

// With the delays above, the hall darkens at 0.1 seconds, lights up from 1.3, shows the call at
// 2.8 and clears it at 4.3. The manager is held by reference across these waits and must outlive
// them.
engine::Routine GuiInput::RoundCall(GuiManager& gui) {
    // Removes the cleared message of the round before, which RoundCleared leaves standing.
    gui.ShowMessage(GuiManager::E_HudMessageType::E_NONE);
    co_await engine::Seconds(RoundDarkenDelay);
    gui.FadeOut(RoundFade, 1);
    co_await engine::Seconds(RoundDarkTime);
    gui.FadeIn(RoundFade, 0);
    co_await engine::Seconds(RoundLightTime);
    gui.ShowMessage(GuiManager::E_HudMessageType::E_DOJO_START);
    co_await engine::Seconds(RoundCallTime);
    gui.ShowMessage(GuiManager::E_HudMessageType::E_NONE);
}

engine::Routine GuiInput::RoundCleared(GuiManager& gui) {
    // If the next round's call starts during this wait, the routine is stopped and the message
    // does not appear.
    co_await engine::Seconds(RoundClearedDelay);
    gui.ShowMessage(GuiManager::E_HudMessageType::E_AREA_CLEAR);
}
