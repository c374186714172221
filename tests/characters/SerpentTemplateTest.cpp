// The serpent as the summit's fight plays it, from the baked template and clips: its blows never
// step forward, so it must only start them from within its reach, and at each hit time its jaws
// (or, for the counter-blow, its flung tail) must be out where the hero stands.

#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "core/Enums.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include "support/FighterWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The tip of the snout and the end of the tail, each in its bone's frame (bones rest unturned).
const engine::Vec3 Snout{0, -0.07f, 1.05f};
const engine::Vec3 TailEnd{0, 0, 0};

class SerpentTemplateTest : public fighter_world::Fixture {
protected:
    SerpentTemplateTest() {
        serpent = Spawn("Enemies/EnemyBossOrochi");
        if (!serpent) return;
        agent = serpent->Get<Agent>();
        anims = serpent->Get<engine::Animation>();
        set = serpent->Get<AnimSet>();
    }

    /// Where a point of a bone is, in the serpent's own frame, as `clip` poses it at `time`.
    engine::Vec3 At(const std::string& clip, float time, const char* bone,
                    const engine::Vec3& local) {
        anims->Sample(clip, time);
        engine::Transform* t = serpent->GetTransform().FindDeep(bone);
        if (!t) {
            ADD_FAILURE() << "no bone " << bone;
            return engine::Vec3{0};
        }
        return serpent->GetTransform().InverseTransformPoint(t->TransformPoint(local));
    }

    engine::Object* serpent = nullptr;
    Agent* agent = nullptr;
    engine::Animation* anims = nullptr;
    AnimSet* set = nullptr;
};

TEST_F(SerpentTemplateTest, ItOnlyStartsABlowFromWithinItsReach) {
    ASSERT_TRUE(serpent && agent && anims && set);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const BlackBoard& bb = agent->BlackBoard;
    // It walks in until the hero is inside its combat range and strikes from where it stands:
    // with a combat range beyond its reach every blow would fall short of a hero who waits.
    EXPECT_LT(bb.CombatRange + 0.5f, bb.WeaponRange);
}

TEST_F(SerpentTemplateTest, ItsJawsAreOnTheHeroAtEachHitTime) {
    ASSERT_TRUE(serpent && agent && anims && set);
    const BlackBoard& bb = agent->BlackBoard;
    for (E_AttackType type : {E_AttackType::X, E_AttackType::Berserk}) {
        const AnimAttackData* r = set->GetFirstAttackAnim(E_WeaponType::Katana, type);
        ASSERT_NE(r, nullptr);
        SCOPED_TRACE(r->AnimName);
        ASSERT_TRUE(anims->Has(r->AnimName));
        const float hit = r->HitTime * anims->State(r->AnimName)->Speed;
        const engine::Vec3 drawn = At(r->AnimName, 0, "head", Snout);
        const engine::Vec3 bite = At(r->AnimName, hit, "head", Snout);
        // Out past where it stops, still within the reach the hit is judged by, and down at
        // the height of a standing hero rather than over her hat.
        EXPECT_GT(bite.z, bb.CombatRange - 0.8f);
        EXPECT_LT(bite.z, bb.WeaponRange + 0.3f);
        EXPECT_GT(bite.y, 0.1f);
        EXPECT_LT(bite.y, 1.6f);
        EXPECT_LT(std::abs(bite.x), 0.6f);
        // A lunge: the head starts well back and comes down to her.
        EXPECT_LT(drawn.z, bite.z - 1.5f);
        EXPECT_GT(drawn.y, bite.y + 1.0f);
    }
}

TEST_F(SerpentTemplateTest, ItsCounterBlowFlingsItsTailOutAllRound) {
    ASSERT_TRUE(serpent && agent && anims && set);
    const AnimAttackData* r = set->GetFirstAttackAnim(E_WeaponType::Katana, E_AttackType::O);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(anims->Has(r->AnimName));
    // The counter strikes all round it: the tail must sweep out, low, not only the head.
    const auto flat = [](const engine::Vec3& v) { return std::hypot(v.x, v.z); };
    const float rest = flat(At("idle", 0, "tail3", TailEnd));
    const engine::Vec3 whip = At(r->AnimName, r->HitTime, "tail3", TailEnd);
    EXPECT_GT(flat(whip), rest + 0.6f);
    EXPECT_LT(whip.y, 1.0f);
    EXPECT_GT(whip.y, -0.05f);
}

}  // namespace
