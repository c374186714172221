// The enemy kinds, their corpses and the archers' arrow as the game builds them: templates and
// clips from the baked content. Every clip an enemy's set can ask for must be there, loop or hold
// as its use needs, and be long enough for the attack records that play it.

#include "ai/SensorEyes.h"
#include "animation/AnimSet.h"
#include "characters/Agent.h"
#include "characters/AnimAttackData.h"
#include "characters/ComponentChoppedBody.h"
#include "core/Enums.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include "support/FighterWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

/// The share of an attack clip its state plays before it hands over.
constexpr float EndOfClip = 0.9f;

struct Kind {
    const char* path;
    E_EnemyType type;
    const char* role;
    const char* set;
    E_AnimFSMTypes fsm;
    bool bossLike;  ///< No knockdown plan and no corpse.
};

constexpr Kind Kinds[] = {
    {"Enemies/EnemySwordsMan", E_EnemyType::SwordsMan, "ComponentEnemySwordsman",
     "AnimSetEnemySwordsMan", E_AnimFSMTypes::Swordsman, false},
    {"Enemies/EnemyPeasant", E_EnemyType::Peasant, "ComponentEnemyPeasant", "AnimSetEnemyPeasant",
     E_AnimFSMTypes::Peasant, false},
    {"Enemies/EnemyDoubleSwordsman", E_EnemyType::TwoSwordsMan, "ComponentEnemyDoubleSwordsman",
     "AnimSetEnemyDoubleSwordsman", E_AnimFSMTypes::DoubleSwordsman, false},
    {"Enemies/EnemyBowman", E_EnemyType::Bowman, "ComponentEnemyArcher", "AnimSetEnemyArcher",
     E_AnimFSMTypes::Archer, false},
    {"Enemies/EnemyPeasantEasy", E_EnemyType::PeasantLow, "ComponentEnemyPeasant",
     "AnimSetEnemyPeasant", E_AnimFSMTypes::Peasant, false},
    {"Enemies/EnemyMiniBoss", E_EnemyType::MiniBoss01, "ComponentEnemyMiniBoss",
     "AnimSetEnemyMiniBoss", E_AnimFSMTypes::MiniBoss01, true},
    {"Enemies/EnemySwordsManEasy", E_EnemyType::SwordsManLow, "ComponentEnemySwordsman",
     "AnimSetEnemySwordsMan", E_AnimFSMTypes::Swordsman, false},
    {"Enemies/EnemyBossOrochi", E_EnemyType::BossOrochi, "ComponentEnemyBossOrochi",
     "AnimSetEnemyBossOrochi", E_AnimFSMTypes::BossOrochi, true},
};

template <class E>
std::vector<E> All() {
    std::vector<E> values;
    for (const auto& entry : EnumTable(E{})) values.push_back(entry.value);
    return values;
}
template <class E>
std::vector<E> Range(int from, int to) {
    std::vector<E> values;
    for (int i = from; i <= to; ++i) values.push_back(static_cast<E>(i));
    return values;
}

/// What a set can be asked for, over every argument it takes.
struct Asked {
    std::set<std::string> loops;  ///< Idle, move and loop clips.
    std::set<std::string> holds;  ///< Deaths.
    std::set<std::string> once;   ///< Everything else that plays through.
    std::vector<const AnimAttackData*> records;
};

Asked AskEverything(AnimSet& set) {
    Asked a;
    auto note = [](std::set<std::string>& into, const char* name) {
        // An empty name means "no clip" to the states; so does the serpent's injury name,
        // which its phased injury never asks for.
        if (name && *name && std::string(name) != "null") into.insert(name);
    };
    const auto weapons = All<E_WeaponType>();
    const auto weaponStates = All<E_WeaponState>();
    for (E_WeaponType w : weapons) {
        for (E_WeaponState s : weaponStates) {
            note(a.loops, set.GetIdleAnim(w, s));
            for (E_MotionType m : All<E_MotionType>())
                for (E_MoveType mv : All<E_MoveType>()) note(a.loops, set.GetMoveAnim(m, mv, w, s));
        }
        for (E_BlockState b : Range<E_BlockState>(-1, 4))
            note(b == E_BlockState::Loop ? a.loops : a.once, set.GetBlockAnim(b, w));
        for (E_KnockdownState k : Range<E_KnockdownState>(-1, 3)) {
            auto& into = k == E_KnockdownState::Loop       ? a.loops
                         : k == E_KnockdownState::Fatality ? a.holds
                                                           : a.once;
            note(into, set.GetKnockdowAnim(k, w));
        }
        note(a.once, set.GetIdleActionAnim(w, E_WeaponState::Ready));
        note(a.once, set.GetShowWeaponAnim(w));
        note(a.once, set.GetHideWeaponAnim(w));
        for (E_DamageType d : All<E_DamageType>()) {
            note(a.once, set.GetInjuryAnim(w, d));
            // Death picks at random: ask often enough to meet every clip of the list.
            for (int i = 0; i < 200; ++i) note(a.holds, set.GetDeathAnim(w, d));
        }
        for (E_AttackType t : All<E_AttackType>())
            if (AnimAttackData* r = set.GetFirstAttackAnim(w, t)) a.records.push_back(r);
    }
    for (E_MotionType m : All<E_MotionType>())
        for (E_RotationType r : All<E_RotationType>()) note(a.once, set.GetRotateAnim(m, r));
    for (int phase = 0; phase < 3; ++phase) note(a.once, set.GetInjuryPhaseAnim(phase));
    if (AnimAttackData* r = set.GetRollAttackAnim()) {
        a.records.push_back(r);
        // The rolling charge plays its own three clips.
        note(a.once, "attackRollStart");
        note(a.loops, "attackRollLoop");
        note(a.once, "attackRollEnd");
    }
    if (AnimAttackData* r = set.GetWhirlAttackAnim()) a.records.push_back(r);
    // Injuries are picked at random too.
    for (int i = 0; i < 200; ++i)
        for (E_DamageType d : All<E_DamageType>())
            note(a.once, set.GetInjuryAnim(E_WeaponType::Katana, d));
    // A clip asked for in two roles keeps the stronger one.
    for (const auto& n : a.loops) a.once.erase(n);
    for (const auto& n : a.holds) a.once.erase(n);
    return a;
}

using EnemyTemplatesTest = fighter_world::Fixture;

}  // namespace

TEST_F(EnemyTemplatesTest, EveryKindHasItsPartsInTheOrderItsCodeNeedsAndPlayableTuning) {
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.path);
        engine::Object* o = Spawn(k.path);
        ASSERT_NE(o, nullptr) << "missing from the baked content";
        EXPECT_TRUE(errors.empty()) << errors.front();

        // The agent finds its set and controller when created, and the role component finds
        // the agent: each must come before the one that looks for it.
        std::vector<std::string> order;
        for (const auto& c : o->Components()) order.emplace_back(c->TypeNameOf());
        auto at = [&](const std::string& name) {
            auto it = std::find(order.begin(), order.end(), name);
            EXPECT_NE(it, order.end()) << name;
            return it - order.begin();
        };
        EXPECT_LT(at("CharacterController"), at("Agent"));
        EXPECT_LT(at("Model"), at("Animation"));
        EXPECT_LT(at("AudioSource"), at("Agent"));
        EXPECT_LT(at("Agent"), at(k.role));
        EXPECT_LT(at(k.role), at("AnimComponent"));
        EXPECT_LT(at(k.set), at("AnimComponent"));

        auto* agent = o->Get<Agent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->EnemyType, k.type);
        EXPECT_NE(o->GetInChildren<engine::SkinnedMeshRenderer>(), nullptr);
        // Without both materials a body never fades back into its pool.
        ASSERT_NE(agent->TransparentMaterial, nullptr);
        EXPECT_EQ(agent->TransparentMaterial->Shader(), engine::ShaderKind::LitTransparent);
        EXPECT_NE(agent->DiffuseMaterial, nullptr);

        const BlackBoard& bb = agent->BlackBoard;
        EXPECT_GT(bb.RageMax, bb.RageMin) << "nobody attacks with rage pinned";
        EXPECT_GT(bb.RageModificator, 0);
        EXPECT_EQ(bb.FearMax, 100);
        EXPECT_GT(bb.MaxHealth, 0);
        EXPECT_EQ(bb.KnockDown, !k.bossLike);
        EXPECT_EQ(bb.CriticalAllowed, !k.bossLike);
        if (k.type == E_EnemyType::Bowman) {
            EXPECT_GE(bb.WeaponRange, 10);
            EXPECT_GT(bb.CombatRange, bb.WeaponRange);
        }
        // Waves appear about 7 m off: they must see the hero from there, whichever way they face.
        auto* eyes = o->Get<SensorEyes>();
        ASSERT_NE(eyes, nullptr);
        EXPECT_GT(eyes->EyeRange, 12);
        EXPECT_GE(eyes->FieldOfView, 180);
        o->Destroy();
        Frames(1);
    }
}

TEST_F(EnemyTemplatesTest, EveryClipAnEnemySetAsksForIsBakedAndFitsItsRecords) {
    using W = engine::WrapMode;
    for (const Kind& k : Kinds) {
        SCOPED_TRACE(k.path);
        engine::Object* o = Spawn(k.path);
        ASSERT_NE(o, nullptr);
        auto* anims = o->Get<engine::Animation>();
        auto* set = o->Get<AnimSet>();
        ASSERT_TRUE(anims && set);
        const Asked asked = AskEverything(*set);
        EXPECT_FALSE(asked.records.empty());

        auto check = [&](const std::set<std::string>& names, W wrap) {
            for (const auto& n : names) {
                SCOPED_TRACE(n);
                ASSERT_TRUE(anims->Has(n));
                EXPECT_GT(anims->Length(n), 0.2f);
                const W actual = anims->State(n)->Wrap;
                if (wrap == W::Once)
                    EXPECT_NE(actual, W::Loop) << "plays through and hands over";
                else
                    EXPECT_EQ(actual, wrap);
            }
        };
        check(asked.loops, W::Loop);
        check(asked.holds, W::ClampForever);
        check(asked.once, W::Once);

        for (const AnimAttackData* r : asked.records) {
            SCOPED_TRACE(r->AnimName);
            // The serpent's charge has no clip of its own: its states play theirs.
            if (r->AnimName.empty()) continue;
            ASSERT_TRUE(anims->Has(r->AnimName));
            const engine::AnimationState& s = *anims->State(r->AnimName);
            EXPECT_GT(EndOfClip * s.Length(), r->AttackEndTime);
            // The blade crosses the target at the hit time, while the clip still runs.
            EXPECT_LT(r->HitTime * s.Speed, s.Length() - 0.1f);
        }
        o->Destroy();
        Frames(1);
    }
}

std::string Describe(engine::Transform& body, const std::vector<engine::Transform*>& weapons,
                     float out) {
    std::string text;
    for (engine::Transform* w : weapons) {
        const engine::Vec3 tip = body.InverseTransformPoint(w->TransformPoint({0, 0, out}));
        text +=
            fmt::format("{} at {:.2f} {:.2f} {:.2f}; ", w->GetObject().Name(), tip.x, tip.y, tip.z);
    }
    return text;
}

TEST_F(EnemyTemplatesTest, EveryBlowHasAWeaponOutInFrontAtItsHitTime) {
    // Blades and hafts run along their bone's forward axis; 0.6 m out is on every weapon.
    constexpr float Out = 0.6f;
    for (const Kind& k : Kinds) {
        if (k.type == E_EnemyType::Bowman || k.type == E_EnemyType::BossOrochi) continue;
        SCOPED_TRACE(k.path);
        engine::Object* o = Spawn(k.path);
        ASSERT_NE(o, nullptr);
        auto* anims = o->Get<engine::Animation>();
        auto* set = o->Get<AnimSet>();
        ASSERT_TRUE(anims && set);
        std::vector<engine::Transform*> weapons;
        for (const char* bone : {"sword", "sword_l"})
            if (auto* t = o->GetTransform().FindDeep(bone)) weapons.push_back(t);
        ASSERT_FALSE(weapons.empty());
        for (const AnimAttackData* r : AskEverything(*set).records) {
            if (r->AnimName.empty()) continue;
            SCOPED_TRACE(r->AnimName);
            anims->Sample(r->AnimName, r->HitTime * anims->State(r->AnimName)->Speed);
            bool inFront = false;
            for (engine::Transform* w : weapons) {
                const engine::Vec3 tip =
                    o->GetTransform().InverseTransformPoint(w->TransformPoint({0, 0, Out}));
                inFront |= tip.z > 0.45f && std::abs(tip.x) < tip.z && tip.y > 0 && tip.y < 1.9f;
            }
            EXPECT_TRUE(inFront) << "the blow lands with no weapon towards the target: "
                                 << Describe(o->GetTransform(), weapons, Out);
        }
        o->Destroy();
        Frames(1);
    }
}

TEST_F(EnemyTemplatesTest, CorpsesFallAndHoldAndTheArrowHasABody) {
    // Each cut throws its own piece of the body, bound to a bone of that name.
    struct Cut {
        const char* name;
        const char* piece;
    };
    constexpr Cut cuts[] = {{"HLegs", "cut_legs"},
                            {"HHead", "cut_head"},
                            {"HBody", "cut_lower"},
                            {"VFront", "cut_right"},
                            {"VSide", "cut_front"}};
    const char* kinds[] = {"Swordsman", "Peasant", "TwoSwordsman", "PeasantLow", "SwordsmanLow"};
    std::vector<std::pair<std::string, std::string>> paths = {{"Enemies/DeadBowmanH", "cut_lower"},
                                                              {"Enemies/DeadBowmanV", "cut_right"}};
    for (const char* kind : kinds)
        for (const Cut& cut : cuts)
            paths.emplace_back(std::string("Enemies/Dead") + kind + cut.name, cut.piece);

    for (const auto& [path, piece] : paths) {
        SCOPED_TRACE(path);
        engine::Object* o = Spawn(path);
        ASSERT_NE(o, nullptr) << "missing from the baked content";
        EXPECT_TRUE(errors.empty()) << errors.front();
        auto* body = o->Get<ComponentChoppedBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->TransparentMaterial, nullptr);
        EXPECT_NE(body->DiffuseMaterial, nullptr);
        EXPECT_NE(body->Renderer, nullptr);
        auto* anims = o->Get<engine::Animation>();
        ASSERT_NE(anims, nullptr);
        ASSERT_TRUE(anims->Has(anims->DefaultClip));
        EXPECT_EQ(anims->State(anims->DefaultClip)->Wrap, engine::WrapMode::ClampForever);
        EXPECT_TRUE(anims->IsPlaying(anims->DefaultClip)) << "Activate starts the fall";
        EXPECT_NE(o->GetTransform().FindDeep(piece), nullptr) << "a whole body, not cut";
        o->Destroy();
        Frames(1);
    }

    const auto* arrow = world->GetResources().Load<engine::Template>("Props/Arrow");
    ASSERT_NE(arrow, nullptr);
    engine::Object* o = world->Instantiate(*arrow);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_NE(o->GetInChildren<engine::MeshRenderer>(), nullptr);
}
