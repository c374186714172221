#pragma once
// The 3D screens of the sprite interface as the game ships them: the baked scenes, models,
// clips and pictures, over a Game kept across loads. They are pressed as a player presses them,
// by clicks and touches at the screen places of their plaques and buttons, which a real ray from
// the main camera then finds.

#include "support/FighterWorld.h"
#include "ui/LogCapture.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "ui/VornixManage.h"
#include "world/Game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace legacytest {

class Screen3D : public ::testing::Test {
protected:
    Screen3D() {
        engine::Preferences::DeleteAll();
        VornixManage::instance.reset();
        Game::Instance = nullptr;
        world.onContentError = [this](const engine::ContentError& e) {
            loadErrors.push_back(e.Message());
        };
        world.AddSystem(input);
        world.AddSystem(physics);
        render.SetScreenSize(1280, 720);
        fighter_world::RegisterAllTypes(world);
        game = &world.CreateObject("Game").AddComponent<Game>();
    }
    ~Screen3D() override {
        world.RemoveSystem(physics);
        world.RemoveSystem(input);
        engine::Time::SetScale(1);
        Game::Instance = nullptr;
        VornixManage::instance.reset();
    }

    /// Loads a baked scene now and runs its first frame.
    void Open(const std::string& scene) {
        const auto error = world.LoadSceneNow(scene);
        ASSERT_FALSE(error) << error->Message();
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0f / 60);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    /// Runs frames until the screen has asked for another scene or to quit, for at most
    /// `seconds`; false when it never did. The scene asked for is left unloaded.
    bool UntilItLeaves(float seconds = 2) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (world.LoadPending() || world.QuitRequested()) return true;
            world.Frame(1.0f / 60);
        }
        return world.LoadPending() || world.QuitRequested();
    }

    engine::Object& Named(const std::string& name) const {
        engine::Object* o = world.Find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }

    /// Where the player sees the collider of `name` (its plaque or button face).
    engine::Vec2 ScreenPlace(const std::string& name) const {
        const auto* collider = Named(name).Get<engine::Collider>();
        if (!collider) throw std::runtime_error(name + " has no collider");
        const engine::Vec3 p = engine::Camera::Main()->WorldToScreenPoint(collider->WorldCenter());
        return {p.x, p.y};
    }

    /// A left click on the face called `name`: down in one frame, up in the next.
    void Click(const std::string& name) {
        const engine::Vec2 at = ScreenPlace(name);
        input.MouseButton(0, true, at.x, at.y);
        Frames(1);
        input.MouseButton(0, false, at.x, at.y);
        Frames(1);
    }

    /// True while the object's clip of that name plays.
    bool Playing(const std::string& object, const std::string& clip) const {
        auto* animation = Named(object).Get<engine::Animation>();
        return animation && animation->IsPlaying(clip);
    }

    /// The numbers of the achievements reported in `log`, in order.
    static std::vector<int> Achievements(const LogCapture& log) {
        std::vector<int> out;
        for (const auto& line : log.lines)
            if (line.text.rfind("achievement ", 0) == 0)
                out.push_back(std::stoi(line.text.substr(sizeof("achievement ") - 1)));
        return out;
    }

    std::vector<std::string> loadErrors;
    engine::World world{engine::WorldOptions{std::string(SG_BUILD_DIR) + "/content"}};
    engine::RenderSystem render{world};
    engine::AnimationSystem animation{world};
    engine::InputSystem input;
    engine::PhysicsSystem physics;
    Game* game = nullptr;
};

}  // namespace legacytest
