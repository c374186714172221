/*
 * Checks animation sets as lookup tables: a test builds a set through Make, asks it for clips or
 * attack records by enum value and compares the answers as text. Str and Rec give null a spelling
 * of its own, because the sets answer both with null and with empty names. No test here runs a
 * frame, so what is checked is the state that creating the component left behind. Layers and
 * speeds are read back from the clip player on the set's own object, which must therefore hold its
 * clips before the set is added.
 */
#include "AnimFixture.h"

#include "animation/sets/AnimSetEnemyArcher.h"
#include "animation/sets/AnimSetEnemyBoss01.h"
#include "animation/sets/AnimSetEnemyBoss02.h"
#include "animation/sets/AnimSetEnemyBoss03.h"
#include "animation/sets/AnimSetEnemyBossOrochi.h"
#include "animation/sets/AnimSetEnemyDoubleSwordsman.h"
#include "animation/sets/AnimSetEnemyMiniBoss.h"
#include "animation/sets/AnimSetEnemyPeasant.h"
#include "animation/sets/AnimSetEnemySwordsMan.h"
#include "animation/sets/AnimSetPlayer.h"
#include "characters/AnimAttackData.h"
#include "engine/scene/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace animtest;

namespace {

/// A clip name as text, with null shown apart from the empty name.
std::string Str(const char* clip) {
    // A real name gets quotes and a null pointer does not, so a clip whose name is the text null
    // prints as "null" in quotes and cannot be mistaken for no clip.
    return clip ? std::string("\"") + clip + "\"" : "null";
}
// Takes the clip name as the record's identity. There are no quotes here: a record with an empty
// name gives an empty string, while no record gives null.
std::string Rec(const AnimAttackData* data) {
    return data ? data->AnimName : "null";
}

// Make here hides the action factory of the same name in the base fixture, so inside these tests
// it builds animation sets.
class Sets : public AnimFixture {
protected:
    /// A set on an object of its own, created with a clip player that offers `clips`.
    template <class S>
    S& Make(std::initializer_list<Clip> clips = {}) {
        // A new object for each call keeps sets apart: two sets in one test never share a clip
        // player, so one cannot change the layers or speeds of the other.
        engine::Object& o = W().CreateObject("SetHolder");
        auto& anims = o.AddComponent<engine::Animation>();
        for (const Clip& c : clips) {
            engine::AnimationClip clip(c.Name);
            clip.SetLength(c.Length);
            anims.AddClip(std::move(clip));
        }
        // The set comes last because it adjusts the clip states while it is being created; clips
        // added after this line would keep their default layer and speed.
        return o.AddComponent<S>();
    }
    // Callers dereference the result at once, so the clip must be one of those handed to Make for
    // this set.
    static engine::AnimationState* StateOf(AnimSet& set, const char* clip) {
        return set.GetObject().Get<engine::Animation>()->State(clip);
    }
};

}  // namespace

TEST_F(Sets, SharedRulesPickTheirClips) {
    auto& archer = Make<AnimSetEnemyArcher>();
    auto& peasant = Make<AnimSetEnemyPeasant>();
    auto& swordsman = Make<AnimSetEnemySwordsMan>();
    auto& twoSwords = Make<AnimSetEnemyDoubleSwordsman>();
    auto& boss01 = Make<AnimSetEnemyBoss01>();
    const auto K = E_WeaponType::Katana;
    const auto drawn = E_WeaponState::Ready;

    // The casts give the braced list a single element type; without them the loop could not deduce
    // one from four different set classes.
    for (AnimSet* set : {static_cast<AnimSet*>(&archer), static_cast<AnimSet*>(&peasant),
                         static_cast<AnimSet*>(&swordsman), static_cast<AnimSet*>(&twoSwords)})
        EXPECT_EQ(Str(set->GetKnockdowAnim(E_KnockdownState::None, K)), "\"\"");
    // The first boss answers null where the four sets above answer an empty name. Callers can tell
    // the two apart, so the difference is pinned down.
    EXPECT_EQ(Str(boss01.GetKnockdowAnim(E_KnockdownState::None, K)), "null");
    EXPECT_EQ(Str(boss01.GetKnockdowAnim(E_KnockdownState::Loop, K)), "\"knockdownLoop\"");

    EXPECT_EQ(Str(peasant.GetMoveAnim(E_MotionType::Run, E_MoveType::Forward, K, drawn)),
              "\"runSword\"");
    // Running sideways yields the idle clip, although walking sideways has a step clip, as the
    // next check shows.
    EXPECT_EQ(Str(peasant.GetMoveAnim(E_MotionType::Run, E_MoveType::StrafeLeft, K, drawn)),
              "\"idle\"");
    EXPECT_EQ(Str(peasant.GetMoveAnim(E_MotionType::Walk, E_MoveType::StrafeRight, K, drawn)),
              "\"combatMoveR\"");
    EXPECT_EQ(Str(peasant.GetMoveAnim(E_MotionType::Run, E_MoveType::Forward, K,
                                      E_WeaponState::NotInHands)),
              "\"run\"");
    // The same request, running backward with the weapon drawn, gives a run clip for the two-sword
    // fighter and the slower-named step clip for the archer.
    EXPECT_EQ(Str(twoSwords.GetMoveAnim(E_MotionType::Run, E_MoveType::Backward, K, drawn)),
              "\"combatRunB\"");
    EXPECT_EQ(Str(archer.GetMoveAnim(E_MotionType::Run, E_MoveType::Backward, K, drawn)),
              "\"combatMoveB\"");

    EXPECT_EQ(Str(swordsman.GetRotateAnim(E_MotionType::Block, E_RotationType::Right)),
              "\"blockStepRight\"");
    EXPECT_EQ(Str(twoSwords.GetRotateAnim(E_MotionType::Walk, E_RotationType::Left)),
              "\"rotationL\"");
    EXPECT_EQ(Str(swordsman.GetBlockAnim(E_BlockState::Start, K)), "\"blockStart\"");
    // None does not mean "no clip" for the swordsman: it yields the clip that ends the block. The
    // two-sword fighter below answers null even for a block loop.
    EXPECT_EQ(Str(swordsman.GetBlockAnim(E_BlockState::None, K)), "\"blockEnd\"");
    EXPECT_EQ(Str(twoSwords.GetBlockAnim(E_BlockState::Loop, K)), "null");
}

// Which record each set hands out for each attack type; weapons are not looked at.
TEST_F(Sets, AttackRecordsByType) {
    using A = E_AttackType;
    auto& archer = Make<AnimSetEnemyArcher>();
    auto& swordsman = Make<AnimSetEnemySwordsMan>();
    auto& peasant = Make<AnimSetEnemyPeasant>();
    auto& twoSwords = Make<AnimSetEnemyDoubleSwordsman>();
    auto& mini = Make<AnimSetEnemyMiniBoss>();
    auto& boss01 = Make<AnimSetEnemyBoss01>();
    auto& orochi = Make<AnimSetEnemyBossOrochi>();
    auto& hero = Make<AnimSetPlayer>();
    struct Case {
        AnimSet* Set;
        A Type;
        // Compared with the output of Rec, so null in this column stands for "the set has no
        // record for this type".
        const char* Expected;
    } cases[] = {
        {&archer, A::O, "bowFire"},
        {&swordsman, A::Counter, "attackCounter"},
        {&swordsman, A::O, "attackA"},
        {&peasant, A::X, "attackPeasant"},
        {&twoSwords, A::X, "attackA"},
        {&twoSwords, A::O, "attackAA"},
        {&mini, A::O, "attackA"},
        {&boss01, A::Fatality, "attackAfterKnockdown"},
        {&boss01, A::BossBash, "attackBash"},
        {&boss01, A::X, "attackA"},
        {&boss01, A::O, "attackAA"},
        {&orochi, A::X, "attackX"},
        {&orochi, A::O, "attackInjury"},
        {&orochi, A::Berserk, "attackO"},
        {&orochi, A::Fatality, "null"},
        {&hero, A::Fatality, "attackKnockdown"},
        {&hero, A::X, "null"},
        {&hero, A::O, "null"},
    };
    // The comparison asks with a bow and the failure message asks again with a katana, so a
    // mismatch shows whether the weapon made the difference.
    for (const Case& c : cases)
        EXPECT_EQ(Rec(c.Set->GetFirstAttackAnim(E_WeaponType::Bow, c.Type)), c.Expected)
            << Rec(c.Set->GetFirstAttackAnim(E_WeaponType::Katana, c.Type));
    EXPECT_EQ(Rec(twoSwords.GetWhirlAttackAnim()), "attackWhirl");
    // The roll record exists but names no clip, hence the empty string; the swordsman below has no
    // roll record at all and returns null.
    EXPECT_EQ(Rec(mini.GetRollAttackAnim()), "");
    EXPECT_EQ(mini.GetRollAttackAnim()->AttackEndTime, 1.5f);
    EXPECT_EQ(swordsman.GetRollAttackAnim(), nullptr);
    EXPECT_EQ(swordsman.GetChainedAttackAnim(swordsman.AnimAttacksSwordL.get(), A::X), nullptr);
    // Phases count from zero and clip names from one: phase 2 gives injury3. Phase 4 is past the
    // end and gives a null pointer.
    EXPECT_EQ(Str(orochi.GetInjuryPhaseAnim(2)), "\"injury3\"");
    EXPECT_EQ(Str(orochi.GetInjuryPhaseAnim(4)), "null");
    // Here the set returns a clip name that is the word null, not a null pointer; the quotes added
    // by Str prove it.
    EXPECT_EQ(Str(orochi.GetInjuryAnim(E_WeaponType::Katana, E_DamageType::Front)), "\"null\"");
}

TEST_F(Sets, DeathPicksAreEvenAndInjuryFromBehindIsFixed) {
    // The fixed seed makes the draws repeat from run to run, so the tolerance below cannot fail
    // now and then.
    engine::Random::Seed(7);
    auto& swordsman = Make<AnimSetEnemySwordsMan>();
    auto& twoSwords = Make<AnimSetEnemyDoubleSwordsman>();
    std::map<std::string, int> deaths, injuries;
    for (int i = 0; i < 2000; ++i) {
        // The picks become string keys, so this loop also relies on neither call returning null.
        ++deaths[swordsman.GetDeathAnim(E_WeaponType::Katana, E_DamageType::Front)];
        ++injuries[swordsman.GetInjuryAnim(E_WeaponType::Katana, E_DamageType::Back)];
    }
    // Checked before the lookup by name, because indexing a map with an unknown key would add an
    // entry. With 2000 even draws the standard deviation is about 22, so a margin of 120 is wide
    // for chance yet catches a lopsided pick.
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_NEAR(deaths["death01"], 1000, 120);
    EXPECT_EQ(injuries.size(), 4u);  // the swordsman ignores the side
    // Repeated because one match could be luck: an even choice between two clips would pass twenty
    // times in a row about once in a million.
    for (int i = 0; i < 20; ++i)
        EXPECT_STREQ(twoSwords.GetInjuryAnim(E_WeaponType::Katana, E_DamageType::Back),
                     "injuryBack");
}

TEST_F(Sets, SecondAndThirdBossAreTheSame) {
    auto& a = Make<AnimSetEnemyBoss02>();
    auto& b = Make<AnimSetEnemyBoss03>();
    const auto K = E_WeaponType::Katana;
    // Enum values are made from raw numbers, so a motion added beyond 11 is not compared until
    // this bound is raised. The same holds for the two loops below.
    for (int i = 0; i <= 11; ++i) {
        const auto motion = static_cast<E_MotionType>(i);
        for (auto rot : {E_RotationType::Left, E_RotationType::Right})
            EXPECT_EQ(Str(a.GetRotateAnim(motion, rot)), Str(b.GetRotateAnim(motion, rot)));
        EXPECT_EQ(Str(a.GetMoveAnim(motion, E_MoveType::Forward, K, E_WeaponState::Ready)),
                  Str(b.GetMoveAnim(motion, E_MoveType::Forward, K, E_WeaponState::Ready)));
    }
    for (int s = -1; s <= 4; ++s) {
        EXPECT_EQ(Str(a.GetBlockAnim(static_cast<E_BlockState>(s), K)),
                  Str(b.GetBlockAnim(static_cast<E_BlockState>(s), K)));
        EXPECT_EQ(Str(a.GetKnockdowAnim(static_cast<E_KnockdownState>(s), K)),
                  Str(b.GetKnockdowAnim(static_cast<E_KnockdownState>(s), K)));
    }
    for (int t = -1; t <= 5; ++t) {
        const auto* ra = a.GetFirstAttackAnim(K, static_cast<E_AttackType>(t));
        const auto* rb = b.GetFirstAttackAnim(K, static_cast<E_AttackType>(t));
        // Stops at the first type whose records differ in name. The lines after it read both
        // pointers, so the two sets must hand out a record for each type in this range.
        ASSERT_EQ(Rec(ra), Rec(rb));
        EXPECT_EQ(ra->HitDamage, rb->HitDamage);
        EXPECT_EQ(ra->AttackEndTime, rb->AttackEndTime);
    }
    EXPECT_EQ(Str(a.GetIdleAnim(K, E_WeaponState::Ready)),
              Str(b.GetIdleAnim(K, E_WeaponState::Ready)));
    EXPECT_EQ(Str(a.GetInjuryAnim(K, E_DamageType::Back)),
              Str(b.GetInjuryAnim(K, E_DamageType::Back)));
    EXPECT_EQ(Str(a.GetDeathAnim(K, E_DamageType::Back)),
              Str(b.GetDeathAnim(K, E_DamageType::Back)));
}

TEST_F(Sets, CreationSetsLayersAndSpeeds) {
    // Only the clips being examined are offered. Sets must accept that others are absent, as the
    // tests above create them with no clips at all.
    auto& peasant = Make<AnimSetEnemyPeasant>({{"attackPeasant"}, {"hideSword"}, {"death02"}});
    EXPECT_EQ(StateOf(peasant, "attackPeasant")->Speed, 1.1f);
    EXPECT_EQ(StateOf(peasant, "hideSword")->Layer, 1);
    EXPECT_EQ(StateOf(peasant, "death02")->Layer, 2);
    auto& mini = Make<AnimSetEnemyMiniBoss>({{"idleTount"}, {"attackB"}});
    EXPECT_EQ(StateOf(mini, "idleTount")->Speed, 1.5f);
    EXPECT_EQ(StateOf(mini, "attackB")->Layer, 0);
}

// The hero's combo records take their trails from the trail object's children by name; the
// finishing blow has none and keeps its clip's defaults.
TEST_F(Sets, HeroBuildsItsComboRecordsWithTheirTrails) {
    // The file has to exist before the hero's set is made, since the set loads its trails and
    // builds its records during creation.
    WriteFile("trails_combo01.json", R"({"name": "trails", "children": [
        {"name": "trail_X"}, {"name": "trail_OOXX"}, {"name": "trail_OXOOO"}]})");
    auto& hero = Make<AnimSetPlayer>({{"attackO"}, {"attackKnockdown"}, {"injuryFrontSword"}});
    ASSERT_NE(hero.Trails, nullptr);
    EXPECT_TRUE(hero.Trails->ActiveSelf());
    // Asserts instead of expecting, because the checks below dereference records by index.
    for (const auto& record : hero.AttackData) ASSERT_NE(record, nullptr);
    EXPECT_EQ(hero.AttackData[0]->AnimName, "attackX");
    ASSERT_NE(hero.AttackData[0]->Trail, nullptr);
    EXPECT_EQ(hero.AttackData[0]->Trail->Name(), "trail_X");
    // The trail is not derived from the clip name: attackOOXO is drawn with trail_OOXX.
    EXPECT_EQ(hero.AttackData[18]->AnimName, "attackOOXO");
    ASSERT_NE(hero.AttackData[18]->Trail, nullptr);
    EXPECT_EQ(hero.AttackData[18]->Trail->Name(), "trail_OOXX");
    EXPECT_EQ(hero.AttackData[23]->Trail->Name(), "trail_OXOOO");
    EXPECT_EQ(hero.AttackData[1]->Trail, nullptr);  // not in this trail object

    const AnimAttackData& last = *hero.AttackData[23];
    EXPECT_EQ(last.AttackEndTime, 1.1f);
    EXPECT_EQ(last.HitCriticalType, E_CriticalHitType::Horizontal);
    EXPECT_TRUE(last.UseImpuls);
    EXPECT_TRUE(last.SloMotion);

    const AnimAttackData& finisher = *hero.AttackKnockdown;
    EXPECT_EQ(finisher.Trail, nullptr);
    EXPECT_EQ(finisher.HitCriticalType, E_CriticalHitType::None);
    EXPECT_TRUE(finisher.SloMotion);
    // Compares addresses: the fatality attack is the very record held by the set, not an equal
    // copy.
    EXPECT_EQ(hero.GetFatalityAttack(), &finisher);

    EXPECT_EQ(StateOf(hero, "attackO")->Layer, 1);
    EXPECT_EQ(StateOf(hero, "attackO")->Speed, 1.2f);
    EXPECT_EQ(StateOf(hero, "attackKnockdown")->Layer, 0);
    EXPECT_EQ(StateOf(hero, "attackKnockdown")->Speed, 1);
    EXPECT_EQ(StateOf(hero, "injuryFrontSword")->Speed, 0.9f);
    EXPECT_EQ(hero.GetObject().Get<engine::Animation>()->WrapMode, engine::WrapMode::Once);

    // Sprinting with the sword drawn has no clip of its own and uses the run clip.
    const auto K = E_WeaponType::Katana;
    EXPECT_STREQ(
        hero.GetMoveAnim(E_MotionType::Sprint, E_MoveType::Forward, K, E_WeaponState::Ready),
        "runSword");
    EXPECT_STREQ(
        hero.GetMoveAnim(E_MotionType::Walk, E_MoveType::Forward, K, E_WeaponState::NotInHands),
        "walk");
    EXPECT_STREQ(hero.GetUseAnim(E_InteractionObjects::TriggerAnim, E_InteractionType::On), "idle");
    EXPECT_STREQ(hero.GetUseAnim(E_InteractionObjects::UseExperience, E_InteractionType::On),
                 "attackJump");
}
