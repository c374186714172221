// The baked content as the fight uses it: the sounds every fighter and the levels' sound
// registry play, the hero's sword trails, and her blows as movements (each flowing from the one
// before it in its combo, the blade in front of her when it lands, the feet never under the
// floor), and a sword that stays sheathed or drawn through turns and flinches. Whether every clip a
// set names exists and fits its record is checked with the templates themselves (tests/characters).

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
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

#include "support/FighterWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path Baked = std::filesystem::path(SG_BUILD_DIR) / "content";

/// Which of an agent's sound lists a fighter's code plays, and how many variants the often
/// heard ones need so that a fight does not sound like a loop.
enum Need : unsigned {
    NeedsSpawn = 1 << 0,
    NeedsPrepare = 1 << 1,
    NeedsBerserk = 1 << 2,
    NeedsStep = 1 << 3,
    NeedsRoll = 1 << 4,
    NeedsMiss = 1 << 5,
    NeedsHit = 1 << 6,
    NeedsBlock = 1 << 7,
    /// The rolling charge plays roll sounds 0 and 2 by index.
    NeedsChargeRoll = 1 << 8,
    /// The archer's shot, which plays its hit sound.
    NeedsShot = 1 << 9,
};
constexpr unsigned Melee =
    NeedsSpawn | NeedsPrepare | NeedsStep | NeedsMiss | NeedsHit | NeedsBlock;

struct Fighter {
    const char* path;
    unsigned needs;
};
constexpr Fighter Fighters[] = {
    {"Characters/Hero", Melee | NeedsBerserk | NeedsRoll},
    {"Enemies/EnemySwordsMan", Melee | NeedsBerserk},
    {"Enemies/EnemySwordsManEasy", Melee | NeedsBerserk},
    {"Enemies/EnemyPeasant", Melee},
    {"Enemies/EnemyPeasantEasy", Melee},
    {"Enemies/EnemyDoubleSwordsman", Melee | NeedsBerserk},
    {"Enemies/EnemyBowman", NeedsSpawn | NeedsPrepare | NeedsStep | NeedsShot},
    {"Enemies/EnemyMiniBoss", Melee | NeedsChargeRoll},
    {"Enemies/EnemyBossOrochi", NeedsSpawn | NeedsPrepare | NeedsBerserk | NeedsMiss | NeedsHit},
};

/// Heard in every exchange of blows: one clip would repeat audibly.
constexpr unsigned Often = NeedsStep | NeedsMiss | NeedsHit | NeedsBlock;

class ContentTest : public fighter_world::Fixture {
protected:
    ~ContentTest() override {
        world.reset();
        Player::Instance = nullptr;
    }

    /// The fighter switched on at the spawn point, as a level or pool does.
    engine::Object* Spawn(const std::string& path) {
        if (!world->GetResources().Load<engine::Template>(path)) return nullptr;
        // Each fighter gets a place of its own: they stay for the rest of the test.
        spawn->SetPosition({-24.f + 6.f * float(spawned++), 0, 0});
        return Fixture::Spawn(path);
    }

    int spawned = 0;
};

/// A sound the game can play: loaded, with something in it.
void ExpectPlayable(const engine::SoundClip* clip) {
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.03f);
}

/// The blade's tip in the fighter's own frame, as the clip poses it at `time`.
engine::Vec3 BladeTip(engine::Object& fighter, engine::Animation& anims, const std::string& clip,
                      float time) {
    anims.Sample(clip, time);
    engine::Transform* sword = fighter.GetTransform().FindDeep("sword");
    if (!sword) return engine::Vec3{0};
    return fighter.GetTransform().InverseTransformPoint(sword->TransformPoint({0, 0.035f, 0.86f}));
}

}  // namespace

TEST_F(ContentTest, EveryFighterHasTheSoundsItsCodePlays) {
    struct List {
        Need need;
        const char* name;
        std::vector<engine::SoundClip*> Agent::*clips;
    };
    const List lists[] = {
        {NeedsSpawn, "SpawnSounds", &Agent::SpawnSounds},
        {NeedsPrepare, "PrepareAttackSounds", &Agent::PrepareAttackSounds},
        {NeedsBerserk, "BerserkSounds", &Agent::BerserkSounds},
        {NeedsStep, "StepSounds", &Agent::StepSounds},
        {NeedsRoll, "RollSounds", &Agent::RollSounds},
        {NeedsMiss, "AttackMissSounds", &Agent::AttackMissSounds},
        {NeedsHit, "AttackHitSounds", &Agent::AttackHitSounds},
        {NeedsShot, "AttackHitSounds", &Agent::AttackHitSounds},
        {NeedsBlock, "AttackBlockSounds", &Agent::AttackBlockSounds},
    };
    for (const Fighter& f : Fighters) {
        SCOPED_TRACE(f.path);
        engine::Object* o = Spawn(f.path);
        ASSERT_NE(o, nullptr) << "missing from the baked content";
        EXPECT_TRUE(errors.empty()) << errors.front();
        auto* agent = o->Get<Agent>();
        ASSERT_NE(agent, nullptr);
        for (const List& l : lists) {
            if (!(f.needs & l.need)) continue;
            SCOPED_TRACE(l.name);
            const auto& clips = agent->*l.clips;
            EXPECT_GE(clips.size(), (l.need & Often) ? 2u : 1u);
            for (const engine::SoundClip* c : clips) ExpectPlayable(c);
        }
        if (f.needs & NeedsChargeRoll) {
            ASSERT_GE(agent->RollSounds.size(), 3u) << "start, roll and stand-up";
            for (const engine::SoundClip* c : agent->RollSounds) ExpectPlayable(c);
        }
    }
}

TEST_F(ContentTest, EveryLevelHasASoundRegistryWithEverySoundItNames) {
    // Levels are the scenes with a level controller; each names its registry's sounds.
    int levels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Baked / "scenes")) {
        std::ifstream in(entry.path());
        const nlohmann::json scene = nlohmann::json::parse(in);
        const nlohmann::json* registry = nullptr;
        bool level = false;
        std::list<nlohmann::json> templates;  // keeps the registry found in one alive
        const nlohmann::json none = nlohmann::json::array();
        std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& o) {
            // By reference throughout: the registry found is kept past the walk.
            auto list = [&](const nlohmann::json& j, const char* key) -> const nlohmann::json& {
                return j.contains(key) ? j[key] : none;
            };
            for (const auto& c : list(o, "components")) {
                const std::string type = c.value("type", "");
                if (type == "Mission" || type == "MissionDojo" || type.rfind("GameZone", 0) == 0)
                    level = true;
                if (type == "SoundDataManager") registry = &c;
            }
            for (const auto& child : list(o, "children")) visit(child);
            // An instance brings its template's components: the HUD carries the registry.
            if (o.contains("template")) {
                std::ifstream t(Baked / (o["template"].get<std::string>() + ".json"));
                if (t) visit(templates.emplace_back(nlohmann::json::parse(t)));
            }
        };
        for (const auto& o : scene.contains("objects") ? scene["objects"] : none) visit(o);
        if (!level) continue;
        ++levels;
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_NE(registry, nullptr) << "a level without its sound registry is silent";
        for (const char* field :
             {"KnockDownSound", "FatalitySound", "ShopBuyHealth", "ShopBuySword", "ShopBuyCombo"}) {
            SCOPED_TRACE(field);
            ASSERT_TRUE(registry->contains(field));
            ExpectPlayable(world->GetResources().Load<engine::SoundClip>(
                (*registry)[field].get<std::string>()));
        }
        ASSERT_TRUE(registry->contains("ControlSounds"));
        EXPECT_FALSE((*registry)["ControlSounds"].empty());
        for (const auto& path : (*registry)["ControlSounds"])
            ExpectPlayable(world->GetResources().Load<engine::SoundClip>(path.get<std::string>()));
    }
    EXPECT_GT(levels, 0);
}

TEST_F(ContentTest, EveryComboBlowHasAVisibleTrailAndDustPlaysWhereThereIsSome) {
    engine::Object* hero = Spawn("Characters/Hero");
    ASSERT_NE(hero, nullptr);
    auto* set = hero->Get<AnimSetPlayer>();
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->Trails, nullptr);
    std::set<const engine::Object*> trails;
    for (const auto& r : set->AttackData) {
        ASSERT_NE(r, nullptr);
        SCOPED_TRACE(r->AnimName);
        ASSERT_NE(r->Trail, nullptr);
        // The trail is laid down at the hit; until then nothing of it shows.
        EXPECT_FALSE(r->Trail->ActiveSelf());
        EXPECT_NE(r->Material, nullptr);
        auto* mesh = r->Trail->GetInChildren<engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        ASSERT_NE(mesh->GetMeshData(), nullptr);
        EXPECT_GE(mesh->GetMeshData()->indices.size(), 3u * 8u) << "a ribbon, not a sliver";
        trails.insert(r->Trail);
        if (r->Dust) {
            ASSERT_NE(r->AnimationDust, nullptr);
            EXPECT_TRUE(r->AnimationDust->Has("Anim_Dust"));
            EXPECT_NE(r->MaterialDust, nullptr) << "dust that cannot fade pops out";
        }
    }
    // Every blow draws its own path.
    EXPECT_EQ(trails.size(), set->AttackData.size());
}

TEST_F(ContentTest, EachComboBlowStartsWhereTheOneBeforeItLeftTheBlade) {
    engine::Object* hero = Spawn("Characters/Hero");
    ASSERT_NE(hero, nullptr);
    auto* player = hero->Get<ComponentPlayer>();
    auto* anims = hero->Get<engine::Animation>();
    ASSERT_TRUE(player && anims);
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& combo : player->PlayerComboAttacks) {
        for (size_t i = 1; i < combo.ComboSteps.size(); ++i) {
            const AnimAttackData* before = combo.ComboSteps[i - 1].Data;
            const AnimAttackData* next = combo.ComboSteps[i].Data;
            ASSERT_TRUE(before && next);
            if (!seen.insert({before->AnimName, next->AnimName}).second) continue;
            SCOPED_TRACE(before->AnimName + " -> " + next->AnimName);
            // The next blow takes over when the one before it ends its attack.
            const engine::AnimationState& s = *anims->State(before->AnimName);
            const float handOver = std::min(before->AttackEndTime * s.Speed, s.Length());
            const engine::Vec3 left = BladeTip(*hero, *anims, before->AnimName, handOver);
            const engine::Vec3 taken = BladeTip(*hero, *anims, next->AnimName, 0);
            EXPECT_LT(engine::math::Length(left - taken), 0.1f)
                << "the blade jumps from " << left.x << " " << left.y << " " << left.z;
        }
    }
    EXPECT_GE(seen.size(), 18u);
}

TEST_F(ContentTest, EveryBlowLandsWithTheBladeInFrontOfHer) {
    engine::Object* hero = Spawn("Characters/Hero");
    ASSERT_NE(hero, nullptr);
    auto* set = hero->Get<AnimSetPlayer>();
    auto* anims = hero->Get<engine::Animation>();
    ASSERT_TRUE(set && anims);
    std::vector<const AnimAttackData*> records{set->AttackKnockdown.get()};
    for (const auto& r : set->AttackData) records.push_back(r.get());
    for (const AnimAttackData* r : records) {
        SCOPED_TRACE(r->AnimName);
        const float hit = r->HitTime * anims->State(r->AnimName)->Speed;
        const engine::Vec3 tip = BladeTip(*hero, *anims, r->AnimName, hit);
        // Out at the target, which stands about her reach in front of her.
        EXPECT_GT(tip.z, 0.8f);
        EXPECT_LT(std::abs(std::atan2(tip.x, tip.z)), 0.6f) << "tip at x " << tip.x;
        EXPECT_GT(tip.y, 0.0f);
        EXPECT_LT(tip.y, 1.9f);
    }
}

TEST_F(ContentTest, NoFighterPutsAFootUnderTheFloor) {
    for (const Fighter& f : Fighters) {
        SCOPED_TRACE(f.path);
        engine::Object* o = Spawn(f.path);
        ASSERT_NE(o, nullptr);
        auto* anims = o->Get<engine::Animation>();
        ASSERT_NE(anims, nullptr);
        std::vector<engine::Transform*> feet;
        for (const char* name : {"foot_r", "foot_l"})
            if (auto* t = o->GetTransform().FindDeep(name)) feet.push_back(t);
        if (feet.empty()) continue;
        // The ankle rests this high; a little lower still keeps the sole on the floor.
        const float ankle = o->GetTransform().InverseTransformPoint(feet[0]->Position()).y;
        for (size_t i = 0; i < anims->StateCount(); ++i) {
            const std::string name = anims->StateAt(i)->Name();
            const float length = anims->StateAt(i)->Length();
            for (float t = 0; t <= length + 1e-4f; t += 1.0f / 30) {
                anims->Sample(name, t);
                for (engine::Transform* foot : feet) {
                    const float y = o->GetTransform().InverseTransformPoint(foot->Position()).y;
                    if (y < ankle * 0.35f) {
                        ADD_FAILURE() << name << " at " << t << " s: " << foot->GetObject().Name()
                                      << " " << y << " m above the floor";
                        t = length + 1;
                        break;
                    }
                }
            }
        }
    }
}

TEST_F(ContentTest, TheWeaponStaysWhereTheIdleHoldsItThroughEveryTurnAndFlinch) {
    // A turn replaces the idle on its layer and a flinch plays over it; neither may show a
    // sheathed sword in the hand, nor put a drawn one away, even for a frame.
    struct Case {
        const char* fighter;
        const char* sheathed;
        const char* drawn;
        std::vector<const char*> clips;
    };
    const Case cases[] = {
        {"Enemies/EnemySwordsMan",
         "idle",
         "idleSword",
         {"rotationLeft", "rotationRight", "injuryFront01", "injuryFront02", "injuryFront03",
          "injuryFront04"}},
        {"Enemies/EnemyDoubleSwordsman",
         "idle",
         "idleSword",
         {"rotationL", "rotationR", "injury01", "injury02", "injury03", "injuryBack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fighter);
        const auto* prefab = world->GetResources().Load<engine::Template>(c.fighter);
        ASSERT_NE(prefab, nullptr);
        // Never switched on: no planner picks clips of its own while the test plays them.
        engine::Object* o = world->Instantiate(*prefab);
        Frames(1);
        auto* anims = o->Get<engine::Animation>();
        engine::Transform* sword = o->GetTransform().FindDeep("sword");
        engine::Transform* chest = o->GetTransform().FindDeep("chest");
        ASSERT_TRUE(anims && sword && chest);
        // A sheathed sword lies in its scabbard where there is one, which the hips carry.
        engine::Transform* scabbard = o->GetTransform().FindDeep("saya");
        auto* agent = o->Get<Agent>();
        ASSERT_NE(agent, nullptr);
        // Where the blade's middle sits, seen from what holds it: the chest, which a flinch
        // moves about, or the scabbard.
        engine::Transform* from = chest;
        auto blade = [&] {
            return from->InverseTransformPoint(sword->TransformPoint({0, 0, 0.45f}));
        };
        for (const char* idle : {c.sheathed, c.drawn}) {
            const bool sheathed = idle == c.sheathed;
            agent->BlackBoard.WeaponState =
                sheathed ? E_WeaponState::NotInHands : E_WeaponState::Ready;
            from = sheathed && scabbard ? scabbard : chest;
            for (const char* clip : c.clips) {
                SCOPED_TRACE(std::string(idle) + " then " + clip);
                anims->Stop();
                anims->Play(idle);
                Frames(20);
                const engine::Vec3 held = blade();
                // As the turn and injury states start them.
                anims->CrossFade(clip, anims->State(clip)->Layer == 0 ? 0.01f : 0.1f);
                const int frames = int(anims->State(clip)->Length() / Frame);
                float worst = 0;
                for (int i = 0; i < frames; ++i) {
                    Frames(1);
                    worst = std::max(worst, engine::math::Length(blade() - held));
                }
                EXPECT_LT(worst, 0.08f) << "the blade left where " << idle << " holds it";
            }
        }
    }
}
