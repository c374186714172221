/*
 * Drives the on-screen controls through GuiControls and checks where their sprites stand and which
 * are hidden. Stored offsets and the hero's use mode are set on the game and hero before the
 * controls are made when a test needs them from the start. Moves that slide or fade need frames to
 * run before the result is read, while resetting, customising, the knob and the press rings are
 * checked at once. Use and O share one place, so much of the checking is about which of them
 * stands there.
 */
#include "LegacyUiFixture.h"

namespace {

using engine::Vec2;
using Name = PlayerControls::E_ButtonsName;

class GuiControlsScreen : public LegacyUiFixture {
protected:
    // The accessors below read sprites that belong to the controls, so tests call this before
    // using them.
    GuiControls& Controls() {
        MakeManager();
        return *manager->GuiControls;
    }
    static Sprite* X() { return GuiButtonX::Instance().Sprite; }
    // The O button's sprite is held by GuiButtonY.
    static Sprite* O() { return GuiButtonY::Instance().Sprite; }
    static Sprite* Roll() { return GuiButtonRoll::Instance().Sprite; }
    static Sprite* Use() { return GuiButtonUse::Instance().Sprite; }
    static Sprite* Stick() { return GuiJoystick::Instance().Sprite; }
    static Sprite* Knob() { return GuiJoystickHat::Sprite; }
    static Sprite* Pause() { return GuiButtonInGameMenu::Instance().Sprite; }
};

TEST_F(GuiControlsScreen, StandAtTheStoredPlacesWithTheLayoutSizesAndCells) {
    game->ControlsButtonOffset = {-20, 10};
    game->ControlsJoystickOffset = {15, 5};
    // With the offset (-20, 10) the X button moves from (1178, 252) to (1158, 262).
    Controls();
    // On 1280 x 720 the X button's default corner is (1178, 252), 90 pixels square.
    ExpectAt(Corner(X()), {1158, 262});
    EXPECT_EQ(X()->width(), 90);
    EXPECT_EQ(X()->height(), 90);
    ExpectAt(Cell(X()), {364, 114});
    EXPECT_GT(Corner(Use()).x, 1280) << "Use waits off screen while O has its place";
    ExpectAt(Corner(Stick()), {103 + 15, 101 + 5});
    // Stick and knob take the same offset, so the knob stays 32 pixels in from the stick's corner
    // on both axes.
    ExpectAt(Corner(Knob()), {135 + 15, 133 + 5});
    EXPECT_EQ(Knob()->width(), 90);
    ExpectAt(Corner(Pause()), {1216, 648}, "the pause button keeps its own place");
    ExpectAt(Cell(GuiButtonSelect::SpriteX), {484, 342});
    EXPECT_EQ(GuiButtonSelect::SpriteJoystick->width(), Stick()->width());
    for (Sprite* ring :
         {GuiButtonSelect::SpriteX, GuiButtonSelect::SpriteO, GuiButtonSelect::SpriteUse,
          GuiButtonSelect::SpriteRoll, GuiButtonSelect::SpriteJoystick})
        EXPECT_TRUE(ring->hidden()) << "no ring before anything is pressed";
}

TEST_F(GuiControlsScreen, AHeroInUseModeStartsWithUseInPlaceOfTheAttackButtons) {
    Hero().UseMode = true;
    Controls();
    ExpectAt(Corner(Use()), game->ButtonOPositon());
    // A left corner beyond 1280 puts the whole sprite past the right edge of the screen.
    for (Sprite* s : {X(), O(), Roll()}) EXPECT_GT(Corner(s).x, 1280);
}

TEST_F(GuiControlsScreen, SlideOutAndInByModeAndThePauseButtonFades) {
    GuiControls& controls = Controls();
    ComponentPlayer& hero = Hero();
    // Home places are noted before anything slides. Use has no place of its own to ask for; it
    // takes O's.
    const Vec2 xHome = Corner(X()), useHome = game->ButtonOPositon();

    // The mode is changed on the hero alone, without a switch, so X still stands at home and must
    // stay there when the controls fade out.
    hero.UseMode = true;
    controls.FadeOut();
    Frames(15);
    EXPECT_GT(Corner(Use()).x, 1280) << "in use mode only Use leaves";
    ExpectAt(Corner(X()), xHome);
    EXPECT_LT(Corner(Stick()).x, 0);
    EXPECT_LT(Corner(Knob()).x, 0);
    EXPECT_TRUE(Pause()->hidden()) << "faded out in 0.2 s";

    controls.FadeIn();
    Frames(15);
    ExpectAt(Corner(Use()), useHome);
    ExpectAt(Corner(Stick()), game->JoystickPositon());
    EXPECT_FALSE(Pause()->hidden());

    // Back in combat mode, it is the three attack buttons that have to leave.
    hero.UseMode = false;
    controls.Hide();
    Frames(15);
    for (Sprite* s : {X(), O(), Roll()}) EXPECT_GT(Corner(s).x, 1280);
    EXPECT_FALSE(controls.On);
}

TEST_F(GuiControlsScreen, ModeSwitchTradesTheAttackButtonsForUse) {
    GuiControls& controls = Controls();
    // No frame runs between Reset and the checks, so a slide in place of a jump would fail here.
    controls.Reset();
    EXPECT_GT(Corner(Use()).x, 1280) << "Reset puts everything off screen at once";
    EXPECT_TRUE(Pause()->hidden());

    controls.SwitchToUseMode();
    // Six frames still fall within the wait. Since Use goes to O's place, coming in earlier would
    // lay it over the leaving button.
    Frames(6);
    EXPECT_GT(Corner(Use()).x, 1280) << "Use waits 0.2 s for the others to leave";
    Frames(15);
    ExpectAt(Corner(Use()), game->ButtonOPositon());
    EXPECT_FALSE(Pause()->hidden());

    controls.SwitchToCombatMode();
    // The way back gets the same 21 frames in all, enough for Use to leave and the attack buttons
    // to arrive.
    Frames(21);
    EXPECT_GT(Corner(Use()).x, 1280);
    ExpectAt(Corner(X()), game->ButtonXPositon());
    ExpectAt(Corner(Roll()), game->ButtonRPositon());
}

TEST_F(GuiControlsScreen, CustomisingShowsTheMovableControlsAndMovesTheRingsAfter) {
    GuiControls& controls = Controls();
    controls.Reset();
    // Use's place off screen is kept to compare with, as neither showing nor hiding for
    // customising may move it.
    const Vec2 useAway = Corner(Use());

    controls.ShowForCustomize();
    ExpectAt(Corner(X()), game->ButtonXPositon());
    ExpectAt(Corner(Knob()), game->JoystickHatPositon());
    ExpectAt(Corner(Use()), useAway, "Use is not customised");

    // The offset changes while the controls are shown, as a player dragging them would do. From
    // the default corner (1178, 252) the X ring must end at (1138, 282), although it is hidden by
    // then.
    game->ControlsButtonOffset = {-40, 30};
    controls.HideAfterCustomize();
    ExpectAt(Corner(GuiButtonSelect::SpriteX), game->ButtonXPositon());
    ExpectAt(Corner(GuiButtonSelect::SpriteUse), game->ButtonOPositon());
    ExpectAt(Corner(Use()), useAway);
    EXPECT_GT(Corner(X()).x, 1280);
    EXPECT_LT(Corner(Stick()).x, 0);
    EXPECT_TRUE(GuiButtonSelect::SpriteX->hidden());
}

TEST_F(GuiControlsScreen, KnobFollowsTheStickFromItsRestingPlace) {
    // An offset other than zero makes sure the knob rests at the customised place and not at the
    // default one.
    game->ControlsJoystickOffset = {12, -8};
    GuiControls& controls = Controls();
    // The joystick's ring lights without a call to Show, unlike the rings of the buttons.
    controls.JoystickDown();
    EXPECT_FALSE(GuiButtonSelect::SpriteJoystick->hidden());
    controls.JoystickUpdate({0, 0});
    ExpectAt(Corner(Knob()), game->JoystickHatPositon());
    // The vector is added to the resting place in pixels, with y upwards.
    controls.JoystickUpdate({30, -20});
    ExpectAt(Corner(Knob()), game->JoystickHatPositon() + Vec2(30, -20));
    // Letting go puts the knob back at once, with no frame in between.
    controls.JoystickUp();
    EXPECT_TRUE(GuiButtonSelect::SpriteJoystick->hidden());
    ExpectAt(Corner(Knob()), game->JoystickHatPositon());
}

TEST_F(GuiControlsScreen, RingsMarkPressesOnlyOnceTheControlsAreShown) {
    GuiControls& controls = Controls();
    controls.ButtonDown(Name::AttackX);
    EXPECT_TRUE(GuiButtonSelect::SpriteX->hidden()) << "not shown yet";

    controls.Show();
    struct Case {
        Name button;
        Sprite* ring;
    };
    // The ring pointers are read after the controls are made. Use is pressed here too, although
    // the hero was not put in use mode.
    const Case cases[] = {{Name::AttackX, GuiButtonSelect::SpriteX},
                          {Name::AttackO, GuiButtonSelect::SpriteO},
                          {Name::Roll, GuiButtonSelect::SpriteRoll},
                          {Name::Use, GuiButtonSelect::SpriteUse}};
    for (const Case& c : cases) {
        controls.ButtonDown(c.button);
        EXPECT_FALSE(c.ring->hidden()) << static_cast<int>(c.button);
        controls.ButtonUp(c.button);
        EXPECT_TRUE(c.ring->hidden()) << static_cast<int>(c.button);
    }
    // Shop has no ring among these four, so pressing it must light none of them.
    controls.ButtonDown(Name::Shop);
    for (const Case& c : cases) EXPECT_TRUE(c.ring->hidden());
}

}  // namespace
