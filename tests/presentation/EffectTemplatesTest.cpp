// The ten pooled combat effects as the level's effects manager makes them, from the baked
// templates: each shows something, every picture it asks for is there, and a one-shot effect
// dies out soon after it is played (else its instance never goes back to its pool), while the
// whirl and the roll keep going until they are stopped. Also the ground marks' atlas, which the
// batcher's blood and shadow quads are drawn with.

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60;

struct Effect {
    const char* name;
    bool loops;       ///< held by the whirl or the roll until they end
    float lastsUpTo;  ///< seconds from Play until its last particle is gone
};

constexpr Effect Effects[] = {
    {"Blood", false, 1.0f},      {"BloodBig", false, 1.5f},  {"BlockHit", false, 0.6f},
    {"BlockBreak", false, 1.0f}, {"Critical", false, 1.5f},  {"Knockdown", false, 1.5f},
    {"Spawn", false, 2.0f},      {"Disappear", false, 2.5f}, {"Whirl", true, 1.0f},
    {"Roll", true, 1.2f},
};

class EffectTemplatesTest : public ::testing::Test {
protected:
    EffectTemplatesTest() {
        world->onContentError = [this](const engine::ContentError& e) {
            errors.push_back(e.Message());
        };
        engine::ParticleSystemManager::RegisterTypes(world->Types());
        engine::RenderSystem::RegisterTypes(world->Types());
    }
    ~EffectTemplatesTest() override { world.reset(); }

    bool AnyAlive(const std::vector<engine::ParticleSystem*>& emitters) const {
        for (auto* e : emitters)
            if (e->IsPlaying(false)) return true;
        return false;
    }
    /// Frames until nothing is alive, up to `seconds`; the time it took.
    float RunOut(const std::vector<engine::ParticleSystem*>& emitters, float seconds) {
        float t = 0;
        while (t < seconds && AnyAlive(emitters)) {
            world->Frame(Frame);
            t += Frame;
        }
        return t;
    }

    std::unique_ptr<engine::World> world = std::make_unique<engine::World>(
        engine::WorldOptions{std::string(SG_BUILD_DIR) + "/content"});
    engine::RenderSystem render{*world};
    engine::ParticleSystemManager particles{*world};
    std::vector<std::string> errors;
};

TEST_F(EffectTemplatesTest, EachShowsItsPicturesAndEndsAsItsPoolExpects) {
    for (const Effect& fx : Effects) {
        SCOPED_TRACE(fx.name);
        const auto* prefab =
            world->GetResources().Load<engine::Template>(std::string("Effects/") + fx.name);
        ASSERT_NE(prefab, nullptr) << "missing from the baked content";
        engine::Object* o = world->Instantiate(*prefab);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(errors.empty()) << errors.front();
        std::vector<engine::ParticleSystem*> emitters;
        o->GetAllInChildren<engine::ParticleSystem>(emitters);
        ASSERT_FALSE(emitters.empty());

        for (auto* e : emitters) {
            // The manager plays it; one that starts by itself would flash at level start.
            EXPECT_FALSE(e->PlayOnAwake);
            EXPECT_EQ(e->Looping, fx.loops);
            ASSERT_FALSE(e->Texture.empty()) << "a bare square";
            EXPECT_NE(world->GetResources().Load<engine::Texture>(e->Texture), nullptr)
                << e->Texture;
        }

        for (auto* e : emitters) e->Play(false);
        world->Frame(Frame);
        int live = 0;
        for (auto* e : emitters) live += e->ParticleCount();
        EXPECT_GT(live, 0) << "it shows nothing";

        if (fx.loops) {
            // Still going long after a one-shot would be over, then gone once stopped.
            EXPECT_GT(RunOut(emitters, 3), 2.9f);
            for (auto* e : emitters) e->Stop(false);
        }
        EXPECT_LT(RunOut(emitters, 5), fx.lastsUpTo);
        o->Destroy();
        world->Frame(Frame);
    }
}

TEST_F(EffectTemplatesTest, GroundMarksShowFromAboveWhicheverWayTheirQuadsWind) {
    const auto* atlas = world->GetResources().Load<engine::Material>("materials/fx_atlas");
    ASSERT_NE(atlas, nullptr);
    // The batcher's ground quads face down as often as up: a one-sided material hides them all.
    EXPECT_TRUE(atlas->DoubleSided);
    EXPECT_TRUE(atlas->Blends());
    // The cells of blood and shadow are laid out on a 512 pixel square.
    const engine::Texture* picture = atlas->MainTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 512);
    EXPECT_EQ(picture->Height(), 512);
}

}  // namespace
