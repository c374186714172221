// The level props under the player's hands, played by the built driver on the game's own
// templates: the hero walks by the keys to a barrel and cuts it open for its money, pulls a
// lever that opens a way, steps into that way and is carried across the yard, and burns in a
// hazard.

#include "support/PlaytestSession.h"

#include <gtest/gtest.h>

#include <string>

using namespace playtest_session;

namespace {

/// The training hall's floor, hero, HUD and level objects, with its fight replaced by a quiet
/// yard: a barrel, a lever whose way on (a teleport) is hidden until it is pulled, a fire.
json PropsScene(const json& hall) {
    json scene = hall;
    json objects = json::array();
    for (json object : hall["objects"]) {
        if (object.value("id", "") == "arena") continue;
        if (object.contains("components"))
            for (json& component : object["components"])
                if (component["type"] == "Mission") component["GameZones"] = json::array({"@yard"});
        objects.push_back(object);
    }
    objects.push_back(json::parse(R"(
      {"id": "yard", "name": "Yard",
       "components": [{"type": "GameZone", "PlayerSpawn": "@yard/spawn",
                       "InteractionObjects": ["@lever/Switch"], "BreakableObjects": ["@barrel"]}],
       "children": [{"name": "spawn", "position": [0, 0, -1], "components": [{"type": "SpawnPointPlayer"}]}]})"));
    objects.push_back(json::parse(R"(
      {"id": "barrel", "template": "Props/Barrel", "position": [-3, 0, 1.5]})"));
    objects.push_back(json::parse(R"(
      {"id": "lever", "template": "Props/Lever", "position": [3, 0, 2],
       "overrides": {"Switch": {"InteractionLever": {"ObjectsToShow": ["@way"]}}}})"));
    objects.push_back(json::parse(R"(
      {"id": "way", "name": "Way On", "active": false, "position": [4.5, 0, -3.5],
       "components": [{"type": "BoxCollider", "IsTrigger": true, "Center": [0, 1, 0], "Size": [1.4, 2, 1.4]},
                      {"type": "Teleport", "Destination": "@exit", "FadeOUtTime": 0.2, "FadeInTime": 0.2}]})"));
    objects.push_back(json::parse(R"({"id": "exit", "name": "Exit", "position": [-5, 0, 3.5]})"));
    objects.push_back(json::parse(R"(
      {"name": "Fire", "position": [-4.5, 0, -3.5],
       "components": [{"type": "ObjectDamage", "Size": [1.4, 2, 1.4], "Damage": 5, "NextDamageDelay": 1}]})"));
    scene["objects"] = objects;
    return scene;
}

void LetGoOfTheKeys(Session& s) {
    for (const char* k : {"W", "A", "S", "D"}) s.Send(std::string("key up ") + k);
    s.Step(30);
}

}  // namespace

TEST(PlaytestProps, TheHeroCutsABarrelPullsALeverTakesTheWayItOpensAndBurnsInAFire) {
    ContentCopy content("props");
    content.WriteScene("props", PropsScene(content.Scene("dojo")));
    Session s("--scene props", content.path);
    ASSERT_TRUE(s.Step(120).is_object());
    ASSERT_EQ(s.last["scene"], "props");
    ASSERT_TRUE(s.last["hero"].is_object());

    // The barrel: a blow within reach breaks it and pays its money at once.
    const int moneyBefore = s.last["game"]["money"].get<int>();
    ASSERT_TRUE(WalkTo(s, -3, 0.2));
    LetGoOfTheKeys(s);
    for (int blow = 0; blow < 6 && s.last["game"]["money"].get<int>() == moneyBefore; ++blow) {
        s.Key("J");
        s.Step(40);
    }
    EXPECT_EQ(s.last["game"]["money"].get<int>(), moneyBefore + 25) << "the barrel paid";

    // The lever: standing by it the attack key uses it; she plays her lever clip and the way on
    // shows. Walking into that way carries her to its far end.
    ASSERT_TRUE(WalkTo(s, 3, 1.1));
    LetGoOfTheKeys(s);
    bool pulled = false;
    s.Send("key down J");
    for (int i = 0; i < 60 && !pulled; ++i) pulled = s.Step(1)["hero"]["clip"] == "useLever";
    s.Send("key up J");
    EXPECT_TRUE(pulled) << "she pulled the lever";
    s.Step(150);

    ASSERT_TRUE(s.last["hero"].is_object());
    // Walking into the way, she is carried off before she gets to its middle.
    const auto atTheFarEnd = [](const json& state) {
        return state["hero"].is_object() && Flat(state["hero"]["position"], -5, 3.5) < 1.5;
    };
    WalkTo(s, 4.5, -3.5, 0.1, atTheFarEnd);
    LetGoOfTheKeys(s);
    EXPECT_TRUE(atTheFarEnd(s.last)) << "the way on carried her to its far end";

    // The fire: inside it she loses health, once a second.
    const double health = s.last["hero"]["health"].get<double>();
    WalkTo(s, -4.5, -3.5, 0.3);  // the fire throws her back, so she may never stand in it
    EXPECT_LT(s.last["hero"]["health"].get<double>(), health) << "the fire hurt her";

    for (const std::string& p : s.problems) ADD_FAILURE() << p;
    EXPECT_EQ(s.Quit(), 0);
}
