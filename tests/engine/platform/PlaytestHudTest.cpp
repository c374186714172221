// The built driver plays the training hall through the HUD the way a player would: by touch
// alone, with two fingers at once, and through the settings panels, whose choices must outlive
// the process.

#include "support/PlaytestSession.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;
using playtest_session::ButtonAt;
using playtest_session::Shows;

namespace {

/// One run of the driver, spoken to a command at a time.
using DriverRun = playtest_session::Session;

/// A preferences folder of its own, English, removed afterwards.
struct DataDir {
    DataDir() : path(fs::temp_directory_path() / fmt::format("sg-hud-{}-{}", ::getpid(), next++)) {
        fs::create_directories(path);
        std::ofstream(path / "preferences.json") << R"({"now_language": 3})";
    }
    ~DataDir() { fs::remove_all(path); }
    std::string Option() const {
        return fmt::format("--scene dojo --data-dir '{}'", path.string());
    }
    fs::path path;
    static inline int next = 0;
};

/// The first round's intro: the hero takes no orders to move before it ends.
constexpr int IntroFrames = 300;

/// The stick's default place (canvas units from the lower left, 1280x720 shows them as pixels).
constexpr std::array<double, 2> StickHome{200, 190};

double Distance(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(),
                      a[2].get<double>() - b[2].get<double>());
}

}  // namespace

TEST(PlaytestHud, AReboundKeyAndAMovedButtonHoldAfterARestart) {
    DataDir data;
    std::array<double, 2> attack{};
    {
        DriverRun game(data.Option());
        json s = game.Step(30);
        ASSERT_TRUE(s.is_object()) << "build the playtest target first";
        auto at = ButtonAt(s, "NewUIManager.AtkX");
        ASSERT_TRUE(at);
        attack = *at;

        s = game.Key("Escape");
        EXPECT_EQ(s["game"]["state"], "IngameMenu");
        EXPECT_EQ(s["timeScale"], 0);
        ASSERT_FALSE(ButtonAt(s, "NewUIManager.AtkX")) << "the pause panel shields the HUD";

        // Roll on J: J leaves the X attack, which then shows no key.
        s = game.Click(*ButtonAt(s, "NewUIManager.OpenKeyBinding"));
        ASSERT_TRUE(ButtonAt(s, "NewPCControl.ChangeBtn", "roll"));
        s = game.Click(*ButtonAt(s, "NewPCControl.ChangeBtn", "roll"));
        s = game.Key("J");
        EXPECT_TRUE(Shows(s, "Roll: J"));
        EXPECT_TRUE(Shows(s, "Attack X: None"));
        s = game.Key("Escape");
        EXPECT_TRUE(ButtonAt(s, "NewUIManager.OpenPhoneControl")) << "back on the pause panel";

        // The X button, dragged in the editor 150 left and 80 up (the drag starts 6 past the
        // press).
        s = game.Click(*ButtonAt(s, "NewUIManager.OpenPhoneControl"));
        game.Send(fmt::format("mouse down {} {}", attack[0], attack[1]));
        game.Step(1);
        game.Send(fmt::format("mouse move {} {}", attack[0] - 6, attack[1]));
        game.Step(1);
        game.Send(fmt::format("mouse move {} {}", attack[0] - 156, attack[1] + 80));
        game.Step(1);
        game.Send(fmt::format("mouse up {} {}", attack[0] - 156, attack[1] + 80));
        game.Step(1);
        s = game.Key("Escape");
        EXPECT_TRUE(ButtonAt(s, "NewUIManager.HideIngameMenu")) << "the editor returns to pause";
        s = game.Key("Escape");
        EXPECT_EQ(s["game"]["state"], "Game");
        EXPECT_EQ(s["timeScale"], 1);
        at = ButtonAt(s, "NewUIManager.AtkX");
        ASSERT_TRUE(at);
        EXPECT_NEAR((*at)[0], attack[0] - 150, 0.5);
        EXPECT_NEAR((*at)[1], attack[1] + 80, 0.5);

        // The shop stops time too; closed by Escape or by its own button, the fight goes on.
        s = game.Key("I");
        EXPECT_EQ(s["game"]["state"], "Shop");
        EXPECT_EQ(s["timeScale"], 0);
        s = game.Key("Escape");
        EXPECT_EQ(s["game"]["state"], "Game");
        EXPECT_EQ(s["timeScale"], 1);
        s = game.Click(*ButtonAt(s, "NewUIManager.ShowShop"));
        EXPECT_EQ(s["timeScale"], 0);
        ASSERT_TRUE(ButtonAt(s, "NewShop.Close"));
        s = game.Click(*ButtonAt(s, "NewShop.Close"));
        EXPECT_EQ(s["game"]["state"], "Game");
        EXPECT_EQ(s["timeScale"], 1);
        EXPECT_EQ(game.problems, std::vector<std::string>{});
        EXPECT_EQ(game.Quit(), 0);
    }

    DriverRun again(data.Option());
    json s = again.Step(30);
    ASSERT_TRUE(s.is_object());
    auto at = ButtonAt(s, "NewUIManager.AtkX");
    ASSERT_TRUE(at);
    EXPECT_NEAR((*at)[0], attack[0] - 150, 0.5);
    EXPECT_NEAR((*at)[1], attack[1] + 80, 0.5);

    // J rolls now, and the X key is gone.
    again.Send("key down J");
    s = again.Step(3);
    again.Send("key up J");
    EXPECT_EQ(s["hero"]["motion"], "Roll");
    s = again.Step(60);
    s = again.Key("Escape");
    s = again.Click(*ButtonAt(s, "NewUIManager.OpenKeyBinding"));
    EXPECT_TRUE(Shows(s, "Roll: J"));
    EXPECT_TRUE(Shows(s, "Attack X: None"));

    // Quitting from the pause panel leaves the level with time running.
    s = again.Key("Escape");
    ASSERT_TRUE(ButtonAt(s, "NewUIManager.DoQuit"));
    again.Click(*ButtonAt(s, "NewUIManager.DoQuit"));
    s = again.Step(5);
    EXPECT_EQ(s["scene"], "MainMenu");
    EXPECT_EQ(s["timeScale"], 1);
    EXPECT_EQ(again.problems, std::vector<std::string>{});
}

TEST(PlaytestHud, OneFingerSteersWhileAnotherAttacks) {
    DataDir data;
    DriverRun game(data.Option());
    json s = game.Step(IntroFrames);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    const auto attack = ButtonAt(s, "NewUIManager.AtkX");
    ASSERT_TRUE(attack);
    const json start = s["hero"]["position"];

    // The camera looks along +z: the thumb pushed right walks the hero towards +x.
    game.Send(fmt::format("touch down 0 {} {}", StickHome[0], StickHome[1]));
    game.Step(1);
    game.Send(fmt::format("touch move 0 {} {}", StickHome[0] + 60, StickHome[1]));
    s = game.Step(20);
    EXPECT_GT(s["hero"]["position"][0].get<double>(), start[0].get<double>() + 0.2);
    EXPECT_NE(s["hero"]["motion"], "Attack");

    game.Send(fmt::format("touch down 1 {} {}", (*attack)[0], (*attack)[1]));
    s = game.Step(2);
    EXPECT_EQ(s["hero"]["motion"], "Attack") << "the button acts on the press";
    game.Send(fmt::format("touch up 1 {} {}", (*attack)[0], (*attack)[1]));
    s = game.Step(40);
    const json walked = s["hero"]["position"];
    s = game.Step(20);
    EXPECT_GT(Distance(s["hero"]["position"], walked), 0.2) << "the first finger still steers";

    game.Send(fmt::format("touch up 0 {} {}", StickHome[0] + 60, StickHome[1]));
    game.Step(1);
    EXPECT_EQ(game.problems, std::vector<std::string>{});
}

TEST(PlaytestHud, ADojoRoundIsWonByTouchAlone) {
    // A thumb on the stick walks to the nearest enemy; in reach the other thumb taps attack.
    // No key is pressed.
    DataDir data;
    DriverRun game(data.Option());
    json s = game.Step(IntroFrames);
    ASSERT_TRUE(s.is_object()) << "build the playtest target first";
    const auto attack = ButtonAt(s, "NewUIManager.AtkX");
    ASSERT_TRUE(attack);

    constexpr int FramesPerTurn = 4;
    constexpr double Reach = 1.9;     // metres
    constexpr double StickPush = 40;  // canvas units: the knob at its rim
    bool thumbDown = false;
    int turn = 0;
    for (int frame = 0; frame < 150 * 60 && s["game"]["round"].get<int>() < 1;
         frame += FramesPerTurn, ++turn) {
        ASSERT_TRUE(s["hero"].is_object()) << "the hero has left the hall";
        const json& hero = s["hero"];
        const json* target = nullptr;
        double best = 1e9;
        for (const json& e : s["enemies"]) {
            const double d = Distance(e["position"], hero["position"]);
            if (d < best) best = d, target = &e;
        }
        double kx = 0, ky = 0;
        if (target && best > Reach) {
            const double yaw = s["cameraYaw"].get<double>() * M_PI / 180;
            const double dx =
                (*target)["position"][0].get<double>() - hero["position"][0].get<double>();
            const double dz =
                (*target)["position"][2].get<double>() - hero["position"][2].get<double>();
            kx = (dx * std::cos(yaw) - dz * std::sin(yaw)) / best;
            ky = (dx * std::sin(yaw) + dz * std::cos(yaw)) / best;
        }
        if (kx != 0 || ky != 0) {
            if (!thumbDown) {
                game.Send(fmt::format("touch down 0 {} {}", StickHome[0], StickHome[1]));
                game.Step(1);
                thumbDown = true;
            }
            game.Send(fmt::format("touch move 0 {} {}", StickHome[0] + kx * StickPush * 2,
                                  StickHome[1] + ky * StickPush * 2));
        } else if (thumbDown) {
            game.Send(fmt::format("touch up 0 {} {}", StickHome[0], StickHome[1]));
            thumbDown = false;
        }
        if (target && best <= Reach && turn % 5 == 0) {
            game.Send(fmt::format("touch down 1 {} {}", (*attack)[0], (*attack)[1]));
            game.Send(fmt::format("touch up 1 {} {}", (*attack)[0], (*attack)[1]));
        }
        s = game.Step(FramesPerTurn);
        ASSERT_TRUE(s.is_object());
    }
    EXPECT_GE(s["game"]["round"].get<int>(), 1) << "the first round is won";
    EXPECT_GT(s["game"]["score"].get<int>(), 0);
    EXPECT_EQ(s["scene"], "dojo");
}
