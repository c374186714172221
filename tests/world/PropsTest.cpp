// Level props: a lever pulled by the hero, a barrel broken by the sword, a hazard box, and
// objects that move by themselves when the hero walks in.

#include "LevelFixture.h"

#include "engine/animation/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "world/BreakableObject.h"
#include "world/GameZone.h"
#include "world/InteractionGameObject.h"
#include "world/ObjectDamage.h"

#include <gtest/gtest.h>

using worldtest::HeroJson;
using worldtest::LevelFixture;
using worldtest::ZoneJson;

namespace {

class PropsTest : public LevelFixture {
protected:
    PropsTest() {
        LoadLevel(
            R"([{"name": "mission", "components": [{"type": "Mission", "GameZones": ["@z0"]}]},)" +
            ZoneJson("z0", 0,
                     R"(, "InteractionObjects": ["@lever"], "BreakableObjects": ["@barrel"])") +
            R"(, {"id": "lever", "name": "lever", "position": [1, 0, 1], "components": [{"type": "InteractionLever",
                        "InteractionObject": "@leverModel", "RootTransform": "@leverEntry", "AnimON": "pull",
                        "ObjectsToShow": ["@door"], "ObjectsToHide": ["@wall"]}]},
                     {"id": "leverModel", "name": "leverModel", "components": [{"type": "Animation"}]},
                     {"id": "leverEntry", "name": "leverEntry", "position": [1, 0, 0.5]},
                     {"id": "door", "name": "door", "active": false},
                     {"id": "wall", "name": "wall"},
                     {"id": "barrel", "name": "barrel", "position": [0, 0, 1.5], "components": [{"type": "BreakableExperience",
                        "BreakableGameObject": "@barrelModel", "AnimBreak": "burst", "Experience": 25,
                        "Sounds": [{"Audio": "@crack", "Delay": 0.5, "Life": 2}]}]},
                     {"id": "barrelModel", "name": "barrelModel", "components": [{"type": "Animation"}]},
                     {"id": "crack", "name": "crack", "components": [{"type": "AudioSource", "PlayOnAwake": false}]},
                     {"name": "fire", "position": [10, 0, 0], "components": [{"type": "ObjectDamage",
                        "Size": [2, 2, 2], "Damage": 10, "NextDamageDelay": 1}]},)" +
            HeroJson() + "]");
        AddClip("leverModel", "pull", 1);
        AddClip("barrelModel", "burst", 1);
        Seconds(0.2f);
        zone = dynamic_cast<GameZone*>(Mission::Instance->CurrentGameZone);
        lever = Find<InteractionLever>("lever");
        barrel = Find<BreakableExperience>("barrel");
        hero = HeroAgentIn();
        hero->BlackBoard.IsPlayer = true;
    }

    void AddClip(const std::string& object, const std::string& name, float length) {
        engine::AnimationClip clip(name);
        clip.SetLength(length);
        W().Find(object)->Get<engine::Animation>()->AddClip(std::move(clip));
    }
    static bool On(engine::Object* o) { return o->ActiveSelf(); }

    GameZone* zone = nullptr;
    InteractionLever* lever = nullptr;
    BreakableExperience* barrel = nullptr;
    Agent* hero = nullptr;
};

}  // namespace

TEST_F(PropsTest, ALeverIsUsedOnceUntilItsZoneRestartsIt) {
    engine::Object& leverObject = lever->GetObject();
    engine::Object* door = lever->ObjectsToShow.at(0);
    engine::Object* wall = W().Find("wall");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(leverObject.Layer(), 9);

    // Offered to the hero within 2 m of its position, not while a fight runs.
    EXPECT_EQ(zone->GetNearestInteractionObject({0, 0, 0}, 2), lever);
    EXPECT_EQ(zone->GetNearestInteractionObject({0, 0, 0}, 1), nullptr);
    zone->EnableAllActiveInteraction(false);
    EXPECT_FALSE(On(&leverObject));
    EXPECT_FALSE(zone->IsInteractionObjectInRange({0, 0, 0}, 2));
    zone->EnableAllActiveInteraction(true);

    EXPECT_FLOAT_EQ(lever->DoInteraction(E_InteractionType::On), 1);
    EXPECT_EQ(lever->State, InteractionLever::E_State::E_GOING_ON);
    EXPECT_FALSE(lever->IsActive());
    EXPECT_EQ(zone->GetNearestInteractionObject({0, 0, 0}, 2), nullptr);
    EXPECT_TRUE(On(door));
    EXPECT_TRUE(On(wall));
    Seconds(1.04f);
    EXPECT_FALSE(On(wall));
    EXPECT_FALSE(On(&leverObject));
    EXPECT_EQ(lever->State, InteractionLever::E_State::E_GOING_ON);

    zone->Reset();
    EXPECT_EQ(lever->State, InteractionLever::E_State::E_OFF);
    EXPECT_TRUE(On(&leverObject));
    EXPECT_FALSE(On(door));
    EXPECT_TRUE(On(wall));
    EXPECT_EQ(zone->GetNearestInteractionObject({0, 0, 0}, 2), lever);

    // Kept usable, it ends going on and stays in place; a restart mid-use is not undone later.
    lever->DisableAfterUse = false;
    lever->DoInteraction(E_InteractionType::On);
    EXPECT_TRUE(lever->IsActive());
    lever->DisableAfterUse = true;
    zone->Reset();
    Seconds(1.1f);
    EXPECT_TRUE(On(wall));
    EXPECT_TRUE(On(&leverObject));
}

TEST_F(PropsTest, ABrokenBarrelPaysAtOnceSwitchesOffAfterItsEffectsAndComesBackOnRestart) {
    Game& game = *Game::Instance;
    hero->BlackBoard.WeaponRange = 1;
    zone->BreakBreakableObjects(hero);  // 1.5 m away: out of reach
    EXPECT_TRUE(barrel->IsActive());

    hero->BlackBoard.WeaponRange = 2;
    const int money = game.Money();
    const int barrels = game.NumberOfBarrels;
    zone->BreakBreakableObjects(hero);
    EXPECT_FALSE(barrel->IsActive());
    EXPECT_EQ(game.Money(), money + 25);
    EXPECT_EQ(game.NumberOfBarrels, barrels + 1);
    zone->BreakBreakableObjects(hero);  // broken props break once
    EXPECT_EQ(game.Money(), money + 25);

    // The sound entry (0.5 s + 2 s) outlasts the 1 s clip: off 2.6 s after the blow.
    Seconds(2.54f);
    EXPECT_TRUE(barrel->GetObject().ActiveSelf());
    Seconds(0.1f);
    EXPECT_FALSE(barrel->GetObject().ActiveSelf());

    zone->Reset();
    EXPECT_TRUE(barrel->IsActive());
    EXPECT_TRUE(barrel->GetObject().ActiveSelf());
    zone->BreakBreakableObjects(hero);
    EXPECT_EQ(game.Money(), money + 50);

    // Only the hero's blows break props.
    zone->Reset();
    Agent& enemy = W().CreateObject("enemy").AddComponent<Agent>();
    enemy.BlackBoard.WeaponRange = 5;
    zone->BreakBreakableObjects(&enemy);
    EXPECT_TRUE(barrel->IsActive());
}

TEST_F(PropsTest, AHazardHurtsTheHeroInsideItAtMostOnceASecond) {
    hero->BlackBoard.Health = 100;
    Seconds(1);
    EXPECT_EQ(hero->BlackBoard.Health, 100);  // outside the box

    hero->GetTransform().SetPosition({10.5f, 0, 0.5f});
    Seconds(0.02f);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 90);  // at once on the first frame inside
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 90);
    Seconds(0.12f);
    EXPECT_FLOAT_EQ(hero->BlackBoard.Health, 80);
}

TEST_F(PropsTest, TheFiftiethBarrelOfARunReportsItsAchievementAndEveryLaterOneAgain) {
    hero->BlackBoard.WeaponRange = 2;
    Game::Instance->NumberOfBarrels = 48;
    const std::string report = "achievement 0 unlocked";
    std::vector<int> reports;
    for (int i = 0; i < 3; ++i) {
        zone->BreakBreakableObjects(hero);
        reports.push_back(CountLogs(report));
        zone->Reset();
    }
    EXPECT_EQ(Game::Instance->NumberOfBarrels, 51);
    EXPECT_EQ(reports, (std::vector<int>{0, 1, 2}));
}

TEST_F(PropsTest, AWalkInObjectPlaysOnEveryEntryUnlessItIsUsedUp) {
    struct Case {
        const char* name;
        bool disableAfterUse;
        std::vector<bool> plays;  // on three entries, then once more after a restart
    };
    const Case cases[] = {
        {"shutter", false, {true, true, true, true}},
        {"bridge", true, {true, false, false, true}},
    };
    for (const auto& c : cases) {
        const std::string model = std::string(c.name) + "Model";
        W().CreateObject(model).AddComponent<engine::Animation>();
        AddClip(model, "swing", 0.5f);
        auto& dust = W().CreateObject("dust").AddComponent<engine::ParticleSystem>();
        auto& walkIn = W().CreateObject(c.name).AddComponent<InteractionTriggerAnim>();
        walkIn.InteractionObject = W().Find(model);
        walkIn.Anim = "swing";
        walkIn.DisableAfterUse = c.disableAfterUse;
        walkIn.Emitters.push_back({&dust, 0, 0.2f, true});
        engine::Object& sign = W().CreateObject("sign");
        walkIn.ObjectsToShow = {&sign};
        Seconds(0.02f);
        EXPECT_EQ(walkIn.InteractionType, E_InteractionObjects::TriggerAnim);

        // Only the hero sets it off.
        engine::Object& stranger = W().CreateObject("stranger");
        sign.SetActive(false);
        walkIn.OnTriggerEnter(stranger.AddComponent<engine::CharacterController>());
        EXPECT_FALSE(sign.ActiveSelf());

        std::vector<bool> plays;
        for (int entry = 0; entry < 4; ++entry) {
            if (entry == 3) walkIn.Restart();
            sign.SetActive(false);
            walkIn.OnTriggerEnter(HeroController());
            plays.push_back(sign.ActiveSelf());
            Seconds(0.6f);
        }
        EXPECT_EQ(plays, c.plays) << c.name;
        // Used up, it switches itself off once its clip has played.
        EXPECT_EQ(walkIn.GetObject().ActiveSelf(), !c.disableAfterUse) << c.name;
        // It has no place to stand at, so an effect linked to it says so and follows the
        // object itself.
        const std::string complaint =
            std::string(c.name) + " " + c.name + " error in call GetEntryTransform";
        EXPECT_EQ(CountLogs(complaint), c.disableAfterUse ? 2 : 4) << c.name;
        EXPECT_EQ(dust.GetTransform().Parent(), &walkIn.GetTransform());
        EXPECT_FALSE(dust.IsEmitting());
    }
}
