/*
 * Exercises the pools of particle effects behind CombatEffectsManager. The fixture writes small
 * effect templates and a manager template to disk, loads the manager from them and steps frames of
 * 0.02 s. An effect leaves its pool's Cache when played and comes back, deactivated, once its
 * particles have died. Blood effects return on their own, while whirls and rolls stay with the
 * caller until handed back. Tests therefore compare pool counts before and after the 0.2 s
 * particle lifetime.
 */
#include "EffectsFixture.h"

#include "ui/LogCapture.h"

#include <algorithm>

namespace {

using engine::Vec3;

/// A two-layer burst of three particles each, gone 0.2 s after it is played.
constexpr const char* BurstEffect = R"({"components": [{"type": "ParticleSystem",
    "PlayOnAwake": false, "Looping": false, "Duration": 0.1, "RateOverTime": 0,
    "Bursts": [{"Time": 0, "Count": 3}], "Lifetime": [0.2, 0.2]}],
  "children": [{"name": "drops", "components": [{"type": "ParticleSystem",
    "PlayOnAwake": false, "Looping": false, "Duration": 0.1, "RateOverTime": 0,
    "Bursts": [{"Time": 0, "Count": 3}], "Lifetime": [0.2, 0.2]}]}]})";

class CombatEffects : public EffectsFixture {
protected:
    // The name becomes both the file and the object name, so a test can create two managers and
    // tell them apart in the log. Pools not listed here, such as Critical, have no template.
    CombatEffectsManager& Manager(const std::string& name = "combat") {
        WriteFile("fx/blood.json", BurstEffect);
        WriteFile("fx/whirl.json", BurstEffect);
        WriteFile("fx/" + name + ".json", R"({"components": [{"type": "CombatEffectsManager",
            "Blood": {"Prefab": "fx/blood"}, "Whirl": {"Prefab": "fx/whirl"},
            "Roll": {"Prefab": "fx/whirl"}}]})");
        auto* t = W().GetResources().Load<engine::Template>("fx/" + name);
        EXPECT_NE(t, nullptr);
        return *W().Instantiate(*t)->Get<CombatEffectsManager>();
    }
    // Counts inactive objects too, so effects resting in a pool are included.
    int Instances(const std::string& name) {
        auto objects = W().Objects();
        return static_cast<int>(std::count_if(objects.begin(), objects.end(),
                                              [&](auto* o) { return o->Name() == name; }));
    }
    // Adding 0.5 rounds to the nearest frame; a quotient such as 4.999 would otherwise be cut to 4
    // frames.
    void Run(float seconds) { Frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
};

}  // namespace

TEST_F(CombatEffects, AnEmptyPoolGrowsByTwoAndFinishedEffectsComeBack) {
    auto& effects = Manager();
    EXPECT_EQ(CombatEffectsManager::Instance, &effects);
    EXPECT_EQ(effects.Blood.Cache.Count(), 10u);
    EXPECT_EQ(Instances("blood"), 10);
    EXPECT_EQ(effects.Whirl.Cache.Count(), 3u);
    ASSERT_EQ(effects.Blood.Cache.Peek()->Emitters.size(), 2u);  // parent and child layer

    // Ten plays drain the pool and the eleventh makes it grow by two: 12 objects, 11 in use, 1
    // left over.
    for (int i = 0; i < 11; ++i) effects.PlayBloodEffect({1, 0, float(i)}, {0, 0, 1});
    EXPECT_EQ(Instances("blood"), 12);
    EXPECT_EQ(effects.Blood.InUse.size(), 11u);
    EXPECT_EQ(effects.Blood.Cache.Count(), 1u);
    CombatEffectsManager::CacheData* last = effects.Blood.InUse.back();
    EXPECT_TRUE(last->GameObject->ActiveSelf());
    EXPECT_EQ(last->Transform->Position(), Vec3(1, 0, 10));

    Run(0.1f);
    EXPECT_EQ(effects.Blood.InUse.size(), 11u);  // particles still alive
    Run(0.3f);
    EXPECT_TRUE(effects.Blood.InUse.empty());
    EXPECT_EQ(effects.Blood.Cache.Count(), 12u);
    EXPECT_FALSE(last->GameObject->ActiveSelf());
    // Still 12: finished effects are kept for reuse, not destroyed.
    EXPECT_EQ(Instances("blood"), 12);
}

TEST_F(CombatEffects, AWhirlIsLeftAloneUntilReturnedThenSweptOnceItsParticlesDie) {
    auto& effects = Manager();
    auto& hero = W().CreateObject("hero");
    hero.GetTransform().SetPosition({2, 0, 0});
    hero.GetTransform().SetRotation(engine::math::Euler(0, 90, 0));

    auto* whirl = effects.PlayWhirlEffect(hero.GetTransform());
    ASSERT_NE(whirl, nullptr);
    EXPECT_EQ(whirl->Transform->Parent(), &hero.GetTransform());
    EXPECT_EQ(whirl->Transform->Position(), Vec3(2, 1.6f, 0));
    EXPECT_NEAR(engine::math::Dot(whirl->Transform->Forward(), hero.GetTransform().Forward()), 1,
                1e-4f);
    // Five times the particle lifetime, yet the whirl stays out, because it has not been returned.
    Run(1);
    EXPECT_EQ(effects.Whirl.Cache.Count(), 2u);
    EXPECT_TRUE(whirl->GameObject->ActiveSelf());

    effects.ReturnWhirlEffect(whirl);
    effects.ReturnWhirlEffect(whirl);  // a second return must not list it twice
    EXPECT_EQ(whirl->Transform->Parent(), nullptr);
    Run(0.1f);
    // Listing the whirl twice would make this 4.
    EXPECT_EQ(effects.Whirl.Cache.Count(), 3u);
    EXPECT_FALSE(whirl->GameObject->ActiveSelf());

    auto* roll = effects.PlayRollEffect(hero.GetTransform());
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->Transform->LocalPosition(), Vec3(0));
    // A roll faces against the hero's forward direction, hence -1 where the whirl gives 1.
    EXPECT_NEAR(engine::math::Dot(roll->Transform->Forward(), hero.GetTransform().Forward()), -1,
                1e-4f);
    effects.ReturnRolllEffect(roll);
    // The roll was returned while its particles were alive; it rejoins the pool after they have
    // run out.
    Run(0.5f);
    EXPECT_EQ(effects.Roll.Cache.Count(), 3u);
}

TEST_F(CombatEffects, MissingTemplatesEmittersAndHandlesAreSkipped) {
    LogCapture log;
    // Creating the second manager logs an error but still takes over Instance; the first stays
    // usable through its reference.
    auto& first = Manager("first");
    auto& second = Manager("second");
    EXPECT_EQ(CombatEffectsManager::Instance, &second);
    EXPECT_EQ(log.Of(engine::LogLevel::Error),
              std::vector<std::string>{"second is singleton, somebody is creating another "
                                       "instance !!"});

    first.PlayCriticalEffect({0, 0, 0}, {0, 0, 1});  // the Critical pool has no template
    EXPECT_TRUE(first.Critical.InUse.empty());
    auto& hero = W().CreateObject("hero");
    // Cleared after the pool was filled: the three ready whirls can still be played, but the
    // fourth needs a new object and gets null.
    first.Whirl.Prefab = nullptr;
    for (int i = 0; i < 3; ++i) EXPECT_NE(first.PlayWhirlEffect(hero.GetTransform()), nullptr);
    EXPECT_EQ(first.PlayWhirlEffect(hero.GetTransform()), nullptr);
    first.ReturnWhirlEffect(nullptr);
    first.ReturnRolllEffect(nullptr);

    // Without an emitter the routine ends at once instead of waiting out the delay.
    first.StartRoutine(first.PlayAndStop(nullptr, 0.5f));
    EXPECT_EQ(first.RoutineCount(), 0);
}

TEST_F(CombatEffects, PlayAndStopEmitsForOneFrameAfterTheDelay) {
    auto& effects = Manager();
    auto& dustObject = W().CreateObject("dust");
    dustObject.SetActive(false);  // fields first, as a scene sets them
    auto& dust = dustObject.AddComponent<engine::ParticleSystem>();
    dust.PlayOnAwake = false;
    dust.RateOverTime = 1000;
    // Particles outlive the test, so the count can change only through emission.
    dust.Lifetime = {5, 5};
    dustObject.SetActive(true);
    effects.StartRoutine(effects.PlayAndStop(&dust, 0.1f));
    Run(0.06f);
    EXPECT_EQ(dust.ParticleCount(), 0);
    Run(0.1f);
    EXPECT_FALSE(dust.IsEmitting());
    const int count = dust.ParticleCount();
    EXPECT_GT(count, 0);
    // 1000 x 0.02 gives 20 particles; the one extra allows for rounding.
    EXPECT_LE(count, 21);  // one 0.02 s frame at 1000 per second
    // An unchanged count over ten more frames shows that emission really ended.
    Run(0.2f);
    EXPECT_EQ(dust.ParticleCount(), count);
}
