// The swordsman as the game builds him, from the baked content: he walks in with his sword in
// its scabbard, and a blow, a fall or his death before he draws must not put it in his hand.

#include "characters/Agent.h"
#include "characters/AgentAction.h"
#include "characters/AgentActionFactory.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include "support/FighterWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using E_Type = AgentActionFactory::E_Type;

// The swordsman's model, in metres from each bone at rest: the blade's tip from the sword bone,
// and the far end of the scabbard from the scabbard bone.
constexpr engine::Vec3 BladeTip{0, 0.035f, 0.86f};
constexpr engine::Vec3 ScabbardEnd{-0.136f, -0.258f, -0.767f};

float DistanceToSegment(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 ab = b - a;
    const float t = std::clamp(engine::math::Dot(p - a, ab) / engine::math::Dot(ab, ab), 0.f, 1.f);
    return engine::math::Distance(p, a + ab * t);
}

class SheathedSwordTest : public fighter_world::Fixture {
protected:
    /// A swordsman switched on at the spawn point as his pool hands him out, standing idle with
    /// his sword sheathed and no planner of his own.
    void Spawn(const std::string& path = "Enemies/EnemySwordsMan") {
        const auto* prefab = world->GetResources().Load<engine::Template>(path);
        ASSERT_NE(prefab, nullptr) << "missing from the baked content";
        if (fighter) fighter->Destroy();
        engine::Object* o = fighter = world->Instantiate(*prefab);
        Frames(1);
        o->SendMessage("Activate", spawn);
        agent = o->Get<Agent>();
        ASSERT_NE(agent, nullptr);
        agent->BlackBoard.DontUpdate = true;
        sword = o->GetTransform().FindDeep("sword");
        scabbard = o->GetTransform().FindDeep("saya");
        ASSERT_TRUE(sword && scabbard);
        Frames(30);
    }
    /// How far the blade's tip lies from the scabbard's line.
    float TipOffScabbard() const {
        return DistanceToSegment(sword->TransformPoint(BladeTip), scabbard->Position(),
                                 scabbard->TransformPoint(ScabbardEnd));
    }
    /// The worst the tip strays from the scabbard over `seconds`.
    float WorstOver(float seconds) {
        float worst = 0;
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) {
            Frames(1);
            worst = std::max(worst, TipOffScabbard());
        }
        return worst;
    }
    void Post(AgentAction* action) { agent->BlackBoard.ActionAdd(action); }
    AgentAction* Hurt(E_Type type) {
        AgentAction* a = AgentActionFactory::Create(type);
        if (auto* x = dynamic_cast<AgentActionInjury*>(a)) x->Attacker = nullptr;
        if (auto* x = dynamic_cast<AgentActionKnockdown*>(a)) x->Attacker = nullptr, x->Time = 1;
        if (auto* x = dynamic_cast<AgentActionDeath*>(a)) x->Attacker = nullptr;
        return a;
    }

    engine::Object* fighter = nullptr;
    Agent* agent = nullptr;
    engine::Transform* sword = nullptr;
    engine::Transform* scabbard = nullptr;
};

struct Blow {
    const char* name;
    E_Type type;
    float seconds;  ///< How long it is watched: through the fall and the lying, or the death.
};
constexpr Blow Blows[] = {
    {"injury", E_Type::E_INJURY, 0.8f},
    {"knockdown", E_Type::E_KNOCKDOWN, 2.5f},
    {"death", E_Type::E_DEATH, 2},
};

TEST_F(SheathedSwordTest, AHurtFallenOrDeadSwordsmanKeepsASheathedSwordInItsScabbard) {
    for (const char* path : {"Enemies/EnemySwordsMan", "Enemies/EnemySwordsManEasy"}) {
        for (const Blow& blow : Blows) {
            SCOPED_TRACE(std::string(path) + " " + blow.name);
            Spawn(path);
            const float idle = TipOffScabbard();
            EXPECT_LT(idle, 0.06f) << "the sheathed idle holds the blade in the scabbard";
            Post(Hurt(blow.type));
            EXPECT_LT(WorstOver(blow.seconds), idle + 0.01f);
        }
    }
}

TEST_F(SheathedSwordTest, ADrawnSwordStaysInTheHandAndASheathedOneComesBackToItWhenDrawn) {
    Spawn();
    const engine::Vec3 inHand{0.005f, -0.04f, 0};  // the sword bone's rest place on the hand
    Post(Hurt(E_Type::E_KNOCKDOWN));
    Frames(60);  // lying on the ground, the sword in its scabbard
    EXPECT_GT(engine::math::Distance(sword->LocalPosition(), inHand), 0.1f);

    // He draws as the planner has him draw: the weapon state first, then the clip.
    agent->BlackBoard.WeaponState = E_WeaponState::Ready;
    auto* draw =
        static_cast<AgentActionWeaponShow*>(AgentActionFactory::Create(E_Type::E_WEAPON_SHOW));
    draw->Show = true;
    Post(draw);
    Frames(1);
    EXPECT_NEAR(engine::math::Distance(sword->LocalPosition(), inHand), 0, 1e-3f);

    Post(Hurt(E_Type::E_DEATH));
    EXPECT_GT(WorstOver(2), 0.2f) << "a drawn sword falls with the hand";
    EXPECT_NEAR(engine::math::Distance(sword->LocalPosition(), inHand), 0, 1e-3f);
}

TEST_F(SheathedSwordTest, SheathingTheHandCarriesTheSwordHome) {
    Spawn();
    const engine::Vec3 inHand{0.005f, -0.04f, 0};
    auto weapon = [&](bool show) {
        agent->BlackBoard.WeaponState = show ? E_WeaponState::Ready : E_WeaponState::NotInHands;
        auto* a =
            static_cast<AgentActionWeaponShow*>(AgentActionFactory::Create(E_Type::E_WEAPON_SHOW));
        a->Show = show;
        Post(a);
    };
    weapon(true);
    Frames(60);
    weapon(false);
    Frames(18);  // halfway through the 0.6 s sheathing clip
    EXPECT_NEAR(engine::math::Distance(sword->LocalPosition(), inHand), 0, 1e-3f);
    EXPECT_GT(TipOffScabbard(), 0.1f) << "still on its way";
    Frames(30);
    EXPECT_LT(TipOffScabbard(), 0.06f);
}

}  // namespace
