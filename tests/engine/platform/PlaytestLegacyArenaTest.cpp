// The built driver in the fight under the sprite interface, played by fingers alone: the stick
// and the attack button, the pause menu with its controls editor (whose OK must outlive the
// process and whose Cancel must not), Quit, and the shop bought from, kept on OK and undone on
// Back.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using nlohmann::json;
using playtest_session::DataDir;
using playtest_session::Session;

namespace {

constexpr int Width = 1280, Height = 720;

/// The interface's pixel rule: a fraction of the screen, in single precision, rounded up.
double Across(float fraction) {
    return std::ceil(fraction * static_cast<float>(Width));
}
double Up(float fraction) {
    return std::ceil(fraction * static_cast<float>(Height));
}
/// The middle of a rectangle given as screen fractions.
std::array<double, 2> Middle(float left, float bottom, float width, float height) {
    return {Across(left) + Across(width) / 2, Up(bottom) + Up(height) / 2};
}

// The pause menu.
const auto PauseButton = Middle(0.95f, 0.9f, 0.05f, 0.1f);
const auto Resume = Middle(0.38f, 0.6f, 0.266f, 0.086f);
const auto Controls = Middle(0.38f, 0.48f, 0.266f, 0.086f);
const auto Quit = Middle(0.38f, 0.36f, 0.266f, 0.086f);
const auto ControlsOk = Middle(0.81f, 0.026f, 0.164f, 0.056f);
const auto ControlsCancel = Middle(0.05f, 0.028f, 0.144f, 0.056f);
// The controls at their default places: the stick's middle and the X and O buttons'.
const std::array<double, 2> Stick{Across(0.08f) + Across(0.12f) / 2, Up(0.14f) + Across(0.12f) / 2};
const std::array<double, 2> AttackX{Across(0.92f) + Across(0.07f) / 2,
                                    Up(0.35f) + Across(0.07f) / 2};
const std::array<double, 2> AttackO{Across(0.84f) + Across(0.07f) / 2,
                                    Up(0.225f) + Across(0.07f) / 2};
/// The shop's OK, Back and the dialog's buttons answer from one height below their bottom edge
/// to one above it: the middle of that band is the edge.
std::array<double, 2> OnEdge(float left, float bottom, float width) {
    return {Across(left) + Across(width) / 2, Up(bottom)};
}

// The shop: OK, Back, the health and sword buttons, the third combo (it needs sword level 2),
// and the buy dialog's Buy button and its closing area.
const auto ShopOk = OnEdge(0.698f, 0.136f, 0.18f);
const auto ShopBack = OnEdge(0.16f, 0.136f, 0.16f);
const auto ShopHealth = Middle(0.158f, 0.716f, 0.346f, 0.14f);
const auto ShopSword = Middle(0.524f, 0.716f, 0.346f, 0.14f);
const auto ShopLockedCombo = Middle(0.158f, 0.346f, 0.346f, 0.14f);
const auto DialogBuy = OnEdge(0.652f, 0.345f, 0.08f);
const auto DialogBack = OnEdge(0.27f, 0.366f, 0.116f);

/// Long enough for the hall to fade in and the first round's call to end.
constexpr int SettleFrames = 300;
/// The pause menu's and the shop's opening, and a little more.
constexpr int OpeningFrames = 25;

class Fingers {
public:
    explicit Fingers(Session& s) : s_(s) {}
    json Tap(const std::array<double, 2>& at, int id = 0) {
        s_.Send(fmt::format("touch down {} {} {}", id, at[0], at[1]));
        s_.Step(1);
        s_.Send(fmt::format("touch up {} {} {}", id, at[0], at[1]));
        return s_.Step(1);
    }
    /// Down at `from`, moved to `to` over a few frames, and up.
    json Drag(const std::array<double, 2>& from, const std::array<double, 2>& to, int id = 0) {
        s_.Send(fmt::format("touch down {} {} {}", id, from[0], from[1]));
        s_.Step(1);
        for (int i = 1; i <= 4; ++i) {
            s_.Send(fmt::format("touch move {} {} {}", id, from[0] + (to[0] - from[0]) * i / 4,
                                from[1] + (to[1] - from[1]) * i / 4));
            s_.Step(1);
        }
        s_.Send(fmt::format("touch up {} {} {}", id, to[0], to[1]));
        return s_.Step(1);
    }

private:
    Session& s_;
};

json Preferences(const DataDir& data) {
    std::ifstream in(data.path / "preferences.json");
    json p = json::parse(in, nullptr, false);
    return p.is_discarded() ? json::object() : p;
}

/// Whether the hero swings within `frames` frames; the first blow draws the sword before it.
bool Strikes(Session& s, int frames = 45) {
    for (int i = 0; i < frames; ++i)
        if (s.Step(1)["hero"]["motion"] == "Attack") return true;
    return false;
}

std::array<double, 2> Plus(const std::array<double, 2>& a, double dx, double dy) {
    return {a[0] + dx, a[1] + dy};
}

}  // namespace

TEST(PlaytestLegacyArena, FingersSteerAndStrikeAndTheMouseOpensNoMenu) {
    Session s("--scene LegacyArena");
    Fingers f(s);
    json a = s.Step(SettleFrames);
    ASSERT_TRUE(a.is_object()) << "build the playtest target first";
    EXPECT_EQ(a["scene"], "LegacyArena");
    ASSERT_TRUE(a["hero"].is_object());
    EXPECT_EQ(a["game"]["state"], "Game");
    EXPECT_TRUE(a["texts"].empty()) << "the live HUD is not in this hall";

    // The stick held up: the hero walks the camera's way.
    const json start = a["hero"]["position"];
    s.Send(fmt::format("touch down 0 {} {}", Stick[0], Stick[1]));
    s.Step(1);
    s.Send(fmt::format("touch move 0 {} {}", Stick[0], Stick[1] + 60));
    a = s.Step(40);
    EXPECT_GT(a["hero"]["position"][2].get<double>() - start[2].get<double>(), 1.0);
    s.Send(fmt::format("touch up 0 {} {}", Stick[0], Stick[1] + 60));
    a = s.Step(20);
    const json stopped = a["hero"]["position"];
    a = s.Step(10);
    EXPECT_NEAR(a["hero"]["position"][2].get<double>(), stopped[2].get<double>(), 0.3)
        << "she stops when the finger lifts";

    f.Tap(AttackX);
    EXPECT_TRUE(Strikes(s));

    // A click on the pause button is not a touch.
    a = s.Step(60);
    s.Send(fmt::format("mouse down {} {}", PauseButton[0], PauseButton[1]));
    s.Step(1);
    s.Send(fmt::format("mouse up {} {}", PauseButton[0], PauseButton[1]));
    a = s.Step(OpeningFrames);
    EXPECT_EQ(a["game"]["state"], "Game");
    EXPECT_EQ(a["timeScale"], 1.0);
    EXPECT_EQ(s.problems, std::vector<std::string>{});
    EXPECT_EQ(s.Quit(), 0);
}

TEST(PlaytestLegacyArena, DraggedControlsAreStoredOnOkDroppedOnCancelAndQuitLeaves) {
    DataDir data;
    Session s("--scene LegacyArena " + data.Option());
    Fingers f(s);
    s.Step(SettleFrames);

    f.Tap(PauseButton);
    json a = s.Step(OpeningFrames);
    EXPECT_EQ(a["game"]["state"], "IngameMenu");
    EXPECT_EQ(a["timeScale"], 0.0);

    // The attack cluster 100 left and 50 up, kept by OK.
    f.Tap(Controls);
    f.Drag(AttackO, Plus(AttackO, -100, 50));
    a = f.Tap(ControlsOk);
    EXPECT_EQ(a["game"]["state"], "IngameMenu") << "OK goes back to the menu's main page";
    json p = Preferences(data);
    EXPECT_EQ(p.value("ControlsButtonOffsetX", 0.0), -100.0);
    EXPECT_EQ(p.value("ControlsButtonOffsetY", 0.0), 50.0);

    // The stick dragged, then dropped by Cancel.
    f.Tap(Controls);
    f.Drag(Stick, Plus(Stick, 60, 40));
    f.Tap(ControlsCancel);
    p = Preferences(data);
    EXPECT_EQ(p.value("ControlsJoystickOffsetX", 0.0), 0.0);
    EXPECT_EQ(p.value("ControlsButtonOffsetX", 0.0), -100.0);

    a = f.Tap(Resume);
    EXPECT_EQ(a["game"]["state"], "Game");
    EXPECT_EQ(a["timeScale"], 1.0);
    s.Step(30);

    // The X button answers at its new place only; the stick still at its old one.
    f.Tap(AttackX);
    EXPECT_FALSE(Strikes(s));
    f.Tap(Plus(AttackX, -100, 50));
    EXPECT_TRUE(Strikes(s));
    a = s.Step(60);
    const json before = a["hero"]["position"];
    s.Send(fmt::format("touch down 0 {} {}", Stick[0], Stick[1]));
    s.Step(1);
    s.Send(fmt::format("touch move 0 {} {}", Stick[0] + 60, Stick[1]));
    a = s.Step(40);
    s.Send(fmt::format("touch up 0 {} {}", Stick[0] + 60, Stick[1]));
    EXPECT_GT(a["hero"]["position"][0].get<double>() - before[0].get<double>(), 1.0)
        << "stick right walks her right";

    // Quit: the main menu a little over a second later.
    f.Tap(PauseButton);
    s.Step(OpeningFrames);
    a = f.Tap(Quit);
    EXPECT_EQ(a["timeScale"], 1.0);
    a = s.Step(55);
    EXPECT_EQ(a["scene"], "LegacyArena");
    a = s.Step(20);
    EXPECT_EQ(a["scene"], "MainMenu");
    EXPECT_EQ(s.problems, std::vector<std::string>{});
    EXPECT_EQ(s.Quit(), 0);
}

TEST(PlaytestLegacyArena, TheShopBuysKeepsOnOkAndUndoesOnBack) {
    Session s("--scene LegacyArena");
    Fingers f(s);
    json a = s.Step(SettleFrames);
    const int money = a["game"]["money"];
    ASSERT_GT(money, 5000) << "a hall started on its own has money to spend";
    const double maxHealth = a["hero"]["maxHealth"];

    a = s.Key("P");
    a = s.Step(OpeningFrames);
    EXPECT_EQ(a["game"]["state"], "Shop");
    EXPECT_EQ(a["timeScale"], 0.0);

    // Health, then sword, each through its dialog.
    f.Tap(ShopHealth);
    a = f.Tap(DialogBuy);
    EXPECT_EQ(a["game"]["health"], 2);
    const int afterHealth = a["game"]["money"];
    EXPECT_LT(afterHealth, money);
    f.Tap(ShopSword);
    a = f.Tap(DialogBack);
    EXPECT_EQ(a["game"]["sword"], 1) << "the dialog's back area buys nothing";
    f.Tap(ShopSword);
    a = f.Tap(DialogBuy);
    EXPECT_EQ(a["game"]["sword"], 2);
    // A combo the old sword could not use opens now.
    f.Tap(ShopLockedCombo);
    a = f.Tap(DialogBuy);
    EXPECT_EQ(a["game"]["combos"][2], 2);
    const int spent = a["game"]["money"];

    // A second P while the shop is open changes nothing; Back undoes the whole visit.
    a = s.Key("P");
    EXPECT_EQ(a["game"]["state"], "Shop");
    a = f.Tap(ShopBack);
    EXPECT_EQ(a["game"]["state"], "Game");
    EXPECT_EQ(a["timeScale"], 1.0);
    EXPECT_EQ(a["game"]["money"], money);
    EXPECT_EQ(a["game"]["health"], 1);
    EXPECT_EQ(a["game"]["sword"], 1);
    EXPECT_EQ(a["game"]["combos"][2], 1);
    EXPECT_LT(spent, afterHealth);

    // With sword level 1 that combo is locked again: its button opens nothing to buy.
    s.Key("P");
    s.Step(OpeningFrames);
    f.Tap(ShopLockedCombo);
    a = f.Tap(DialogBuy);
    EXPECT_EQ(a["game"]["money"], money);
    // Health bought and kept by OK.
    f.Tap(ShopHealth);
    f.Tap(DialogBuy);
    a = f.Tap(ShopOk);
    EXPECT_EQ(a["game"]["state"], "Game");
    EXPECT_EQ(a["game"]["health"], 2);
    EXPECT_EQ(a["game"]["money"], afterHealth);
    EXPECT_GT(a["hero"]["maxHealth"].get<double>(), maxHealth) << "the new health is hers at once";

    // And the shop opens again after it was left.
    a = s.Key("P");
    a = s.Step(OpeningFrames);
    EXPECT_EQ(a["game"]["state"], "Shop");
    EXPECT_EQ(s.problems, std::vector<std::string>{});
    EXPECT_EQ(s.Quit(), 0);
}
