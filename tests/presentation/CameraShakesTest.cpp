// The camera's shakes from the baked clips, played on a camera as the training hall's rig holds
// it: each jolts the view and hands it back exactly where it was, gently enough to watch all
// fight long, and a bigger combo ending shakes harder than a smaller one.

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/ClipSet.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

/// Far enough to feel, short of making anyone seasick: metres and degrees at the strongest.
constexpr float MaxMove = 0.15f;
constexpr float MaxTurn = 2.5f;

struct Peak {
    float move = 0, turn = 0, length = 0;
};

class CameraShakesTest : public ::testing::Test {
protected:
    CameraShakesTest() {
        engine::AnimationSystem::RegisterTypes(world->Types());
        engine::RenderSystem::RegisterTypes(world->Types());
        rig = &world->CreateObject("Camera Rig");
        camera = &world->CreateObject("Main Camera", &rig->GetTransform());
        shakes = &camera->AddComponent<engine::Animation>();
        shakes->AnimateOwnTransform = true;
        if (auto* clips = world->GetResources().Load<engine::ClipSet>("models/camera_shakes"))
            shakes->Clips.push_back(clips);
    }
    ~CameraShakesTest() override { world.reset(); }

    Peak Measure(const std::string& name) {
        Peak p;
        p.length = shakes->Length(name);
        for (float t = 0; t <= p.length + 1e-4f; t += 1.0f / 120) {
            shakes->Sample(name, t);
            const engine::Transform& c = camera->GetTransform();
            p.move = std::max(p.move, engine::math::Length(c.LocalPosition()));
            p.turn =
                std::max(p.turn, engine::math::Angle(c.LocalRotation(), engine::math::Identity()));
        }
        return p;
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(
        engine::WorldOptions{std::string(SG_BUILD_DIR) + "/content"});
    engine::RenderSystem render{*world};
    engine::AnimationSystem animation{*world};
    engine::Object* rig = nullptr;
    engine::Object* camera = nullptr;
    engine::Animation* shakes = nullptr;
};

TEST_F(CameraShakesTest, EachJoltsTheViewGentlyAndHandsItBack) {
    float last = 0;
    for (const char* name : {"shakeCombo1", "shakeCombo2", "shakeCombo3", "shakeInjury"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(shakes->Has(name));
        EXPECT_NE(shakes->State(name)->Wrap, engine::WrapMode::Loop);
        const Peak p = Measure(name);
        EXPECT_GT(p.move, 0.02f) << "too faint to feel";
        EXPECT_LT(p.move, MaxMove);
        EXPECT_LT(p.turn, MaxTurn);
        EXPECT_LT(p.length, 0.6f) << "a shake is a jolt, not a sway";

        shakes->Sample(name, p.length);
        const engine::Transform& c = camera->GetTransform();
        EXPECT_LT(engine::math::Length(c.LocalPosition()), 1e-3f) << "the view is left moved";
        EXPECT_LT(engine::math::Angle(c.LocalRotation(), engine::math::Identity()), 0.05f);

        // The three combo endings rise in strength.
        if (std::string(name) != "shakeInjury") {
            EXPECT_GT(p.move, last);
            last = p.move;
        }
    }
}

}  // namespace
