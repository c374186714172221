// The hero as the game builds her: the template and the warden's clips from the baked content,
// on flat ground, with every system that moves and animates her.

#include "animation/sets/AnimSetPlayer.h"
#include "app/GameTypes.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentPlayer.h"
#include "characters/Player.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundClip.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include "support/FighterWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The share of an attack clip its state plays before it hands over.
constexpr float EndOfClip = 0.9f;

class HeroTemplateTest : public fighter_world::Fixture {
protected:
    ~HeroTemplateTest() override {
        world.reset();  // before the systems it holds
        Player::Instance = nullptr;
    }

    /// The hero from her template, switched on at the spawn point as a level does.
    engine::Object& SpawnHero() {
        const auto* prefab = world->GetResources().Load<engine::Template>("Characters/Hero");
        if (!prefab) {
            ADD_FAILURE() << "Characters/Hero is missing from the baked content";
            std::abort();
        }
        engine::Object* hero = world->Instantiate(*prefab);
        Frames(1);
        hero->SendMessage("Activate", spawn);
        Frames(1);
        return *hero;
    }
};

}  // namespace

TEST_F(HeroTemplateTest, EveryClipHerSetNamesIsBakedAndFitsItsAttackRecord) {
    engine::Object& hero = SpawnHero();
    auto* anims = hero.Get<engine::Animation>();
    auto* set = hero.Get<AnimSetPlayer>();
    ASSERT_TRUE(anims && set);
    EXPECT_TRUE(errors.empty()) << errors.front();

    struct Clip {
        const char* name;
        engine::WrapMode wrap;
    };
    using W = engine::WrapMode;
    const Clip clips[] = {
        {"idle", W::Loop},
        {"idleSword", W::Loop},
        {"walk", W::Loop},
        {"walkSword", W::Loop},
        {"run", W::Loop},
        {"runSword", W::Loop},
        {"deathBack", W::ClampForever},
        {"deathFront", W::ClampForever},
        {"injuryFrontSword", W::Once},
        {"injuryBackSword", W::Once},
        {"evadeSword", W::Once},
        {"showSword", W::Once},
        {"hideSword", W::Once},
        {"showSwordRun", W::Once},
        {"hidSwordRun", W::Once},
        {"useLever", W::Once},
        {"attackJump", W::Once},
    };
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(anims->Has(c.name));
        EXPECT_GT(anims->Length(c.name), 0.2f);
        EXPECT_EQ(anims->State(c.name)->Wrap, c.wrap);
    }

    std::vector<const AnimAttackData*> records{set->AttackKnockdown.get()};
    for (const auto& r : set->AttackData) records.push_back(r.get());
    for (const AnimAttackData* r : records) {
        ASSERT_NE(r, nullptr);
        SCOPED_TRACE(r->AnimName);
        ASSERT_TRUE(anims->Has(r->AnimName));
        const engine::AnimationState& s = *anims->State(r->AnimName);
        // The state hands over at 0.9 of the clip's length, in seconds whatever the speed; the
        // record's attack must be over by then.
        EXPECT_GT(EndOfClip * s.Length(), r->AttackEndTime);
        // The blow lands at the hit time: the blade must still be on its way then.
        EXPECT_LT(r->HitTime * s.Speed, s.Length() - 0.1f);
        EXPECT_NE(s.Wrap, W::Loop);
        // Every combo blow leaves its trail; the finishing blow has none.
        if (r != set->AttackKnockdown.get()) {
            EXPECT_TRUE(r->Trail && r->Material);
        }
    }
}

TEST_F(HeroTemplateTest, SheStandsOnTheGroundWithHerTuningAndRunsOnKeysAndStick) {
    engine::Object& hero = SpawnHero();
    auto* agent = hero.Get<Agent>();
    auto* player = hero.Get<ComponentPlayer>();
    auto* controller = hero.Get<engine::CharacterController>();
    ASSERT_TRUE(agent && player && controller);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Player::Instance, player);
    EXPECT_TRUE(agent->BlackBoard.IsPlayer);
    EXPECT_EQ(agent->BlackBoard.RealMaxHealth(), 50);
    EXPECT_EQ(agent->TransparentMaterial, nullptr) << "her corpse would go to the enemy pools";
    EXPECT_NE(hero.GetTransform().Find("root"), nullptr);
    EXPECT_NE(hero.GetTransform().Find("sust"), nullptr);

    Frames(30);
    EXPECT_NEAR(hero.GetTransform().Position().y, 0, 0.05f);
    EXPECT_TRUE(Has(controller->Move({0, 0, 0}), engine::CollisionFlags::Below));

    // Keys push the stick to 0.9 of its reach, a thumb on the screen to at most 0.56.
    struct Case {
        const char* input;
        float force;
    };
    for (const Case c : {Case{"keys", 0.9f}, Case{"stick", 0.56f}}) {
        SCOPED_TRACE(c.input);
        const engine::Vec3 start = hero.GetTransform().Position();
        // With the camera looking along +z, the stick's -x sends her that way.
        player->Controls.SetJoystick(-100 * c.force, 0);
        Frames(60);
        const engine::Vec3 moved = hero.GetTransform().Position() - start;
        EXPECT_GT(moved.z, 2.0f) << "she runs, not walks, a second after the push";
        EXPECT_NEAR(moved.y, 0, 0.05f);
        EXPECT_EQ(agent->BlackBoard.MotionType, E_MotionType::Run);
        EXPECT_GT(agent->BlackBoard.Speed, agent->BlackBoard.MaxWalkSpeed * 1.5f);
        EXPECT_TRUE(controller->IsGrounded());
        player->Controls.SetJoystick(0, 0);
        Frames(30);
    }
}
