// The HUD's controls driven through real pointer and key events: the stick, the movement keys,
// Escape through the panels, the key-binding panel and the touch-layout editor.

#include "engine/widgets/WidgetFixture.h"

#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "ui/DragUIObj.h"
#include "ui/JoystackCc.h"
#include "ui/NewPCControl.h"
#include "ui/NewPhoneControl.h"
#include "ui/NewShop.h"
#include "ui/NewUIManager.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <cmath>
#include <memory>

namespace {

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;
namespace Prefs = engine::Preferences;

/// A HUD with the stick, one on-screen button, the pause panel, the shop and its confirm
/// panel, the key-binding panel with its prompt, and the touch-layout editor; a hero and a Game
/// outside any scene take what the HUD hands them.
class HudControls : public engine::testing::WidgetFixture {
protected:
    HudControls() {
        Prefs::DeleteAll();
        VornixManage::instance = std::make_unique<VornixManage>();
        VornixManage::instance->languageData = {{"new_ax", "", "", "Attack X: {0}"},
                                                {"new_roll", "", "", "Roll: {0}"},
                                                {"new_istouch", "", "", "Touch: {0}"},
                                                {"yes", "", "", "Yes"},
                                                {"no", "", "", "No"},
                                                {"None", "", "", "None"},
                                                {"J", "", "", "J"},
                                                {"Space", "", "", "Space"}};
        Game::Instance = &game;
        Player::Instance = &player;

        engine::Canvas& canvas = MakeCanvas("Hud");
        engine::Transform& root = canvas.GetTransform();
        hud = &canvas.GetObject().AddComponent<NewUIManager>();

        engine::Widget& allArea = MakeWidget(root, "all", {0, 0});
        allArea.AnchorMin = {0, 0};
        allArea.AnchorMax = {1, 1};
        all = &allArea.GetObject();
        // The stick's default place is 200, 190 from the lower left.
        engine::Widget& place =
            MakeWidget(all->GetTransform(), "stickPlace", {0, 0}, {200, 190}, {0, 0});
        stick = &MakeWidget(place.GetTransform(), "stick", {160, 160}).GetObject();
        engine::Image& area = MakeImage(stick->GetTransform(), "knob", {300, 300});
        knob = &area.GetObject().AddComponent<JoystackCc>();
        knob->root = &stick->GetTransform();
        engine::Widget& buttonPlace =
            MakeWidget(all->GetTransform(), "xPlace", {0, 0}, {-140, 140}, {1, 0});
        liveButton = &MakeWidget(buttonPlace.GetTransform(), "x", {120, 120}).GetObject();

        ingame = Panel(root, "pause");
        shop = &Panel(root, "shop")->AddComponent<NewShop>();
        shop->ask = Panel(shop->GetTransform(), "confirm");
        pc = &Panel(root, "keys")->AddComponent<NewPCControl>();
        pc->ask = Panel(pc->GetTransform(), "prompt");
        pc->ax = &MakeWidget(pc->GetTransform(), "axCaption", {300, 40})
                      .GetObject()
                      .AddComponent<engine::Text>();
        pc->roll = &MakeWidget(pc->GetTransform(), "rollCaption", {300, 40})
                        .GetObject()
                        .AddComponent<engine::Text>();
        pc->touch = &MakeWidget(pc->GetTransform(), "touchCaption", {300, 40})
                         .GetObject()
                         .AddComponent<engine::Text>();
        pc->cpSet = Panel(pc->GetTransform(), "touchCheck");

        editor = &Panel(root, "editor")->AddComponent<NewPhoneControl>();
        engine::Widget& copyPlace =
            MakeWidget(editor->GetTransform(), "copyPlace", {0, 0}, {-140, 140}, {1, 0});
        engine::Image& copy = MakeImage(copyPlace.GetTransform(), "xCopy", {120, 120});
        copy.GetObject().AddComponent<DragUIObj>();
        editor->allBtn = {&copy.GetTransform()};
        joyMove = &MakeImage(editor->GetTransform(), "fixedStick", {40, 40})
                       .GetObject()
                       .AddComponent<engine::Toggle>();

        hud->joystackCc = knob;
        hud->all = all;
        hud->ingame = ingame;
        hud->shop = shop;
        hud->pcControl = pc;
        hud->phoneControl = editor;
        hud->allPhoneCBtn = {&liveButton->GetTransform()};
        hud->joyMove = joyMove;
        Frame();
    }
    ~HudControls() override {
        Player::Instance = nullptr;
        Game::Instance = nullptr;
        VornixManage::instance.reset();
        engine::Time::SetScale(1);
        Prefs::DeleteAll();
    }

    engine::Object* Panel(engine::Transform& parent, const std::string& name) {
        engine::Object& o = MakeWidget(parent, name, {0, 0}).GetObject();
        o.SetActive(false);
        return &o;
    }
    /// A key held for one frame.
    void Tap(KeyCode key) {
        input.KeyEvent(key, true);
        Frame();
        input.KeyEvent(key, false);
        Frame();
    }
    const PlayerControls::JoystickControl& Stick() { return player.GetPlayerControls().Joystick; }
    Vec3 StickPlace() const { return stick->Get<engine::Widget>()->WorldPosition(); }
    Vec3 KnobOffset() const { return knob->GetTransform().LocalPosition(); }

    Game game;
    ComponentPlayer player;
    NewUIManager* hud = nullptr;
    engine::Object* all = nullptr;
    engine::Object* stick = nullptr;
    JoystackCc* knob = nullptr;
    engine::Object* liveButton = nullptr;
    engine::Object* ingame = nullptr;
    NewShop* shop = nullptr;
    NewPCControl* pc = nullptr;
    NewPhoneControl* editor = nullptr;
    engine::Toggle* joyMove = nullptr;
};

void ExpectStick(const PlayerControls::JoystickControl& stick, Vec3 direction, float force) {
    EXPECT_NEAR(stick.Direction.x, direction.x, 1e-4f);
    EXPECT_NEAR(stick.Direction.z, direction.z, 1e-4f);
    EXPECT_NEAR(stick.Force, force, 1e-4f);
}

}  // namespace

TEST_F(HudControls, MovementKeysGiveTheStickVectorAndAnUnboundKeyIsNeverHeld) {
    // W and D: (-90, 90) x 0.75 = (-67.5, 67.5), force 0.95 towards camera forward-right.
    input.KeyEvent(KeyCode::W, true);
    input.KeyEvent(KeyCode::D, true);
    Frame();
    const float half = std::sqrt(0.5f);
    ExpectStick(Stick(), {half, 0, half}, std::hypot(67.5f, 67.5f) / 100);
    input.KeyEvent(KeyCode::D, false);
    Frame();
    ExpectStick(Stick(), {0, 0, 1}, 0.9f);

    // "up" unbound: W held does nothing, and neither does the code 0.
    Prefs::SetInt("new_up", 0);
    Frame();
    ExpectStick(Stick(), {0, 0, 0}, 0);
    input.KeyEvent(KeyCode::W, false);
}

TEST_F(HudControls, TheKnobStopsAtItsRadiusAndAFloatingStickComesBackWhenLetGo) {
    const Vec3 home = StickPlace();
    // Floating: the stick jumps under the thumb, the knob follows the drag up to 40 units.
    Touch(0, TouchPhase::Began, {260, 240});
    Frame();
    EXPECT_NEAR(StickPlace().x, 260, 1e-3f);
    EXPECT_NEAR(StickPlace().y, 240, 1e-3f);
    Touch(0, TouchPhase::Moved, {360, 240});
    Frame();
    EXPECT_NEAR(KnobOffset().x, 40, 1e-3f);
    EXPECT_NEAR(KnobOffset().y, 0, 1e-3f);
    EXPECT_NEAR(knob->MovePosiNorm.x, 1, 1e-4f);
    Frame();  // the HUD reads the knob in the frame after the drag, too
    // Knob 40 units right: stick vector (0, 56), the camera's right at force 0.56.
    ExpectStick(Stick(), {1, 0, 0}, 0.56f);

    Touch(0, TouchPhase::Ended, {360, 240});
    Frame();
    EXPECT_NEAR(StickPlace().x, home.x, 1e-3f);
    EXPECT_NEAR(StickPlace().y, home.y, 1e-3f);
    EXPECT_EQ(KnobOffset(), Vec3{0});
    ExpectStick(Stick(), {0, 0, 0}, 0);

    // A fixed stick stays where it is.
    knob->isMove = false;
    Touch(1, TouchPhase::Began, {200, 200});
    Frame();
    Touch(1, TouchPhase::Moved, {200, 100});
    Frame();
    EXPECT_NEAR(StickPlace().x, home.x, 1e-3f);
    EXPECT_NEAR(KnobOffset().y, -40, 1e-3f);
    Touch(1, TouchPhase::Ended, {200, 100});
    Frame();
}

TEST_F(HudControls, EscapeWalksBackPanelByPanelAndTimeRunsAgain) {
    // Pause, then the key panel with its prompt, back to the pause panel, and out.
    Tap(KeyCode::Escape);
    EXPECT_TRUE(ingame->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(game.GameState(), E_GameState::IngameMenu);

    hud->OpenKeyBinding();
    pc->ChangeBtn("ax");
    EXPECT_FALSE(ingame->ActiveSelf());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(pc->ask->ActiveSelf()) << "the first Escape closes only the prompt";
    EXPECT_TRUE(pc->GetObject().ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("new_ax", 106), 106) << "Escape is never bound";
    Tap(KeyCode::Escape);
    EXPECT_FALSE(pc->GetObject().ActiveSelf());
    EXPECT_TRUE(ingame->ActiveSelf());

    // The touch editor hides the whole HUD and gives it back on Escape, the pause panel still up.
    hud->OpenPhoneControl();
    EXPECT_FALSE(all->ActiveSelf());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(editor->GetObject().ActiveSelf());
    EXPECT_TRUE(all->ActiveSelf());
    EXPECT_TRUE(ingame->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 0) << "only the pause panel's own handlers resume";

    Tap(KeyCode::Escape);
    EXPECT_FALSE(ingame->ActiveSelf());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(game.GameState(), E_GameState::Game);

    // The shop: its confirm panel first, then the shop, then a third Escape pauses.
    shop->GetObject().SetActive(true);
    shop->ask->SetActive(true);
    game.SetGameState(E_GameState::Shop);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(shop->ask->ActiveSelf());
    EXPECT_TRUE(shop->GetObject().ActiveSelf());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(shop->GetObject().ActiveSelf());
    EXPECT_EQ(game.GameState(), E_GameState::Game);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(ingame->ActiveSelf());
}

TEST_F(HudControls, RebindingTakesTheKeyFromTheActionThatHadIt) {
    // Opened from the pause panel: the keys pressed here give the hero no orders.
    game.SetGameState(E_GameState::IngameMenu);
    pc->GetObject().SetActive(true);
    pc->SetData();
    EXPECT_EQ(pc->ax->GetText(), "Attack X: J");
    EXPECT_EQ(pc->touch->GetText(), "Touch: No");
    EXPECT_FALSE(pc->cpSet->ActiveSelf());

    pc->ChangeBtn("roll");
    EXPECT_TRUE(pc->ask->ActiveSelf());
    Tap(KeyCode::J);
    EXPECT_FALSE(pc->ask->ActiveSelf());
    EXPECT_EQ(Prefs::GetInt("new_ax", -1), 0);
    EXPECT_EQ(Prefs::GetInt("new_roll", -1), 106);
    EXPECT_EQ(pc->ax->GetText(), "Attack X: None");
    EXPECT_EQ(pc->roll->GetText(), "Roll: J");

    // Any key is taken while the prompt waits, a mouse button too.
    pc->ChangeBtn("ax");
    input.MouseButton(1, true, 10, 10);
    input.MouseButton(1, false, 10, 10);
    Frame();
    EXPECT_EQ(Prefs::GetInt("new_ax", -1), static_cast<int>(KeyCode::Mouse1));

    pc->ChangeChuPing();
    EXPECT_EQ(pc->touch->GetText(), "Touch: Yes");
    EXPECT_TRUE(pc->cpSet->ActiveSelf());

    pc->SetDefault();
    EXPECT_EQ(Prefs::GetInt("new_ax", -1), 106);
    EXPECT_EQ(Prefs::GetInt("new_roll", -1), 32);
    EXPECT_EQ(Prefs::GetInt("new_shop", -1), 105);
    EXPECT_EQ(pc->roll->GetText(), "Roll: Space");
}

TEST_F(HudControls, AButtonDraggedInTheEditorHoldsItsPlaceAndDefaultsPutItBack) {
    hud->OpenPhoneControl();
    Frame();
    engine::Transform& copy = *editor->allBtn[0];
    const Vec3 centre = copy.GetObject().Get<engine::Widget>()->WorldPosition();
    // Picked up 20 units left of its centre: it keeps the grip it had when the drag began.
    const Vec2 grip{centre.x - 20, centre.y};
    MouseDown(grip);
    MouseMove(grip + Vec2{-6, 0});  // the drag begins here
    MouseMove(grip + Vec2{-206, 50});
    MouseUp(grip + Vec2{-206, 50});
    EXPECT_NEAR(copy.LocalPosition().x, -200, 1e-3f);
    EXPECT_NEAR(copy.LocalPosition().y, 50, 1e-3f);

    hud->ClosePhoneControl();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("btn_0_posx"), -200);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("btn_0_posy"), 50);
    EXPECT_EQ(liveButton->GetTransform().LocalPosition(), (Vec3{-200, 50, 0}));

    // Reopened, the copy starts where the stored layout has it; defaults are stored on closing.
    copy.SetLocalPosition(Vec3{0});
    hud->OpenPhoneControl();
    EXPECT_EQ(copy.LocalPosition(), (Vec3{-200, 50, 0}));
    editor->SetDefault();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("btn_0_posx"), -200) << "nothing is stored before closing";
    Tap(KeyCode::Escape);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("btn_0_posx", 1), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("btn_0_posy", 1), 0);
    EXPECT_EQ(liveButton->GetTransform().LocalPosition(), Vec3{0});
}

TEST_F(HudControls, TheFixedStickOptionIsStoredAndShrinksTheTouchArea) {
    auto* area = knob->GetObject().Get<engine::Widget>();
    EXPECT_TRUE(knob->isMove);
    EXPECT_FALSE(joyMove->IsOn());
    EXPECT_EQ(area->RectSize(), (Vec2{896, 826}));

    joyMove->OnValueChanged.push_back(
        {.Target = &hud->GetObject(), .Handler = "NewUIManager.SetPhoneJoyMove"});
    joyMove->SetIsOn(true);
    EXPECT_EQ(Prefs::GetInt("joy_move", -1), 0);
    EXPECT_FALSE(knob->isMove);
    EXPECT_EQ(area->RectSize(), (Vec2{300, 300}));

    // Read back the way the HUD does when a level starts.
    knob->isMove = true;
    joyMove->SetIsOnWithoutNotify(false);
    hud->SetPhoneBtn();
    EXPECT_FALSE(knob->isMove);
    EXPECT_TRUE(joyMove->IsOn());
}
