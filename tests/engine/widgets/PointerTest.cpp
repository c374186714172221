/*
 * Feeds mouse and touch input to widgets and checks who receives it, in which order and with what
 * data. Buttons and toggles report through handler bindings to a Menu that stores the arguments,
 * while a Probe stores the raw pointer events it gets. Widgets are placed relative to the middle
 * of the screen, (640, 360), so a widget at (400, -200) is touched at (1040, 160). Creation order
 * matters: within a canvas, a widget made later lies on top.
 */
#include "WidgetFixture.h"

#include "engine/scene/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

#include <string>
#include <vector>

namespace engine {
namespace {

using testing::WidgetFixture;

/// Offers handlers to buttons, like a screen component of the game.
class Menu : public Component {
public:
    static constexpr std::string_view TypeName = "Menu";
    std::vector<HandlerArg> calls;
    void Describe(Fields& fields) override {
        // The argument is copied whole, so tests can check its kind as well as its value.
        fields.Handler("Begin", [this](const HandlerArg& arg) { calls.push_back(arg); });
    }
};

/// Writes down every pointer event it gets.
class Probe : public Component, public PointerHandler {
public:
    static constexpr std::string_view TypeName = "Probe";
    std::vector<std::string> events;
    std::vector<PointerData> data;

    void OnPointerDown(const PointerData& p) override { Note("down", p); }
    void OnPointerUp(const PointerData& p) override { Note("up", p); }
    void OnPointerClick(const PointerData& p) override { Note("click", p); }
    void OnBeginDrag(const PointerData& p) override { Note("begin", p); }
    void OnDrag(const PointerData& p) override { Note("drag", p); }
    void OnEndDrag(const PointerData& p) override { Note("end", p); }

private:
    // Adds to both lists together, so events[i] and data[i] describe the same event.
    void Note(const char* what, const PointerData& p) {
        events.emplace_back(what);
        data.push_back(p);
    }
};

class Pointers : public WidgetFixture {
protected:
    // The references are set in the order of their declaration, canvas first; the world they come
    // from belongs to the base class and exists by then.
    Pointers() : canvas(MakeCanvas()), menu(world.CreateObject("Menu").AddComponent<Menu>()) {}

    /// A button at `position` bound to Menu.Begin with an Int argument.
    Button& MakeButton(const std::string& name, Vec2 position, int argument,
                       Vec2 size = {100, 60}) {
        Image& image = MakeImage(canvas.GetTransform(), name, size, position);
        auto& button = image.GetObject().AddComponent<Button>();
        button.OnClick.push_back(
            {.Target = &menu.GetObject(), .Handler = "Menu.Begin", .Int = argument});
        return button;
    }
    Probe& MakeProbe(const std::string& name, Vec2 position, Vec2 size = {200, 200}) {
        // The probe sits on an image, which gives it an area that the pointer can hit.
        return MakeImage(canvas.GetTransform(), name, size, position)
            .GetObject()
            .AddComponent<Probe>();
    }
    // Reduces the calls to their integers, for tests where that number alone tells which button
    // was clicked.
    std::vector<int> Calls() const {
        std::vector<int> out;
        for (auto& c : menu.calls) out.push_back(c.i);
        return out;
    }

    static constexpr Vec2 Centre{640, 360};
    Canvas& canvas;
    Menu& menu;
};

TEST_F(Pointers, TheTopmostWidgetTakesTheClickAndAPanelShieldsWhatLiesUnder) {
    MakeButton("under", {0, 0}, 1);
    // A canvas made later but sorted lower draws first, so its button lies under the first one.
    Canvas& back = MakeCanvas("Back", -1);
    // Sits at the same place as the first button. Its argument, 9, would appear in Calls() if the
    // sort order were ignored.
    Image& low = MakeImage(back.GetTransform(), "low", {100, 60});
    low.GetObject().AddComponent<Button>().OnClick.push_back(
        {.Target = &menu.GetObject(), .Handler = "Menu.Begin", .Int = 9});
    // A plain image without any handler: being hit is enough to keep the click from the button
    // below.
    Image& panel = MakeImage(canvas.GetTransform(), "panel", {400, 300});

    Click(Centre);
    EXPECT_TRUE(menu.calls.empty()) << "the open panel takes the click";

    panel.GetObject().SetActive(false);
    Click(Centre);
    EXPECT_EQ(Calls(), std::vector<int>{1});

    // Pressed on the button, released beside it: no click.
    MouseDown(Centre);
    // The button reaches only 50 to each side of its middle, so a release 300 to the right is well
    // outside.
    MouseUp(Centre + Vec2{300, 0});
    EXPECT_EQ(Calls(), std::vector<int>{1});
}

TEST_F(Pointers, AClickCallsEveryBindingWithItsArgument) {
    Button& button = MakeButton("start", {0, 0}, 2);
    Object* target = &menu.GetObject();
    // The argument's kind is taken from the field that is set, here the string.
    button.OnClick.push_back({.Target = target, .Handler = "Menu.Begin", .String = "level01"});
    // The handler is found without its component's type name in front as well.
    button.OnClick.push_back({.Target = target, .Handler = "Begin", .Float = 0.5f});
    // An Int of 0 looks the same as one that was not set, so the kind has to be given. The last
    // binding, with no argument at all, arrives as None.
    button.OnClick.push_back(
        {.Target = target, .Handler = "Menu.Begin", .Kind = HandlerArg::Kind::Int});  // chapter 0
    // Stands before a working binding on purpose of the order: a name that isn't found gives a
    // warning and must not stop the bindings after it.
    button.OnClick.push_back({.Target = target, .Handler = "Menu.Missing"});
    button.OnClick.push_back({.Target = target, .Handler = "Menu.Begin"});
    std::vector<std::string> warnings;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });

    Click(Centre);
    // The sink refers to the local list of warnings, so it is removed before any check can leave
    // the test early.
    Log::RemoveSink(sink);

    using K = HandlerArg::Kind;
    // Six bindings, less the one with the missing handler.
    ASSERT_EQ(menu.calls.size(), 5u);
    EXPECT_EQ(menu.calls[0].kind, K::Int);
    EXPECT_EQ(menu.calls[0].i, 2);
    EXPECT_EQ(menu.calls[1].kind, K::String);
    EXPECT_EQ(menu.calls[1].s, "level01");
    EXPECT_EQ(menu.calls[2].kind, K::Float);
    EXPECT_EQ(menu.calls[2].f, 0.5f);
    EXPECT_EQ(menu.calls[3].kind, K::Int);
    EXPECT_EQ(menu.calls[3].i, 0);
    EXPECT_EQ(menu.calls[4].kind, K::None);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Menu.Missing"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("Menu.Begin"), std::string::npos) << "names what is offered";
}

TEST_F(Pointers, ButtonsShowHoverPressAndDisabled) {
    Button& button = MakeButton("b", {0, 0}, 1);
    auto* image = button.GetObject().Get<Image>();
    // Red is 1, so multiplying by a state's colour leaves that state's red unchanged in the
    // vertex, where the checks can compare it directly.
    image->Color = {1, 0.5f, 0.5f, 1};
    const Color base = image->Color;
    auto drawnRed = [&] {
        // What reaches the screen: the first vertex of the one quad drawn.
        EXPECT_FALSE(widgets.DrawList().Vertices().empty());
        // With nothing drawn this returns -1, which is no colour value, so the comparison fails
        // instead of reading past an empty list.
        return widgets.DrawList().Vertices().empty() ? -1.0f
                                                     : widgets.DrawList().Vertices()[0].color.r;
    };
    const StateColors& c = button.Colors;

    Frame();
    // In the normal state the image is drawn in its own colour.
    EXPECT_EQ(image->DrawnColor(), base);
    MouseMove(Centre);
    EXPECT_FLOAT_EQ(drawnRed(), c.Hover.r);
    MouseDown(Centre);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    EXPECT_FLOAT_EQ(drawnRed(), c.Pressed.r);
    MouseUp(Centre);
    // The pointer is still over the button after the release, so it goes back to hover and not to
    // normal.
    EXPECT_EQ(button.CurrentState(), Selectable::State::Hover);
    MouseMove({10, 10});
    EXPECT_FLOAT_EQ(drawnRed(), c.Normal.r);

    button.Interactable = false;
    Frame();
    EXPECT_FLOAT_EQ(drawnRed(), c.Disabled.r);
    EXPECT_FLOAT_EQ(image->DrawnColor().a, c.Disabled.a);
    Click(Centre);
    // The 1 comes from the press and release further up; the click on the disabled button adds
    // nothing.
    EXPECT_EQ(Calls(), std::vector<int>{1}) << "only the click made while it was enabled";
    // Each state looks different from the others.
    EXPECT_NE(c.Normal, c.Hover);
    EXPECT_NE(c.Hover, c.Pressed);
    EXPECT_NE(c.Pressed, c.Disabled);
}

TEST_F(Pointers, AnActOnPressButtonActsAsThePointerGoesDown) {
    Button& attack = MakeButton("attack", {-200, 0}, 1);
    attack.ActOnPress = true;
    // An ordinary button for comparison, which acts on release.
    MakeButton("menu", {200, 0}, 2);

    MouseDown(Centre - Vec2{200, 0});
    EXPECT_EQ(Calls(), std::vector<int>{1});
    MouseUp(Centre - Vec2{200, 0});
    EXPECT_EQ(Calls(), std::vector<int>{1}) << "not again on release";

    MouseDown(Centre + Vec2{200, 0});
    EXPECT_EQ(Calls(), std::vector<int>{1});
    MouseUp(Centre + Vec2{200, 0});
    EXPECT_EQ(Calls(), (std::vector<int>{1, 2}));
}

TEST_F(Pointers, TwoFingersHoldTwoWidgetsAtOnce) {
    Button& attack = MakeButton("attack", {400, -200}, 1);
    Probe& stick = MakeProbe("stick", {-400, -150});
    const Vec2 attackAt{1040, 160}, stickAt{240, 210};

    // The finger ids are neither 0 and 1 nor in a row, so they can't be mistaken for positions in
    // a list.
    Touch(3, TouchPhase::Began, stickAt);
    Touch(5, TouchPhase::Began, attackAt);
    Frame();
    EXPECT_EQ(attack.CurrentState(), Selectable::State::Pressed);
    // Moving by 40 is enough to start a drag, so this one move reports both "begin" and "drag";
    // the later move reports "drag" only.
    Touch(3, TouchPhase::Moved, stickAt + Vec2{40, 0});
    Frame();
    Touch(5, TouchPhase::Ended, attackAt);
    Frame();
    // Lifting the second finger completes the button's click while the first one still holds the
    // stick.
    EXPECT_EQ(Calls(), std::vector<int>{1});
    EXPECT_EQ(attack.CurrentState(), Selectable::State::Normal) << "a lifted finger hovers nowhere";
    Touch(3, TouchPhase::Moved, stickAt + Vec2{60, 10});
    Frame();
    Touch(3, TouchPhase::Ended, stickAt + Vec2{60, 10});
    Frame();

    // The finger is lifted 60 and 10 from where it went down, still on the 200 by 200 stick, so a
    // click is reported even after a drag. It comes between "up" and "end".
    EXPECT_EQ(stick.events,
              (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
    for (const PointerData& d : stick.data) EXPECT_EQ(d.pointerId, 3);
}

TEST_F(Pointers, DragsReportPositionsDeltasAndThePress) {
    Probe& knob = MakeProbe("knob", {0, 0});
    MouseDown(Centre);
    MouseMove(Centre + Vec2{2, 0});  // a tremble is not a drag
    EXPECT_EQ(knob.events, std::vector<std::string>{"down"});
    MouseMove(Centre + Vec2{30, 20});
    // The move to 500 arrives together with the release, so no second drag is reported.
    MouseUp(Centre + Vec2{500, 20});  // released off the knob: no click

    ASSERT_EQ(knob.events, (std::vector<std::string>{"down", "begin", "drag", "up", "end"}));
    const PointerData& drag = knob.data[2];
    EXPECT_EQ(drag.pointerId, MousePointer);
    EXPECT_EQ(drag.position, Centre + Vec2(30, 20));
    // The delta counts from the pointer's last position, not from the press: 30 - 2 = 28. The
    // small move before it reported no event but still moved that position.
    EXPECT_EQ(drag.delta, Vec2(28, 20));
    EXPECT_EQ(drag.pressPosition, Centre);
    EXPECT_EQ(drag.pressCamera, nullptr);
    EXPECT_TRUE(drag.dragging);
    // The last entry is "end", which carries the place of the release although it is off the knob.
    EXPECT_EQ(knob.data[4].position, Centre + Vec2(500, 20));
}

TEST_F(Pointers, ACancelledTouchIsReleasedLikeAnEndedOne) {
    Button& button = MakeButton("b", {0, 0}, 1);
    Probe& knob = MakeProbe("knob", {-400, 0});
    const Vec2 knobAt{240, 360};

    Touch(0, TouchPhase::Began, Centre);
    Touch(1, TouchPhase::Began, knobAt);
    Frame();
    Touch(1, TouchPhase::Moved, knobAt + Vec2{50, 0});
    Frame();
    // Both touches are cancelled in the same frame, one resting on a button and one in the middle
    // of a drag, and each has to be let go.
    Touch(0, TouchPhase::Canceled, Centre);
    Touch(1, TouchPhase::Canceled, knobAt + Vec2{50, 0});
    Frame();

    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
    EXPECT_EQ(knob.events,
              (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));
    // Nothing stays held: the next touch starts afresh.
    Touch(1, TouchPhase::Began, knobAt);
    Frame();
    EXPECT_EQ(knob.events.back(), "down");
    // The press position is the new one, not the one kept from the cancelled touch.
    EXPECT_EQ(knob.data.back().pressPosition, knobAt);
}

TEST_F(Pointers, SwitchingOffAPressedWidgetForgetsIt) {
    Probe& knob = MakeProbe("knob", {0, 0});
    // Made after the knob at the same place, so it lies above it and takes the press.
    Button& button = MakeButton("b", {0, 0}, 1);
    MouseDown(Centre);
    button.GetObject().SetActive(false);
    // With the button gone the pointer is over the knob, but a press that began elsewhere is not
    // handed on: the knob gets neither a drag nor a release.
    MouseMove(Centre + Vec2{40, 0});
    MouseUp(Centre + Vec2{40, 0});
    EXPECT_TRUE(menu.calls.empty());
    EXPECT_TRUE(knob.events.empty()) << "the press belonged to the button above it";
    button.GetObject().SetActive(true);
    Frame();
    // Switched on again, the button must not come back still pressed.
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
}

TEST_F(Pointers, TogglesFlipAndReportTheirState) {
    Image& box = MakeImage(canvas.GetTransform(), "joyMove", {60, 60});
    Image& check = MakeImage(box.GetTransform(), "check", {40, 40});
    // The check mark lies over the middle of the box. If it could be hit, it would be the topmost
    // image under the click.
    check.RaycastTarget = false;
    auto& toggle = box.GetObject().AddComponent<Toggle>();
    toggle.Graphic = &check;
    toggle.SetIsOnWithoutNotify(false);
    toggle.OnValueChanged.push_back({.Target = &menu.GetObject(), .Handler = "Menu.Begin"});
    // Setting the state without notifying still updates the check mark; only the handlers are left
    // out.
    EXPECT_FALSE(check.Enabled());

    Click(Centre);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    Click(Centre);
    // The new state arrives as the integer argument, 1 for on and 0 for off.
    EXPECT_EQ(Calls(), (std::vector<int>{1, 0}));
    toggle.SetIsOnWithoutNotify(true);
    // Still the two calls made by the clicks.
    EXPECT_EQ(menu.calls.size(), 2u);
}

TEST_F(Pointers, TheDriverSeesTheButtonsAndTextsOnScreen) {
    Button& start = MakeButton("start", {0, 100}, 2);
    Button& locked = MakeButton("locked", {0, -100}, 4);
    // A button that can't be used is still listed, but marked as not enabled.
    locked.Interactable = false;
    MakeButton("covered", {300, 0}, 5);
    // Larger than the button at the same place and made after it, so that button can't be clicked
    // and is left out of the list.
    MakeImage(canvas.GetTransform(), "cover", {200, 200}, {300, 0});
    Object& label = world.CreateObject("label", &start.GetTransform());
    label.AddComponent<Widget>();
    label.AddComponent<Text>().SetText("Begin");
    Object& hidden = world.CreateObject("hidden", &canvas.GetTransform());
    hidden.AddComponent<Widget>();
    auto& faded = hidden.AddComponent<Text>();
    faded.SetText("faded");
    // A text that is fully transparent doesn't count as visible, though its object is active.
    faded.SetAnimatedAlpha(0);

    const auto buttons = widgets.VisibleButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].handler, "Menu.Begin");
    EXPECT_EQ(buttons[0].argument.i, 2);
    // The button is 100 above the middle: 360 + 100 = 460.
    EXPECT_EQ(buttons[0].center, Vec2(640, 460));
    EXPECT_TRUE(buttons[0].enabled);
    EXPECT_EQ(buttons[1].center, Vec2(640, 260));
    EXPECT_FALSE(buttons[1].enabled);
    EXPECT_EQ(widgets.VisibleTexts(), std::vector<std::string>{"Begin"});
}

}  // namespace
}  // namespace engine
