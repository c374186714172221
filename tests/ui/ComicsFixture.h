#pragma once
// The screens between levels as the game ships them: the baked scenes, pictures and language
// table, with a Game kept across loads, driven by keys and clicks through the widgets. Scenes
// that the baked content lacks (levels still being built) fail to load; the scene asked for is
// what the tests look at.

#include "LogCapture.h"

#include "app/GameTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/WidgetSystem.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {

class BetweenLevels : public ::testing::Test {
protected:
    BetweenLevels() {
        engine::Preferences::DeleteAll();
        engine::Preferences::SetInt("now_language", VornixManage::LanguageEn);
        VornixManage::instance.reset();
        Game::Instance = nullptr;
        // A level still being built may be missing: the scene asked for is what counts.
        world.onContentError = [this](const engine::ContentError& e) {
            lastLoadError = e.Message();
        };
        world.AddSystem(input);
        world.AddSystem(widgets);
        render.SetScreenSize(1280, 720);
        world.Types().Add<engine::AudioSource>();
        engine::SoundClip::RegisterLoader(world.GetResources());
        RegisterGameTypes(world.Types());
        game = &world.CreateObject("Game").AddComponent<Game>();
    }
    ~BetweenLevels() override {
        world.RemoveSystem(widgets);
        world.RemoveSystem(input);
        engine::Time::SetScale(1);
        Game::Instance = nullptr;
        VornixManage::instance.reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0f / 60);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    /// A key pressed and let go between two frames: the next frame sees the press, the one
    /// after it the release (and whatever the press started, such as a scene change).
    void Tap(engine::KeyCode key) {
        input.KeyEvent(key, true);
        input.KeyEvent(key, false);
        Frames(2);
    }
    /// Presses and releases the mouse on the centre of the first button bound to `handler` that
    /// is `name` (any, when empty).
    bool Click(std::string_view handler, std::string_view name = {}) {
        for (const auto& b : widgets.VisibleButtons()) {
            if (b.handler != handler || (!name.empty() && b.object->Name() != name)) continue;
            input.MouseButton(0, true, b.center.x, b.center.y);
            Frames(1);
            input.MouseButton(0, false, b.center.x, b.center.y);
            Frames(1);
            return true;
        }
        ADD_FAILURE() << "no button '" << name << "' on the screen calls " << handler;
        return false;
    }

    /// Starts a story run and moves it on to `position`, as the level exits do.
    void StoryAt(const std::string& position, E_GameDifficulty difficulty) {
        game->StartNewGame(difficulty);
        Frames(1);
        game->LoadNextLevel(position, 0);
        Frames(1);
    }

    /// The numbers of the achievements reported in `log`, in order.
    static std::vector<int> Achievements(const LogCapture& log) {
        std::vector<int> out;
        for (const auto& line : log.lines)
            if (line.text.rfind("achievement ", 0) == 0)
                out.push_back(std::stoi(line.text.substr(sizeof("achievement ") - 1)));
        return out;
    }

    /// Why the last scene that failed to load did.
    std::string lastLoadError;
    engine::World world{engine::WorldOptions{std::string(SG_BUILD_DIR) + "/content"}};
    engine::RenderSystem render{world};
    engine::InputSystem input;
    engine::WidgetSystem widgets{world};
    Game* game = nullptr;
};

}  // namespace uitest
